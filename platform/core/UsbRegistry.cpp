// Shared lookup and tree report of the registry interface.
#include "wybplatform/UsbRegistry.h"

#include <cerrno>
#include <cstdio>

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

namespace {

// Device strings are outside input: keep printable ASCII only, so a report line stays one
// line whatever a device claims.
std::string printable(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c >= 0x20 && c < 0x7f)
            out.push_back(c);
    }
    return out;
}

std::string speedText(int mbps)
{
    if (mbps == 1)
        return "1.5M"; // low speed, as the kernel's "1.5" is stored
    return std::to_string(mbps) + "M";
}

} // namespace

std::string UsbRegistry::treeReport() const
{
    std::string report;
    int bus = -1;
    for (const UsbDeviceRecord &device : devices()) {
        if (device.busNumber != bus) {
            bus = device.busNumber;
            char line[32];
            std::snprintf(line, sizeof line, "/:  Bus %02d\n", bus);
            report += line;
        }
        if (device.ports.empty())
            continue;
        char ids[64];
        std::snprintf(ids, sizeof ids, "Port %d: Dev %d, ID %04x:%04x", device.ports.back(),
            device.deviceAddress, device.vendorId, device.productId);
        report += std::string(4 * device.ports.size(), ' ') + "|__ " + ids;
        if (device.speedMbps > 0)
            report += ", " + speedText(device.speedMbps);
        const std::string maker = printable(device.manufacturer);
        const std::string product = printable(device.productName);
        if (!maker.empty())
            report += ", " + maker;
        if (!product.empty())
            report += (maker.empty() ? ", " : " ") + product;
        report += "\n";
    }
    return report;
}

} // namespace wyb::platform
