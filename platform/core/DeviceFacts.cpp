// Helpers shared by every device facts implementation; reentrant.
#include "wybplatform/DeviceFacts.h"

namespace wyb::platform {

std::string DeviceFacts::identifierSafeSerial(const std::string &serial)
{
    std::string safe;
    safe.reserve(serial.size());
    for (const char c : serial) {
        if (c < ' ' || c > '~')
            continue;
        safe.push_back(c == '-' || c == '&' || c == ':' ? '_' : c);
    }
    return safe;
}

} // namespace wyb::platform
