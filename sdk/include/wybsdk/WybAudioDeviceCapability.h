// One audio format and sample rate a device offers, with its channel counts.
#pragma once

#include "wybsdk/WybAudioFormat.h"
#include "wybsdk/WybList.h"

#include <cstdint>

namespace WYBSDK {
namespace Device {

// A value record; copies own their channel list. Reentrant, not locked.
struct WybAudioDeviceCapability
{
    WybAudioDeviceCapability();
    WybAudioDeviceCapability(const WybAudioDeviceCapability &other);
    WybAudioDeviceCapability &operator=(const WybAudioDeviceCapability &other);
    ~WybAudioDeviceCapability();

    WybAudioFormat format;
    int32_t sampleRate; // Hz
    WybList<int> channels;
};

} // namespace Device
} // namespace WYBSDK
