// UVC control requests over the platform's UsbHost.
#include "UVCCameraControl.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <wybplatform/Platform.h>
#include <wybplatform/UsbHost.h>
#include <wybplatform/UvcDescriptors.h>

namespace WYBSDK::Device::UVC {

namespace {

using namespace wyb::platform;

// Read in place of a value when the request fails.
constexpr int kNoValue = -1;

// These ids are the defaults until the descriptor walk finds another processing unit id. They also
// tell the two units apart: isSupported compares a table row's unit with kCameraTerminal to pick
// the bitmap, so the two values must stay different.
constexpr int kCameraTerminal = 1;
constexpr int kProcessingUnit = 2;

// Unit, selector, size and value position of each control (UVC selector numbers).
const uvc_control_info kControls[] = {
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x02, 2, 0, 2}, // BRIGHTNESS
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x03, 2, 0, 2}, // CONTRAST
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x07, 2, 0, 2}, // SATURATION
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x06, 2, 0, 2}, // HUE
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x10, 1, 0, 1}, // AUTO_HUE
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x09, 2, 0, 2}, // GAMMA
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x08, 2, 0, 2}, // SHARPNESS
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x0A, 2, 0, 2}, // WHITE_BALANCE
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x0B, 1, 0, 1}, // AUTO_WHITE_BALANCE
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x01, 2, 0, 2}, // BACKLIGHT_COMPENSATION
    {kCameraTerminal, UVCCameraControl::kInputTerminalKey, 0x04, 4, 0, 4},  // EXPOSURE
    {kCameraTerminal, UVCCameraControl::kInputTerminalKey, 0x02, 1, 0, 1},  // AUTO_EXPOSURE
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x05, 1, 0, 1}, // POWER_LINE_FREQUENCY
    {kCameraTerminal, UVCCameraControl::kInputTerminalKey, 0x06, 2, 0, 2},  // FOCUS
    {kCameraTerminal, UVCCameraControl::kInputTerminalKey, 0x08, 1, 0, 1},  // AUTO_FOCUS
    {kCameraTerminal, UVCCameraControl::kInputTerminalKey, 0x03, 1, 0, 1},  // AUTO_EXPOSURE_PRIORITY
    {kProcessingUnit, UVCCameraControl::kProcessingUnitKey, 0x04, 2, 0, 2}, // GAIN
    {kCameraTerminal, UVCCameraControl::kInputTerminalKey, 0x0B, 2, 0, 2},  // ZOOM
    {kCameraTerminal, UVCCameraControl::kInputTerminalKey, 0x0D, 8, 0, 4},  // PAN
    {kCameraTerminal, UVCCameraControl::kInputTerminalKey, 0x0D, 8, 4, 4},  // TILT
};

// bmControls bit of each control (PAN and TILT share the pan/tilt bit).
const unsigned kControlBits[] = {0, 1, 3, 2, 11, 5, 4, 6, 12, 8, 3, 1, 10, 5, 17, 2, 9, 9, 11, 11};

// The bound for both tables above: kControls and kControlBits are indexed by the UVC_CONTROL
// value, so a new control needs a row in each, at the same position as its enum value.
constexpr int kControlCount = sizeof kControls / sizeof kControls[0];

// The request layer reports only to the system log, never through the SDK logger.
void systemLog(const char *text)
{
    std::fprintf(stderr, "%s\n", text);
}

// Joins up to four bytes, lowest first, as UVC sends its numbers: 0x34 0x12 gives 0x1234. The sign
// is left to the caller, which casts the result to the width it wants.
std::uint32_t littleEndian(const unsigned char *data, int length)
{
    std::uint32_t value = 0;
    for (int i = 0; i < length && i < 4; ++i)
        value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return value;
}

} // namespace

// Seeds both keys, so unitIdOf has an answer even when the descriptors give no processing unit.
// The walk overwrites only the processing unit entry; the camera terminal stays at 1.
UVCCameraControl::UVCCameraControl()
{
    unitIds[kInputTerminalKey] = kCameraTerminal;
    unitIds[kProcessingUnitKey] = kProcessingUnit;
}

UVCCameraControl::~UVCCameraControl() = default;

