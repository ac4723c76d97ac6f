// Standard camera settings over UVC requests.
#include "LinuxUVCControlWrapper.h"

#include "core/SdkStatus.h"

#include <wybsdk/WybDeviceIdentifier.h>
#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::UVC {

using namespace ::WYBSDK::Status;

namespace {

// Carries out camera settings as UVC control requests on the camera found at the location id in
// the device path. Each setting maps to one value control, and four of them also to a separate
// auto control. Reads and writes of a value dispatch on the mapped control, while mode changes
// work on the auto control and then, for Manual, go back through getValue and setValue to fix the
// current value. The methods share the camera pointer, and those that report a status return
// kNotOpened while it is null.
constexpr const char *MODULE_NAME = "MacUVCControlWrapper";

bool validSetting(WybDeviceSetting setting)
{
    return setting >= Controller::Brightness && setting <= Controller::Tilt;
}

// The auto-mode control of the settings that have one.
bool autoControlOf(WybDeviceSetting setting, UVC_CONTROL &control)
{
    // The output is written just when the result is true, so callers must test the result before
    // using it.
    switch (setting) {
    case Controller::Hue: control = AUTO_HUE; return true;
    case Controller::WhiteBalance: control = AUTO_WHITE_BALANCE; return true;
    case Controller::Exposure: control = AUTO_EXPOSURE; return true;
    case Controller::Focus: control = AUTO_FOCUS; return true;
    default: return false;
    }
}

// UVC auto-exposure mode bits.
constexpr int kAeManual = 1;
// The modes are single bits of a UVC bitmap, and the code compares them as whole values, one mode
// at a time.
constexpr int kAeAuto = 2;
// Shutter priority keeps the exposure time under manual control and leaves the iris automatic, so
// this file treats it as manual.
constexpr int kAeShutterPriority = 4;
// Aperture priority is the reverse: the exposure time is automatic, so it counts as auto.
constexpr int kAeAperturePriority = 8;

} // namespace

LinuxUVCControlWrapper::LinuxUVCControlWrapper() = default;

LinuxUVCControlWrapper::~LinuxUVCControlWrapper() = default;

int LinuxUVCControlWrapper::openDevice(const WybDevice &device)
{
    uint32_t locationId = 0;
    const int rc = Utility::parseVideoLocationID(device.path.getString(), locationId);
    // An unusable path fails with the parser's own status and leaves the camera member untouched.
    if (rc != 0)
        return rc;
    // No camera at that location is not an open failure: every later call answers -12.
    camera = UVCCameraControl::initWithLocationID(locationId);
    return 0;
}

void LinuxUVCControlWrapper::closeDevice()
{
    // From here on requests answer kNotOpened until a later open finds a camera.
    camera.reset();
}

UVC_CONTROL LinuxUVCControlWrapper::getControlValue(WybDeviceSetting setting)
{
    switch (setting) {
    case Controller::Contrast: return CONTRAST;
    case Controller::Saturation: return SATURATION;
    case Controller::Hue: return HUE;
    case Controller::Gamma: return GAMMA;
    case Controller::Sharpness: return SHARPNESS;
    case Controller::WhiteBalance: return WHITE_BALANCE;
    case Controller::Gain: return GAIN;
    case Controller::PowerLineFrequency: return POWER_LINE_FREQUENCY;
    case Controller::BacklightCompensation: return BACKLIGHT_COMPENSATION;
    case Controller::Exposure: return EXPOSURE;
    case Controller::Focus: return FOCUS;
    // In UVC this control lets auto exposure lower the frame rate to gain light. It is the value
    // of this setting, not an auto-mode switch, so autoControlOf leaves it out.
    case Controller::LowLightCompensation: return AUTO_EXPOSURE_PRIORITY;
    case Controller::Zoom: return ZOOM;
    case Controller::Pan: return PAN;
    case Controller::Tilt: return TILT;
    default: return BRIGHTNESS;
    }
}

ControlFlag LinuxUVCControlWrapper::getControlFlag(WybDeviceSetting setting)
{
    UVC_CONTROL autoControl;
    // The order of the tests matters: autoControl is uninitialised until autoControlOf returns
    // true. Focus on a camera with AUTO_FOCUS gives Auto and Manual combined; Gain gives Manual
    // alone.
    if (camera && autoControlOf(setting, autoControl) && camera->isSupported(autoControl))
        return static_cast<ControlFlag>(Controller::Auto | Controller::Manual);
    return Controller::Manual;
}

