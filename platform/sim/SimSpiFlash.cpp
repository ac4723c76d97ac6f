// The simulated serial flash of the camera chip and the chip's roads to it.
#include "SimSpiFlash.h"

#include <algorithm>
#include <cstring>

namespace wyb::platform::sim {

namespace {

constexpr std::uint32_t kSectorSize = 4096;
constexpr std::uint32_t kPageSize = 256;
constexpr std::uint32_t kMappedFlash = 0x800000;
constexpr int kWindowSize = 64;
// Status reads that still show write in progress after a program, erase or status write.
constexpr int kBusyReadsAfterWrite = 2;

std::uint32_t le32(const std::uint8_t *bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8)
        | (static_cast<std::uint32_t>(bytes[2]) << 16)
        | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void putLe32(std::uint8_t *out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t address24(const std::vector<std::uint8_t> &t, std::size_t from)
{
    return (static_cast<std::uint32_t>(t[from]) << 16)
        | (static_cast<std::uint32_t>(t[from + 1]) << 8) | t[from + 2];
}

} // namespace

// Never destroyed: the SDK's start builds the scenario's devices, and their flash chips, on its
// own thread, which goes on while exit() runs the static destructors.
const std::vector<SimSpiFlash::Chip> &SimSpiFlash::catalogue()
{
    static const std::vector<Chip> *const chips = new std::vector<Chip> {
        // 1 MB, JEDEC id only (the older reads are not listed for it).
        { "EF4014", 0x100000, { 0xEF, 0x13, 0xEF }, { 0x13, 0x13, 0x13 }, { 0xEF, 0x40, 0x14 } },
        // 64 KB, known by its manufacturer id.
        { "C205C2", 0x10000, { 0xC2, 0x05, 0xC2 }, { 0x05, 0x05, 0x05 }, { 0xC2, 0x20, 0x10 } },
        // 64 KB flash that needs the enable-write-status command.
        { "BF48BF", 0x10000, { 0xBF, 0x48, 0xBF }, { 0x48, 0x48, 0x48 }, { 0xBF, 0x25, 0x8C } },
        // 128 KB flash of the MX32 family.
        { "C22211", 0x20000, { 0xC2, 0x11, 0xC2 }, { 0x11, 0x11, 0x11 }, { 0xC2, 0x22, 0x11 } },
        // The one special chip.
        { "306478", 0x20000, { 0xFF, 0xFF, 0xFF }, { 0xFF, 0xFF, 0xFF }, { 0x30, 0x64, 0x78 } },
    };
    return *chips;
}

SimSpiFlash::Chip SimSpiFlash::chipNamed(const std::string &name)
{
    for (const auto &chip : catalogue()) {
        if (chip.name == name)
            return chip;
    }
    return catalogue().front();
}

SimSpiFlash::SimSpiFlash(Chip chip)
{
    setChip(chip);
}

// ---- the chip's side --------------------------------------------------------------------

int SimSpiFlash::lengthOf(std::uint8_t selector) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    switch (selector) {
    case 4:
    case 5:
        return 2;
    case 7:
    case 8:
    case 0x10:
        return 1;
    case 0x0D:
    case 0x0E:
    case 0x1A:
    case 0x1B:
        return 4;
    case 0x0F:
        return m_chunkLength;
    case 0x16:
        return kWindowSize;
    case 0x17:
        return 3;
    default:
        return 0;
    }
}

bool SimSpiFlash::takeTransferFault()
{
    if (m_failTransfers <= 0)
        return false;
    --m_failTransfers;
    return true;
}

int SimSpiFlash::handleRequest(const SimControlRequest &r, std::uint8_t chipId)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    const int length = lengthOf(r.selector);
    if (length == 0)
        return SimUnitHandler::kNotHandled;
    if (r.request == kUvcGetLen) {
        if (r.length < 2)
            return -ENOBUFS;
        r.data[0] = static_cast<std::uint8_t>(length & 0xff);
        r.data[1] = static_cast<std::uint8_t>(length >> 8);
        return 2;
    }
    if (r.request == kUvcGetInfo) {
        r.data[0] = 0x03;
        return 1;
    }
    const bool set = r.request == kUvcSetCur;
    if (!set && r.request != kUvcGetCur) {
        std::memset(r.data, 0, r.length);
        return r.length;
    }
    // Every selector works on the bytes it was given; a short request is a stall.
    if (r.selector != 0x0F && r.length < length)
        return -EPIPE;
    switch (r.selector) {
    case 4:
        if (set)
            m_sensorAddress = static_cast<std::uint16_t>(r.data[0] | (r.data[1] << 8));
        else {
            r.data[0] = static_cast<std::uint8_t>(m_sensorAddress & 0xff);
            r.data[1] = static_cast<std::uint8_t>(m_sensorAddress >> 8);
        }
        return r.length;
    case 5:
        if (set) {
            m_sensorRegisters[m_sensorAddress]
                = static_cast<std::uint16_t>(r.data[0] | (r.data[1] << 8));
        } else {
            const std::uint16_t value = m_sensorRegisters[m_sensorAddress];
            r.data[0] = static_cast<std::uint8_t>(value & 0xff);
            r.data[1] = static_cast<std::uint8_t>(value >> 8);
        }
        return r.length;
    case 7:
        if (set)
            m_commandIndex = r.data[0];
        else
            r.data[0] = m_commandIndex;
        return r.length;
    case 8:
        if (!set) {
            r.data[0] = m_commandIndex >= 1 && m_commandIndex <= 13
                ? m_commandSet[m_commandIndex - 1]
                : 0;
            return r.length;
        }
        if (m_commandIndex >= 1 && m_commandIndex <= 12) {
            m_commandSet[m_commandIndex - 1] = r.data[0];
        } else if (m_commandIndex == 13) {
            // A one-off command: the chip runs it on the flash and keeps three reply bytes.
            m_commands.push_back(r.data[0]);
            const std::uint8_t command = r.data[0];
            if (command == 0x9F)
                std::copy(m_chip.jedecId.begin(), m_chip.jedecId.end(), m_commandReply.begin());
            else if (command == 0x90)
                std::copy(m_chip.manufacturerId.begin(), m_chip.manufacturerId.end(),
                    m_commandReply.begin());
            else if (command == 0xAB)
                std::copy(m_chip.signature.begin(), m_chip.signature.end(), m_commandReply.begin());
            else if (command == 0x05)
                m_commandReply.fill(statusRead());
            else
                m_commandReply.fill(0xFF);
        }
        return r.length;
    case 0x10:
        if (set)
            m_commandSet[12] = r.data[0];
        else
            r.data[0] = m_commandSet[12];
        return r.length;
    case 0x17:
        if (set)
            return r.length;
        for (int i = 0; i < r.length; ++i)
            r.data[i] = i < 3 ? m_commandReply[i] : 0;
        return r.length;
    case 0x0D: {
        if (!set) {
            std::memset(r.data, 0, r.length);
            return r.length;
        }
        if (takeTransferFault())
            return -EPIPE;
        const std::uint32_t address = le32(r.data);
        m_eraseRequests.push_back(address);
        eraseRange(address - address % kSectorSize, kSectorSize);
        return r.length;
    }
    case 0x0E:
        if (set)
            m_address = le32(r.data);
        else
            putLe32(r.data, m_address);
        return r.length;
    case 0x0F: {
        if (takeTransferFault())
            return -EPIPE;
        if (set) {
            programLocked(m_address, r.data, r.length);
        } else {
            read(m_address, r.data, r.length);
        }
        // The chip moves on by itself, so chunk after chunk needs no new address.
        m_address += r.length;
        return r.length;
    }
    case 0x16: {
        if (takeTransferFault())
            return -EPIPE;
        if (set) {
            // Chips of the 0xB family take the data length in the first byte.
            if ((chipId >> 4) == 0xB)
                programLocked(
                    m_address, r.data + 1, std::min<std::size_t>(r.data[0], kWindowSize - 1));
            else
                programLocked(m_address, r.data, kWindowSize);
        } else {
            read(m_address, r.data, r.length);
        }
        return r.length;
    }
    case 0x1A:
        if (set)
            m_memoryAddress = le32(r.data);
        else
            putLe32(r.data, m_memoryAddress);
        return r.length;
    case 0x1B: {
        const bool mapped
            = m_memoryAddress >= kMappedFlash && m_memoryAddress - kMappedFlash < m_memory.size();
        if (set) {
            if (!mapped)
                std::copy(r.data, r.data + 4, m_memoryWords[m_memoryAddress].begin());
            return r.length;
        }
        if (mapped) {
            const std::uint32_t a = m_memoryAddress - kMappedFlash;
            for (int i = 0; i < 4; ++i)
                r.data[3 - i] = m_memory[(a + static_cast<std::uint32_t>(i)) % m_memory.size()];
        } else {
            const auto it = m_memoryWords.find(m_memoryAddress);
            for (int i = 0; i < 4; ++i)
                r.data[i] = it == m_memoryWords.end() ? 0 : it->second[i];
        }
        return r.length;
    }
    default:
        return SimUnitHandler::kNotHandled;
    }
}

