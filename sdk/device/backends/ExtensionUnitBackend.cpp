// Backend of the cards driven through the maker's UVC extension unit alone.
#include "ExtensionUnitBackend.h"

#include "ExtensionBlock.h"
#include "core/SdkStatus.h"
#include "device/controller/CallWaits.h"
#include "device/controller/DeviceStateParser.h"
#include "device/controller/ExtensionLayout.h"

#include <wybplatform/Delays.h>
#include <wybsdk/WybHDRUtility.h>
#include <wybsdk/WybLogger.h>

#include <algorithm>
#include <cstdio>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;
using namespace Layout;

namespace {

// The extension-unit road is the controller implementation's own; its log readers know this
// module name.
const char *const MODULE_NAME = "WYBDeviceControllerImpl";

int levelRange(int &min, int &max, int &step, int top)
{
    // The range is made up of constants, so the volume range getters that end here answer kOk
    // without any transfer to the device.
    min = 0;
    max = top;
    step = 1;
    return kOk;
}

// "%u.%u.%u" of a major byte, a minor byte and a 16-bit little-endian build number.
std::string shortVersion(const unsigned char *bytes)
{
    // The longest text is 255.255.65535, 14 bytes with its terminator, so 32 cannot truncate. The
    // bytes 1, 2, 0x2C, 0x01 give 1.2.300, as 0x2C + 0x01 * 256 is 300.
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u.%u", bytes[0], bytes[1],
        static_cast<unsigned>(bytes[2] | (bytes[3] << 8)));
    return text;
}

} // namespace

ExtensionUnitBackend::ExtensionUnitBackend(const WYBDeviceInfo &info, UVC::XUControl &xu)
    : WYBDeviceControllerBase(info)
    , m_xu(xu)
{
}

bool ExtensionUnitBackend::waitForDevice(std::chrono::milliseconds wait)
{
    // With a wait object set, the wait and its answer are that object's. Without one the thread
    // sleeps for the full time and the answer is true, so nothing here can end the wait early.
    if (m_waits)
        return m_waits->waitCurrent(wait);
    wyb::platform::Delays::sleep(wait);
    return true;
}

bool ExtensionUnitBackend::callCancelled() const
{
    // Without a wait object no call counts as cancelled, which matches waitForDevice answering
    // true in that case.
    return m_waits && m_waits->currentCancelled();
}

WybEDIDSplitterMode ExtensionUnitBackend::splitterFromCode(unsigned code)
{
    switch (code) {
    case 0:
        return WybEDIDSplitterModeMerge;
    case 1:
        return WybEDIDSplitterModeInternal;
    case 2:
        return WybEDIDSplitterModeCopy;
    // Codes from 3 up are reported as unknown and not as a failure, so getEDIDSplitterMode still
    // answers kOk for them.
    default:
        return WybEDIDSplitterModeUnknown;
    }
}

unsigned char ExtensionUnitBackend::codeFromSplitter(WybEDIDSplitterMode mode)
{
    if (mode == WybEDIDSplitterModeCopy)
        return 2;
    if (mode == WybEDIDSplitterModeInternal)
        return 1;
    // Merge and every mode not tested above share code 0. The mapping is therefore not reversible
    // for unknown modes: a device code of 7 reads as WybEDIDSplitterModeUnknown, and writing that
    // mode back stores 0, which reads as merge.
    return 0;
}

int ExtensionUnitBackend::readEdidBlock(int selector, std::size_t needed, ExtensionBlock &block,
    const char *function, const char *readText)
{
    return readExtensionBlock(
        &m_xu, selector, needed, block, "Failed to get extension size", readText, function);
}

int ExtensionUnitBackend::writeEdidBlock(int selector, ExtensionBlock &block, const char *function)
{
    return writeExtensionBlock(m_xu, selector, block, "Failed to set extension data", function);
}