int LinuxUVCControlWrapper::isSupported(UVC_CONTROL control, bool &supported)
{
    if (!camera)
        return kNotOpened;
    supported = camera->isSupported(control);
    return 0;
}

int LinuxUVCControlWrapper::isSupported(WybDeviceSetting setting, bool &supported)
{
    // Asks about the value control alone; whether an auto mode exists is reported through the
    // range flags.
    return isSupported(getControlValue(setting), supported);
}

int LinuxUVCControlWrapper::getRange(WybDeviceSetting setting, WybDeviceControlRange &range)
{
    if (!camera)
        return kNotOpened;
    const UVC_CONTROL control = getControlValue(setting);
    // Checked before anything is written, so the caller's range stays unchanged when the camera
    // lacks the control.
    if (!camera->isSupported(control))
        return kNotSupported;
    range.min = camera->getMinSetting(control);
    range.max = camera->getMaxSetting(control);
    range.defaultValue = camera->getDefaultSetting(control);
    range.step = camera->getStepSetting(control);
    range.flags = getControlFlag(setting);
    return 0;
}

int LinuxUVCControlWrapper::getValue(WybDeviceSetting setting, int &value)
{
    if (!camera)
        return kNotOpened;
    // getControlValue turns unknown settings into BRIGHTNESS, so without this check a bad setting
    // would return the brightness.
    if (!validSetting(setting))
        return kNotSupported;
    switch (getControlValue(setting)) {
    case BRIGHTNESS: value = camera->getBrightness(); break;
    case CONTRAST: value = camera->getContrast(); break;
    case SATURATION: value = camera->getSaturation(); break;
    case HUE: value = camera->getHue(); break;
    case GAMMA: value = camera->getGamma(); break;
    case SHARPNESS: value = camera->getSharpness(); break;
    case WHITE_BALANCE: value = camera->getWhiteBalance(); break;
    case GAIN: value = camera->getGain(); break;
    case POWER_LINE_FREQUENCY: value = camera->getPowerLineFrequency(); break;
    case BACKLIGHT_COMPENSATION: value = camera->getBacklightCompensation(); break;
    case EXPOSURE: value = camera->getExposure(); break;
    case FOCUS: value = camera->getFocus(); break;
    case AUTO_EXPOSURE_PRIORITY: value = camera->getAutoExposurePriority(); break;
    case ZOOM: value = camera->getZoom(); break;
    case PAN: value = camera->getPan(); break;
    case TILT: value = camera->getTilt(); break;
    default: return kNotSupported;
    }
    return 0;
}

int LinuxUVCControlWrapper::setValue(WybDeviceSetting setting, int value)
{
    if (!camera)
        return kNotOpened;
    // Same guard as in getValue; here a bad setting would otherwise change the brightness.
    if (!validSetting(setting))
        return kNotSupported;
    bool ok = false;
    switch (getControlValue(setting)) {
    case BRIGHTNESS: ok = camera->setBrightness(value); break;
    case CONTRAST: ok = camera->setContrast(value); break;
    case SATURATION: ok = camera->setSaturation(value); break;
    case HUE: ok = camera->setHue(value); break;
    case GAMMA: ok = camera->setGamma(value); break;
    case SHARPNESS: ok = camera->setSharpness(value); break;
    case WHITE_BALANCE: ok = camera->setWhiteBalance(value); break;
    case GAIN: ok = camera->setGain(value); break;
    case POWER_LINE_FREQUENCY: ok = camera->setPowerLineFrequency(value); break;
    case BACKLIGHT_COMPENSATION: ok = camera->setBacklightCompensation(value); break;
    case EXPOSURE: ok = camera->setExposure(value); break;
    case FOCUS: ok = camera->setFocus(value); break;
    case AUTO_EXPOSURE_PRIORITY: ok = camera->setAutoExposurePriority(value); break;
    case ZOOM: ok = camera->setZoom(value); break;
    case PAN: ok = camera->setPan(value); break;
    case TILT: ok = camera->setTilt(value); break;
    default: return kNotSupported;
    }
    // The setters report plain success or failure, so any refused write becomes kRequestFailed.
    return ok ? kOk : kRequestFailed;
}

