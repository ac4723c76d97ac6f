// Simulated control microcontroller of the multi-port card.
#include "SimHidMultiPortMcu.h"

#include "SimHidEdidBridge.h"
#include "SimModelRegistry.h"
#include "SimUsbDevice.h"

#include <algorithm>
#include <cstring>

namespace wyb::platform::sim {

namespace {

// Keeps the card's control bytes and two EDID tables behind a command protocol on feature reports.
// setFeature() runs the command in byte 1 and prepares m_answer, which getFeature() returns, so a
// read is a set followed by a get. Table writes are the exception: their answer turns into an
// acknowledgement only after a chosen number of polls. Accessors and transfers share the lock of
// the base.
constexpr std::size_t kReport = 65;

using Descriptor = std::array<std::uint8_t, 18>;
const Descriptor k2160p60 = {0x08, 0xE8, 0x00, 0x30, 0xF2, 0x70, 0x5A, 0x80, 0xB0, 0x58, 0x8A, 0x00, 0x20, 0xC2, 0x31, 0x00, 0x00, 0x1E};
const Descriptor k1440p60 = {0x56, 0x5E, 0x00, 0xA0, 0xA0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A};
const Descriptor k1080p240 = {0xA3, 0xD3, 0x80, 0x88, 0x70, 0x38, 0x12, 0x40, 0x18, 0x20, 0x35, 0x00, 0x20, 0x2F, 0x21, 0x00, 0x00, 0x1C};
const Descriptor k1440p120 = {0x6F, 0xC2, 0x00, 0xA0, 0xA0, 0xA0, 0x55, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A};
const Descriptor k1080p60 = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E};
const Descriptor k1080w60 = {0x58, 0x4D, 0x00, 0xB8, 0xA1, 0x38, 0x14, 0x40, 0xF8, 0x2C, 0x45, 0x00, 0x1D, 0x50, 0x31, 0x00, 0x00, 0x1E};
const Descriptor k800p60 = {0xBC, 0x1B, 0x00, 0xA0, 0x50, 0x20, 0x17, 0x30, 0x30, 0x20, 0x36, 0x00, 0x20, 0x54, 0x21, 0x00, 0x00, 0x1A};

} // namespace

SimHidMultiPortMcu::SimHidMultiPortMcu() : SimHidFunction(0x07CA, 0xA750, L"", 0xFF00)
{
    // In each table the first two descriptors go to the base block and the other two to the
    // extension.
    m_tables[0] = SimHidEdidBridge::sampleEdid({k2160p60, k1440p60, k1080p240, k1440p120});
    m_tables[1] = SimHidEdidBridge::sampleEdid({k1080p60, k1440p60, k1080w60, k800p60});
}

void SimHidMultiPortMcu::setupModel(SimUsbDevice &device)
{
    if (device.vendorId() == 0x07CA && device.productId() == 0x7500)
        attach(device, std::make_shared<SimHidMultiPortMcu>());
}

std::uint8_t SimHidMultiPortMcu::hdmiByte() const { std::lock_guard g(m_lock); return m_hdmi; }
void SimHidMultiPortMcu::setHdmiByte(std::uint8_t value) { std::lock_guard g(m_lock); m_hdmi = value; }
std::uint8_t SimHidMultiPortMcu::splitterByte() const { std::lock_guard g(m_lock); return m_splitter; }
void SimHidMultiPortMcu::setSplitterByte(std::uint8_t value) { std::lock_guard g(m_lock); m_splitter = value; }
std::uint8_t SimHidMultiPortMcu::hdcpByte() const { std::lock_guard g(m_lock); return m_hdcp; }
void SimHidMultiPortMcu::setHdcpByte(std::uint8_t value) { std::lock_guard g(m_lock); m_hdcp = value; }
std::uint8_t SimHidMultiPortMcu::debugByte() const { std::lock_guard g(m_lock); return m_debug; }
std::uint8_t SimHidMultiPortMcu::sourceByte() const { std::lock_guard g(m_lock); return m_source; }
void SimHidMultiPortMcu::setSourceByte(std::uint8_t value) { std::lock_guard g(m_lock); m_source = value; }
void SimHidMultiPortMcu::setVersion(std::array<std::uint8_t, 4> version) { std::lock_guard g(m_lock); m_version = version; }
// Takes effect with the next table write; one already waiting keeps its count.
void SimHidMultiPortMcu::setAckDelay(int polls) { std::lock_guard g(m_lock); m_ackDelay = polls; }

