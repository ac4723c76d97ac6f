// Simulated firmware of the maker's extension unit.
#include "SimMakerFirmware.h"

#include "SimDebugPorts.h"
#include "SimModelRegistry.h"
#include "SimUsbDevice.h"

#include <algorithm>
#include <cstring>

namespace wyb::platform::sim {

namespace {

// Plays the extension unit of the maker's cards as a set of byte blocks, one for each control
// selector. Registration offers devices to attach, which installs a firmware object as the unit's
// request handler when both the model table and the device description have that unit.
// handleRequest then serves reads from the blocks and passes settings, EDID and request writes to
// a matching apply method, because those have side effects. Blocks, the presented EDID and the
// pending answer share m_lock.
constexpr std::uint16_t kMakerVendorId = 0x07CA;
constexpr std::uint16_t kJasornProductId = SimMakerFirmware::kJasornProductId;

// Extension-unit id of each maker model that has one, by USB product id.
struct UnitOfModel
{
    std::uint16_t productId;
    std::uint8_t unit;
};
constexpr UnitOfModel kUnits[] = {
    {0x1513, 3}, {0x3513, 3}, {0x1510, 3}, {0x1311, 3}, {0x3311, 3}, {0x0553, 3}, {0x0531, 3},
    {0x513A, 4}, {0x513B, 4}, {0x0110, 4}, {0x0111, 4}, {0x1113, 3}, {0x513D, 6}, {0x3551, 3},
    {0x511D, 6}, {0x3110, 6}, {0x1515, 5}, {0x7500, 3}, {0x7501, 3}, {0x7502, 3}, {0x7503, 3},
};

// Default block lengths; the Jasorn EDID block needs room for its 128-byte EDID copy.
struct DefaultBlock
{
    std::uint8_t selector;
    std::size_t length;
};
// Feeds both the constructor and extensionControls, so a selector added here is also advertised.
// That bitmap has four bytes, which limits selectors to 1 to 32.
constexpr DefaultBlock kDefaults[] = {
    {SimMakerFirmware::kState, 16},       {SimMakerFirmware::kSettings, 32},
    {SimMakerFirmware::kVersion, 32},     {SimMakerFirmware::kVolume, 8},
    {SimMakerFirmware::kNoiseReduction, 4}, {SimMakerFirmware::kColorRange, 4},
    {SimMakerFirmware::kCodec, 16},       {SimMakerFirmware::kPreview, 4},
    {SimMakerFirmware::kEdid, 160},       {SimMakerFirmware::kWebcamVersion, 32},
    {SimMakerFirmware::kCamera, 8},       {SimMakerFirmware::kFramingStatus, 4},
    {SimMakerFirmware::kRequest, 32},     {SimMakerFirmware::kKrestel, 16},
};

// Settings block command bytes, cleared once the firmware has taken the change over.
constexpr std::size_t kSettingsCommands[] = {0, 15, 20};

// Byte 20 of the settings block carries the part-3 commands: 4 takes the debug port switch
// from bit 0 of byte 23, 8 the debug-connect byte 24, which is how the multi-port card's
// functions switch their debug ports.
constexpr std::size_t kCommand3 = 20;
constexpr std::size_t kDebugByte = 23;
constexpr std::size_t kDebugConnectByte = 24;

// Must see the block before applySettings clears byte 20. With byte 20 = 0x04 and byte 23 = 0x01,
// an ordinary card switches its debug port on, while a multi-port function ignores the write
// because it looks only at bit 0x08. Blocks too short to hold byte 24 are ignored for both kinds.
void noteDebugSwitch(const SimUsbDevice &device, const std::vector<std::uint8_t> &block)
{
    if (block.size() <= kDebugConnectByte)
        return;
    const bool multiPort = device.productId() >= 0x7500 && device.productId() <= 0x7503;
    if (!multiPort && (block[kCommand3] & 0x04))
        SimDebugPorts::shared().debugSwitched(device.locationId(), (block[kDebugByte] & 1) != 0);
    if (multiPort && (block[kCommand3] & 0x08))
        SimDebugPorts::shared().debugSwitched(device.locationId(), block[kDebugConnectByte] != 0);
}

// Jasorn EDID block: command byte, screen size, one descriptor, splitter, EDID copy.
constexpr std::uint8_t kEdidApply = 0x03;
constexpr std::uint8_t kEdidRefresh = 0x04;
// The fields before the copy add up to this offset: command 1 + screen size 2 + descriptor 18 +
// splitter 1 = 22. The copy therefore ends at 22 + 128 = 150, within the default 160-byte block.
constexpr std::size_t kEdidCopyOffset = 22;
constexpr std::size_t kEdidLength = SimMakerFirmware::kPresentedEdidLength;
// In an EDID base block the first detailed timing descriptor starts at byte 54.
constexpr std::size_t kDescriptorOffset = 54;
constexpr std::size_t kDescriptorLength = 18;

// The checksum byte stays 0 here. The constructor computes it on the m_edid copy, and
// m_factoryEdid serves only as a source of single fields.
std::vector<std::uint8_t> factoryEdid()
{
    std::vector<std::uint8_t> edid(kEdidLength, 0);
    const std::uint8_t header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(std::begin(header), std::end(header), edid.begin());
    edid[18] = 1;
    edid[19] = 3;
    edid[21] = 60; // screen width in cm
    edid[22] = 34; // screen height in cm
    // 1920x1080 at 60 Hz.
    const std::uint8_t dtd[] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                0x2C, 0x45, 0x00, 0xC4, 0x8E, 0x21, 0x00, 0x00, 0x1E};
    std::copy(std::begin(dtd), std::end(dtd), edid.begin() + kDescriptorOffset);
    return edid;
}

void checksum(std::vector<std::uint8_t> &edid)
{
    unsigned sum = 0;
    // Sums all bytes but the last and sets that one so the whole block adds up to 0 modulo 256. A
    // sum of 1000 leaves 232, so the byte becomes 24; a sum of 1024 leaves 0, and the outer modulo
    // turns 256 into 0.
    for (std::size_t i = 0; i + 1 < kEdidLength; ++i)
        sum += edid[i];
    edid[kEdidLength - 1] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

// The pointer attach returns is dropped here; the reference passed to setUnitHandler is the one
// that remains.
const int kRegistered = SimModelRegistry::add([](SimUsbDevice &device) {
    SimMakerFirmware::attach(device);
});

} // namespace

SimMakerFirmware::SimMakerFirmware() : m_factoryEdid(factoryEdid())
{
    (void)kRegistered;
    m_edid = m_factoryEdid;
    checksum(m_edid);
    for (const DefaultBlock &entry : kDefaults)
        m_blocks[entry.selector].assign(entry.length, 0);

    // Plausible firmware versions: 1.0.10.31 / 2.3.4.5 / AP 1.5.11.0 and a webcam block.
    auto &version = m_blocks[kVersion];
    // Sixteen bytes from offset 14 fill bytes 14 to 29 of the 32-byte block. attach replaces the
    // first four of them for the Jasorn.
    const std::uint8_t versionBytes[] = {1, 0, 10, 31, 2, 3, 4, 5, 1, 5, 11, 0, 7, 8, 9, 10};
    std::copy(std::begin(versionBytes), std::end(versionBytes), version.begin() + 14);
    auto &webcam = m_blocks[kWebcamVersion];
    const std::uint8_t webcamBytes[] = {1, 2, 0x34, 0x12, 3, 4, 5, 0, 6, 7, 8, 0};
    std::copy(std::begin(webcamBytes), std::end(webcamBytes), webcam.begin() + 14);

    auto &volume = m_blocks[kVolume];
    volume[1] = 10;
    volume[2] = 10;
    volume[3] = 2;
    volume[5] = 10;

    auto &edidBlock = m_blocks[kEdid];
    // 0xFF in both size bytes is the value applyEdid reads as "use the factory screen size".
    edidBlock[1] = 0xFF;
    edidBlock[2] = 0xFF;
    std::copy(m_edid.begin(), m_edid.end(), edidBlock.begin() + kEdidCopyOffset);
}

// Returns 0 for another vendor or an unlisted product; attach takes that as having no unit.
std::uint8_t SimMakerFirmware::unitIdFor(std::uint16_t vendorId, std::uint16_t productId)
{
    if (vendorId != kMakerVendorId)
        return 0;
    for (const UnitOfModel &entry : kUnits) {
        if (entry.productId == productId)
            return entry.unit;
    }
    return 0;
}

std::shared_ptr<SimMakerFirmware> SimMakerFirmware::attach(SimUsbDevice &device)
{
    const std::uint8_t unit = unitIdFor(device.vendorId(), device.productId());
    if (unit == 0)
        return nullptr;
    const auto &units = device.description().extensionUnits;
    // The table alone is not enough: a device described without this unit gets no firmware, and
    // the caller receives null.
    const bool present = std::any_of(units.begin(), units.end(),
                                     [unit](const SimExtensionUnit &xu) { return xu.id == unit; });
    if (!present)
        return nullptr;
    auto firmware = std::make_shared<SimMakerFirmware>();
    if (device.productId() == kJasornProductId) {
        // The Jasorn prints its application version bytes in hexadecimal; unless the scenario
        // gives others, these read 1.0.10.31, as the other cards' firmware does, a release its
        // EDID dialog and EDID modes accept.
        const SimDeviceDescription &description = device.description();
        const std::array<std::uint8_t, 4> jasornBytes = description.firmwareVersion.value_or(
            std::array<std::uint8_t, 4> { 0x01, 0x00, 0x10, 0x31 });
        auto &version = firmware->m_blocks[kVersion];
        std::copy(jasornBytes.begin(), jasornBytes.end(), version.begin() + 14);
        // The source's EDID as given, checksum included: the card copies it as it is.
        if (description.presentedEdid.size() == kEdidLength) {
            firmware->m_edid = description.presentedEdid;
            std::copy(firmware->m_edid.begin(), firmware->m_edid.end(),
                firmware->m_blocks[kEdid].begin() + kEdidCopyOffset);
        }
    }
    // Installed last, once the blocks hold their final start values, because requests can reach
    // the firmware from here on.
    device.setUnitHandler(unit, firmware);
    return firmware;
}

std::vector<std::uint8_t> SimMakerFirmware::extensionControls()
{
    std::vector<std::uint8_t> controls(4, 0);
    for (const DefaultBlock &entry : kDefaults) {
        // Selector n owns bit n - 1, lowest bit first: selector 11 is bit 10, which sets 0x04 in
        // byte 1.
        const unsigned bit = entry.selector - 1u;
        controls[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    return controls;
}

void SimMakerFirmware::setBlock(std::uint8_t selector, std::vector<std::uint8_t> block)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Replaces the block whole, and an unknown selector becomes one that handleRequest answers. No
    // apply method runs, so command bytes stay as given.
    m_blocks[selector] = std::move(block);
}

std::vector<std::uint8_t> SimMakerFirmware::block(std::uint8_t selector) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto it = m_blocks.find(selector);
    // Returns a copy, empty for an unknown selector.
    return it == m_blocks.end() ? std::vector<std::uint8_t>() : it->second;
}

void SimMakerFirmware::setPresentedEdid(std::vector<std::uint8_t> edid)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Shorter input is padded with zeros and longer input cut to 128 bytes. The checksum is kept
    // as given, and the copy inside the EDID block stays old until a write with the refresh bit.
    edid.resize(kEdidLength, 0);
    m_edid = std::move(edid);
}

