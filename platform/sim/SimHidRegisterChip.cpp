// Simulated USB controller chip of the serial-class Pro card.
#include "SimHidRegisterChip.h"

#include "SimModelRegistry.h"
#include "SimUsbDevice.h"

#include <algorithm>
#include <cstring>

namespace wyb::platform::sim {

namespace {

// Models the chip as three memories (xdata, SFR and flash) that 9-byte feature reports read and
// change. A host sends a command through setFeature, which acts at once and leaves its reply in
// m_answer, then fetches that reply through getFeature. A multi-packet flash write also carries
// its address and offset from one command to the next. The public accessors reach the same
// memories under m_lock, so state can be prepared or inspected between commands.
constexpr std::size_t kReport = 9;
constexpr std::size_t kFlashSize = 0x10000;

std::uint32_t address24(const std::uint8_t *bytes)
{
    return (static_cast<std::uint32_t>(bytes[0]) << 16) | (static_cast<std::uint32_t>(bytes[1]) << 8)
        | bytes[2];
}

} // namespace

// xdata spans the whole 16-bit range, so a uint16_t address needs no bounds check. Flash starts as
// 0xFF, the same value the erase commands leave.
SimHidRegisterChip::SimHidRegisterChip(std::uint16_t productId)
    : SimHidFunction(0x07CA, productId, L"", 0xFF00), m_xdata(0x10000), m_flash(kFlashSize, 0xFF)
{
    m_xdata[0xFF01] = 0x13; // chip id in normal mode
    m_xdata[0x611C] = 0x01; // HDCP detection off
    const std::uint8_t version[] = {1, 0, 2, 16};
    std::memcpy(&m_flash[0x0C], version, sizeof version);
}

void SimHidRegisterChip::setupModel(SimUsbDevice &device)
{
    if (device.vendorId() == 0x07CA && device.productId() == 0x3132)
        attach(device, std::make_shared<SimHidRegisterChip>());
}

std::uint8_t SimHidRegisterChip::xdata(std::uint16_t address) const
{
    std::lock_guard guard(m_lock);
    return m_xdata[address];
}

void SimHidRegisterChip::setXdata(std::uint16_t address, std::uint8_t value)
{
    std::lock_guard guard(m_lock);
    m_xdata[address] = value;
}

std::uint8_t SimHidRegisterChip::sfr(std::uint8_t address) const
{
    std::lock_guard guard(m_lock);
    return m_sfr[address];
}

std::vector<std::uint8_t> SimHidRegisterChip::flash() const
{
    std::lock_guard guard(m_lock);
    return m_flash;
}

void SimHidRegisterChip::setFlash(std::uint32_t address, const std::vector<std::uint8_t> &bytes)
{
    std::lock_guard guard(m_lock);
    // Bytes past the end of flash are dropped: four bytes at 0xFFFE store only the first two.
    for (std::size_t i = 0; i < bytes.size() && address + i < m_flash.size(); ++i)
        m_flash[address + i] = bytes[i];
}

void SimHidRegisterChip::setRefuseReportIdZero(bool refuse)
{
    std::lock_guard guard(m_lock);
    m_refuseZero = refuse;
}

int SimHidRegisterChip::setFeature(const std::uint8_t *data, std::size_t length)
{
    // The highest byte read below is args[6], which is data[8], so this one check covers all the
    // commands. A refusal here or for report id 0 leaves the previous answer in place.
    if (length < kReport)
        return -1;
    const std::uint8_t id = data[0];
    if (id == 0 && m_refuseZero)
        return -1;
    const std::size_t shift = id == 1 ? 1 : 0; // answers sit one byte earlier with id 1
    const std::uint8_t *args = data + 2;
    m_answer.fill(0);
    m_answer[0] = id;
    m_answer[1] = data[1];
    switch (data[1]) {
    case 0xB5: {
        // The address is big-endian: 0xFF, 0x01 selects 0xFF01. The value lands in answer byte 4
        // for id 0 and byte 3 for id 1.
        const std::uint16_t address = static_cast<std::uint16_t>((args[0] << 8) | args[1]);
        m_answer[4 - shift] = m_xdata[address];
        break;
    }
    case 0xB6:
        m_xdata[static_cast<std::uint16_t>((args[0] << 8) | args[1])] = args[2];
        break;
    case 0xC5:
        m_answer[3 - shift] = m_sfr[args[0]];
        break;
    case 0xC6:
        m_sfr[args[0]] = args[1];
        break;
    case 0xF7:
        if (args[0] == 0) {
            // A 24-bit base plus a 16-bit offset: base 0x008000 with offset 0x0108 reads from
            // 0x8108. The eight data bytes start at answer byte 1, over the command echo, and take
            // no id shift.
            const std::uint32_t at = address24(args + 1) + ((args[4] << 8) | args[5]);
            for (std::size_t i = 0; i < 8; ++i)
                m_answer[1 + i] = at + i < m_flash.size() ? m_flash[at + i] : 0xFF;
        }
        break;
    case 0xF8:
        if (args[0] == 1) {
            // Subcommand 1 only sets the start; other values carry six data bytes and advance the
            // offset. After start 0x8000, the second data packet fills 0x8006 to 0x800B.
            m_writeAddress = address24(args + 1);
            m_writeOffset = 0;
        } else {
            for (std::size_t i = 0; i < 6; ++i) {
                const std::uint32_t at = m_writeAddress + m_writeOffset + static_cast<std::uint32_t>(i);
                if (at < m_flash.size())
                    m_flash[at] = args[1 + i];
            }
            m_writeOffset += 6;
        }
        break;
    case 0xF6:
        if (address24(args) < m_flash.size())
            m_flash[address24(args)] = args[3];
        break;
    case 0x34:
        for (std::size_t i = 0; i < 4; ++i) {
            if (address24(args) + i < m_flash.size())
                m_flash[address24(args) + i] = args[3 + i];
        }
        break;
    case 0xFB: {
        // Clearing the low 12 bits finds the 4 KiB sector: 0x2345 erases 0x2000 to 0x2FFF.
        const std::uint32_t sector = address24(args) & ~0xFFFu;
        for (std::uint32_t i = sector; i < sector + 0x1000 && i < m_flash.size(); ++i)
            m_flash[i] = 0xFF;
        break;
    }
    case 0xF4: {
        const auto size = static_cast<std::uint32_t>(m_flash.size());
        // Big-endian and unshifted for either id: 0x10000 answers 00 01 00 00.
        m_answer[2] = static_cast<std::uint8_t>(size >> 24);
        m_answer[3] = static_cast<std::uint8_t>(size >> 16);
        m_answer[4] = static_cast<std::uint8_t>(size >> 8);
        m_answer[5] = static_cast<std::uint8_t>(size);
        break;
    }
    case 0xFC:
        m_xdata[0xFF01] = 0x00; // left normal mode
        break;
    case 0xFF:
        std::fill(m_flash.begin(), m_flash.end(), 0xFF);
        break;
    case 0xFD:
        // Erases complete inside their own command, so a status poll has nothing to wait for.
        m_answer[2] = 0; // erase done
        break;
    default:
        // m_answer was already reset, so a read after an unknown command gets the id, the command
        // and zeros.
        return -1;
    }
    return static_cast<int>(length);
}

int SimHidRegisterChip::getFeature(std::uint8_t *data, std::size_t length)
{
    const std::size_t n = std::min(length, kReport);
    // Reading does not consume the answer; it can be fetched again until a later command replaces
    // it.
    std::memcpy(data, m_answer.data(), n);
    return static_cast<int>(n);
}

namespace {
const int kRegistered = SimModelRegistry::add(&SimHidRegisterChip::setupModel);
}

} // namespace wyb::platform::sim
