// An audio output device with the formats it can stream.
#pragma once

#include "wybsdk/WybAudioDeviceCapability.h"
#include "wybsdk/WybDevice.h"
#include "wybsdk/WybList.h"

namespace WYBSDK {
namespace Device {

// A value record; copies are deep. Reentrant, not locked.
struct WybAudioSinkDevice : WybDevice
{
    WybAudioSinkDevice();
    WybAudioSinkDevice(const WybAudioSinkDevice &other);
    WybAudioSinkDevice &operator=(const WybAudioSinkDevice &other);
    ~WybAudioSinkDevice();

    WybList<WybAudioDeviceCapability> capabilities;
};

} // namespace Device
} // namespace WYBSDK
