// HID controller of the multi-port card's control microcontroller.
#include "YadornDeviceController.h"

#include "core/SdkStatus.h"

#include "EdidTimingTable.h"

#include <wybplatform/Delays.h>
#include <wybplatform/HidTransport.h>
#include <wybplatform/Platform.h>
#include <wybsdk/WybLogger.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

// Talks to the card's microcontroller in HID feature reports. A method builds a report with
// command(), adds arguments from byte 2 on, and gives it to sendHidCommand for a write or
// getHidCommand for a query; both open the device on demand. The EDID methods share the 256-byte
// image in m_edid: readEdid fills it, the getter decodes four timing slots from it, and the setter
// patches those slots, renews the checksums and sends it back in acknowledged chunks. The HDMI
// version decides which timings are offered and which table is written.
const char *const MODULE_NAME = "YadornDeviceController";

// Commands: the read code, or the code with bit 7 set to write.
constexpr std::uint8_t kVersion = 0x02;
constexpr std::uint8_t kSourceMode = 0x03;
constexpr std::uint8_t kHdcp = 0x09;
constexpr std::uint8_t kDebug = 0x0A;
constexpr std::uint8_t kHdmiVersion = 0x10;
constexpr std::uint8_t kSplitter = 0x11;
constexpr std::uint8_t kEdidRead = 0x12;
// Not the read code with bit 7 set, which would be 0x92, so it is sent as it stands, without
// kWrite.
constexpr std::uint8_t kEdidWrite = 0xA0;
constexpr std::uint8_t kWrite = 0x80;

// The card's EDID travels in 60-byte pieces on reads and 59-byte chunks on writes (the
// write report carries five header bytes).
constexpr int kReadPiece = 60;
struct Chunk
{
    std::uint8_t offset;
    std::uint8_t length;
};
// The chunks must cover all 256 bytes without a gap: 4 x 59 = 236, and the last carries the
// remaining 20.
constexpr Chunk kChunks[] = {{0, 59}, {59, 59}, {118, 59}, {177, 59}, {236, 20}};
// A card unplugged mid-write never acknowledges: give up after about five seconds.
constexpr int kAckPolls = 50;

using Row = EDIDDetailedTimingDescriptor;

