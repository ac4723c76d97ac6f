// The platform side of the standard camera controller: one implementation per
// platform maps each setting to its UVC controls and does the auto/manual rules.
#pragma once

#include <wybsdk/WybDevice.h>
#include <wybsdk/WybDeviceSetting.h>

namespace WYBSDK::Device::Controller {

class DeviceControl
{
public:
    virtual ~DeviceControl() = default;
    virtual int openDevice(const WybDevice &device) = 0;
    virtual void closeDevice() = 0;
    virtual int isSupported(WybDeviceSetting setting, bool &supported) = 0;
    virtual int getRange(WybDeviceSetting setting, WybDeviceControlRange &range) = 0;
    virtual int getValue(WybDeviceSetting setting, int &value) = 0;
    virtual int setValue(WybDeviceSetting setting, int value) = 0;
    virtual int getControlMode(WybDeviceSetting setting, ControlFlag &mode) = 0;
    virtual int setControlMode(WybDeviceSetting setting, ControlFlag mode) = 0;
};

} // namespace WYBSDK::Device::Controller