std::array<std::uint8_t, 256> SimHidMultiPortMcu::edidTable(int table) const
{
    std::lock_guard guard(m_lock);
    // 0 selects the first table and any other value the second, so the index cannot run out of
    // range.
    return m_tables[table == 0 ? 0 : 1];
}

void SimHidMultiPortMcu::setEdidTable(int table, const std::array<std::uint8_t, 256> &edid)
{
    std::lock_guard guard(m_lock);
    m_tables[table == 0 ? 0 : 1] = edid;
}

int SimHidMultiPortMcu::setFeature(const std::uint8_t *data, std::size_t length)
{
    if (length < 3)
        return -1;
    // Working on a zero-filled copy lets each command read its fixed offsets even from a 3-byte
    // report; missing bytes count as 0.
    std::array<std::uint8_t, kReport> report{};
    std::memcpy(report.data(), data, std::min(length, kReport));
    const std::uint8_t command = report[1];
    // The answer starts as zeros plus the echoed command, which is all that a command storing a
    // byte gives back.
    m_answer.fill(0);
    m_answer[1] = command;
    switch (command) {
    case 0x02:
        std::memcpy(&m_answer[2], m_version.data(), 4);
        break;
    case 0x03: m_answer[2] = m_source; break;
    case 0x83: m_source = report[2]; break;
    case 0x09: m_answer[2] = m_hdcp; break;
    case 0x89: m_hdcp = report[2]; break;
    case 0x8A: m_debug = report[2]; break;
    case 0x10: m_answer[2] = m_hdmi; break;
    case 0x90: m_hdmi = report[2]; break;
    case 0x11: m_answer[2] = m_splitter; break;
    case 0x91: m_splitter = report[2]; break;
    // The table read is the one selected by the HDMI byte, not by the report, whereas command 0xA0
    // names its table in byte 2. To read back the second table, the host must first set the HDMI
    // byte with 0x90.
    case 0x12: {
        const std::size_t offset = report[3];
        const std::size_t count = std::min<std::size_t>(report[4], 60);
        const auto &table = m_tables[m_hdmi == 0 ? 0 : 1];
        // Keeps the read inside the table: 60 bytes from offset 0xF0 give 16, and the rest of the
        // answer stays zero.
        const std::size_t n = std::min(count, std::size_t(256) - offset);
        std::memcpy(&m_answer[5], &table[offset], n);
        break;
    }
    case 0xA0: {
        auto &table = m_tables[report[2] == 0 ? 0 : 1];
        const std::size_t offset = report[3];
        const std::size_t count = std::min<std::size_t>(report[4], kReport - 5);
        const std::size_t n = std::min(count, std::size_t(256) - offset);
        // The table changes at once; the delay affects only when the host is told.
        std::memcpy(&table[offset], &report[5], n);
        m_ack.fill(0);
        m_ack[1] = command;
        m_ack[2] = 0;
        // Offset and count are echoed as requested, even if fewer bytes were stored.
        m_ack[4] = report[3];
        m_ack[5] = report[4];
        // With a delay of 2, two polls see the chunk and the third gets the acknowledgement. A
        // negative delay never acknowledges.
        m_pollsLeft = m_ackDelay;
        // Until acknowledged, reads see the chunk's own bytes (not an acknowledgement).
        m_answer = report;
        // Byte 2 is 1 while pending and 0 in the acknowledgement, which lets a poller tell them
        // apart.
        m_answer[2] = 1;
        break;
    }
    default:
        return -1;
    }
    return static_cast<int>(length);
}

int SimHidMultiPortMcu::getFeature(std::uint8_t *data, std::size_t length)
{
    // The acknowledgement carries the same command byte, so later polls come through here again
    // and keep returning it. Answers are not used up by reading; they last until the next
    // setFeature() that gets past its length check.
    if (m_answer[1] == 0xA0) {
        if (m_pollsLeft == 0)
            m_answer = m_ack;
        else if (m_pollsLeft > 0)
            --m_pollsLeft;
    }
    const std::size_t n = std::min(length, kReport);
    std::memcpy(data, m_answer.data(), n);
    return static_cast<int>(n);
}

namespace {
const int kRegistered = SimModelRegistry::add(&SimHidMultiPortMcu::setupModel);
}

} // namespace wyb::platform::sim
