// DeviceControl over the UVC request layer: maps each setting to its value and
// auto-mode controls and implements the auto/manual switching.
#pragma once

#include <memory>

#include "DeviceControl.h"
#include "UVCCameraControl.h"

namespace WYBSDK::Device::UVC {

using Controller::ControlFlag;
using Controller::WybDeviceControlRange;
using Controller::WybDeviceSetting;

// Not locked: one caller at a time (the owning controller's).
class LinuxUVCControlWrapper : public Controller::DeviceControl
{
public:
    LinuxUVCControlWrapper();
    ~LinuxUVCControlWrapper() override;

    int openDevice(const WybDevice &device) override;
    void closeDevice() override;
    int isSupported(WybDeviceSetting setting, bool &supported) override;
    int getRange(WybDeviceSetting setting, WybDeviceControlRange &range) override;
    int getValue(WybDeviceSetting setting, int &value) override;
    int setValue(WybDeviceSetting setting, int value) override;
    int getControlMode(WybDeviceSetting setting, ControlFlag &mode) override;
    int setControlMode(WybDeviceSetting setting, ControlFlag mode) override;

    // The value control of a setting; BRIGHTNESS outside 1..15.
    static UVC_CONTROL getControlValue(WybDeviceSetting setting);
    ControlFlag getControlFlag(WybDeviceSetting setting);
    int isSupported(UVC_CONTROL control, bool &supported);

private:
    std::unique_ptr<UVCCameraControl> camera;
};

} // namespace WYBSDK::Device::UVC
