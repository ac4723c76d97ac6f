// Backend of the Jasorn recorder: its EDID block on the extension unit.
#include "JasornBackend.h"

#include "ExtensionBlock.h"
#include "core/SdkStatus.h"
#include "device/controller/DeviceStateParser.h"
#include "device/controller/ExtensionLayout.h"

#include <wybsdk/WybEDIDUtility.h>
#include <wybsdk/WybLogger.h>

#include <algorithm>
#include <chrono>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;
using namespace Layout;

namespace {

// The extension-unit road is the controller implementation's own; its log readers know this
// module name.
const char *const MODULE_NAME = "WYBDeviceControllerImpl";

std::vector<EDIDDetailedTimingDescriptor> buildJasornTimings()
{
    // clang-format off
    return {
        row(1920, 1080, 120, {0x86, 0x6F, 0x80, 0xA0, 0x70, 0x38, 0x40, 0x40, 0x30, 0x20, 0x35,
                              0x00, 0x2E, 0x64, 0x63, 0x00, 0x00, 0x1E}),
        row(3840, 2160, 60, {0x40, 0xD1, 0x00, 0x80, 0xF0, 0x70, 0x5A, 0x80, 0x20, 0x18, 0x8A,
                             0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E}),
        row(2560, 1440, 60, {0x56, 0x5E, 0x00, 0xA0, 0xA0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x35,
                             0x00, 0x0E, 0x52, 0x63, 0x00, 0x00, 0x1E}),
        row(1280, 800, 60, {0xB7, 0x20, 0x00, 0x90, 0x51, 0x20, 0x1F, 0x30, 0x40, 0x20, 0x36,
                            0x00, 0x22, 0x12, 0x00, 0x00, 0x00, 0x1C}),
    };
    // clang-format on
}

int cancelledRead(const char *function)
{
    WYB_LOG_AS_FUNCTION(function, ::WYBSDK::Log::WybLogLevel::INFO, "Read cancelled.");
    return kCancelled;
}

} // namespace

const std::vector<EDIDDetailedTimingDescriptor> g_jasornSupportedDTDs = buildJasornTimings();

int JasornBackend::getSupportedEDIDDetailedTimings(
    WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &)
{
    timings.clear();
    for (const EDIDDetailedTimingDescriptor &entry : g_jasornSupportedDTDs)
        timings.pushBack(entry.timing);
    return kOk;
}

int JasornBackend::restoreEDIDDetailedTimings()
{
    ExtensionBlock block;
    const int rc = readEdidBlock(kSelectorEdid, kJasornEdidBlockLength, block, __func__);
    if (rc != kOk)
        return rc;
    block[kEdidCommand] |= kEdidApplyTiming;
    block[kEdidWidthCm] = 0xFF;
    block[kEdidHeightCm] = 0xFF;
    std::fill(&block[kEdidTiming], &block[kEdidTiming] + kDescriptorLength, 0);
    return writeEdidBlock(kSelectorEdid, block, __func__);
}

int JasornBackend::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width,
    int height, WybList<WybEDIDDetailedTiming>)
{
    // The block holds one timing; without one there is nothing to apply (and the list access
    // would throw through the SDK boundary).
    if (timings.size() == 0) {
        WYB_LOG_WARNING("No timing given.");
        return kInvalidArgument;
    }
    ExtensionBlock block;
    const int rc = readEdidBlock(kSelectorEdid, kJasornEdidBlockLength, block, __func__);
    if (rc != kOk)
        return rc;
    block[kEdidCommand] |= kEdidApplyTiming;
    if (width >= 0)
        block[kEdidWidthCm] = static_cast<unsigned char>(width & 0xFF);
    if (height >= 0)
        block[kEdidHeightCm] = static_cast<unsigned char>(height & 0xFF);
    if (const EDIDDetailedTimingDescriptor *entry = findRow(g_jasornSupportedDTDs, timings.at(0)))
        std::copy(entry->descriptor, entry->descriptor + kDescriptorLength, &block[kEdidTiming]);
    return writeEdidBlock(kSelectorEdid, block, __func__);
}

