// USB device access by location id: raw descriptors and class control requests on
// the default pipe. Implementations: Linux (sysfs, uvcvideo, V4L2, libusb) and the
// device simulator; Platform::usbHost() gives the active one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wyb::platform {

// bmRequestType of UVC class requests addressed to an interface.
inline constexpr std::uint8_t kUsbClassInterfaceOut = 0x21;
inline constexpr std::uint8_t kUsbClassInterfaceIn = 0xA1;

// UVC request codes.
inline constexpr std::uint8_t kUvcSetCur = 0x01;
inline constexpr std::uint8_t kUvcGetCur = 0x81;
inline constexpr std::uint8_t kUvcGetMin = 0x82;
inline constexpr std::uint8_t kUvcGetMax = 0x83;
inline constexpr std::uint8_t kUvcGetRes = 0x84;
inline constexpr std::uint8_t kUvcGetLen = 0x85;
inline constexpr std::uint8_t kUvcGetInfo = 0x86;
inline constexpr std::uint8_t kUvcGetDef = 0x87;

// Every transfer is bounded; callers that pass no timeout get this one.
inline constexpr int kUsbDefaultTimeoutMs = 1000;

// One opened USB device. Thread-safe: several threads may send requests through
// one object at once (each call is one separate control transfer).
class UsbDevice
{
public:
    virtual ~UsbDevice() = default;

    virtual std::uint32_t locationId() const = 0;
    virtual std::uint16_t vendorId() const = 0;
    virtual std::uint16_t productId() const = 0;

    // The device's configuration descriptors, raw, as the device reported them
    // (every configuration with its interface, class-specific and endpoint
    // descriptors; the 18-byte device descriptor is not included).
    virtual std::vector<std::uint8_t> configurationDescriptors() const = 0;

    // One control transfer. data holds wLength bytes (sent for an OUT request,
    // filled for an IN request). Answers the bytes transferred, or -errno:
    // -ENOENT unknown unit or selector, -ENOBUFS/-EINVAL a length or request the
    // road does not allow, -EBUSY/-ERANGE/-EPIPE a device stall, -ETIMEDOUT,
    // -ENODEV the device is gone. timeoutMs <= 0 means kUsbDefaultTimeoutMs.
    virtual int controlTransfer(std::uint8_t bmRequestType, std::uint8_t bRequest, std::uint16_t wValue,
                                std::uint16_t wIndex, std::uint8_t *data, std::uint16_t wLength,
                                int timeoutMs = kUsbDefaultTimeoutMs)
        = 0;

    // uvcvideo fixes an extension-unit control's length at its first GET_LEN and refuses
    // requests of any other size, so those take the raw road: control transfers on endpoint
    // 0 with the kernel driver detached from the video-control interface. A run holds that
    // road for a sequence of requests (an AT frame with its length handshake, a flash
    // transfer): the driver is detached once when the outermost run begins and reattached
    // when it ends, and inside a run every request of the device takes the raw road.
    // 0; -EBUSY when another program streams from the function (nothing is detached);
    // -EACCES without permission on the device's usbfs node; another -errno otherwise.
    // Runs nest. A request outside a run that needs the raw road makes a run of its own.
    // The SDK's own detach and reattach are not reported as a removal and an arrival.
    virtual int beginRawRun() = 0;
    virtual void endRawRun() = 0;

    // Whether a kernel driver (uvcvideo) is bound to the video-control interface when no run
    // is held: a run then takes it away, and the webcam's capture nodes go with it.
    virtual bool driverBound() const { return false; }
    // The capture nodes of the device's video functions, for the busy probe; empty when none
    // is known.
    virtual std::vector<std::string> captureNodes() const { return {}; }
};

// Holds a raw run for one scope; status() is beginRawRun's answer.
class UsbRawRun
{
public:
    explicit UsbRawRun(UsbDevice &device)
        : m_device(device)
        , m_status(device.beginRawRun())
    {
    }
    ~UsbRawRun()
    {
        if (m_status == 0)
            m_device.endRawRun();
    }
    UsbRawRun(const UsbRawRun &) = delete;
    UsbRawRun &operator=(const UsbRawRun &) = delete;

    int status() const { return m_status; }

private:
    UsbDevice &m_device;
    int m_status;
};

// Finds USB devices. Thread-safe.
class UsbHost
{
public:
    virtual ~UsbHost() = default;

    // Opens the device with that location id. 0 and device set; -ENODEV when no
    // attached device has the location id; another -errno when it cannot be opened.
    virtual int open(std::uint32_t locationId, std::unique_ptr<UsbDevice> &device) = 0;
};

} // namespace wyb::platform