int LinuxUVCControlWrapper::getControlMode(WybDeviceSetting setting, ControlFlag &mode)
{
    if (!camera)
        return kNotOpened;
    switch (setting) {
    case Controller::Hue:
        // The support test comes first, so a camera without the auto control reports Manual and is
        // not asked for its state.
        mode = camera->isSupported(AUTO_HUE) && camera->getAutoHue() ? Controller::Auto : Controller::Manual;
        return 0;
    case Controller::WhiteBalance:
        mode = camera->isSupported(AUTO_WHITE_BALANCE) && camera->getAutoWhiteBalance() ? Controller::Auto
                                                                                        : Controller::Manual;
        return 0;
    case Controller::Focus:
        mode = camera->isSupported(AUTO_FOCUS) && camera->getAutoFocus() ? Controller::Auto : Controller::Manual;
        return 0;
    case Controller::Exposure: {
        if (!camera->isSupported(AUTO_EXPOSURE)) {
            mode = Controller::Manual;
            return 0;
        }
        const int ae = camera->getAutoExposure();
        // Exposure has four modes but callers see two: 1 and 4 read as Manual, 2 and 8 as Auto.
        mode = ae == kAeManual || ae == kAeShutterPriority ? Controller::Manual : Controller::Auto;
        return 0;
    }
    default:
        return kNotSupported;
    }
}

int LinuxUVCControlWrapper::setControlMode(WybDeviceSetting setting, ControlFlag mode)
{
    if (!camera)
        return kNotOpened;
    const bool automatic = mode == Controller::Auto;
    // Used in the two log messages after the switch, so each case that breaks out must set it.
    const char *name = nullptr;
    switch (setting) {
    case Controller::Hue:
        name = "hue";
        // A camera without this control has no auto mode to leave, so the request is skipped and a
        // switch to Manual goes on to the value rewrite below.
        if (camera->isSupported(AUTO_HUE) && !camera->setAutoHue(automatic ? 1 : 0))
            return kRequestFailed;
        break;
    case Controller::WhiteBalance:
        name = "white balance";
        if (camera->isSupported(AUTO_WHITE_BALANCE) && !camera->setAutoWhiteBalance(automatic ? 1 : 0))
            return kRequestFailed;
        break;
    case Controller::Focus:
        name = "focus";
        if (camera->isSupported(AUTO_FOCUS) && !camera->setAutoFocus(automatic ? 1 : 0))
            return kRequestFailed;
        break;
    case Controller::Exposure:
        name = "exposure";
        if (camera->isSupported(AUTO_EXPOSURE)) {
            // Each write is read back, because an accepted request does not prove that the camera
            // took the mode. A camera offering just 1 and 8 does not end up in 2, so 8 is written
            // and must then read back as 8. Both outcomes return here, as auto mode has no value
            // to rewrite.
            if (automatic) {
                // Cameras without full auto offer aperture priority instead.
                if (camera->setAutoExposure(kAeAuto) && camera->getAutoExposure() == kAeAuto)
                    return 0;
                if (!camera->setAutoExposure(kAeAperturePriority))
                    return kRequestFailed;
                return camera->getAutoExposure() == kAeAperturePriority ? kOk : kRequestFailed;
            }
            // Cameras without full manual offer shutter priority instead.
            if (!(camera->setAutoExposure(kAeManual) && camera->getAutoExposure() == kAeManual)) {
                // The same write and read-back for the fallback: a camera that does not hold 1
                // gets 4, and if 4 reads back, control goes on to the value rewrite.
                if (!camera->setAutoExposure(kAeShutterPriority)
                    || camera->getAutoExposure() != kAeShutterPriority)
                    return kRequestFailed;
            }
        }
        break;
    default:
        return kNotSupported;
    }
    // The rewrite below is for Manual alone; writing a value would make no sense while the camera
    // is choosing it.
    if (mode != Controller::Manual)
        return 0;
    // Back in manual mode the camera keeps its last automatic value until told
    // otherwise; writing the current value makes it the manual one.
    int value = 0;
    // Has to follow the mode switch, since a UVC camera may refuse a value write while the
    // matching auto mode is on. If focus reads 120 now, 120 is written back and the picture does
    // not jump.
    int rc = getValue(setting, value);
    if (rc != 0) {
        WYB_LOG_WARNING("Failed to get %s value", name);
        return rc;
    }
    rc = setValue(setting, value);
    // The mode has already been switched at this point and is not rolled back when the write
    // fails.
    if (rc != 0) {
        WYB_LOG_WARNING("Failed to set %s value", name);
        return rc;
    }
    return 0;
}

} // namespace WYBSDK::Device::UVC
