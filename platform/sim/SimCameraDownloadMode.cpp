// The simulated camera chip's download mode.
#include "SimCameraDownloadMode.h"

#include <algorithm>
#include <cstring>

namespace wyb::platform::sim {

// Plays the chip's side of a firmware transfer: handleRequest() turns the host's control requests
// into flash writes, a running checksum and counters for tests. A host enters the mode, unlocks a
// multi-chip chip, sends chunks of the set length and reads the checksum back. registerWritten()
// feeds in register writes, which move the write address between chunks. Requests that belong
// elsewhere come back as kNotHandled. One recursive mutex guards the state and stays held while
// the register, flash and engine callbacks run.
const std::uint8_t SimCameraDownloadMode::kUnlock[kUnlockLength]
    = { 'W', 'Y', 'B', '-', 'C', 'A', 'M', 'E', 'R', 'A', '-', 'D', 'O', 'W', 'N', 'L', 'O', 'A',
          'D', '-', 'U', 'N', 'L', 'O', 'C', 'K', '!' };

namespace {

constexpr std::uint32_t kBootBlock = 0x2000;
constexpr std::uint16_t kSectorLength = 4096;

int putLength(const SimControlRequest &r, std::uint16_t value)
{
    if (r.length < 2)
        return -ENOBUFS;
    // Low byte first, as USB sends it: 0x1000 goes out as 0x00, 0x10.
    r.data[0] = static_cast<std::uint8_t>(value & 0xff);
    r.data[1] = static_cast<std::uint8_t>(value >> 8);
    return 2;
}

} // namespace

// The register callback is called without a null check, unlike the flash and engine callbacks, so
// it must not be empty.
SimCameraDownloadMode::SimCameraDownloadMode(RegisterRead registers)
    : m_registers(std::move(registers))
{
}

void SimCameraDownloadMode::setMx32Engine(std::function<bool()> active)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_mx32 = std::move(active);
}

void SimCameraDownloadMode::setFlash(FlashWrite write, FlashRead read)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_write = std::move(write);
    m_read = std::move(read);
}