// Opens the device, finds its video control interface in the configuration descriptors and lets
// walkDescriptors learn the controls. Each failure gives nullptr, and a device already opened is
// then released by its unique_ptr.
std::unique_ptr<UVCCameraControl> UVCCameraControl::initWithLocationID(uint32_t locationId, UsbHost *host)
{
    if (!host)
        host = &Platform::usbHost();
    std::unique_ptr<UsbDevice> device;
    if (host->open(locationId, device) != 0 || !device)
        return nullptr;

    const std::vector<std::uint8_t> configuration = device->configurationDescriptors();
    const VideoControlLocation vc = findVideoControlInterface(configuration.data(), configuration.size());
    if (!vc.found)
        return nullptr;

    // The first class-specific interface descriptor of the interface.
    const unsigned char *block = configuration.data() + vc.offset;
    // Counts to the end of the whole configuration, not just of this interface. It is the outer
    // limit for walkDescriptors, which narrows it by the total length in the header.
    const std::size_t remaining = configuration.size() - vc.offset;
    std::size_t at = 0;
    bool found = false;
    // Steps over other descriptors by their length byte until the first class-specific one. Two
    // bytes must be left because both length and type are read; a length under 2 or past the
    // interface ends the search with nothing found.
    while (at + 2 <= vc.length) {
        const std::size_t length = block[at];
        if (length < 2 || length > vc.length - at)
            break;
        if (block[at + 1] == kUsbDescCsInterface) {
            // The third byte, the subtype, is read further down, so a shorter descriptor does not
            // count as found.
            found = length >= 3;
            break;
        }
        at += length;
    }
    if (!found)
        return nullptr;

    // The constructor is private, so make_unique cannot reach it. From here the camera owns the
    // open device. If the first class-specific descriptor is not a VC header, the walk is skipped
    // and the camera is still returned, with default unit ids and no bitmaps.
    std::unique_ptr<UVCCameraControl> camera(new UVCCameraControl());
    camera->interface = std::move(device);
    if (block[at + 2] == kUvcVcHeader)
        camera->walkDescriptors(block + at, remaining - at);
    return camera;
}

// Follows the chain of descriptors after the VC header by their length bytes. When several
// descriptors of one kind qualify, the last one wins; when none does, the bitmap stays unset,
// which isSupported treats differently from an empty one.
void UVCCameraControl::walkDescriptors(const unsigned char *header, std::size_t size)
{
    if (!header || size < 7 || header[0] < 7 || header[0] > size)
        return;
    // Bytes 5 and 6 hold the total length of the header and the unit and terminal descriptors
    // after it, low byte first: 0x4D 0x00 is 77. The device supplies this number, so it is capped
    // at the bytes really present.
    const std::size_t total = std::min<std::size_t>(header[5] | (header[6] << 8), size);
    std::size_t at = header[0];
    while (at + 2 <= total) {
        const unsigned char *d = header + at;
        const std::size_t length = d[0];
        // A zero or overlong length would loop or read past the block: the walk ends.
        if (length < 2 || length > total - at)
            break;
        if (d[1] == kUsbDescCsInterface && length >= 3) {
            // In a processing unit, byte 3 is the unit id, byte 7 the bitmap's size and the bitmap
            // starts at byte 8. With size 0 the whole descriptor is passed over, its id included.
            if (d[2] == kUvcVcProcessingUnit && length >= 8 && d[7] != 0) {
                unitIds[kProcessingUnitKey] = d[3];
                // Copies no more than the descriptor holds: a length of 10 with a stated size of 3
                // gives 2 bytes.
                const std::size_t count = std::min<std::size_t>(d[7], length - 8);
                processingUnitControlsAvailable = std::vector<unsigned char>(d + 8, d + 8 + count);
            } else if (d[2] == kUvcVcInputTerminal && length >= 15 && d[14] != 0) {
                // In a camera terminal the bitmap's size is byte 14 and the bitmap starts at byte
                // 15. The terminal's own id in byte 3 is not taken.
                const std::size_t count = std::min<std::size_t>(d[14], length - 15);
                terminalControlsAvailable = std::vector<unsigned char>(d + 15, d + 15 + count);
            }
        }
        at += length;
    }
}