std::vector<std::uint8_t> SimMakerFirmware::presentedEdid() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_edid;
}

// Returns the number of bytes transferred, a negative errno value, or kNotHandled for an unknown
// selector or request. m_lock is held throughout, including the call into SimDebugPorts, so the
// apply methods must not lock it again.
int SimMakerFirmware::handleRequest(SimUsbDevice &device, const SimControlRequest &request)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto it = m_blocks.find(request.selector);
    if (it == m_blocks.end())
        return kNotHandled;
    std::vector<std::uint8_t> &block = it->second;

    switch (request.request) {
    case kUvcGetLen:
        return putLength(request, static_cast<std::uint16_t>(block.size()));
    case kUvcGetInfo:
        if (request.length < 1)
            return -ENOBUFS;
        // Bits 0 and 1 of the UVC info byte say that the control supports GET and SET.
        request.data[0] = 0x03;
        return 1;
    case kUvcGetCur: {
        // Without a pending answer, the request selector falls back to its stored block like any
        // other.
        const std::vector<std::uint8_t> &source =
            request.selector == kRequest && !m_answer.empty() ? m_answer : block;
        // Copies no more than the shorter of the two, so a short buffer gets the start of the
        // block and the return value tells how much.
        const std::size_t n = std::min<std::size_t>(request.length, source.size());
        std::memcpy(request.data, source.data(), n);
        return static_cast<int>(n);
    }
    case kUvcGetMin:
    case kUvcGetMax:
    case kUvcGetRes:
    case kUvcGetDef:
        std::memset(request.data, 0, request.length);
        return request.length;
    case kUvcSetCur: {
        std::vector<std::uint8_t> written(request.data, request.data + request.length);
        if (request.selector == kRequest) {
            // The request block itself is not overwritten; only m_answer and the values behind it
            // change.
            applyRequest(written);
            return request.length;
        }
        if (request.selector == kSettings) {
            // This order matters: applySettings zeroes the command byte that noteDebugSwitch
            // tests.
            noteDebugSwitch(device, written);
            applySettings(written);
        }
        else if (request.selector == kEdid)
            applyEdid(written);
        // Stored after the apply methods have edited it, so a read back shows cleared commands and
        // a refreshed EDID copy. The block takes the length that was written, and GET_LEN reports
        // that length from then on.
        block = std::move(written);
        return request.length;
    }
    default:
        return kNotHandled;
    }
}

