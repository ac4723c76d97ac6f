// Serial ports of USB devices from sysfs tty class links; injectable root for fixture trees.
#pragma once

#include "wybplatform/SerialPortCatalog.h"

#include "SysfsTree.h"

namespace wyb::platform {

// Reentrant: reads sysfs on every call.
class SysfsSerialPortCatalog : public SerialPortCatalog
{
public:
    explicit SysfsSerialPortCatalog(std::filesystem::path sysRoot = "/sys");

    std::vector<SerialPortInfo> ports() const override;

    // The port of tty `name` ("ttyACM0"); false when it has no USB ancestor or is unreadable.
    bool describe(const std::string &name, SerialPortInfo &out) const;

private:
    SysfsTree m_tree;
};

} // namespace wyb::platform