// The extension unit of these cards holds no EDID timings.
int ExtensionUnitBackend::getSupportedEDIDDetailedTimings(
    WybList<WybEDIDDetailedTiming> &, WybList<WybEDIDDetailedTiming> &)
{
    // Both lists stay as the caller passed them. A backend with another way to the timings
    // overrides this group of four, as EdidBridgeCardBackend does.
    WYB_LOG_DEBUG("Not supported.");
    return kNotSupported;
}

int ExtensionUnitBackend::restoreEDIDDetailedTimings()
{
    WYB_LOG_DEBUG("Not supported.");
    return kNotSupported;
}

int ExtensionUnitBackend::setEDIDDetailedTimings(
    const WybList<WybEDIDDetailedTiming> &, int, int, WybList<WybEDIDDetailedTiming>)
{
    WYB_LOG_DEBUG("Not supported.");
    return kNotSupported;
}

int ExtensionUnitBackend::getEDIDDetailedTimings(
    WybList<WybEDIDDetailedTiming> &, int &, int &, bool &, WybList<WybEDIDDetailedTiming> &)
{
    WYB_LOG_DEBUG("Not supported.");
    return kNotSupported;
}

int ExtensionUnitBackend::getEDIDSplitterMode(WybEDIDSplitterMode &mode)
{
    ExtensionBlock block;
    // The length asked for is the index plus one, because ExtensionBlock's operator[] checks no
    // bounds. A shorter block ends here, before `mode` is touched.
    const int rc = readEdidBlock(kSelectorSettings, kSettingsSplitter + 1, block, __func__);
    if (rc != kOk)
        return rc;
    mode = splitterFromCode(block[kSettingsSplitter]);
    return kOk;
}

int ExtensionUnitBackend::setEDIDSplitterMode(const WybEDIDSplitterMode &mode)
{
    ExtensionBlock block;
    const int rc = readEdidBlock(kSelectorSettings, kSettingsSplitter + 1, block, __func__);
    if (rc != kOk)
        return rc;
    // The command byte and the new value travel in the same block write. This command byte also
    // serves the link mode and the debug state, so one write can carry the command of just one of
    // the three. Unlike writeSettingsByte, this writes even when the value is unchanged.
    block[kSettingsCommand3] = kCommand3Splitter;
    block[kSettingsSplitter] = codeFromSplitter(mode);
    return writeEdidBlock(kSelectorSettings, block, __func__);
}

int ExtensionUnitBackend::noRoad(const char *function)
{
    // The answer for features this backend cannot reach. It is the same code and text that a
    // missing extension unit gives, so a caller cannot tell the two apart by the code. Output
    // parameters of the methods that end here keep their old values.
    WYB_LOG_AS_FUNCTION(function, ::WYBSDK::Log::WybLogLevel::WARNING, "Device is not opened.");
    return kNotOpened;
}

