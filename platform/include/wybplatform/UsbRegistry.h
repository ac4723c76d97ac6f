// The USB devices attached to the system with their registry facts (serial,
// bcdDevice, speed, location). Linux: sysfs usb_device attributes; simulator:
// the simulated bus. Platform::usbRegistry() gives the active one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wyb::platform {

struct UsbDeviceRecord
{
    std::uint32_t locationId = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t bcdDevice = 0;
    std::string serialNumber;  // empty when the device has none
    std::string manufacturer;  // empty when the device has none
    std::string productName;   // empty when the device has none
    // Link speed in Mbit/s as the kernel reports it; low speed (1.5) is 1; 0 unknown.
    int speedMbps = 0;
    int busNumber = 0;
    int deviceAddress = 0;
    std::vector<int> ports;
    std::string sysfsName;     // "1-2.3"
};

// Reentrant: each call reads the current state.
class UsbRegistry
{
public:
    virtual ~UsbRegistry() = default;

    // Every attached USB device except root hubs, in bus and port order.
    virtual std::vector<UsbDeviceRecord> devices() const = 0;

    // The device with that location id. 0, or -ENODEV when none has it.
    virtual int find(std::uint32_t locationId, UsbDeviceRecord &record) const;

    // The attached devices as an indented tree per bus, in the manner of `lsusb -t`: port,
    // address, vendor and product ids, speed, maker and product names. Serial numbers are
    // left out, since the report is attached to support requests.
    std::string treeReport() const;
};

} // namespace wyb::platform
