// Lookup shared by every serial port catalogue.
#include "wybplatform/SerialPortCatalog.h"

namespace wyb::platform {

bool SerialPortCatalog::findPort(const std::string &path, SerialPortInfo &out) const
{
    for (auto &port : ports()) {
        if (port.path == path) {
            out = std::move(port);
            return true;
        }
    }
    return false;
}

} // namespace wyb::platform
