// Implementation of the standard camera controller: keeps the device and model
// records, owns the platform control object, refuses settings by model and
// answers the settings that have no auto mode.
#pragma once

#include <memory>

#include "DeviceControl.h"

#include <wybsdk/WYBDeviceInfo.h>
#include <wybsdk/WybVideoSourceDevice.h>

namespace WYBSDK::Device::Controller {

// Not locked: one caller at a time.
class DeviceControllerImpl
{
public:
    explicit DeviceControllerImpl(const WybVideoSourceDevice &device);
    explicit DeviceControllerImpl(const char *id);
    ~DeviceControllerImpl();

    int openDevice();
    void closeDevice();
    int isSupported(WybDeviceSetting setting, bool &supported);
    int getRange(WybDeviceSetting setting, WybDeviceControlRange &range);
    int getValue(WybDeviceSetting setting, int &value);
    int setValue(WybDeviceSetting setting, int value);
    int getControlMode(WybDeviceSetting setting, ControlFlag &mode);
    int setControlMode(WybDeviceSetting setting, ControlFlag mode);

    const WYBDeviceInfo &modelInfo() const { return deviceInfo; }

private:
    WYBDeviceInfo deviceInfo;
    WybVideoSourceDevice device;
    std::unique_ptr<DeviceControl> control;
};

} // namespace WYBSDK::Device::Controller
