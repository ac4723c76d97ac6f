// Classification of an attached device and of the events that announce it.
#pragma once

#include <cstdint>

namespace WYBSDK {
namespace Device {

// What kind of function a device record describes.
enum class WybDeviceType : int32_t {
    Unknown = 0,
    VideoSource = 1,
    AudioSource = 2,
    AudioSink = 3,
    Serial = 4,
};

// How the device is attached to the computer.
enum class WybTransportType : int32_t {
    Unknown = 0,
    USB = 1,
    Thunderbolt = 2,
    Virtual = 3,
    PCI = 4,
};

// What happened to a device, as reported to hot-plug callbacks.
enum class WybDeviceEvent : int32_t {
    Arrived = 0,
    Removed = 1,
};

} // namespace Device
} // namespace WYBSDK