const std::vector<Row> &supportedDTDs()
{
    // Built on the first call and kept until the process ends, so a row found in it stays valid.
    // The 59 and 60 rows of 2560x1080 differ only in the clock: 0x4D44 = 19780 against 0x4D58 =
    // 19800 units of 10 kHz, which over 3000 x 1100 pixels is 59.94 and 60 Hz.
    static const std::vector<Row> table = {
        row(1280, 800, 60, {0xBC, 0x1B, 0x00, 0xA0, 0x50, 0x20, 0x17, 0x30, 0x30, 0x20, 0x36, 0x00, 0x20, 0x54, 0x21, 0x00, 0x00, 0x1A}),
        row(1920, 1080, 60, {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E}),
        row(1920, 1080, 120, {0x04, 0x74, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x20, 0x32, 0x21, 0x00, 0x00, 0x1E}),
        row(1920, 1080, 144, {0xFC, 0x7E, 0x80, 0x88, 0x70, 0x38, 0x12, 0x40, 0x18, 0x20, 0x35, 0x00, 0x20, 0x2F, 0x21, 0x00, 0x00, 0x1E}),
        row(1920, 1080, 240, {0xA3, 0xD3, 0x80, 0x88, 0x70, 0x38, 0x12, 0x40, 0x18, 0x20, 0x35, 0x00, 0x20, 0x2F, 0x21, 0x00, 0x00, 0x1C}),
        row(2560, 1080, 59, {0x44, 0x4D, 0x00, 0xB8, 0xA1, 0x38, 0x14, 0x40, 0xF8, 0x2C, 0x45, 0x00, 0x1D, 0x50, 0x31, 0x00, 0x00, 0x1E}),
        row(2560, 1080, 60, {0x58, 0x4D, 0x00, 0xB8, 0xA1, 0x38, 0x14, 0x40, 0xF8, 0x2C, 0x45, 0x00, 0x1D, 0x50, 0x31, 0x00, 0x00, 0x1E}),
        row(2560, 1080, 144, {0xF4, 0xB0, 0x00, 0xA0, 0xA0, 0x38, 0x4D, 0x40, 0x30, 0x20, 0x3A, 0x00, 0x1D, 0x50, 0x31, 0x00, 0x00, 0x1A}),
        row(2560, 1440, 59, {0xD2, 0x60, 0x00, 0x78, 0xA0, 0xA0, 0x67, 0x50, 0x08, 0x20, 0x98, 0x04, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1E}),
        row(2560, 1440, 60, {0x56, 0x5E, 0x00, 0xA0, 0xA0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A}),
        row(2560, 1440, 100, {0x5A, 0xA0, 0x00, 0xA0, 0xA0, 0xA0, 0x46, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A}),
        row(2560, 1440, 120, {0x6F, 0xC2, 0x00, 0xA0, 0xA0, 0xA0, 0x55, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A}),
        row(2560, 1440, 144, {0x9E, 0xE8, 0x00, 0x78, 0xA0, 0xA0, 0x67, 0x50, 0x08, 0x20, 0x98, 0x04, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1E}),
        row(3440, 1440, 60, {0xE7, 0x7C, 0x70, 0xA0, 0xD0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x3A, 0x00, 0x1D, 0x4E, 0x31, 0x00, 0x00, 0x1A}),
        row(3440, 1440, 100, {0x4E, 0xD4, 0x70, 0xA0, 0xD0, 0xA0, 0x46, 0x50, 0x30, 0x20, 0x3A, 0x00, 0x1D, 0x4E, 0x31, 0x00, 0x00, 0x1A}),
        row(3840, 2160, 30, {0x02, 0x74, 0x00, 0x30, 0xF2, 0x70, 0x5A, 0x80, 0xB0, 0x58, 0x8A, 0x00, 0x20, 0xC2, 0x31, 0x00, 0x00, 0x1E}),
        row(3840, 2160, 60, {0x08, 0xE8, 0x00, 0x30, 0xF2, 0x70, 0x5A, 0x80, 0xB0, 0x58, 0x8A, 0x00, 0x20, 0xC2, 0x31, 0x00, 0x00, 0x1E}),
    };
    return table;
}

WybEDIDDetailedTiming timing(int width, int height, unsigned rate)
{
    return edidTiming(width, height, rate);
}

// HDMI 2.0 (version 1) and HDMI 1.4 (version 0) offers and defaults, in the card's order.
std::vector<WybEDIDDetailedTiming> offered(bool hdmi20)
{
    // An entry here needs a matching row in supportedDTDs, or setEDIDDetailedTimings refuses a
    // timing that was offered.
    if (hdmi20)
        return {timing(3840, 2160, 60), timing(2560, 1440, 60), timing(1920, 1080, 240),
                timing(2560, 1440, 120), timing(2560, 1440, 144), timing(2560, 1440, 100),
                timing(2560, 1080, 144), timing(1920, 1080, 144), timing(1920, 1080, 120),
                timing(3840, 2160, 30)};
    return {timing(1920, 1080, 60), timing(2560, 1440, 60), timing(2560, 1080, 60),
            timing(1280, 800, 60),  timing(1920, 1080, 120), timing(3840, 2160, 30)};
}

std::vector<WybEDIDDetailedTiming> defaults(bool hdmi20)
{
    // At most four entries, since restoreEDIDDetailedTimings sends this list through
    // setEDIDDetailedTimings, which refuses a longer one.
    if (hdmi20)
        return {timing(3840, 2160, 60), timing(2560, 1440, 60), timing(1920, 1080, 240),
                timing(2560, 1440, 120)};
    return {timing(1920, 1080, 60), timing(2560, 1440, 60), timing(2560, 1080, 60),
            timing(1280, 800, 60)};
}

