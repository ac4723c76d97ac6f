// Simulated HID EDID bridge.
#include "SimHidEdidBridge.h"

#include "SimModelRegistry.h"
#include "SimUsbDevice.h"

#include <algorithm>
#include <cstring>

namespace wyb::platform::sim {

namespace {

// Models the bridge as a 256-byte EDID and a bank of registers reached through HID reports.
// output() decodes each report: a transfer or query leaves its result in m_answer, and a later
// latch report copies that into m_input, which getInput() hands out once. A read therefore takes
// three steps in order: transfer or query, latch, fetch. Register writes can unlock EDID writes or
// restore the factory EDID. The public accessors reach the same state under the lock that is
// already held when the base calls output() and getInput().
constexpr std::size_t kRecord = 262; // command record after the report id
constexpr std::uint8_t kTransfer = 0xAA;
constexpr std::uint8_t kReadBack = 0xA6;
constexpr std::uint8_t kQuery = 0xC0;
constexpr std::uint8_t kRegisters = 0x09;
constexpr std::uint8_t kEdidPort = 0x06;

// Sets the last byte of each 128-byte block so that the whole block sums to 0 modulo 256. If the
// first 127 bytes sum to 0x1234, the low byte is 0x34 and the checksum becomes 0xCC. The outer
// mask turns 256 into 0 when the low byte is already 0.
void blockChecksums(std::array<std::uint8_t, 256> &edid)
{
    for (std::size_t block = 0; block < 2; ++block) {
        unsigned sum = 0;
        for (std::size_t i = block * 128; i < block * 128 + 127; ++i)
            sum += edid[i];
        edid[block * 128 + 127] = static_cast<std::uint8_t>((256 - (sum & 0xFF)) & 0xFF);
    }
}

// Two cards ship with the bridge; the card's own serial number identifies its interface.
const std::array<std::uint8_t, 18> kDefaultDescriptors[] = {
    {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E}, // 1080p60
    {0x04, 0x74, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x20, 0x2F, 0x21, 0x00, 0x00, 0x1E}, // 1080p120
    {0x56, 0x5E, 0x00, 0xA0, 0xA0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A}, // 1440p60
    {0x08, 0xE8, 0x00, 0x30, 0xF2, 0x70, 0x5A, 0x80, 0xB0, 0x58, 0x8A, 0x00, 0x20, 0xC2, 0x31, 0x00, 0x00, 0x1E}, // 2160p60
};

} // namespace

SimHidEdidBridge::SimHidEdidBridge(std::uint16_t vendorId, std::uint16_t productId,
                                   std::wstring serialNumber)
    : SimHidFunction(vendorId, productId, std::move(serialNumber), 0xFF00)
{
    m_descriptors.assign(std::begin(kDefaultDescriptors), std::end(kDefaultDescriptors));
    // The first two descriptors land in the base block and the third in the extension.
    m_factory = sampleEdid({kDefaultDescriptors[0], kDefaultDescriptors[2], kDefaultDescriptors[3]});
    m_edid = m_factory;
    // Bit 7 is clear at the start, so EDID port writes are logged but not stored until the host
    // sets it.
    m_registers[0x0E] = 0x30;
    // Bit 5 starts set, so a restore needs a write that clears it and then one that sets it again.
    m_registers[0x20] = 0x20;
}

void SimHidEdidBridge::setupModel(SimUsbDevice &device)
{
    if (device.vendorId() != 0x07CA
        || (device.productId() != 0x0553 && device.productId() != 0x0531))
        return;
    const std::string &serial = device.description().serialNumber;
    // The serial is widened one char at a time without decoding, which is exact for ASCII text
    // only.
    attach(device, std::make_shared<SimHidEdidBridge>(device.vendorId(), device.productId(),
                                                      std::wstring(serial.begin(), serial.end())));
}

std::array<std::uint8_t, 256> SimHidEdidBridge::sampleEdid(
    const std::vector<std::array<std::uint8_t, 18>> &descriptors, bool vrr)
{
    std::array<std::uint8_t, 256> edid{};
    const std::uint8_t header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::memcpy(edid.data(), header, sizeof header);
    edid[8] = 0x1E; // manufacturer "GSM"-like id, any valid letters do
    edid[9] = 0x6D;
    edid[18] = 1;
    edid[19] = 3;
    edid[21] = 60;
    edid[22] = 34;
    const std::uint8_t name[18] = {0, 0, 0, 0xFC, 0, 'S', 'i', 'm', ' ', 'C', 'a', 'r', 'd', 0x0A, ' ', ' ', ' ', ' '};
    // Offsets of the four 18-byte slots of the base block; the last one ends at 126, just before
    // the extension count.
    const std::size_t base[] = {54, 72, 90, 108};
    // Slots 2 and 3 get the name whatever is passed in, because descriptors from index 2 on go to
    // the extension.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (slot < 2 && slot < descriptors.size())
            std::memcpy(&edid[base[slot]], descriptors[slot].data(), 18);
        else
            std::memcpy(&edid[base[slot]], name, 18);
    }
    edid[126] = 1;
    edid[128] = 0x02;
    edid[129] = 0x03;
    std::size_t at = 132;
    if (vrr) {
        const std::uint8_t block[] = {0x69, 0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30, 0x78, 0x00};
        std::memcpy(&edid[at], block, sizeof block);
        at += sizeof block;
    } else {
        edid[at++] = 0x41;
        edid[at++] = 0x10;
    }
    // Offset of the first timing descriptor within the extension: 134 - 128 = 6 by default, 142 -
    // 128 = 14 with the vrr block.
    edid[130] = static_cast<std::uint8_t>(at - 128);
    // The bound keeps byte 255 free for the checksum. Six descriptors fit with or without the vrr
    // block; further ones are dropped silently.
    for (std::size_t slot = 2; slot < descriptors.size() && at + 18 <= 255; ++slot, at += 18)
        std::memcpy(&edid[at], descriptors[slot].data(), 18);
    // Must come last, since the checksums cover every byte written above.
    blockChecksums(edid);
    return edid;
}

