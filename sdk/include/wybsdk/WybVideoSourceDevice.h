// A video capture function (camera or capture card function) with the formats it can stream.
#pragma once

#include "wybsdk/WybDevice.h"
#include "wybsdk/WybList.h"
#include "wybsdk/WybVideoDeviceCapability.h"

namespace WYBSDK {
namespace Device {

// A value record; copies are deep. Reentrant, not locked.
struct WybVideoSourceDevice : WybDevice
{
    WybVideoSourceDevice();
    WybVideoSourceDevice(const WybVideoSourceDevice &other);
    WybVideoSourceDevice &operator=(const WybVideoSourceDevice &other);
    ~WybVideoSourceDevice();

    WybList<WybVideoDeviceCapability> capabilities;
};

} // namespace Device
} // namespace WYBSDK
