// Serial ports of USB devices from sysfs; reentrant.
#include "SysfsSerialPortCatalog.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace wyb::platform {

SysfsSerialPortCatalog::SysfsSerialPortCatalog(std::filesystem::path sysRoot)
    : m_tree(std::move(sysRoot))
{}

// Follows the class link to the tty's directory, then climbs to the nearest one with USB ids. From
// ".../1-2/1-2:1.0/tty/ttyACM0" that is three levels up, at "1-2". out is written only on success.
bool SysfsSerialPortCatalog::describe(const std::string &name, SerialPortInfo &out) const
{
    if (!SysfsTree::isPlainName(name) || name.find(':') != std::string::npos)
        return false;
    const auto dir = m_tree.resolveDevice(m_tree.at("class/tty/" + name));
    // Virtual consoles and pseudo-terminals live below devices/virtual and have no USB device.
    if (!dir || dir->string().find("/devices/virtual/") != std::string::npos)
        return false;
    fs::path up = *dir;
    for (int depth = 0; depth < 32 && m_tree.insideDevices(up); ++depth, up = up.parent_path()) {
        std::error_code error;
        if (!fs::exists(up / "idVendor", error) || !fs::exists(up / "idProduct", error))
            continue;
        const auto vendor = SysfsTree::readNumber(up / "idVendor", 16);
        const auto product = SysfsTree::readNumber(up / "idProduct", 16);
        // Give up here: climbing on would reach the hub above and report its ids as the port's.
        if (!vendor || !product || *vendor > 0xffff || *product > 0xffff)
            return false;
        SerialPortInfo info;
        info.name = name;
        info.path = "/dev/" + name;
        info.vendorId = static_cast<int>(*vendor);
        info.productId = static_cast<int>(*product);
        // The serial is optional; a port without one is still listed.
        if (const auto serial = SysfsTree::readText(up / "serial", 256)) {
            info.serial = *serial;
            info.hasSerial = true;
        }
        out = std::move(info);
        return true;
    }
    return false;
}

// Tries every tty and keeps those describe() accepts. A class directory that cannot be opened
// gives an empty list.
std::vector<SerialPortInfo> SysfsSerialPortCatalog::ports() const
{
    std::vector<SerialPortInfo> result;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(m_tree.at("class/tty"), error)) {
        SerialPortInfo info;
        if (describe(entry.path().filename().string(), info))
            result.push_back(std::move(info));
    }
    // Directory order is unspecified. Names compare as text, so "ttyUSB10" comes before "ttyUSB2".
    std::sort(result.begin(), result.end(),
              [](const SerialPortInfo &a, const SerialPortInfo &b) { return a.name < b.name; });
    return result;
}

} // namespace wyb::platform
