// sysfs-backed USB registry.
#include "LinuxUsbRegistry.h"

namespace wyb::platform {

// Lists USB devices by asking a sysfs tree reader for them and keeping just each device's record,
// without its directory path.
LinuxUsbRegistry::LinuxUsbRegistry(std::string sysRoot)
    : m_tree(std::move(sysRoot))
{}

std::vector<UsbDeviceRecord> LinuxUsbRegistry::devices() const
{
    std::vector<UsbDeviceRecord> records;
    for (SysfsUsbDevice &device : m_tree.devices())
        records.push_back(std::move(device.record));
    return records;
}

} // namespace wyb::platform