int JasornBackend::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width,
    int &height, bool &vrr, WybList<WybEDIDDetailedTiming> &)
{
    // A read given up before it got the card (it waited behind another call) sends it nothing,
    // and one given up before the card was asked for a fresh copy asks it nothing more.
    if (callCancelled())
        return cancelledRead(__func__);
    ExtensionBlock block;
    int rc = readEdidBlock(kSelectorEdid, kJasornEdidBlockLength, block, __func__);
    if (rc != kOk)
        return rc;
    if (callCancelled())
        return cancelledRead(__func__);
    block[kEdidCommand] |= kEdidRefreshCopy;
    block[kEdidSplitter] &= 0xF0;
    rc = writeEdidBlock(kSelectorEdid, block, __func__);
    if (rc != kOk)
        return rc;
    // The card needs this long to rebuild its copy of the presented EDID. Nothing else can use
    // the card meanwhile, so a read whose caller has gone (its dialog closed, the controller
    // closing) stops waiting. The card is sent nothing to stop: it finishes its refresh on its
    // own, and the next read asks for a fresh copy again.
    if (!waitForDevice(std::chrono::milliseconds(kEdidRefreshWaitMs)))
        return cancelledRead(__func__);
    rc = readEdidBlock(
        kSelectorEdid, kJasornEdidBlockLength, block, __func__, "Failed to get extension data");
    if (rc != kOk)
        return rc;
    const unsigned char *edid = &block[kEdidCopy];
    vrr = Utility::isExistVRR(edid, kEdidCopyLength);
    timings.clear();
    int offset = 0;
    rc = Utility::getDetailedTimingOffset(edid, kEdidCopyLength, 0, offset);
    if (rc != kOk || offset < 0 || offset + kDescriptorLength > kEdidCopyLength) {
        WYB_LOG_WARNING("Failed to get detailed timing offset");
        return rc != kOk ? rc : kRequestFailed;
    }
    int timingWidth = 0;
    int timingHeight = 0;
    int rate = 0;
    rc = Utility::parseEDIDDetailedTimingDescriptor(edid + offset, timingWidth, timingHeight, rate);
    if (rc != kOk) {
        WYB_LOG_WARNING("Failed to parse detailed timing");
        return rc;
    }
    timings.pushBack(edidTiming(timingWidth, timingHeight, static_cast<unsigned>(rate)));
    width = edid[kEdidScreenWidth];
    height = edid[kEdidScreenHeight];
    return kOk;
}

int JasornBackend::getEDIDSplitterMode(WybEDIDSplitterMode &mode)
{
    ExtensionBlock block;
    const int rc = readEdidBlock(kSelectorEdid, kEdidSplitter + 1, block, __func__);
    if (rc != kOk)
        return rc;
    const unsigned char value = block[kEdidSplitter];
    mode = value < 0x10 ? WybEDIDSplitterModeMerge : splitterFromCode(value >> 4);
    return kOk;
}

int JasornBackend::setEDIDSplitterMode(const WybEDIDSplitterMode &mode)
{
    ExtensionBlock block;
    const int rc = readEdidBlock(kSelectorEdid, kEdidSplitter + 1, block, __func__);
    if (rc != kOk)
        return rc;
    block[kEdidCommand] |= kEdidRefreshCopy;
    block[kEdidSplitter]
        = static_cast<unsigned char>((codeFromSplitter(mode) << 4) | (block[kEdidSplitter] & 0x0F));
    return writeEdidBlock(kSelectorEdid, block, __func__);
}

std::size_t JasornBackend::stateBlockLength() const
{
    return DeviceStateParser::kJasornBlockLength;
}

WybLEDPattern JasornBackend::patternOf(unsigned char value)
{
    return value <= kMaxJasornPattern ? static_cast<WybLEDPattern>(value) : WybLEDPatternUnknown;
}

unsigned char JasornBackend::indexOf(WybLEDPattern pattern)
{
    return pattern >= 1 && pattern <= kMaxJasornPattern ? static_cast<unsigned char>(pattern) : 0;
}

void JasornBackend::patternFromByte(unsigned char value, WybLEDPattern &pattern) const
{
    pattern = patternOf(value);
}

unsigned char JasornBackend::byteFromPattern(WybLEDPattern pattern) const
{
    return indexOf(pattern);
}

void JasornBackend::appendPatterns(WybList<WybLEDPattern> &patterns)
{
    for (int pattern = 0; pattern <= kMaxJasornPattern; ++pattern)
        patterns.pushBack(static_cast<WybLEDPattern>(pattern));
}

int JasornBackend::getSupportedLEDPattern(WybList<WybLEDPattern> &patterns)
{
    appendPatterns(patterns);
    return kOk;
}

int JasornBackend::getHeadphoneVolume(int &volume)
{
    unsigned char byte = 0;
    const int rc = headphoneByte(false, 0, byte, __func__);
    if (rc == kOk)
        volume = byte & kHeadphoneLevelMask;
    return rc;
}

int JasornBackend::setHeadphoneVolume(const int &volume)
{
    unsigned char byte = 0;
    return headphoneByte(true, kHeadphoneLevelMask, byte, __func__,
        static_cast<unsigned char>(volume & kHeadphoneLevelMask));
}

// The Jasorn has no fourth version in its block.
bool JasornBackend::fourthInBlock() const
{
    return false;
}

// The Jasorn prints its versions in hexadecimal, from byte 14 on.
int JasornBackend::formatVersions(ExtensionBlock &block, FirmwareVersions &versions)
{
    const WYBDeviceInfo &info = deviceInfo();
    if (info.supportAPVersion)
        versions.ap = joinedBytes(&block[14], 4, "%x");
    if (info.supportMainVersion)
        versions.main = joinedBytes(&block[18], 4, "%x");
    if (info.supportSubVersion)
        versions.sub = joinedBytes(&block[22], 3, "%d");
    if (info.thirdVersionOffset > 0 && versionCountOk(info.thirdVersionLength))
        versions.third
            = joinedBytes(&block[info.thirdVersionOffset], info.thirdVersionLength, "%x");
    return kOk;
}

} // namespace WYBSDK::Device::Controller
