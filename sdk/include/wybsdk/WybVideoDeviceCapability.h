// One video format and size a device can stream, with its frame rates.
#pragma once

#include "wybsdk/WybList.h"
#include "wybsdk/WybResolution.h"
#include "wybsdk/WybVideoDeviceFrameRate.h"
#include "wybsdk/WybVideoFormat.h"

namespace WYBSDK {
namespace Device {

// A value record; copies own their frame-rate list. Reentrant, not locked.
struct WybVideoDeviceCapability
{
    WybVideoDeviceCapability();
    WybVideoDeviceCapability(const WybVideoDeviceCapability &other);
    WybVideoDeviceCapability &operator=(const WybVideoDeviceCapability &other);
    ~WybVideoDeviceCapability();

    WybVideoFormat format;
    WybResolution resolution;
    WybList<WybVideoDeviceFrameRate> frameRates;
};

} // namespace Device
} // namespace WYBSDK
