// Information records the public device manager hands out about a device's USB or PCI link.
#pragma once

#include "wybsdk/WybString.h"

#include <cstdint>

namespace WYBSDK {
namespace Device {

// USB link speed as the platform reports it.
enum class WybUSBTransferSpeed : int32_t {
    Unknown = 0,
    Low = 1,       // 1.5 Mbit/s
    Full = 2,      // 12 Mbit/s
    High = 3,      // 480 Mbit/s
    Super = 4,     // 5 Gbit/s
    SuperPlus = 5, // 10 Gbit/s
};

// Plain records without constructors of their own: the SDK writes only the fields an operation
// names, the others keep the caller's values.
struct WybUSBDeviceInfo
{
    int32_t vid;
    int32_t pid;
    WybUSBTransferSpeed transferSpeed;
    WybString uniqueId; // the third field of the device's decoded container id
    WybString version;  // device release, e.g. "1.05"
};

struct WybUSBDeviceInfoSimple
{
    int32_t vid;
    int32_t pid;
    WybString uniqueId;
};

struct WybThunderboltDeviceInfo
{
    int32_t vid;
    int32_t pid;
};

struct WybPCIDeviceInfo
{
    int32_t vendor;
    int32_t device;
    int32_t subsystem;        // PCI subsystem id; 0 for a USB device
    int32_t currentLinkSpeed; // PCIe generation
    int32_t currentLinkWidth; // lanes
    int32_t maxLinkSpeed;
    int32_t maxLinkWidth;
};

struct WybPCIDeviceInfoSimple
{
    int32_t vendor;
    int32_t device;
    int32_t subsystem;
};

} // namespace Device
} // namespace WYBSDK
