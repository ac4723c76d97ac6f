// UsbRegistry over sysfs usb_device attributes.
#pragma once

#include "SysfsUsbTree.h"
#include "wybplatform/UsbRegistry.h"

namespace wyb::platform {

// Reentrant: each call reads sysfs afresh.
class LinuxUsbRegistry : public UsbRegistry
{
public:
    explicit LinuxUsbRegistry(std::string sysRoot = "/sys");
    std::vector<UsbDeviceRecord> devices() const override;

private:
    SysfsUsbTree m_tree;
};

} // namespace wyb::platform