std::array<std::uint8_t, 256> SimHidEdidBridge::edid() const
{
    std::lock_guard guard(m_lock);
    return m_edid;
}

void SimHidEdidBridge::setEdid(const std::array<std::uint8_t, 256> &edid)
{
    std::lock_guard guard(m_lock);
    m_edid = edid;
}

// Touches only the restore source; the live EDID changes at the next restore.
void SimHidEdidBridge::setFactoryEdid(const std::array<std::uint8_t, 256> &edid)
{
    std::lock_guard guard(m_lock);
    m_factory = edid;
}

void SimHidEdidBridge::setSupportedDescriptors(std::vector<std::array<std::uint8_t, 18>> descriptors)
{
    std::lock_guard guard(m_lock);
    m_descriptors = std::move(descriptors);
}

// The count query still includes these indices, so a host sees the full table size and fails only
// on the single entry.
void SimHidEdidBridge::setUndeliverable(std::set<int> indices)
{
    std::lock_guard guard(m_lock);
    m_undeliverable = std::move(indices);
}

void SimHidEdidBridge::setDropEdidWrites(bool drop)
{
    std::lock_guard guard(m_lock);
    m_dropWrites = drop;
}

// Gives the stored byte, which for 0x12 and 0x17 can differ from what the host reads through
// readRegister().
std::uint8_t SimHidEdidBridge::registerValue(std::uint8_t reg) const
{
    std::lock_guard guard(m_lock);
    return m_registers[reg];
}

// Stores the byte without the side effects of writeRegister(): no restore and no change of command
// mode.
void SimHidEdidBridge::setRegister(std::uint8_t reg, std::uint8_t value)
{
    std::lock_guard guard(m_lock);
    m_registers[reg] = value;
}

int SimHidEdidBridge::restoreCount() const
{
    std::lock_guard guard(m_lock);
    return m_restores;
}

std::vector<std::pair<int, int>> SimHidEdidBridge::edidWrites() const
{
    std::lock_guard guard(m_lock);
    return m_edidWrites;
}

void SimHidEdidBridge::writeRegister(std::uint8_t reg, std::uint8_t value)
{
    // The old value is needed to tell a rising bit from one that stays set.
    const std::uint8_t before = m_registers[reg];
    m_registers[reg] = value;
    if (reg == 0x17)
        m_commandMode = value == 1;
    // Writing 0x00 and then 0x20 restores once; writing 0x20 again does nothing.
    if (reg == 0x20 && !(before & 0x20) && (value & 0x20)) {
        m_edid = m_factory;
        ++m_restores;
    }
}