YadornDeviceController::Report command(std::uint8_t code)
{
    // Zeroed so that argument bytes a method does not set go out as 0; byte 0 stays 0 and the code
    // sits in byte 1.
    YadornDeviceController::Report report{};
    report[1] = code;
    return report;
}

} // namespace

YadornDeviceController::YadornDeviceController(const WYBDeviceInfo &info)
    : WYBDeviceControllerBase(info)
{
}

YadornDeviceController::~YadornDeviceController() = default;

int YadornDeviceController::openDevice(const WybDevice &device)
{
    const char *path = device.path.getString();
    // Only the card's first video function carries this tag; the others open on first use.
    if (!path || !std::strstr(path, "31de6946"))
        return 0;
    m_device = wyb::platform::Platform::hidTransport().open(m_vendorId, m_productId, nullptr);
    return m_device ? 0 : kDeviceNotFound;
}

void YadornDeviceController::closeDevice()
{
    // Closing does not bar later use: the next command opens the device again through ensureOpen.
    m_device.reset();
    m_edid.fill(0);
}

int YadornDeviceController::ensureOpen(const char *caller)
{
    if (m_device)
        return 0;
    m_device = wyb::platform::Platform::hidTransport().open(m_vendorId, m_productId, nullptr);
    if (!m_device) {
        WYB_LOG_AS_FUNCTION(caller, WYBSDK::Log::WybLogLevel::WARNING, "Failed to open hid device");
        return kDeviceNotFound;
    }
    return 0;
}

int YadornDeviceController::sendHidCommand(Report &report)
{
    const int rc = ensureOpen(__func__);
    if (rc != 0)
        return rc;
    if (m_device->sendFeatureReport(report.data(), report.size()) <= 0) {
        WYB_LOG_WARNING("Failed to send feature report");
        return kFailed;
    }
    return 0;
}

int YadornDeviceController::getHidCommand(Report &report)
{
    const int rc = ensureOpen(__func__);
    if (rc != 0)
        return rc;
    const int sent = m_device->sendFeatureReport(report.data(), report.size());
    // The microcontroller needs this long to prepare its answer.
    wyb::platform::Delays::sleep(std::chrono::milliseconds(250));
    if (sent < 0) {
        WYB_LOG_WARNING("Failed to send feature report");
        return kFailed;
    }
    // The answer overwrites the request, so callers read their result from the same report. After
    // an earlier failure the report still holds what was sent, so the return code decides whether
    // its bytes mean anything.
    if (m_device->getFeatureReport(report.data(), report.size()) < 0) {
        WYB_LOG_WARNING("Failed to get feature report");
        return kFailed;
    }
    return 0;
}

// Fetches a report without sending a request, for polling the acknowledgement of a chunk that
// sendHidCommand has delivered. It does not wait either, so the caller sets the pace.
int YadornDeviceController::getHidCommandOnly(Report &report)
{
    const int rc = ensureOpen(__func__);
    if (rc != 0)
        return rc;
    if (m_device->getFeatureReport(report.data(), report.size()) < 0) {
        WYB_LOG_WARNING("Failed to get feature report");
        return kFailed;
    }
    return 0;
}

int YadornDeviceController::setHDMIVersion(const WybHDMIVersion &version)
{
    Report report = command(kHdmiVersion | kWrite);
    // In the report 0 stands for HDMI 2.0 and 1 for HDMI 1.4; a version other than 1.4 is sent as
    // 0.
    report[2] = version == WybHDMIVersion14 ? 1 : 0;
    return sendHidCommand(report);
}

