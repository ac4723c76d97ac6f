// The standard camera settings, their auto/manual flags and ranges.
#pragma once

#include <cstdint>
#include <string>

namespace WYBSDK::Device::Controller {

enum WybDeviceSetting : int32_t {
    Brightness = 0,
    Contrast = 1,
    Saturation = 2,
    Hue = 3,
    Gamma = 4,
    Sharpness = 5,
    WhiteBalance = 6,
    Gain = 7,
    PowerLineFrequency = 8,
    BacklightCompensation = 9,
    Exposure = 10,
    Focus = 11,
    LowLightCompensation = 12,
    Zoom = 13,
    Pan = 14,
    Tilt = 15,
};

// A bit set: a range reports Auto | Manual for a setting whose auto mode the
// camera offers; a mode read or written is one of the two.
enum ControlFlag : int32_t {
    Auto = 1,
    Manual = 2,
};

struct WybDeviceControlRange
{
    int32_t min = 0;
    int32_t max = 0;
    int32_t step = 0;
    int32_t defaultValue = 0;
    ControlFlag flags = Manual;
};

} // namespace WYBSDK::Device::Controller

namespace WYBSDK::Utility {

// "Brightness", ..., "White Balance", "Power line frequency", ...; "UNKNOWN" outside 0..15.
std::string toString(const Device::Controller::WybDeviceSetting &setting);

} // namespace WYBSDK::Utility