void SimMakerFirmware::applySettings(std::vector<std::uint8_t> &block)
{
    for (std::size_t command : kSettingsCommands) {
        // A write may be shorter than the full block, so commands beyond its end are skipped.
        if (command < block.size())
            block[command] = 0;
    }
}

void SimMakerFirmware::applyEdid(std::vector<std::uint8_t> &block)
{
    // Needs at least 150 bytes; a shorter write is stored as it came, with its command byte still
    // set.
    if (block.size() < kEdidCopyOffset + kEdidLength)
        return;
    // kEdidApply is a mask, so either of its two bits triggers the change. Command 0x07 applies
    // and then refreshes, so the copy handed back already holds the new values.
    if (block[0] & kEdidApply) {
        m_edid[21] = block[1] == 0xFF ? m_factoryEdid[21] : block[1];
        m_edid[22] = block[2] == 0xFF ? m_factoryEdid[22] : block[2];
        // Bytes 3 to 20 are the descriptor; all zeros ask for the factory one.
        const bool factory = std::all_of(block.begin() + 3, block.begin() + 21,
                                         [](std::uint8_t b) { return b == 0; });
        const auto &source = factory ? m_factoryEdid : block;
        // The same 18 bytes sit at offset 54 in a full EDID but at offset 3 in the written block.
        const std::size_t from = factory ? kDescriptorOffset : 3;
        std::copy(source.begin() + from, source.begin() + from + kDescriptorLength,
                  m_edid.begin() + kDescriptorOffset);
        // Recomputed after the last edit, since the size and descriptor changes above invalidate
        // the old value.
        checksum(m_edid);
    }
    if (block[0] & kEdidRefresh)
        std::copy(m_edid.begin(), m_edid.end(), block.begin() + kEdidCopyOffset);
    block[0] = 0;
}