std::uint8_t SimHidEdidBridge::readRegister(std::uint8_t reg) const
{
    if (reg == 0x17)
        return m_commandMode ? 0x04 : 0x00;
    // Register 0x11 holds the EDID offset and does not advance by itself, so the host writes it
    // before each byte it wants. Being 8 bits wide, it cannot leave the table.
    if (reg == 0x12)
        return m_edid[m_registers[0x11]];
    return m_registers[reg];
}

int SimHidEdidBridge::output(const std::uint8_t *data, std::size_t length)
{
    // The report id and the six header bytes must be there, because they are read without further
    // checks.
    if (length < 1 + 6)
        return -1;
    const std::uint8_t *record = data + 1;
    const std::size_t recordLength = std::min(length - 1, kRecord);
    const std::uint8_t operation = record[0];
    const std::uint8_t selector = record[1];
    const std::uint8_t address = record[2];
    const std::uint8_t reg = record[3];
    // High byte first: 0x01, 0x00 means 256.
    const std::size_t count = (static_cast<std::size_t>(record[4]) << 8) | record[5];
    const std::uint8_t *payload = record + 6;
    const std::size_t payloadLength = recordLength - 6;

    if (operation == kTransfer) {
        // Clearing first means that a latch after a write yields zeros, not the data of an earlier
        // read.
        m_answer.fill(0);
        m_answerValid = true;
        if (selector == kRegisters && address == 0x2A) {
            if (payloadLength >= 1)
                writeRegister(reg, payload[0]);
        } else if (selector == kRegisters && address == 0x2B) {
            m_answer[0] = readRegister(reg);
        } else if (selector == kEdidPort && address == 0xA0) {
            // Logged before the access check, so refused and dropped writes show up too.
            m_edidWrites.emplace_back(reg, static_cast<int>(count));
            // A refused write still returns the full length; the host can notice only by reading
            // the EDID back.
            if ((m_registers[0x0E] & 0x80) && !m_dropWrites) {
                // Limited by the announced count, the bytes really sent and the end of the table:
                // 16 bytes at offset 0xF8 store 8.
                const std::size_t n = std::min({count, payloadLength, std::size_t(256) - reg});
                std::memcpy(&m_edid[reg], payload, n);
            }
        } else if (selector == kEdidPort && address == 0xA1) {
            const std::size_t n = std::min(count, std::size_t(256) - reg);
            std::memcpy(m_answer.data(), &m_edid[reg], n);
        } else {
            // The report itself still succeeds; the failure surfaces when the latched input is
            // fetched.
            m_answerValid = false;
        }
    } else if (operation == kQuery) {
        m_answer.fill(0);
        m_answerValid = true;
        if (selector == 0x20) {
            m_answer[0] = static_cast<std::uint8_t>(m_descriptors.size());
        } else if (selector == 0x21) {
            const int index = address;
            if (index < static_cast<int>(m_descriptors.size()) && !m_undeliverable.count(index))
                std::memcpy(m_answer.data(), m_descriptors[index].data(), 18);
            else
                m_answerValid = false;
        } else {
            m_answerValid = false;
        }
    } else if (operation == kReadBack) {
        // Input layout: report id 0, the six header bytes of this latch report, then 256 answer
        // bytes, 263 in all. m_answer is kept, so latching again gives the same data.
        m_input.fill(0);
        std::memcpy(&m_input[1], record, 6);
        std::memcpy(&m_input[7], m_answer.data(), 256);
        m_inputValid = m_answerValid;
    } else {
        // An unknown operation leaves the previous answer and any latched input as they were.
        return -1;
    }
    return static_cast<int>(length);
}

int SimHidEdidBridge::getInput(std::uint8_t *data, std::size_t length)
{
    if (!m_inputValid)
        return -1;
    const std::size_t n = std::min(length, m_input.size());
    std::memcpy(data, m_input.data(), n);
    // One fetch uses up the latch, even if a short buffer took only part of it; the next fetch
    // fails until another latch.
    m_inputValid = false;
    return static_cast<int>(n);
}

namespace {
// The initializer runs during static initialization and hands setupModel to the registry.
const int kRegistered = SimModelRegistry::add(&SimHidEdidBridge::setupModel);
}

} // namespace wyb::platform::sim