// The EDID image itself is reachable only through a HID bridge or a chip backend.
int ExtensionUnitBackend::getEDIDSize(unsigned long &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::importEDID(unsigned char *, unsigned long)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::exportEDID(unsigned char *, unsigned long)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::readSettingsByte(int byte, unsigned char &value, const char *function)
{
    ExtensionBlock block;
    // `byte` is a zero-based index and must not be negative: the cast would turn -1 into a huge
    // number, and adding one would wrap it to a needed length of 0.
    const int rc = readSettingsBlock(
        &m_xu, kSelectorSettings, static_cast<std::size_t>(byte) + 1, block, function);
    if (rc != kOk)
        return rc;
    value = block[byte];
    return kOk;
}

int ExtensionUnitBackend::writeSettingsByte(int byte, int commandByte, unsigned char command,
    unsigned char value, const char *failText, const char *function)
{
    // A read-modify-write of the whole settings block: the device takes it as one unit, so the
    // neighbouring settings have to be fetched first and sent back with the changed byte.
    ExtensionBlock block;
    const int rc = readSettingsBlock(
        &m_xu, kSelectorSettings, static_cast<std::size_t>(byte) + 1, block, function);
    if (rc != kOk)
        return rc;
    // An unchanged value returns kOk without a write, so the device gets no command for it. A
    // caller cannot use this method to make the device apply the same setting again.
    if (block[byte] == value)
        return kOk;
    block[commandByte] = command;
    block[byte] = value;
    return writeExtensionBlock(m_xu, kSelectorSettings, block, failText, function);
}

int ExtensionUnitBackend::readSettingsFlag(int byte, bool &enabled, const char *function)
{
    unsigned char value = 0;
    const int rc = readSettingsByte(byte, value, function);
    // Only the exact value 1 counts as on; 0, 2 or 0xFF read as off. On failure `enabled` keeps
    // its old value.
    if (rc == kOk)
        enabled = value == 1;
    return rc;
}

int ExtensionUnitBackend::getHDCPMode(bool &enabled)
{
    return readSettingsFlag(kSettingsHdcp, enabled, __func__);
}

int ExtensionUnitBackend::setHDCPMode(const bool &enabled)
{
    return writeSettingsByte(kSettingsHdcp, kSettingsCommand1, kCommandHdcp, enabled ? 1 : 0,
        "Failed to set hdcp mode.", __func__);
}

int ExtensionUnitBackend::getHDRToSDR(bool &enabled)
{
    return readSettingsFlag(kSettingsFlag2, enabled, __func__);
}

int ExtensionUnitBackend::setHDRToSDR(const bool &enabled)
{
    return writeSettingsByte(kSettingsFlag2, kSettingsCommand2, kCommand2HdrOrRecording,
        enabled ? 1 : 0, "Failed to set hdr to sdr conversion.", __func__);
}

int ExtensionUnitBackend::getHDRMetadata(Graph::HDR::WybHDRMetadata &metadata)
{
    ExtensionBlock block;
    // One byte is enough at this point, because a block without metadata may be shorter than
    // kHdrMetadataLength. The full length is demanded below, once byte 0 turns out to be non-zero.
    const int rc = readSettingsBlock(&m_xu, kSelectorEdid, 1, block, __func__);
    if (rc != kOk)
        return rc;
    // Byte 0 says whether metadata is present; only then are the values read.
    if (block[0] != 0 && static_cast<std::size_t>(block.size()) < kHdrMetadataLength) {
        WYB_LOG_WARNING("Extension block too short. [Selector: %d Size: %d Needed: %zu]",
            kSelectorEdid, block.size(), kHdrMetadataLength);
        return kRequestFailed;
    }
    // The parser is handed no length, so the check above is what guarantees it the full metadata.
    // A block whose byte 0 is zero comes here too, possibly only one byte long, so the parser has
    // to stop at that byte.
    Utility::parseHDRMetadata(block.data(), metadata);
    return kOk;
}

int ExtensionUnitBackend::getLinkMode(WybLinkMode &mode)
{
    unsigned char value = 0;
    const int rc = readSettingsByte(kSettingsLinkMode, value, __func__);
    // Every non-zero byte reads as WybLinkMode1, while setLinkMode stores 0 or 1. If the device
    // holds 2, setting WybLinkMode1 still writes, since writeSettingsByte compares the raw bytes 2
    // and 1.
    if (rc == kOk)
        mode = value != 0 ? WybLinkMode1 : WybLinkMode0;
    return rc;
}

int ExtensionUnitBackend::setLinkMode(const WybLinkMode &mode)
{
    return writeSettingsByte(kSettingsLinkMode, kSettingsCommand3, kCommand3LinkMode,
        mode != 0 ? 1 : 0, "Failed to set link mode.", __func__);
}

int ExtensionUnitBackend::getHDMIVolumeRange(int &min, int &max, int &step)
{
    return levelRange(min, max, step, kVolumeMax);
}

int ExtensionUnitBackend::getLineInVolumeRange(int &min, int &max, int &step)
{
    return levelRange(min, max, step, kVolumeMax);
}

int ExtensionUnitBackend::getMicVolumeRange(int &min, int &max, int &step)
{
    return levelRange(min, max, step, kMicVolumeMax);
}

int ExtensionUnitBackend::getHeadphoneVolumeRange(int &min, int &max, int &step)
{
    return levelRange(min, max, step, kVolumeMax);
}

int ExtensionUnitBackend::openVolumes()
{
    // A card without volume control is a success and not an error, but m_volumes is then left
    // unopened.
    if (!deviceInfo().supportVolumeControl)
        return kOk;
    return m_volumes.open(m_xu);
}

// Exactly one of `get` and `set` must be non-null: `get` picks the direction, and when it is null
// `set` is dereferenced without a check.
int ExtensionUnitBackend::volumeLevel(int index, int *get, const int *set, const char *function)
{
    const int rc = get ? m_volumes.get(index, *get) : m_volumes.set(index, *set);
    if (rc == kOk)
        return kOk;
    // Whatever code m_volumes gave, the caller sees kRequestFailed and the log this one text.
    WYB_LOG_AS_FUNCTION(function, ::WYBSDK::Log::WybLogLevel::WARNING, "Volume block too short.");
    return kRequestFailed;
}

int ExtensionUnitBackend::getHDMIVolume(int &volume)
{
    return volumeLevel(kVolumeHdmi, &volume, nullptr, __func__);
}

int ExtensionUnitBackend::setHDMIVolume(const int &volume)
{
    return volumeLevel(kVolumeHdmi, nullptr, &volume, __func__);
}

int ExtensionUnitBackend::getLineInVolume(int &volume)
{
    return volumeLevel(kVolumeLineIn, &volume, nullptr, __func__);
}

int ExtensionUnitBackend::setLineInVolume(const int &volume)
{
    return volumeLevel(kVolumeLineIn, nullptr, &volume, __func__);
}

int ExtensionUnitBackend::getMicVolume(int &volume)
{
    return volumeLevel(kVolumeMic, &volume, nullptr, __func__);
}

int ExtensionUnitBackend::setMicVolume(const int &volume)
{
    return volumeLevel(kVolumeMic, nullptr, &volume, __func__);
}

int ExtensionUnitBackend::getHeadphoneVolume(int &volume)
{
    return volumeLevel(kVolumeHeadphone, &volume, nullptr, __func__);
}

int ExtensionUnitBackend::setHeadphoneVolume(const int &volume)
{
    return volumeLevel(kVolumeHeadphone, nullptr, &volume, __func__);
}

// Reads the byte and, when `write` is set, replaces the bits under `mask` with those of `value`.
// `current` receives the byte as it was before the write, and holds it even if the write then
// fails.
int ExtensionUnitBackend::headphoneByte(bool write, unsigned char mask, unsigned char &current,
    const char *function, unsigned char value)
{
    ExtensionBlock block;
    const int rc = readExtensionBlock(&m_xu, kSelectorCodec, kHeadphoneByte + 1, block,
        "Failed to get extension size", "Failed to get headphone data", function);
    if (rc != kOk)
        return rc;
    current = block[kHeadphoneByte];
    if (!write)
        return kOk;
    // Bits outside the mask survive: with mask 0x10 and current 0x23, value 0x10 gives 0x33 and
    // value 0 gives 0x23. Value bits outside the mask are dropped.
    block[kHeadphoneByte] = static_cast<unsigned char>((value & mask) | (current & ~mask));
    return writeExtensionBlock(
        m_xu, kSelectorCodec, block, "Failed to set headphone data", function);
}

int ExtensionUnitBackend::getHeadphoneVolumeMute(bool &mute)
{
    unsigned char byte = 0;
    // In a read the mask plays no part, so 0 is passed; the mute bit is picked out of the returned
    // byte below.
    const int rc = headphoneByte(false, 0, byte, __func__);
    if (rc == kOk)
        mute = (byte & kHeadphoneMuteBit) != 0;
    return rc;
}

int ExtensionUnitBackend::setHeadphoneVolumeMute(const bool &mute)
{
    unsigned char byte = 0;
    return headphoneByte(true, kHeadphoneMuteBit, byte, __func__, mute ? kHeadphoneMuteBit : 0);
}

int ExtensionUnitBackend::getHDMIVolumeMute(bool &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::setHDMIVolumeMute(const bool &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::getLineInVolumeMute(bool &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::setLineInVolumeMute(const bool &, const bool &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::getMicVolumeMute(bool &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::setMicVolumeMute(const bool &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::getHDMIVersion(WybHDMIVersion &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::setHDMIVersion(const WybHDMIVersion &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::getYadornSourceMode(WybYadornSourceMode &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::setYadornSourceMode(const WybYadornSourceMode &)
{
    return noRoad(__func__);
}

int ExtensionUnitBackend::readDebugNibble(int byte, bool &enabled, const char *function)
{
    ExtensionBlock block;
    const int rc = readSettingsBlock(
        &m_xu, kSelectorSettings, static_cast<std::size_t>(byte) + 1, block, function);
    if (rc != kOk)
        return rc;
    // The high nibble is ignored and the low one must be exactly 1: 0x31 reads as on, 0x30 and
    // 0x03 as off.
    enabled = (block[byte] & 0x0F) == 1;
    return kOk;
}

int ExtensionUnitBackend::getDebugState(bool &enabled)
{
    return readDebugNibble(kSettingsDebug, enabled, __func__);
}

int ExtensionUnitBackend::setDebugState(const bool &enabled)
{
    ExtensionBlock block;
    const int rc = readSettingsBlock(&m_xu, kSelectorSettings, kSettingsDebug + 1, block, __func__);
    if (rc != kOk)
        return rc;
    block[kSettingsCommand3] = kCommand3Debug;
    // Changes bit 0 alone, so the rest of the byte goes back as read: 0x30 becomes 0x31 when
    // enabled and 0x30 again when disabled. This is why writeSettingsByte, which replaces a whole
    // byte, is not used here.
    block[kSettingsDebug] = static_cast<unsigned char>(
        enabled ? (block[kSettingsDebug] | 1u) : (block[kSettingsDebug] & ~1u));
    return writeExtensionBlock(
        m_xu, kSelectorSettings, block, "Failed to set debug state.", __func__);
}

std::size_t ExtensionUnitBackend::stateBlockLength() const
{
    // The least length getDeviceState accepts. It has to cover every byte that the parser reads
    // without a check of its own.
    return DeviceStateParser::kBlockLength;
}

int ExtensionUnitBackend::getDeviceState(WybDeviceStateInfo &info)
{
    ExtensionBlock block;
    const int rc = readSettingsBlock(&m_xu, kSelectorState, stateBlockLength(), block, __func__);
    if (rc != kOk)
        return rc;
    // The parser gets the size the device reported, which may exceed stateBlockLength(), and the
    // device info to go with it.
    DeviceStateParser::parseDeviceState(
        block.data(), static_cast<std::size_t>(block.size()), &deviceInfo(), info);
    return kOk;
}

// With this empty body getLEDPattern answers kOk while the pattern stays as the caller passed it.
void ExtensionUnitBackend::patternFromByte(unsigned char, WybLEDPattern &) const { }

unsigned char ExtensionUnitBackend::byteFromPattern(WybLEDPattern) const
{
    // With this body setLEDPattern sends 0 for every pattern.
    return 0;
}

int ExtensionUnitBackend::getSupportedLEDPattern(WybList<WybLEDPattern> &)
{
    // Success with the list left as it came: a caller that passes an empty list gets no patterns
    // and no error.
    return kOk;
}

int ExtensionUnitBackend::getLEDPattern(WybLEDPattern &pattern)
{
    unsigned char value = 0;
    const int rc = readSettingsByte(kSettingsLedValue, value, __func__);
    if (rc == kOk)
        patternFromByte(value, pattern);
    return rc;
}

int ExtensionUnitBackend::setLEDPattern(const WybLEDPattern &pattern)
{
    return writeSettingsByte(kSettingsLedValue, kSettingsCommand1, kCommandLed,
        byteFromPattern(pattern), "Failed to set LED Pattern.", __func__);
}

int ExtensionUnitBackend::getLED(unsigned char &value)
{
    return readSettingsByte(kSettingsLedValue, value, __func__);
}

int ExtensionUnitBackend::setLED(const unsigned char &value)
{
    // Uses the same byte and command as setLEDPattern, so the two overwrite each other and the
    // last write wins. The value is stored raw, without the pattern mapping.
    return writeSettingsByte(
        kSettingsLedValue, kSettingsCommand1, kCommandLed, value, "Failed to set LED.", __func__);
}

std::string ExtensionUnitBackend::joinedBytes(
    const unsigned char *bytes, int count, const char *format)
{
    std::string text;
    // Room for seven characters and the terminator, while a byte printed with "%u" takes at most
    // three. `format` goes straight to snprintf, so it must consume exactly one integer.
    char part[8];
    for (int i = 0; i < count; ++i) {
        std::snprintf(part, sizeof part, format, bytes[i]);
        if (i > 0)
            text += '.';
        text += part;
    }
    return text;
}

bool ExtensionUnitBackend::versionCountOk(int count)
{
    // Rejects zero and negative lengths as well as long ones, so a model without such a version,
    // or with an implausible length, is skipped and not treated as a failure.
    return count > 0 && count <= kMaxVersionBytes;
}

bool ExtensionUnitBackend::thirdInBlock() const
{
    // True makes readVersionBlock count the third version's range in the length it demands.
    // readThirdVersion indexes the block unchecked and relies on that, so a false here must go
    // with a reader that takes the bytes from elsewhere.
    return true;
}

bool ExtensionUnitBackend::fourthInBlock() const
{
    return true;
}

int ExtensionUnitBackend::readVersion(
    std::string FirmwareVersions::*, FirmwareVersions &versions, const char *, const char *function)
{
    // The member pointer and the text are ignored: whichever version was asked for, one block read
    // fills every version this model's block supplies.
    const int rc = readVersionBlock(versions);
    if (rc != kOk)
        WYB_LOG_AS_FUNCTION(
            function, ::WYBSDK::Log::WybLogLevel::WARNING, "Failed to get version data");
    return rc;
}

int ExtensionUnitBackend::readVersionBlock(FirmwareVersions &versions)
{
    // The block read logs under the name this reader always had.
    const char *const function = "getVersion";
    const WYBDeviceInfo &info = deviceInfo();
    const bool webcamBlock = info.product == WYBProduct::Mirresk || info.supportKrestelStatus;
    const bool holesk = info.product == WYBProduct::Holesk;
    // Two selectors serve three layouts: fixed offsets for webcam blocks, plain text for Holesk
    // and the general version block for the rest. The first two share a selector, so the layout is
    // chosen by model and not by selector.
    const int selector = webcamBlock || holesk ? kSelectorWebcamVersion : kSelectorVersion;

    // Every byte this model's reader looks at must lie inside the block the device reports.
    std::size_t needed = 1;
    // `end` is one past the last byte read, and the largest one wins: offset 30 with length 4 asks
    // for 34 bytes. Ends of zero or below never lower the starting value of 1.
    auto need = [&needed](long end) {
        if (end > static_cast<long>(needed))
            needed = static_cast<std::size_t>(end);
    };
    // Offset 0 means that the model has no such version, so both numbers must be positive before
    // the range counts.
    const bool thirdRange = info.thirdVersionOffset > 0 && info.thirdVersionLength > 0;
    const bool fourthRange = info.fourthVersionOffset > 0 && info.fourthVersionLength > 0;
    if (webcamBlock) {
        // The webcam branch below reads bytes 14 to 29, so kWebcamVersionEnd must be at least 30.
        need(kWebcamVersionEnd);
    } else if (!holesk) {
        // formatVersions reads bytes 14 to 25 without a check, so kVersionBlockEnd must be at
        // least 26.
        need(kVersionBlockEnd);
        if (thirdRange && thirdInBlock())
            need(static_cast<long>(info.thirdVersionOffset) + info.thirdVersionLength);
        if (fourthRange && fourthInBlock())
            need(static_cast<long>(info.fourthVersionOffset) + info.fourthVersionLength);
    }
    ExtensionBlock block;
    const int rc = readExtensionBlock(&m_xu, selector, needed, block,
        "Failed to get extension size", "Failed to get version data", function);
    if (rc != kOk)
        return rc;

    if (webcamBlock) {
        versions.ap = shortVersion(&block[14]);
        // On these models bytes 26 to 29 take the place of the ap version when any of them is
        // non-zero; all zeros keep the one from byte 14. The same four bytes also fill `third`
        // below, zero or not.
        if (info.supportKrestelStatus
            && (block[26] != 0 || block[27] != 0 || block[28] != 0 || block[29] != 0))
            versions.ap = shortVersion(&block[26]);
        versions.main = shortVersion(&block[18]);
        versions.sub = shortVersion(&block[22]);
        versions.third = shortVersion(&block[26]);
        return kOk;
    }
    if (holesk) {
        const unsigned char *begin = block.data();
        // The text ends at the first zero byte or, if there is none, at the end of the block, so
        // it needs no terminator. Only `ap` is set on this path.
        const unsigned char *end = std::find(begin, begin + block.size(), 0);
        versions.ap.assign(reinterpret_cast<const char *>(begin), end - begin);
        return kOk;
    }
    return formatVersions(block, versions);
}

int ExtensionUnitBackend::readThirdVersion(ExtensionBlock &block, std::string &third)
{
    const WYBDeviceInfo &info = deviceInfo();
    // A length above kMaxVersionBytes leaves `third` unchanged with kOk, although readVersionBlock
    // has already demanded that range of the block.
    if (info.thirdVersionOffset > 0 && versionCountOk(info.thirdVersionLength))
        third = joinedBytes(&block[info.thirdVersionOffset], info.thirdVersionLength, "%u");
    return kOk;
}

int ExtensionUnitBackend::formatVersions(ExtensionBlock &block, FirmwareVersions &versions)
{
    // Versions whose support flag is off keep what the caller had in them, so a reused
    // FirmwareVersions can still show old texts.
    const WYBDeviceInfo &info = deviceInfo();
    if (info.supportMainVersion)
        versions.main = joinedBytes(&block[14], 4, "%u");
    if (info.supportSubVersion)
        versions.sub = joinedBytes(&block[18], 4, "%u");
    if (info.supportThirdVersion) {
        // A failure here returns before the fourth and ap versions are formatted, while main and
        // sub are already set.
        const int rc = readThirdVersion(block, versions.third);
        if (rc != kOk)
            return rc;
    }
    // No support flag guards the fourth version: a positive offset and an accepted length are
    // enough to read it.
    if (info.fourthVersionOffset > 0 && versionCountOk(info.fourthVersionLength))
        versions.fourth
            = joinedBytes(&block[info.fourthVersionOffset], info.fourthVersionLength, "%u");
    if (info.supportAPVersion)
        versions.ap = joinedBytes(&block[22], 4, "%u");
    return kOk;
}

} // namespace WYBSDK::Device::Controller
