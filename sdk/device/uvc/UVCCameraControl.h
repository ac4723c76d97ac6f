// The SDK's road to the video control interface of a UVC device: finds the device
// by USB location id, learns the camera terminal's and processing unit's
// controls and the processing unit's id from the descriptors, and sends class
// control requests through the platform's UsbHost.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wyb::platform {
class UsbDevice;
class UsbHost;
} // namespace wyb::platform

namespace WYBSDK::Device::UVC {

// The standard controls the SDK uses.
enum UVC_CONTROL : int32_t {
    BRIGHTNESS = 0,
    CONTRAST = 1,
    SATURATION = 2,
    HUE = 3,
    AUTO_HUE = 4,
    GAMMA = 5,
    SHARPNESS = 6,
    WHITE_BALANCE = 7,
    AUTO_WHITE_BALANCE = 8,
    BACKLIGHT_COMPENSATION = 9,
    EXPOSURE = 10,
    AUTO_EXPOSURE = 11,
    POWER_LINE_FREQUENCY = 12,
    FOCUS = 13,
    AUTO_FOCUS = 14,
    AUTO_EXPOSURE_PRIORITY = 15,
    GAIN = 16,
    ZOOM = 17,
    PAN = 18,
    TILT = 19,
};

struct uvc_control_info
{
    int32_t unit;        // default unit id: 1 camera terminal, 2 processing unit
    const char *unitKey; // the unitIds key of that unit
    int32_t selector;
    int32_t size;        // wLength of every request on the control
    int32_t offset;      // where the value lies in the returned bytes
    int32_t length;
};

// No lock and no state that requests change: one object may send requests from
// several threads at once, each call being one control transfer.
class UVCCameraControl
{
public:
    static constexpr const char *kInputTerminalKey = "UVC_INPUT_TERMINAL_ID";
    static constexpr const char *kProcessingUnitKey = "UVC_PROCESSING_UNIT_ID";

    // The object for the device with that location id, or nullptr when no device
    // with a usable video control interface has it. host defaults to the
    // platform's active UsbHost.
    static std::unique_ptr<UVCCameraControl> initWithLocationID(uint32_t locationId,
                                                                wyb::platform::UsbHost *host = nullptr);
    ~UVCCameraControl();

    bool setData2(unsigned char *data, int length, int selector, int unit);
    bool getDataFor(int request, int length, int selector, int unit, unsigned char *buffer);
    // setData2 and getDataFor with the platform's answer: the bytes moved, or -errno (-ENODEV
    // once the device has gone, -EINVAL for a length no request carries). Those two succeed
    // when the whole length moved.
    int transferSet(unsigned char *data, int length, int selector, int unit);
    int transferGet(int request, int length, int selector, int unit, unsigned char *buffer);

    static uvc_control_info getControlInfo(UVC_CONTROL control);
    bool isSupported(UVC_CONTROL control);
    int getMinSetting(UVC_CONTROL control);
    int getMaxSetting(UVC_CONTROL control);
    int getDefaultSetting(UVC_CONTROL control);
    int getStepSetting(UVC_CONTROL control);

    int getBrightness();
    bool setBrightness(int value);
    int getContrast();
    bool setContrast(int value);
    int getSaturation();
    bool setSaturation(int value);
    int getHue();
    bool setHue(int value);
    int getAutoHue();
    bool setAutoHue(int value);
    int getGamma();
    bool setGamma(int value);
    int getSharpness();
    bool setSharpness(int value);
    int getWhiteBalance();
    bool setWhiteBalance(int value);
    int getAutoWhiteBalance();
    bool setAutoWhiteBalance(int value);
    int getBacklightCompensation();
    bool setBacklightCompensation(int value);
    int getExposure();
    bool setExposure(int value);
    int getAutoExposure();
    bool setAutoExposure(int value);
    int getPowerLineFrequency();
    bool setPowerLineFrequency(int value);
    int getFocus();
    bool setFocus(int value);
    int getAutoFocus();
    bool setAutoFocus(int value);
    int getAutoExposurePriority();
    bool setAutoExposurePriority(int value);
    int getGain();
    bool setGain(int value);
    int getZoom();
    bool setZoom(int value);
    int getPan();
    bool setPan(int value);
    int getTilt();
    bool setTilt(int value);

    // The unit a control's requests address (the discovered processing unit id).
    int unitIdOf(UVC_CONTROL control) const;

    // The descriptor walk from the VC header (exposed for the fuzz target and
    // tests): fills the bitmaps and the processing unit id. Never reads outside
    // [header, header + size).
    void walkDescriptors(const unsigned char *header, std::size_t size);

private:
    UVCCameraControl();

    enum class Decode { Signed8, Unsigned8, Signed16, Unsigned16, Signed32, Raw8 };
    int getValue(UVC_CONTROL control, Decode decode);
    bool setValue(UVC_CONTROL control, int value);
    int getRange(UVC_CONTROL control, int request, bool fixedUnit);
    bool setPanTilt(int offset, int value);
    // Sends one request on the default pipe and gives the platform's answer, as transferSet and
    // transferGet give it.
    int transfer(uint8_t bmRequestType, uint8_t bRequest, uint16_t wValue, uint16_t wIndex,
        unsigned char *data, uint16_t wLength);

    std::unique_ptr<wyb::platform::UsbDevice> interface;
    std::optional<std::vector<unsigned char>> terminalControlsAvailable;
    std::optional<std::vector<unsigned char>> processingUnitControlsAvailable;
    std::map<std::string, int> unitIds;
};

} // namespace WYBSDK::Device::UVC
