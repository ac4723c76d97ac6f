// Shared lookup of the registry interface.
#include "wybplatform/UsbRegistry.h"

#include <cerrno>

namespace wyb::platform {

int UsbRegistry::find(std::uint32_t locationId, UsbDeviceRecord &record) const
{
    for (UsbDeviceRecord &candidate : devices()) {
        if (candidate.locationId == locationId) {
            record = std::move(candidate);
            return 0;
        }
    }
    return -ENODEV;
}

} // namespace wyb::platform
