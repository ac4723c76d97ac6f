// Serial control ports of USB devices: which tty nodes exist and whose USB device they belong to.
#pragma once

#include <string>
#include <vector>

namespace wyb::platform {

// One serial port with a USB device above it.
struct SerialPortInfo
{
    std::string name;   // kernel name, e.g. "ttyACM0"
    std::string path;   // device node, e.g. "/dev/ttyACM0"; the key removals are matched by
    int vendorId = 0;   // idVendor of the USB ancestor
    int productId = 0;  // idProduct of the USB ancestor
    std::string serial; // iSerial text of the USB ancestor; empty when the device has none
    bool hasSerial = false;
};

// Lists serial ports. Implementations are reentrant: every call reads the system afresh.
class SerialPortCatalog
{
public:
    virtual ~SerialPortCatalog() = default;

    // Every tty node whose device has a USB ancestor, in a stable order (by node name).
    virtual std::vector<SerialPortInfo> ports() const = 0;

    // The port whose node is `path`; false when none is listed.
    bool findPort(const std::string &path, SerialPortInfo &out) const;
};

} // namespace wyb::platform
