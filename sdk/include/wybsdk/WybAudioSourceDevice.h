// An audio input device with the formats it can stream.
#pragma once

#include "wybsdk/WybAudioDeviceCapability.h"
#include "wybsdk/WybDevice.h"
#include "wybsdk/WybList.h"

namespace WYBSDK {
namespace Device {

// A value record; copies are deep. Reentrant, not locked.
struct WybAudioSourceDevice : WybDevice
{
    WybAudioSourceDevice();
    WybAudioSourceDevice(const WybAudioSourceDevice &other);
    WybAudioSourceDevice &operator=(const WybAudioSourceDevice &other);
    ~WybAudioSourceDevice();

    WybList<WybAudioDeviceCapability> capabilities;
};

} // namespace Device
} // namespace WYBSDK
