// Base record of an attached device function: its kind, identifiers, name, path and transport.
#pragma once

#include "wybsdk/WybDeviceEnums.h"
#include "wybsdk/WybString.h"

namespace WYBSDK {
namespace Device {

// A plain value record: every copy owns its strings. Reentrant, not locked.
struct WybDevice
{
    WybDevice();
    WybDevice(const WybDevice &other);
    WybDevice &operator=(const WybDevice &other);
    ~WybDevice();

    WybDeviceType type;
    // Shared by the video and audio functions of one physical device; empty for a serial port.
    WybString containerId;
    // Unique among attached devices; the key by which a device is asked for and opened.
    WybString id;
    WybString displayName;
    // The platform's path or location text (a serial port's device node).
    WybString path;
    WybTransportType transport;
    bool builtIn;
};

} // namespace Device
} // namespace WYBSDK