bool SimSpiFlash::writeRegister(std::uint16_t address, std::uint8_t value)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    switch (address) {
    case 0x2020:
        m_masterMode = value;
        return true;
    case 0x2021:
    case 0x2023:
    case 0x2024:
        return true;
    case 0x2022:
        if ((m_masterMode & 0x80) && m_selected)
            m_received = clock(value);
        return true;
    case 0x2025: {
        m_chipSelect = value;
        const bool select = value == 0;
        if (select && !m_selected)
            begin();
        else if (!select && m_selected)
            end();
        return true;
    }
    case 0x2C24:
        m_engineBytes.push_back(value);
        return true;
    case 0x2C25:
        m_engineRegisters[address] = value;
        if (value == 0x10) {
            m_engineBytes.clear();
            m_engineReply.clear();
        } else if (value == 0x01) {
            const int count = m_engineRegisters[0x2C26];
            std::vector<std::uint8_t> first = m_engineBytes;
            std::vector<std::uint8_t> second;
            // Mode 1 in 0x2C2A splits the bytes: the last one is a command of its own whose
            // reply is read.
            if (m_engineRegisters[0x2C2A] == 1 && first.size() >= 2) {
                second.push_back(first.back());
                first.pop_back();
            }
            for (auto *bytes : { &first, &second }) {
                if (bytes->empty())
                    continue;
                begin();
                for (const std::uint8_t byte : *bytes)
                    clock(byte);
                if (bytes == &second || second.empty()) {
                    for (int i = 0; i < count; ++i)
                        m_engineReply.push_back(clock(0x00));
                }
                end();
            }
        }
        return true;
    case 0x2C26:
    case 0x2C27:
    case 0x2C28:
    case 0x2C29:
    case 0x2C2A:
    case 0x2C2B:
    case 0x2C2C:
        m_engineRegisters[address] = value;
        return true;
    default:
        return false;
    }
}