// Both directions end here. Objects come only from initWithLocationID, which hands them an open
// device, so the check guards against an object without one and answers with a negative errno like
// any other failure.
int UVCCameraControl::transfer(uint8_t bmRequestType, uint8_t bRequest, uint16_t wValue,
    uint16_t wIndex, unsigned char *data, uint16_t wLength)
{
    if (!interface) {
        systemLog("CameraControl Error: No interface to send request");
        return -EBADF;
    }
    return interface->controlTransfer(
        bmRequestType, bRequest, wValue, wIndex, data, wLength, kUsbDefaultTimeoutMs);
}

// A short transfer counts as failure here; callers that need the reason use transferSet.
bool UVCCameraControl::setData2(unsigned char *data, int length, int selector, int unit)
{
    return length >= 0 && transferSet(data, length, selector, unit) == length;
}

bool UVCCameraControl::getDataFor(int request, int length, int selector, int unit, unsigned char *buffer)
{
    return length >= 0 && transferGet(request, length, selector, unit, buffer) == length;
}

int UVCCameraControl::transferSet(unsigned char *data, int length, int selector, int unit)
{
    // wLength has 16 bits: without this check 65536 would be cast to 0 and go out as an empty
    // request.
    if (length < 0 || length > 0xffff)
        return -EINVAL;
    // UVC wants the selector in the high byte of wValue and the unit id in the high byte of
    // wIndex: brightness, selector 0x02 on unit 2, gives 0x0200 for both.
    return transfer(kUsbClassInterfaceOut, kUvcSetCur,
        static_cast<uint16_t>((selector & 0xff) << 8), static_cast<uint16_t>((unit & 0xff) << 8),
        data, static_cast<uint16_t>(length));
}

// The reading twin of transferSet. The request code chooses what is read: current value, minimum,
// maximum, default, resolution or info. The buffer must have room for length bytes.
int UVCCameraControl::transferGet(
    int request, int length, int selector, int unit, unsigned char *buffer)
{
    if (length < 0 || length > 0xffff)
        return -EINVAL;
    return transfer(kUsbClassInterfaceIn, static_cast<uint8_t>(request & 0xff),
        static_cast<uint16_t>((selector & 0xff) << 8), static_cast<uint16_t>((unit & 0xff) << 8),
        buffer, static_cast<uint16_t>(length));
}

uvc_control_info UVCCameraControl::getControlInfo(UVC_CONTROL control)
{
    // Outside the table no caller passes a value; brightness keeps it harmless.
    const int index = control >= 0 && control < kControlCount ? control : 0;
    return kControls[index];
}

// Gives the id learned from the descriptors: if the processing unit reported id 5, brightness
// requests go to 5 and not to the table's 2.
int UVCCameraControl::unitIdOf(UVC_CONTROL control) const
{
    const auto it = unitIds.find(getControlInfo(control).unitKey);
    return it == unitIds.end() ? getControlInfo(control).unit : it->second;
}

// Checks the descriptor bitmap first and asks the device only when the bit is set. Without a
// bitmap the answer is true and nothing is sent.
bool UVCCameraControl::isSupported(UVC_CONTROL control)
{
    const uvc_control_info info = getControlInfo(control);
    const unsigned bit = kControlBits[control >= 0 && control < kControlCount ? control : 0];
    const auto &bitmap = info.unit == kCameraTerminal ? terminalControlsAvailable : processingUnitControlsAvailable;
    if (!bitmap)
        return true;
    // Auto focus has bit 17, so byte 2, bit 1: a two-byte bitmap is too short and means not
    // supported.
    const std::size_t index = bit / 8;
    if (bitmap->size() <= index || !((*bitmap)[index] >> (bit % 8) & 1))
        return false;
    unsigned char infoByte = 0;
    // Only the success of the one-byte info request counts; the returned flags are not looked at.
    return getDataFor(kUvcGetInfo, 1, info.selector, unitIdOf(control), &infoByte);
}

