// UsbHost on Linux: devices found in sysfs by location id; extension-unit requests
// through UVCIOC_CTRL_QUERY on the function's video node (works while another
// program streams), camera-terminal and processing-unit requests through V4L2
// controls. Raw libusb transfers on endpoint 0 when no kernel driver has the
// interface, and for requests of a size uvcvideo refuses: those detach uvcvideo from
// the video-control interface for a run of requests, only while nothing streams.
#pragma once

#include <string>

#include "SysfsUsbTree.h"
#include "V4l2Io.h"
#include "wybplatform/UsbHost.h"

namespace wyb::platform {

// Thread-safe.
class LinuxUsbHost : public UsbHost
{
public:
    // sysRoot and devRoot are injectable for tests; io defaults to the kernel.
    explicit LinuxUsbHost(std::string sysRoot = "/sys", std::string devRoot = "/dev",
                          V4l2Io *io = nullptr);

    int open(std::uint32_t locationId, std::unique_ptr<UsbDevice> &device) override;

    // Largest descriptors file read; a real device's is a few kilobytes.
    static constexpr std::size_t kMaxDescriptorBytes = 65536;

private:
    SysfsUsbTree m_tree;
    std::string m_devRoot;
    V4l2Io *m_io;
};

} // namespace wyb::platform