// The request block: a query (bytes 0 and 1) makes the next GET_CUR answer it; a change code
// takes the values out of the written block.
void SimMakerFirmware::applyRequest(const std::vector<std::uint8_t> &written)
{
    // Too short to hold a code and sub-code; the previous answer stays pending.
    if (written.size() < 2)
        return;
    std::vector<std::uint8_t> answer(written.size(), 0);
    answer[0] = written[0];
    answer[1] = written[1];
    const std::uint8_t code = written[0];
    const std::uint8_t sub = written[1];
    // The answer is as long as the written block, so values that do not fit a short request are
    // dropped.
    auto put = [&answer](std::size_t index, std::uint8_t value) {
        if (index < answer.size())
            answer[index] = value;
    };
    if (code == 0x03 && sub == 0x03) {
        // Second before first, the same order in which code 4, sub 3 takes them from bytes 2 and
        // 3.
        put(2, m_awbSecond);
        put(3, m_awbFirst);
    } else if (code == 0x03 && sub == 0x04) {
        // Answer bytes 5 to 10 carry the paused rectangle and 11 to 16 the current one, matching
        // the bytes from which a framing change takes its new rectangle.
        for (std::size_t i = 0; i < 12; ++i)
            put(5 + i, m_framing[i]);
    } else if (code == 0x03 && sub == 0x05) {
        put(2, m_ainrLevel);
    } else if (code == 0x04 && sub == 0x03) {
        if (written.size() >= 4) {
            m_awbSecond = written[2];
            m_awbFirst = written[3];
        }
        // A change has no reply. With the answer empty, the next GET_CUR returns the stored block.
        answer.clear();
    } else if (code == 0x05 && sub == 0x04) {
        // A new framing rectangle: the current one (bytes 11-16) moves to the paused slot.
        if (written.size() >= 17) {
            // The current rectangle has to be saved before the next line overwrites it.
            std::copy(m_framing + 6, m_framing + 12, m_framing);
            std::copy(written.begin() + 11, written.begin() + 17, m_framing + 6);
        }
        answer.clear();
    } else if (code == 0x06 && sub == 0x05) {
        m_ainrLevel = written[2 < written.size() ? 2 : 0];
        answer.clear();
    } else if (code == 0x04 && sub == 0x01) {
        // The status replaces the echoed code in byte 0, and the value follows low byte first:
        // 6500 is 0x1964, sent as 0x64, 0x19.
        answer[0] = m_wbStatus;
        put(1, static_cast<std::uint8_t>(m_wbValue & 0xFF));
        put(2, static_cast<std::uint8_t>(m_wbValue >> 8));
    } else if (code == 0x04 && sub == 0x02) {
        answer[0] = m_checkerStatus;
        put(1, static_cast<std::uint8_t>(m_checkerValue & 0xFF));
        put(2, static_cast<std::uint8_t>(m_checkerValue >> 8));
    } else if (code == 0x05 && sub == 0x00) {
        // Finishes at once: the next code 4, sub 2 query already reads status 1 and value 6500.
        m_checkerStatus = 1;
        m_checkerValue = 6500;
        answer.clear();
    } else {
        // An unknown code also discards any earlier answer, so a stale reply cannot be read after
        // it.
        answer.clear();
    }
    m_answer = std::move(answer);
}

} // namespace wyb::platform::sim
