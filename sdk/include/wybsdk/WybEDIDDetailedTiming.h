// One timing that an EDID can list: a resolution and a frame rate.
#pragma once

#include "wybsdk/WybFrameRate.h"
#include "wybsdk/WybResolution.h"

namespace WYBSDK::Device::Controller {

// Plain value; timings the SDK produces carry whole hertz over a denominator of 1.
// Thread-safety: a plain value, no locking.
struct WybEDIDDetailedTiming
{
    WybEDIDDetailedTiming() = default;
    WybEDIDDetailedTiming(const WybResolution &resolution, const WybFrameRate &frameRate);

    // Field-wise on both parts: 60/1 and 120/2 are different timings.
    bool operator==(const WybEDIDDetailedTiming &other) const;
    bool operator!=(const WybEDIDDetailedTiming &other) const;

    WybResolution resolution;
    WybFrameRate frameRate;
};

} // namespace WYBSDK::Device::Controller
