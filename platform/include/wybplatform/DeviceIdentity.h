// How a USB device and its video functions are named on Linux: the 32-bit
// location id, the platform unique id of a video function and its path text.
// Discovery, UsbRegistry, UsbHost and the simulator all use these, so the
// identifiers the application matches on are written in exactly one place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wyb::platform {

// Set in a location id that could not be written in the port layout (a port
// above 15 or a chain deeper than six hubs); the low bits then hold devnum.
inline constexpr std::uint32_t kLocationFallbackFlag = 0x800000;
inline constexpr int kMaxLocationPorts = 6;
inline constexpr int kMaxLocationPort = 15;

// (busnum << 24) | port_i << (20 - 4*i) along the port chain; the fallback form
// (busnum << 24) | 0x800000 | devnum when the chain does not fit.
std::uint32_t usbLocationId(int busNumber, const std::vector<int> &ports, int deviceAddress);

// Reads a sysfs devpath ("2.3.1"; "0" for a root hub gives no ports).
// False for anything that is not a dot-separated list of positive numbers.
bool parseUsbDevpath(std::string_view devpath, std::vector<int> &ports);

// Reads a sysfs USB device name: "1-2.3" (bus 1, ports 2, 3) or "usb1" (root hub).
// Interface names ("1-2:1.0") and anything else give false.
bool parseUsbDeviceName(std::string_view name, int &busNumber, std::vector<int> &ports);

// The sysfs device name of a bus and port chain ("1-2.3", or "usb1" without ports).
std::string usbDeviceName(int busNumber, const std::vector<int> &ports);

// A location id as the device properties carry it: "0x%08x".
std::string formatLocationId(std::uint32_t locationId);

// One video capture function of a USB device.
struct VideoFunctionIdentity
{
    std::uint32_t locationId = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // Interface number of a second capture node of the same device; -1 for the first.
    int secondNodeInterface = -1;
};

// Vendor and product of the multi-port card whose first video function carries
// kMultiPortFunctionTag; its HID controller finds that function by the tag.
inline constexpr std::uint16_t kMultiPortVendorId = 0x07CA;
inline constexpr std::uint16_t kMultiPortProductId = 0x7500;
inline constexpr const char *kMultiPortFunctionTag = "#31de6946";

// "0x%08x%04x%04x#vid_%04x&pid_%04x" (lower-case hex), plus the multi-port tag on
// that card's first function and ":<interface>" on a second node. Never holds
// "-" or "&&", so identifier and path parsing cannot split it.
std::string usbVideoUniqueId(const VideoFunctionIdentity &function);

// "pci#ven_%04x&dev_%04x&subsys_%08x#<slot>"; characters of the slot that would
// break identifier or path parsing ("-", "&") are replaced by "_".
std::string pciVideoUniqueId(std::uint16_t vendorId, std::uint16_t deviceId, std::uint32_t subsystemId,
                             std::string_view slot);

// The `path` of a video source: unique id, "&&", the location id in hex ("0x%08x").
std::string videoDevicePath(std::string_view uniqueId, std::uint32_t locationId);

} // namespace wyb::platform