int YadornDeviceController::getHDMIVersion(WybHDMIVersion &version)
{
    Report report = command(kHdmiVersion);
    const int rc = getHidCommand(report);
    // A byte other than 0 or 1 leaves version as the caller set it, so the EDID methods, which
    // start from HDMI 1.4, then stay with that.
    if (report[2] == 0)
        version = WybHDMIVersion20;
    else if (report[2] == 1)
        version = WybHDMIVersion14;
    return rc;
}

int YadornDeviceController::setEDIDSplitterMode(const WybEDIDSplitterMode &mode)
{
    Report report = command(kSplitter | kWrite);
    report[2] = mode == WybEDIDSplitterModeMerge ? 2 : mode == WybEDIDSplitterModeCopy ? 1 : 0;
    return sendHidCommand(report);
}

int YadornDeviceController::getEDIDSplitterMode(WybEDIDSplitterMode &mode)
{
    Report report = command(kSplitter);
    const int rc = getHidCommand(report);
    // The report counts against the enum: 2 becomes enum value 0, 1 stays 1 and 0 becomes 2, so
    // the enum's numbers cannot change without this line.
    mode = report[2] < 3 ? static_cast<WybEDIDSplitterMode>(2 - report[2])
                         : WybEDIDSplitterModeUnknown;
    return rc;
}

int YadornDeviceController::setHDCPMode(const bool &enabled)
{
    Report report = command(kHdcp | kWrite);
    report[2] = enabled ? 1 : 0;
    report[3] = enabled ? 1 : 0;
    return sendHidCommand(report);
}

int YadornDeviceController::getHDCPMode(bool &enabled)
{
    Report report = command(kHdcp);
    const int rc = getHidCommand(report);
    if (report[2] == 0)
        enabled = false;
    else if (report[2] == 1)
        enabled = true;
    return rc;
}

int YadornDeviceController::setDebugState(const bool &enabled)
{
    Report report = command(kDebug | kWrite);
    report[2] = enabled ? 1 : 0;
    return sendHidCommand(report);
}

int YadornDeviceController::setYadornSourceMode(const WybYadornSourceMode &mode)
{
    Report report = command(kSourceMode | kWrite);
    report[2] = mode == 1 ? 1 : mode == 2 ? 2 : 0;
    return sendHidCommand(report);
}

int YadornDeviceController::getYadornSourceMode(WybYadornSourceMode &mode)
{
    Report report = command(kSourceMode);
    const int rc = getHidCommand(report);
    // Checked before the cast, so a byte above 2 leaves mode untouched.
    if (report[2] <= 2)
        mode = static_cast<WybYadornSourceMode>(report[2]);
    return rc;
}

int YadornDeviceController::getThirdVersion(std::string &version, int, int)
{
    Report report = command(kVersion);
    const int rc = getHidCommand(report);
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", report[2], report[3], report[4], report[5]);
    version = text;
    return rc;
}

int YadornDeviceController::parseEDIDDetailedTimingDescriptor(const std::uint8_t *descriptor,
                                                               int &width, int &height, int &rate)
{
    // A pixel clock of zero marks a slot that holds no timing.
    if (!descriptor || (descriptor[0] == 0 && descriptor[1] == 0))
        return kInvalidArgument;
    // The upper four bits of bytes 4 and 7 extend the active sizes, the lower four the blanking.
    // In the 1920x1080 row at 60, bytes 2 to 4 are 0x80, 0x18, 0x71: 0x780 = 1920 active and 0x118
    // = 280 blank pixels.
    const int w = ((descriptor[4] << 4) & 0xF00) | descriptor[2];
    const int h = ((descriptor[7] << 4) & 0xF00) | descriptor[5];
    const int hBlank = ((descriptor[4] & 0x0F) << 8) | descriptor[3];
    const int vBlank = ((descriptor[7] & 0x0F) << 8) | descriptor[6];
    const int total = (w + hBlank) * (h + vBlank);
    if (total == 0)
        return kInvalidArgument;
    // The clock is little-endian in units of 10 kHz: 0x3A02 = 14850 is 148.5 MHz, and over 2200 x
    // 1125 pixels that is 60 Hz.
    const float clock = static_cast<float>((descriptor[1] << 8) | descriptor[0]) * 10.0f * 1000.0f;
    const float refresh = clock / static_cast<float>(total);
    bool is59 = false;
    // The limits must keep the table's rows apart. For 2560x1440 the 60 row works out at 59.9506
    // Hz, just above 59.95, and the 59 row at 59.938. The 3440x1440 row at 60 gives 59.973, just
    // above the general 59.97. The 1280x800 row runs at 59.91 but is listed as 60, so that size is
    // left out and rounds up.
    if (w == 2560 && h == 1440)
        is59 = refresh > 59.0f && refresh < 59.95f;
    else if (!(w == 1280 && h == 800))
        is59 = refresh > 59.0f && refresh <= 59.97f;
    width = w;
    height = h;
    rate = is59 ? 59 : static_cast<int>(refresh + 0.5f);
    return 0;
}

