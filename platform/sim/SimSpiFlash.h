// The serial (SPI) flash beside a simulated Sunplus camera chip, and the three roads the chip
// gives to it:
//   - the SPI master registers 0x2020 to 0x2025 (mode, busy, transmit, clock-in, receive, chip
//     select): every byte goes to the flash while the mode is 0x80 and the select is asserted;
//   - the 056 flash engine registers 0x2C24 to 0x2C2C (command bytes in, reply bytes out);
//   - the extension-unit selectors the chip runs itself: command set (7, 8, 0x10), one-off
//     command and reply (7 = 13, 8, 0x17), sector erase (0x0D), address and data of the
//     address-access transfers (0x0E, 0x0F), the 64-byte flash window (0x16), chip memory words
//     (0x1A, 0x1B; the flash is mapped at 0x800000, each word byte-reversed) and the image
//     sensor registers (4, 5).
//
// The flash has 4096-byte sectors and answers the manufacturer (0x90), signature (0xAB) and
// JEDEC (0x9F) id reads with the bytes of the chosen chip. Its status register keeps write in
// progress (bit 0), write enable (bit 1) and the block-protect bits (2 to 4): any protect bit
// set makes it ignore programs and erases, as a fully protected flash does. Programs only clear
// bits; addresses beyond the flash wrap round, as the chip's address lines do.
//
// Faults: stuck busy (the SPI master's busy flag, the flash's write-in-progress or the 056
// engine's busy bit never clear) and failed transfers (the next flash data transfers stall).
//
// A scenario device with "cameraChip": true gets a flash; "cameraFlash": "<name>" picks the chip
// from catalogue() (default "EF4014", a 1 MB flash that answers the JEDEC read only).
#pragma once

#include "SimUnitHandler.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace wyb::platform::sim {

class SimSpiFlash
{
public:
    struct Chip
    {
        std::string name;
        std::uint32_t size = 0x100000;
        std::array<std::uint8_t, 3> manufacturerId = { 0xFF, 0xFF, 0xFF }; // reply to 0x90
        std::array<std::uint8_t, 3> signature = { 0xFF, 0xFF, 0xFF }; // reply to 0xAB
        std::array<std::uint8_t, 3> jedecId = { 0xFF, 0xFF, 0xFF }; // reply to 0x9F
    };
    static const std::vector<Chip> &catalogue();
    // The chip of that name, or the default chip.
    static Chip chipNamed(const std::string &name);

    enum StuckBusy : unsigned {
        SpiMasterBusy = 1,
        WriteInProgress = 2,
        EngineBusy = 4,
    };

    explicit SimSpiFlash(Chip chip = chipNamed({}));

    // ---- the chip's side (SimCameraChip calls these under its lock) ----
    // GET_LEN of a selector this flash serves, 0 for the others.
    int lengthOf(std::uint8_t selector) const;
    // Answers a request to one of its selectors (kNotHandled for the others). `chipId` is the
    // chip's id register: chips of the 0xB family take a length byte in the flash window.
    int handleRequest(const SimControlRequest &request, std::uint8_t chipId);
    // Register accesses of the two engines; false for registers that are not theirs.
    bool writeRegister(std::uint16_t address, std::uint8_t value);
    bool readRegister(std::uint16_t address, std::uint8_t &value);

    // ---- tests ----
    Chip chip() const;
    // Replaces the chip (its id replies and size); the contents are erased.
    void setChip(const Chip &chip);
    std::vector<std::uint8_t> read(std::uint32_t address, std::uint32_t length) const;
    void read(std::uint32_t address, std::uint8_t *out, std::size_t length) const;
    // Sets bytes as they are, whatever the protection.
    void write(std::uint32_t address, const std::vector<std::uint8_t> &bytes);
    void fill(std::uint8_t value);
    // Programs as the chip does (bits only cleared; nothing while protected).
    void program(std::uint32_t address, const std::uint8_t *bytes, std::size_t length);
    std::uint8_t status() const;
    void setStatus(std::uint8_t status);
    void setStuckBusy(unsigned kinds);
    // The next `count` flash data transfers (erase, address-access data, window) stall.
    void failTransfers(int count);
    // GET_LEN of the flash data selector (the address-access chunk length); 4096 by default.
    void setChunkLength(std::uint16_t length);
    // The command set the chip was given through selectors 7, 8 and 0x10 (13 entries).
    std::array<std::uint8_t, 13> commandSet() const;
    // Every command byte the flash received on the SPI master or the 056 engine, in order.
    std::vector<std::uint8_t> commands() const;
    // Addresses of the sector erases the chip was asked for, as requested (before wrapping).
    std::vector<std::uint32_t> eraseRequests() const;
    void clearLogs();
    std::uint16_t sensorRegister(std::uint16_t address) const;

private:
    // One SPI transaction with the flash: bytes in, bytes out; writes happen at its end.
    void begin();
    std::uint8_t clock(std::uint8_t in);
    void end();
    bool protectedNow() const { return (m_status & 0x1C) != 0; }
    std::uint8_t statusRead();
    void programLocked(std::uint32_t address, const std::uint8_t *bytes, std::size_t length);
    void eraseRange(std::uint32_t address, std::uint32_t length);
    bool takeTransferFault();

    mutable std::recursive_mutex m_lock;
    Chip m_chip;
    std::vector<std::uint8_t> m_memory;
    std::uint8_t m_status = 0;
    bool m_statusWriteEnabled = false; // after EWSR
    int m_writeInProgressReads = 0;
    unsigned m_stuck = 0;
    int m_failTransfers = 0;

    // SPI transaction.
    bool m_selected = false;
    std::vector<std::uint8_t> m_transaction;

    // SPI master registers.
    std::uint8_t m_masterMode = 0;
    std::uint8_t m_chipSelect = 2;
    std::uint8_t m_received = 0;

    // 056 engine.
    std::vector<std::uint8_t> m_engineBytes;
    std::deque<std::uint8_t> m_engineReply;
    std::map<std::uint16_t, std::uint8_t> m_engineRegisters;

    // Selectors.
    std::array<std::uint8_t, 13> m_commandSet = {};
    std::uint8_t m_commandIndex = 0;
    std::array<std::uint8_t, 3> m_commandReply = {};
    std::uint32_t m_address = 0;
    std::uint16_t m_chunkLength = 4096;
    std::uint32_t m_memoryAddress = 0;
    std::map<std::uint32_t, std::array<std::uint8_t, 4>> m_memoryWords;
    std::uint16_t m_sensorAddress = 0;
    std::map<std::uint16_t, std::uint16_t> m_sensorRegisters;

    std::vector<std::uint8_t> m_commands;
    std::vector<std::uint32_t> m_eraseRequests;
};

} // namespace wyb::platform::sim