// Shared by minimum, maximum, default and step. The sign follows from the value's length alone:
// two bytes 0xF6 0xFF become -10. The buffer of 8 fits the largest control in the table, pan/tilt.
int UVCCameraControl::getRange(UVC_CONTROL control, int request, bool fixedUnit)
{
    const uvc_control_info info = getControlInfo(control);
    unsigned char buffer[8] = {};
    const int unit = fixedUnit ? info.unit : unitIdOf(control);
    if (!getDataFor(request, info.size, info.selector, unit, buffer))
        return kNoValue;
    const std::uint32_t raw = littleEndian(buffer + info.offset, info.length);
    if (info.length == 1)
        return static_cast<int8_t>(raw & 0xff);
    if (info.length == 2)
        return static_cast<int16_t>(raw & 0xffff);
    return static_cast<int32_t>(raw);
}

int UVCCameraControl::getMinSetting(UVC_CONTROL control) { return getRange(control, kUvcGetMin, false); }
int UVCCameraControl::getMaxSetting(UVC_CONTROL control) { return getRange(control, kUvcGetMax, false); }
int UVCCameraControl::getDefaultSetting(UVC_CONTROL control) { return getRange(control, kUvcGetDef, false); }
// The resolution request goes to the fixed unit, not the discovered processing unit.
int UVCCameraControl::getStepSetting(UVC_CONTROL control) { return getRange(control, kUvcGetRes, true); }

// Reads the current value, always the control's full size, then cuts out the part at its offset.
// The decode given by each getter sets width and sign: 0xFF 0xFF is -1 as Signed16 and 65535 as
// Unsigned16.
int UVCCameraControl::getValue(UVC_CONTROL control, Decode decode)
{
    const uvc_control_info info = getControlInfo(control);
    unsigned char buffer[8] = {};
    const bool ok = getDataFor(kUvcGetCur, info.size, info.selector, unitIdOf(control), buffer);
    // The auto-mode bytes are given as read; a failed read leaves the zeroed buffer.
    if (decode == Decode::Raw8)
        return buffer[0];
    if (!ok)
        return kNoValue;
    const std::uint32_t raw = littleEndian(buffer + info.offset, info.length);
    switch (decode) {
    case Decode::Signed8: return static_cast<int8_t>(raw & 0xff);
    case Decode::Unsigned8: return static_cast<int>(raw & 0xff);
    case Decode::Signed16: return static_cast<int16_t>(raw & 0xffff);
    case Decode::Unsigned16: return static_cast<int>(raw & 0xffff);
    case Decode::Signed32: return static_cast<int32_t>(raw);
    case Decode::Raw8: break;
    }
    return kNoValue;
}

// Sends the low bytes of value in the control's size: -5 on a two-byte control goes out as 0xFB
// 0xFF. The buffer has 4 bytes, so the eight-byte pan/tilt control must go through setPanTilt
// instead.
bool UVCCameraControl::setValue(UVC_CONTROL control, int value)
{
    const uvc_control_info info = getControlInfo(control);
    unsigned char buffer[4] = {};
    for (int i = 0; i < info.size && i < 4; ++i)
        buffer[i] = static_cast<unsigned char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff);
    return setData2(buffer, info.size, info.selector, unitIdOf(control));
}

// Pan and tilt travel in one eight-byte control, so the present pair is read first and only the
// four bytes at offset are replaced. Without that read, setting pan would send tilt as 0. If the
// read fails, nothing is written.
bool UVCCameraControl::setPanTilt(int offset, int value)
{
    const uvc_control_info info = getControlInfo(PAN);
    unsigned char buffer[8] = {};
    if (!getDataFor(kUvcGetCur, info.size, info.selector, unitIdOf(PAN), buffer))
        return false;
    for (int i = 0; i < 4; ++i)
        buffer[offset + i] = static_cast<unsigned char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff);
    return setData2(buffer, info.size, info.selector, unitIdOf(PAN));
}

