// The exported standard camera controller: logs and forwards.
#include <wybsdk/WybDeviceController.h>

#include "core/SdkStatus.h"

#include "DeviceControllerImpl.h"

#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

constexpr const char *MODULE_NAME = "WybDeviceController";

} // namespace

// The controller owns the implementation object created here and frees it in the destructor.
// Constructing does not call openDevice; that is left to open().
WybDeviceController::WybDeviceController(const WybVideoSourceDevice &device)
    : impl(new DeviceControllerImpl(device))
{}

WybDeviceController::WybDeviceController(const char *id)
    : impl(new DeviceControllerImpl(id))
{}

WybDeviceController::~WybDeviceController()
{
    // close() is not called first, so anything still open is left to the implementation's own
    // destructor.
    delete impl;
}

int WybDeviceController::open()
{
    WYB_LOG_DEBUG("Enter");
    const int rc = impl->openDevice();
    // kNotSupported is handed to the caller like any other status but is not logged as an error.
    // isSupported makes the same exception.
    if (rc != 0 && rc != kNotSupported)
        WYB_LOG_ERROR("Failed to open device");
    WYB_LOG_DEBUG("Leave");
    return rc;
}

void WybDeviceController::close()
{
    WYB_LOG_DEBUG("Enter");
    impl->closeDevice();
    WYB_LOG_DEBUG("Leave");
}

int WybDeviceController::isSupported(WybDeviceSetting setting, bool &supported)
{
    WYB_LOG_DEBUG("Enter");
    // The name is made once, ahead of the call, because both the info line and the error line use
    // it.
    const std::string text = Utility::toString(setting);
    WYB_LOG_INFO("Device Setting: %s", text.c_str());
    const int rc = impl->isSupported(setting, supported);
    if (rc != 0 && rc != kNotSupported)
        WYB_LOG_ERROR("Failed to check device setting [%s].", text.c_str());
    WYB_LOG_DEBUG("Leave");
    return rc;
}

int WybDeviceController::getRange(WybDeviceSetting setting, WybDeviceControlRange &range)
{
    WYB_LOG_DEBUG("Enter");
    const std::string text = Utility::toString(setting);
    WYB_LOG_INFO("Device Setting: %s", text.c_str());
    const int rc = impl->getRange(setting, range);
    // Unlike in open() and isSupported, every nonzero status is logged here, kNotSupported too.
    // The value and mode methods below do the same.
    if (rc != 0)
        WYB_LOG_ERROR("Failed to get setting range [%s].", text.c_str());
    WYB_LOG_DEBUG("Leave");
    return rc;
}

int WybDeviceController::getValue(WybDeviceSetting setting, int &value)
{
    WYB_LOG_DEBUG("Enter");
    const std::string text = Utility::toString(setting);
    WYB_LOG_INFO("Device Setting: %s", text.c_str());
    const int rc = impl->getValue(setting, value);
    if (rc != 0)
        WYB_LOG_ERROR("Failed to get setting value [%s].", text.c_str());
    WYB_LOG_DEBUG("Leave");
    return rc;
}

// The log names the setting but not the value being written; the status comes back unchanged from
// the implementation.
int WybDeviceController::setValue(WybDeviceSetting setting, int value)
{
    WYB_LOG_DEBUG("Enter");
    const std::string text = Utility::toString(setting);
    WYB_LOG_INFO("Device Setting: %s", text.c_str());
    const int rc = impl->setValue(setting, value);
    if (rc != 0)
        WYB_LOG_ERROR("Failed to set setting value [%s].", text.c_str());
    WYB_LOG_DEBUG("Leave");
    return rc;
}

int WybDeviceController::getControlMode(WybDeviceSetting setting, ControlFlag &mode)
{
    WYB_LOG_DEBUG("Enter");
    const std::string text = Utility::toString(setting);
    WYB_LOG_INFO("Device Setting: %s", text.c_str());
    const int rc = impl->getControlMode(setting, mode);
    if (rc != 0)
        WYB_LOG_ERROR("Failed to get control mode [%s].", text.c_str());
    WYB_LOG_DEBUG("Leave");
    return rc;
}

int WybDeviceController::setControlMode(WybDeviceSetting setting, ControlFlag mode)
{
    WYB_LOG_DEBUG("Enter");
    const std::string text = Utility::toString(setting);
    WYB_LOG_INFO("Device Setting: %s", text.c_str());
    const int rc = impl->setControlMode(setting, mode);
    if (rc != 0)
        WYB_LOG_ERROR("Failed to set control mode [%s].", text.c_str());
    WYB_LOG_DEBUG("Leave");
    return rc;
}

} // namespace WYBSDK::Device::Controller

namespace WYBSDK::Utility {

// Gives the display name used in the log lines above.
std::string toString(const Device::Controller::WybDeviceSetting &setting)
{
    // Indexed by the setting's number, so the order must follow WybDeviceSetting: 0 is Brightness,
    // 10 is Exposure, 15 is Tilt.
    static const char *const kTexts[] = {
        "Brightness", "Contrast", "Saturation", "Hue", "Gamma", "Sharpness", "White Balance", "Gain",
        "Power line frequency", "Backlight compensation", "Exposure", "Focus", "Low light compensation",
        "Zoom", "Pan", "Tilt"};
    // The limit is the last index of the table and must grow with it. A setting of 16 gives
    // UNKNOWN instead of a read past the end.
    if (setting < 0 || setting > 15)
        return "UNKNOWN";
    return kTexts[setting];
}

} // namespace WYBSDK::Utility
