// A serial control port of a device: type Serial, transport USB, no container id.
#pragma once

#include "wybsdk/WybDevice.h"

namespace WYBSDK {
namespace Device {

// A value record; copies are deep. Reentrant, not locked.
struct WybSerialDevice : WybDevice
{
    WybSerialDevice();
    WybSerialDevice(const WybSerialDevice &other);
    WybSerialDevice &operator=(const WybSerialDevice &other);
    ~WybSerialDevice();
};

} // namespace Device
} // namespace WYBSDK