int UVCCameraControl::getBrightness() { return getValue(BRIGHTNESS, Decode::Signed16); }
bool UVCCameraControl::setBrightness(int value) { return setValue(BRIGHTNESS, value); }
int UVCCameraControl::getContrast() { return getValue(CONTRAST, Decode::Signed16); }
bool UVCCameraControl::setContrast(int value) { return setValue(CONTRAST, value); }
int UVCCameraControl::getSaturation() { return getValue(SATURATION, Decode::Unsigned16); }
bool UVCCameraControl::setSaturation(int value) { return setValue(SATURATION, value); }
int UVCCameraControl::getHue() { return getValue(HUE, Decode::Signed16); }
bool UVCCameraControl::setHue(int value) { return setValue(HUE, value); }
int UVCCameraControl::getAutoHue() { return getValue(AUTO_HUE, Decode::Raw8); }
// Any nonzero value turns it on: 5 is sent as 1.
bool UVCCameraControl::setAutoHue(int value) { return setValue(AUTO_HUE, value ? 1 : 0); }
int UVCCameraControl::getGamma() { return getValue(GAMMA, Decode::Unsigned16); }
bool UVCCameraControl::setGamma(int value) { return setValue(GAMMA, value); }
int UVCCameraControl::getSharpness() { return getValue(SHARPNESS, Decode::Unsigned16); }
bool UVCCameraControl::setSharpness(int value) { return setValue(SHARPNESS, value); }
int UVCCameraControl::getWhiteBalance() { return getValue(WHITE_BALANCE, Decode::Unsigned16); }
bool UVCCameraControl::setWhiteBalance(int value) { return setValue(WHITE_BALANCE, value); }
int UVCCameraControl::getAutoWhiteBalance() { return getValue(AUTO_WHITE_BALANCE, Decode::Raw8); }
bool UVCCameraControl::setAutoWhiteBalance(int value) { return setValue(AUTO_WHITE_BALANCE, value ? 1 : 0); }
int UVCCameraControl::getBacklightCompensation() { return getValue(BACKLIGHT_COMPENSATION, Decode::Unsigned16); }
bool UVCCameraControl::setBacklightCompensation(int value) { return setValue(BACKLIGHT_COMPENSATION, value); }
int UVCCameraControl::getExposure() { return getValue(EXPOSURE, Decode::Signed32); }
bool UVCCameraControl::setExposure(int value) { return setValue(EXPOSURE, value); }
int UVCCameraControl::getAutoExposure() { return getValue(AUTO_EXPOSURE, Decode::Raw8); }
// The mode byte is sent as given, not reduced to 0 or 1, because UVC defines it as a set of mode
// bits. It goes to the fixed camera terminal id, the same one unitIdOf gives.
bool UVCCameraControl::setAutoExposure(int value)
{
    unsigned char mode = static_cast<unsigned char>(value & 0xff);
    return setData2(&mode, 1, getControlInfo(AUTO_EXPOSURE).selector, kCameraTerminal);
}
int UVCCameraControl::getPowerLineFrequency() { return getValue(POWER_LINE_FREQUENCY, Decode::Unsigned8); }
bool UVCCameraControl::setPowerLineFrequency(int value) { return setValue(POWER_LINE_FREQUENCY, value); }
int UVCCameraControl::getFocus() { return getValue(FOCUS, Decode::Unsigned16); }
bool UVCCameraControl::setFocus(int value) { return setValue(FOCUS, value); }
int UVCCameraControl::getAutoFocus() { return getValue(AUTO_FOCUS, Decode::Raw8); }
bool UVCCameraControl::setAutoFocus(int value) { return setValue(AUTO_FOCUS, value & 0xff); }
int UVCCameraControl::getAutoExposurePriority() { return getValue(AUTO_EXPOSURE_PRIORITY, Decode::Unsigned8); }
bool UVCCameraControl::setAutoExposurePriority(int value) { return setValue(AUTO_EXPOSURE_PRIORITY, value); }
int UVCCameraControl::getGain() { return getValue(GAIN, Decode::Signed16); }
bool UVCCameraControl::setGain(int value) { return setValue(GAIN, value); }
int UVCCameraControl::getZoom() { return getValue(ZOOM, Decode::Signed16); }
bool UVCCameraControl::setZoom(int value) { return setValue(ZOOM, value); }
int UVCCameraControl::getPan() { return getValue(PAN, Decode::Signed32); }
bool UVCCameraControl::setPan(int value) { return setPanTilt(0, value); }
int UVCCameraControl::getTilt() { return getValue(TILT, Decode::Signed32); }
// Tilt is the second half of the pair; the 4 must match the offset in its kControls row, from
// which getTilt reads.
bool UVCCameraControl::setTilt(int value) { return setPanTilt(4, value); }

} // namespace WYBSDK::Device::UVC
