// HID devices as the backends reach them: enumeration by ids, opening by ids and serial
// number or by path, and the four report transfers they use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wyb::platform {

// One HID interface as an enumeration lists it.
struct HidDeviceInfo
{
    std::string path; // opaque; good for HidTransport::openPath
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::wstring serialNumber;
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;
    int interfaceNumber = -1;
};

// An opened HID interface. Every transfer is bounded (the kernel times control transfers
// out). Results follow hidapi: the number of bytes moved, or -1 when the transfer failed or
// the device has gone. Byte 0 of every buffer is the report id (0 for unnumbered reports).
//
// Thread-safety: one caller at a time per object; distinct objects are independent.
class HidDevice
{
public:
    virtual ~HidDevice() = default;

    // An output report over the interrupt or control pipe.
    virtual int write(const std::uint8_t *data, std::size_t length) = 0;
    virtual int sendFeatureReport(const std::uint8_t *data, std::size_t length) = 0;
    // data[0] names the report to fetch; the answer overwrites the buffer (report id first).
    virtual int getFeatureReport(std::uint8_t *data, std::size_t length) = 0;
    virtual int getInputReport(std::uint8_t *data, std::size_t length) = 0;
};

// Thread-safe.
class HidTransport
{
public:
    virtual ~HidTransport() = default;

    // Every interface with these ids, in the system's order; 0 matches any id.
    virtual std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
    // The first interface with these ids (and this serial number when one is given);
    // nullptr when none opens.
    virtual std::unique_ptr<HidDevice> open(std::uint16_t vendorId, std::uint16_t productId,
                                            const std::wstring *serialNumber) = 0;
    virtual std::unique_ptr<HidDevice> openPath(const std::string &path) = 0;
};

} // namespace wyb::platform
