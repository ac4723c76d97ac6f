// Frame-rate range of a video capability; a discrete rate has min equal to max.
#pragma once

#include "wybsdk/WybFrameRate.h"

namespace WYBSDK {
namespace Device {

// Plain record, copyable bitwise.
struct WybVideoDeviceFrameRate
{
    WybFrameRate min;
    WybFrameRate max;
};

} // namespace Device
} // namespace WYBSDK
