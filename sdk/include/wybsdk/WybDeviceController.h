// The SDK's public controller for the sixteen standard camera settings of a UVC
// camera (brightness to tilt).
#pragma once

#include "wybsdk/WybDeviceSetting.h"
#include "wybsdk/WybVideoSourceDevice.h"

namespace WYBSDK::Device::Controller {

class DeviceControllerImpl;

// Reentrant, not locked: one controller expects one caller at a time.
class WybDeviceController
{
public:
    explicit WybDeviceController(const WybVideoSourceDevice &device);
    // The text is not used: such a controller finds no device (open answers -6).
    explicit WybDeviceController(const char *id);
    ~WybDeviceController();
    WybDeviceController(const WybDeviceController &) = delete;
    WybDeviceController &operator=(const WybDeviceController &) = delete;

    int open();
    void close();
    int isSupported(WybDeviceSetting setting, bool &supported);
    int getRange(WybDeviceSetting setting, WybDeviceControlRange &range);
    int getValue(WybDeviceSetting setting, int &value);
    int setValue(WybDeviceSetting setting, int value);
    int getControlMode(WybDeviceSetting setting, ControlFlag &mode);
    int setControlMode(WybDeviceSetting setting, ControlFlag mode);

private:
    DeviceControllerImpl *impl;
};

} // namespace WYBSDK::Device::Controller
