// Download mode of the simulated camera chip: selector 9 enters (1) and leaves (0) it, image
// chunks arrive on selector 0x0A and are programmed into the flash at the chip's write
// address, selector 0x0B answers the XOR of the bytes received, 0x0C commits and 0x14
// prepares a download. A multi-chip (108) chip also wants the unlock sequence on selector 0x18
// before it takes chunks, keeps its boot block (the first 8 KB) while register 0x004F reads
// 0x20, moves its write address to registers 0x000C (high byte) and 0x000D (low byte), and
// lends its memory (the flash it runs from) to reads through selectors 0x16 and 0x17.
//
// The MX32 sector engine of the 104 chips is modelled here too: it is how those chips take a
// whole image into an MX32 flash.
//
// Faults: a failed chunk is a SimFault on selector 0x0A; checksum reads can be made to answer
// a wrong value.
#pragma once

#include "SimUnitHandler.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

namespace wyb::platform::sim {

class SimCameraDownloadMode
{
public:
    // The value the simulated multi-chip chip expects on selector 0x18.
    static constexpr std::size_t kUnlockLength = 27;
    static const std::uint8_t kUnlock[kUnlockLength];
    static constexpr std::uint16_t kMemoryReadLength = 0x1000;

    // The flash the chip programs and runs from.
    using FlashWrite
        = std::function<void(std::uint32_t address, const std::uint8_t *data, std::size_t length)>;
    using FlashRead
        = std::function<void(std::uint32_t address, std::uint8_t *data, std::size_t length)>;
    using RegisterRead = std::function<std::uint8_t(std::uint16_t address)>;

    explicit SimCameraDownloadMode(RegisterRead registers);
    void setFlash(FlashWrite write, FlashRead read);
    // Whether the chip drives an MX32 flash through its sector engine: a sector's data then
    // travels as 64-byte lines whose second halves hold the flash bytes (two passes, the
    // second 32 bytes further on), and the engine takes them from the flash data selector.
    void setMx32Engine(std::function<bool()> active);

    // Answers the download-mode requests (and, on a multi-chip chip, the memory reads);
    // SimUnitHandler::kNotHandled for any other request.
    int handleRequest(const SimControlRequest &request, bool multiChip);
    // The chip saw a register write (the write address registers move the programming).
    void registerWritten(std::uint16_t address, std::uint8_t value);

    void setChunkLength(std::uint16_t length);
    // The next `count` checksum reads answer a wrong value.
    void failChecksums(int count);

    bool active() const;
    int enters() const;
    int leaves() const;
    int chunks() const;
    int commits() const;
    int prepares() const;
    int unlocks() const;

private:
    mutable std::recursive_mutex m_lock;
    FlashWrite m_write;
    FlashRead m_read;
    RegisterRead m_registers;
    std::function<bool()> m_mx32;
    std::uint32_t m_flashAddress = 0; // last address of the flash address selector
    std::uint16_t m_chunkLength = 0x200;
    bool m_active = false;
    bool m_unlocked = false;
    std::uint32_t m_address = 0;
    std::uint8_t m_checksum = 0;
    std::uint16_t m_memoryAddress = 0;
    int m_badChecksums = 0;
    int m_enters = 0;
    int m_leaves = 0;
    int m_chunks = 0;
    int m_commits = 0;
    int m_prepares = 0;
    int m_unlocks = 0;
};

} // namespace wyb::platform::sim
