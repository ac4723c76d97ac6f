// Reads the USB devices of a sysfs tree (/sys/bus/usb/devices). The root is
// injectable so tests read small fixture trees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "wybplatform/UsbRegistry.h"

namespace wyb::platform {

struct SysfsUsbDevice
{
    std::string directory; // <root>/bus/usb/devices/<name>
    UsbDeviceRecord record;
};

// Reentrant: each call reads the tree afresh.
class SysfsUsbTree
{
public:
    explicit SysfsUsbTree(std::string sysRoot = "/sys");

    const std::string &root() const { return m_root; }

    // Every USB device but root hubs, sorted by bus and port chain.
    std::vector<SysfsUsbDevice> devices() const;

    // A binary attribute, at most maxBytes; empty when it cannot be read.
    static std::vector<std::uint8_t> readBinary(const std::string &path, std::size_t maxBytes);

private:
    std::string m_root;
};

} // namespace wyb::platform