int SimCameraDownloadMode::handleRequest(const SimControlRequest &r, bool multiChip)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    const bool set = r.request == kUvcSetCur;
    const bool get = r.request == kUvcGetCur;
    // GET_LEN and GET_INFO of its selectors; the other requests are not its own.
    auto length = [&](std::uint16_t value) {
        if (r.request == kUvcGetInfo && r.length >= 1) {
            // Bits 0 and 1 of a UVC GET_INFO answer: the control supports GET and SET.
            r.data[0] = 0x03;
            return 1;
        }
        // A SET_CUR or GET_CUR its case did not accept, such as an empty one on selector 9, also
        // ends here and gets kNotHandled.
        return r.request == kUvcGetLen ? putLength(r, value) : SimUnitHandler::kNotHandled;
    };
    switch (r.selector) {
    case 9:
        if (set && r.length >= 1) {
            m_active = r.data[0] == 1;
            if (m_active) {
                ++m_enters;
                m_address = 0;
                m_checksum = 0;
                // Each entry locks the chip again, so an unlock sent before entering does not
                // count.
                m_unlocked = false;
            } else {
                ++m_leaves;
            }
            return r.length;
        }
        if (get && r.length >= 1) {
            r.data[0] = m_active ? 1 : 0;
            return r.length;
        }
        return length(1);
    case 0x0A:
        if (set) {
            // Refused before any state changes. The length must match exactly, so a shorter last
            // chunk fails too.
            if (!m_active || (multiChip && !m_unlocked) || r.length != m_chunkLength)
                return -EPIPE;
            ++m_chunks;
            // Covers the whole chunk, even bytes the boot block drops below, so the host's own XOR
            // still matches.
            for (int i = 0; i < r.length; ++i)
                m_checksum ^= r.data[i];
            // A multi-chip chip whose boot block is locked drops what would land in it.
            const bool locked = multiChip && m_registers(0x004F) == 0x20;
            std::uint32_t skip = 0;
            // With 0x200 bytes at 0x1F00, skip is 0x100 and the second half lands at 0x2000. At
            // 0x1E00 skip is 0x200 and nothing is written.
            if (locked && m_address < kBootBlock)
                skip = std::min<std::uint32_t>(kBootBlock - m_address, r.length);
            if (skip < r.length && m_write)
                m_write(m_address + skip, r.data + skip, r.length - skip);
            // Advances by the full length, dropped bytes included, so later chunks keep their
            // place in the image.
            m_address += r.length;
            return r.length;
        }
        return length(m_chunkLength);
    case 0x0B:
        if (get && r.length >= 1) {
            if (!m_active)
                return -EPIPE;
            r.data[0] = m_checksum;
            // Only the answer is altered; m_checksum stays intact, so a read after the scripted
            // failures is right again.
            if (m_badChecksums > 0) {
                --m_badChecksums;
                r.data[0] ^= 0x5A;
            }
            return r.length;
        }
        return length(1);
    case 0x0C:
    case 0x14:
        if (set && r.length >= 1) {
            // Other values are accepted but not counted. Nothing is programmed here, since chunks
            // reach the flash as they arrive.
            if (r.data[0] == 1)
                ++(r.selector == 0x0C ? m_commits : m_prepares);
            return r.length;
        }
        return length(1);
    case 0x18:
        if (set) {
            // The length is compared first, so memcmp never reads past a short request.
            if (r.length != kUnlockLength || std::memcmp(r.data, kUnlock, kUnlockLength) != 0)
                return -EPIPE;
            m_unlocked = true;
            ++m_unlocks;
            return r.length;
        }
        return length(kUnlockLength);
    case 0x0E:
        // Seen on the way to the flash, which keeps its own copy.
        if (set && r.length >= 4)
            m_flashAddress = static_cast<std::uint32_t>(
                r.data[0] | (r.data[1] << 8) | (r.data[2] << 16) | (r.data[3] << 24));
        return SimUnitHandler::kNotHandled;
    case 0x0F:
        if (set && r.length == kSectorLength && m_mx32 && m_mx32()) {
            for (std::uint32_t line = 0; line < kSectorLength / 64; ++line) {
                if (m_write)
                    m_write(m_flashAddress + 64 * line, r.data + 64 * line + 32, 32);
            }
            return r.length;
        }
        return SimUnitHandler::kNotHandled;
    case 0x16:
        // A 2-byte address on the flash window's selector is a memory address.
        if (multiChip && set && r.length == 2) {
            m_memoryAddress = static_cast<std::uint16_t>(r.data[0] | (r.data[1] << 8));
            return r.length;
        }
        return SimUnitHandler::kNotHandled;
    case 0x17:
        if (!multiChip)
            return SimUnitHandler::kNotHandled;
        if (get) {
            // Zeroed first, so without a read callback the host gets zeros.
            std::fill(r.data, r.data + r.length, 0);
            if (m_read)
                m_read(m_memoryAddress, r.data, r.length);
            // The memory address does not advance; the next block needs a new address on selector
            // 0x16.
            return r.length;
        }
        return length(kMemoryReadLength);
    default:
        return SimUnitHandler::kNotHandled;
    }
}

void SimCameraDownloadMode::registerWritten(std::uint16_t address, std::uint8_t value)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_active || (address != 0x000C && address != 0x000D))
        return;
    // The half being written comes from the argument, so the result does not depend on whether the
    // register already holds it. Writing 0x20 to 0x000C while 0x000D holds 0x00 gives 0x2000.
    const std::uint8_t high = address == 0x000C ? value : m_registers(0x000C);
    const std::uint8_t low = address == 0x000D ? value : m_registers(0x000D);
    m_address = static_cast<std::uint32_t>((high << 8) | low);
    // The chip checks what it receives from the new address on.
    m_checksum = 0;
}

void SimCameraDownloadMode::setChunkLength(std::uint16_t length)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_chunkLength = length;
}

void SimCameraDownloadMode::failChecksums(int count)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Replaces what is left of an earlier count instead of adding to it.
    m_badChecksums = count;
}

bool SimCameraDownloadMode::active() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_active;
}

int SimCameraDownloadMode::enters() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_enters;
}

int SimCameraDownloadMode::leaves() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Counts every write other than 1 to selector 9, even when the mode was already off.
    return m_leaves;
}

int SimCameraDownloadMode::chunks() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Refused chunks are not counted; those dropped by the boot block are.
    return m_chunks;
}

int SimCameraDownloadMode::commits() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_commits;
}

int SimCameraDownloadMode::prepares() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_prepares;
}

int SimCameraDownloadMode::unlocks() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_unlocks;
}

} // namespace wyb::platform::sim
