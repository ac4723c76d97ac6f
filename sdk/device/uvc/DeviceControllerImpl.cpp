// Model rules of the standard camera controller.
#include "DeviceControllerImpl.h"

#include "core/SdkStatus.h"

#include "LinuxUVCControlWrapper.h"

#include <wybsdk/WybDeviceIdentifier.h>
#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

// Puts model rules in front of a platform control object that does the actual camera work. Opening
// looks up the model from the device id and creates that object; the other calls then pass through
// to it unless a rule here answers first. Control modes are filtered further, so that just the
// four settings with an auto mode reach the platform side. Without the control object, calls that
// need it return kNotOpened.
constexpr const char *MODULE_NAME = "DeviceControllerImpl";

bool hasAutoMode(WybDeviceSetting setting)
{
    return setting == Hue || setting == WhiteBalance || setting == Exposure || setting == Focus;
}

bool validSetting(WybDeviceSetting setting)
{
    // Relies on the enum order, with Brightness first and Tilt last; a setting added after Tilt
    // would be refused.
    return setting >= Brightness && setting <= Tilt;
}

} // namespace

// The record is copied, so the caller's object may change or go away before openDevice reads it.
DeviceControllerImpl::DeviceControllerImpl(const WybVideoSourceDevice &source)
    : device(source)
{}

DeviceControllerImpl::DeviceControllerImpl(const char *)
{}

DeviceControllerImpl::~DeviceControllerImpl()
{
    closeDevice();
}

int DeviceControllerImpl::openDevice()
{
    if (control)
        return 0;
    // The model decides which settings exist; a record the table lacks still opens.
    const std::string id = device.id.getString();
    // The transport decides how the id is parsed. Any other transport, or an id that does not
    // parse, leaves deviceInfo as it was.
    if (device.transport == WybTransportType::USB || device.transport == WybTransportType::Thunderbolt) {
        int vendorId = 0, productId = 0;
        if (Utility::parseVIDAndPID(id, vendorId, productId) == 0)
            (void)WYBDeviceInfo::getWYBDevice(device.transport, vendorId, productId, deviceInfo);
    } else if (device.transport == WybTransportType::PCI) {
        int vendorId = 0, deviceId = 0, subsystemId = 0;
        if (Utility::parseVenAndDevAndSubsys(id, vendorId, deviceId, subsystemId) == 0)
            (void)WYBDeviceInfo::getWYBDevice(device.transport, vendorId, deviceId, subsystemId, deviceInfo);
    }
    control = std::make_unique<UVC::LinuxUVCControlWrapper>();
    // The whole record is passed because the wrapper finds the camera by its path, not by the ids
    // parsed above.
    return control->openDevice(device);
}

void DeviceControllerImpl::closeDevice()
{
    // The destructor also comes through here, so closing twice or without an open must do nothing.
    if (!control)
        return;
    control->closeDevice();
    control.reset();
}

int DeviceControllerImpl::isSupported(WybDeviceSetting setting, bool &supported)
{
    if (!control) {
        WYB_LOG_WARNING("Device is not opened.");
        return kNotOpened;
    }
    // A refusal by model is an answer, not an error: supported becomes false and the status is 0.
    if (deviceInfo.product == WYBProduct::RalornD) {
        supported = false;
        return 0;
    }
    // This model loses just these four settings; Brightness, for example, is still put to the
    // camera.
    if (deviceInfo.product == WYBProduct::Belorn
        && (setting == WhiteBalance || setting == Exposure || setting == Focus || setting == LowLightCompensation)) {
        supported = false;
        return 0;
    }
    return control->isSupported(setting, supported);
}

int DeviceControllerImpl::getRange(WybDeviceSetting setting, WybDeviceControlRange &range)
{
    // This on/off range is fixed, so it needs no open device and comes before that check.
    if (setting == LowLightCompensation) {
        range.min = 0;
        range.max = 1;
        range.step = 1;
        range.defaultValue = 0;
        range.flags = Manual;
        return 0;
    }
    if (!control) {
        WYB_LOG_WARNING("Device is not opened.");
        return kNotOpened;
    }
    return control->getRange(setting, range);
}

int DeviceControllerImpl::getValue(WybDeviceSetting setting, int &value)
{
    if (!control) {
        WYB_LOG_WARNING("Device is not opened.");
        return kNotOpened;
    }
    return control->getValue(setting, value);
}

int DeviceControllerImpl::setValue(WybDeviceSetting setting, int value)
{
    if (!control) {
        WYB_LOG_WARNING("Device is not opened.");
        return kNotOpened;
    }
    return control->setValue(setting, value);
}

int DeviceControllerImpl::getControlMode(WybDeviceSetting setting, ControlFlag &mode)
{
    if (!control) {
        WYB_LOG_WARNING("Device is not opened.");
        return kNotOpened;
    }
    bool supported = false;
    const int rc = isSupported(setting, supported);
    if (rc != 0) {
        WYB_LOG_WARNING("Failed to check the setting is supported or not.");
        return rc;
    }
    // Must come before the auto-mode test, which would otherwise report an out-of-range setting as
    // Manual with success.
    if (!validSetting(setting))
        return kNotSupported;
    // Gain is answered Manual here, while Focus goes on to the platform object, whose switch knows
    // just the settings with an auto mode.
    if (!hasAutoMode(setting)) {
        mode = Manual;
        return 0;
    }
    return control->getControlMode(setting, mode);
}

int DeviceControllerImpl::setControlMode(WybDeviceSetting setting, ControlFlag mode)
{
    if (!control) {
        WYB_LOG_WARNING("Device is not opened.");
        return kNotOpened;
    }
    bool supported = false;
    const int rc = isSupported(setting, supported);
    if (rc != 0) {
        WYB_LOG_WARNING("Failed to check the setting is supported or not.");
        return rc;
    }
    if (!validSetting(setting)) {
        WYB_LOG_WARNING("Device Setting [%s] is not supported.", Utility::toString(setting).c_str());
        return kNotSupported;
    }
    // Asking for Manual on Pan, say, succeeds with nothing to change; asking for Auto on it gives
    // kFailed.
    if (!hasAutoMode(setting)) {
        if (mode == Manual)
            return 0;
        WYB_LOG_WARNING("Manual only.");
        return kFailed;
    }
    return control->setControlMode(setting, mode);
}

} // namespace WYBSDK::Device::Controller