bool SimSpiFlash::readRegister(std::uint16_t address, std::uint8_t &value)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    switch (address) {
    case 0x2020:
        value = m_masterMode;
        return true;
    case 0x2021:
        value = (m_stuck & SpiMasterBusy) ? 1 : 0;
        return true;
    case 0x2022:
        value = 0;
        return true;
    case 0x2023:
        // Reading the clock-in register shifts one byte in from the flash.
        value = 0;
        if ((m_masterMode & 0x80) && m_selected)
            m_received = clock(0x00);
        return true;
    case 0x2024:
        value = m_received;
        return true;
    case 0x2025:
        value = m_chipSelect;
        return true;
    case 0x2C24:
        if (m_engineReply.empty()) {
            value = 0xFF;
        } else {
            value = m_engineReply.front();
            m_engineReply.pop_front();
        }
        return true;
    case 0x2C25:
        value = (m_stuck & EngineBusy) ? 0x80 : 0;
        return true;
    case 0x2C26:
    case 0x2C27:
    case 0x2C28:
    case 0x2C29:
    case 0x2C2A:
    case 0x2C2B:
    case 0x2C2C: {
        const auto it = m_engineRegisters.find(address);
        value = it == m_engineRegisters.end() ? 0 : it->second;
        return true;
    }
    default:
        return false;
    }
}