std::array<int, 4> YadornDeviceController::getDescriptorsOffsets(const std::uint8_t *edid)
{
    // Byte 130 tells where the timing descriptors of the extension block at 128 start, counted
    // from that block. With 4 there, the slots are 54, 72, 132 and 150. A value above 92 pushes
    // the last slot past the image, so callers check offset + 18 against 256.
    const int d = edid[130];
    return {54, 72, 128 + d, 146 + d};
}

std::uint8_t YadornDeviceController::checksumEDID(const std::uint8_t *data, int length)
{
    if (length <= 0)
        return 0;
    unsigned sum = 0;
    for (int i = 0; i < length; ++i)
        sum += data[i];
    // Fills the sum up to a multiple of 256: a sum of 500 leaves 244, so 12 is returned. The outer
    // mask turns 256 into 0 when nothing is missing.
    return static_cast<std::uint8_t>((256 - (sum & 0xFF)) & 0xFF);
}

int YadornDeviceController::readEdid()
{
    // Offsets run 0, 60, 120, 180, 240; the last piece also asks for 60 bytes, but only 16 are
    // copied, which keeps the copy inside m_edid. Five queries with a 250 ms pause each take at
    // least 1.25 seconds.
    for (int offset = 0; offset < 256; offset += kReadPiece) {
        Report report = command(kEdidRead);
        report[2] = 0;
        report[3] = static_cast<std::uint8_t>(offset);
        report[4] = kReadPiece;
        const int rc = getHidCommand(report);
        // A piece that did not arrive would leave a torn image that a later write stores on
        // the card, so the whole read fails instead.
        if (rc != 0)
            return rc;
        const int count = offset + kReadPiece > 256 ? 256 - offset : kReadPiece;
        std::memcpy(&m_edid[offset], &report[5], static_cast<std::size_t>(count));
    }
    return 0;
}

int YadornDeviceController::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings,
                                                   int &width, int &height, bool &vrr,
                                                   WybList<WybEDIDDetailedTiming> &)
{
    const int rc = readEdid();
    if (rc != 0)
        return rc;
    for (const int offset : getDescriptorsOffsets(m_edid.data())) {
        if (offset + 18 > 256)
            continue;
        int w = 0;
        int h = 0;
        int rate = 0;
        // An empty slot (a timing list shorter than four was written) lists nothing.
        if (parseEDIDDetailedTimingDescriptor(&m_edid[offset], w, h, rate) != 0)
            continue;
        timings.pushBack(timing(w, h, static_cast<unsigned>(rate)));
    }
    width = m_edid[21];
    height = m_edid[22];
    vrr = false;
    return 0;
}

