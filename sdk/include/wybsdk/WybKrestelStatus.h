// Status of the Krestel part of the maker's webcams: framing pairs, status bits and the video
// it currently sends.
#pragma once

#include "wybsdk/WybFrameRate.h"
#include "wybsdk/WybResolution.h"
#include "wybsdk/WybVideoFormat.h"

#include <cstdint>

namespace WYBSDK::Device::Controller {

// A plain record filled by the controller; no locking.
struct WybKrestelStatus
{
    // First and second value of pair 1, then of pairs 2, 3 and 4 (12 bits each).
    int32_t pairValues[8] = {};
    bool statusFlag = false;
    int32_t statusMode = 0;
    bool videoPresent = false;
    WybVideoFormat videoFormat = WybVideoFormat::Unknown;
    WybResolution resolution;
    WybFrameRate frameRate;
};

} // namespace WYBSDK::Device::Controller