// ---- the flash --------------------------------------------------------------------------

void SimSpiFlash::begin()
{
    m_selected = true;
    m_transaction.clear();
}

std::uint8_t SimSpiFlash::statusRead()
{
    std::uint8_t status = m_status;
    if (m_writeInProgressReads > 0) {
        --m_writeInProgressReads;
        status |= 0x01;
    }
    if (m_stuck & WriteInProgress)
        status |= 0x01;
    return status;
}

std::uint8_t SimSpiFlash::clock(std::uint8_t in)
{
    m_transaction.push_back(in);
    const std::size_t position = m_transaction.size() - 1; // of the byte just clocked in
    const std::uint8_t command = m_transaction.front();
    if (position == 0) {
        m_commands.push_back(command);
        return 0xFF;
    }
    const auto reply
        = [&](const std::array<std::uint8_t, 3> &id, std::size_t from) -> std::uint8_t {
        return position < from ? 0xFF : id[(position - from) % 3];
    };
    switch (command) {
    case 0x9F:
        return reply(m_chip.jedecId, 1);
    case 0x90:
        return reply(m_chip.manufacturerId, 4);
    case 0xAB:
        return reply(m_chip.signature, 4);
    case 0x05:
        return statusRead();
    case 0x03:
        if (position < 4)
            return 0xFF;
        return m_memory[(address24(m_transaction, 1) + position - 4) % m_memory.size()];
    case 0x0B:
        if (position < 5)
            return 0xFF;
        return m_memory[(address24(m_transaction, 1) + position - 5) % m_memory.size()];
    default:
        return 0xFF;
    }
}

void SimSpiFlash::end()
{
    m_selected = false;
    if (m_transaction.empty())
        return;
    const std::vector<std::uint8_t> t = std::move(m_transaction);
    m_transaction.clear();
    // A flash that is still writing ignores everything but status reads.
    const bool busy = (m_stuck & WriteInProgress) || m_writeInProgressReads > 0;
    const bool writeEnabled = (m_status & 0x02) != 0;
    switch (t.front()) {
    case 0x06:
        if (!busy)
            m_status |= 0x02;
        break;
    case 0x04:
        m_status &= static_cast<std::uint8_t>(~0x02);
        break;
    case 0x50:
        m_statusWriteEnabled = true;
        break;
    case 0x01:
        if (!busy && t.size() >= 2 && (writeEnabled || m_statusWriteEnabled)) {
            m_status = static_cast<std::uint8_t>(t[1] & 0xFC);
            m_writeInProgressReads = kBusyReadsAfterWrite;
        }
        m_statusWriteEnabled = false;
        m_status &= static_cast<std::uint8_t>(~0x02);
        break;
    case 0x02:
        if (!busy && writeEnabled && t.size() > 4 && !protectedNow()) {
            // Page program: the address wraps inside its 256-byte page.
            const std::uint32_t address = address24(t, 1);
            const std::uint32_t page = address - address % kPageSize;
            for (std::size_t i = 4; i < t.size(); ++i) {
                const std::uint32_t a
                    = page + (address + static_cast<std::uint32_t>(i - 4)) % kPageSize;
                m_memory[a % m_memory.size()] &= t[i];
            }
            m_writeInProgressReads = kBusyReadsAfterWrite;
        }
        m_status &= static_cast<std::uint8_t>(~0x02);
        break;
    case 0x20:
    case 0xD7:
    case 0xD8:
    case 0x52:
        if (!busy && writeEnabled && t.size() >= 4 && !protectedNow()) {
            const std::uint32_t span = t.front() == 0xD8 ? 0x10000
                : t.front() == 0x52                      ? 0x8000
                                                         : kSectorSize;
            const std::uint32_t address = address24(t, 1);
            eraseRange(address - address % span, span);
            m_writeInProgressReads = kBusyReadsAfterWrite;
        }
        m_status &= static_cast<std::uint8_t>(~0x02);
        break;
    case 0xC7:
    case 0x60:
        if (!busy && writeEnabled && !protectedNow()) {
            std::fill(m_memory.begin(), m_memory.end(), 0xFF);
            m_writeInProgressReads = kBusyReadsAfterWrite;
        }
        m_status &= static_cast<std::uint8_t>(~0x02);
        break;
    default:
        break;
    }
}