int YadornDeviceController::getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings,
                                                            WybList<WybEDIDDetailedTiming> &extra)
{
    WybHDMIVersion version = WybHDMIVersion14;
    if (getHDMIVersion(version) != 0)
        return kFailed;
    // Cleared only once the version is known, so a failed query leaves both lists as they were;
    // extra stays empty on success.
    timings.clear();
    extra.clear();
    for (const WybEDIDDetailedTiming &entry : offered(version == WybHDMIVersion20))
        timings.pushBack(entry);
    return 0;
}

int YadornDeviceController::restoreEDIDDetailedTimings()
{
    WybHDMIVersion version = WybHDMIVersion14;
    const int rc = getHDMIVersion(version);
    if (rc != 0)
        return rc;
    WybList<WybEDIDDetailedTiming> list;
    for (const WybEDIDDetailedTiming &entry : defaults(version == WybHDMIVersion20))
        list.pushBack(entry);
    return setEDIDDetailedTimings(list, 160, 90, WybList<WybEDIDDetailedTiming>());
}

int YadornDeviceController::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings,
                                                   int width, int height,
                                                   WybList<WybEDIDDetailedTiming>)
{
    WybHDMIVersion version = WybHDMIVersion14;
    if (getHDMIVersion(version) != 0)
        return kFailed;
    const std::uint8_t table = version == WybHDMIVersion20 ? 0 : 1;

    // The card has four descriptor slots, and only the table's descriptors are known to work.
    if (timings.size() > 4)
        return kInvalidArgument;
    // Filled completely before the image is read or written, so one unsupported timing rejects the
    // request with the card's EDID unchanged. Slots beyond the list stay zero, which blanks them
    // on the card.
    std::uint8_t descriptors[4][18] = {};
    for (unsigned long i = 0; i < timings.size(); ++i) {
        const WybEDIDDetailedTiming wanted = timings.at(i);
        const Row *found = findRow(supportedDTDs(), wanted);
        if (!found) {
            WYB_LOG_WARNING("Unspported detailed timing");
            return kInvalidArgument;
        }
        std::memcpy(descriptors[i], found->descriptor, 18);
    }

    // Patch the card's current image, not whatever this object last held.
    int rc = readEdid();
    if (rc != 0)
        return rc;
    m_edid[21] = static_cast<std::uint8_t>(width);
    m_edid[22] = static_cast<std::uint8_t>(height);
    const auto offsets = getDescriptorsOffsets(m_edid.data());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (offsets[i] + 18 <= 256)
            std::memcpy(&m_edid[static_cast<std::size_t>(offsets[i])], descriptors[i], 18);
    }
    // Must follow the patches: each checksum covers the first 127 bytes of its 128-byte block and
    // is stored in the last one.
    m_edid[127] = checksumEDID(m_edid.data(), 127);
    m_edid[255] = checksumEDID(m_edid.data() + 128, 127);

    for (const Chunk &chunk : kChunks) {
        Report report = command(kEdidWrite);
        report[2] = table;
        report[3] = chunk.offset;
        report[4] = chunk.length;
        std::memcpy(&report[5], &m_edid[chunk.offset], chunk.length);
        rc = sendHidCommand(report);
        if (rc != 0)
            return rc;
        bool acknowledged = false;
        for (int poll = 0; poll < kAckPolls && !acknowledged; ++poll) {
            wyb::platform::Delays::sleep(std::chrono::milliseconds(100));
            Report answer = report;
            rc = getHidCommandOnly(answer);
            if (rc != 0)
                return rc;
            // The answer carries offset and length one byte further on than the request: for the
            // second chunk, 59 in byte 4 and 59 in byte 5. The next chunk goes out only after this
            // match, and the poll limit starts anew for it.
            acknowledged = answer[2] == 0 && answer[4] == chunk.offset && answer[5] == chunk.length;
        }
        if (!acknowledged) {
            WYB_LOG_WARNING("EDID chunk not acknowledged. [Offset: %d]", chunk.offset);
            return kFailed;
        }
    }
    return 0;
}

} // namespace WYBSDK::Device::Controller