void SimSpiFlash::program(std::uint32_t address, const std::uint8_t *bytes, std::size_t length)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    programLocked(address, bytes, length);
}

void SimSpiFlash::programLocked(
    std::uint32_t address, const std::uint8_t *bytes, std::size_t length)
{
    if (protectedNow())
        return;
    for (std::size_t i = 0; i < length; ++i)
        m_memory[(address + static_cast<std::uint32_t>(i)) % m_memory.size()] &= bytes[i];
}

void SimSpiFlash::eraseRange(std::uint32_t address, std::uint32_t length)
{
    if (protectedNow())
        return;
    for (std::uint32_t i = 0; i < length; ++i)
        m_memory[(address + i) % m_memory.size()] = 0xFF;
}

// ---- tests ------------------------------------------------------------------------------

SimSpiFlash::Chip SimSpiFlash::chip() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_chip;
}

void SimSpiFlash::setChip(const Chip &chip)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_chip = chip;
    if (m_chip.size < kSectorSize)
        m_chip.size = kSectorSize;
    m_memory.assign(m_chip.size, 0xFF);
}

std::vector<std::uint8_t> SimSpiFlash::read(std::uint32_t address, std::uint32_t length) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::vector<std::uint8_t> out(length);
    for (std::uint32_t i = 0; i < length; ++i)
        out[i] = m_memory[(address + i) % m_memory.size()];
    return out;
}

void SimSpiFlash::read(std::uint32_t address, std::uint8_t *out, std::size_t length) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (std::size_t i = 0; i < length; ++i)
        out[i] = m_memory[(address + i) % m_memory.size()];
}

void SimSpiFlash::fill(std::uint8_t value)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::fill(m_memory.begin(), m_memory.end(), value);
}

void SimSpiFlash::write(std::uint32_t address, const std::vector<std::uint8_t> &bytes)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        m_memory[(address + i) % m_memory.size()] = bytes[i];
}

std::uint8_t SimSpiFlash::status() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_status;
}

void SimSpiFlash::setStatus(std::uint8_t status)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_status = status;
    m_writeInProgressReads = 0;
}

void SimSpiFlash::setStuckBusy(unsigned kinds)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_stuck = kinds;
}

void SimSpiFlash::failTransfers(int count)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_failTransfers = count;
}

void SimSpiFlash::setChunkLength(std::uint16_t length)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_chunkLength = length;
}

std::array<std::uint8_t, 13> SimSpiFlash::commandSet() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_commandSet;
}

std::vector<std::uint8_t> SimSpiFlash::commands() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_commands;
}

std::vector<std::uint32_t> SimSpiFlash::eraseRequests() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_eraseRequests;
}

void SimSpiFlash::clearLogs()
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_commands.clear();
    m_eraseRequests.clear();
}

std::uint16_t SimSpiFlash::sensorRegister(std::uint16_t address) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sensorRegisters.find(address);
    return it == m_sensorRegisters.end() ? 0 : it->second;
}

} // namespace wyb::platform::sim
