// Registry facts of the simulated devices, as sysfs would give them.
#include "SimUsbRegistry.h"

#include <algorithm>

#include "SimUsbBus.h"

namespace wyb::platform::sim {

std::vector<UsbDeviceRecord> SimUsbRegistry::devices() const
{
    std::vector<UsbDeviceRecord> records;
    const auto bus = SimUsbBus::active();
    // Without an active bus the list is empty, just as for a bus with no devices, so a caller
    // cannot tell the two apart.
    if (!bus)
        return records;
    for (const auto &device : bus->devices()) {
        const SimDeviceDescription &d = device->description();
        // Only "pci" is left out; a device of any other kind gets a USB record.
        if (d.kind == "pci")
            continue;
        UsbDeviceRecord r;
        r.locationId = device->locationId();
        r.vendorId = d.vendorId;
        r.productId = d.productId;
        r.bcdDevice = d.bcdDevice;
        r.serialNumber = d.serialNumber;
        r.manufacturer = d.manufacturer;
        r.productName = d.name;
        r.speedMbps = d.speedMbps;
        r.busNumber = d.busNumber;
        r.deviceAddress = device->deviceAddress();
        r.ports = d.ports;
        r.sysfsName = device->sysfsName();
        records.push_back(std::move(r));
    }
    // Lower bus numbers come first; within a bus the port chains compare element by element, a
    // prefix first: {1}, then {1, 4}, then {2}.
    std::sort(records.begin(), records.end(), [](const UsbDeviceRecord &a, const UsbDeviceRecord &b) {
        return a.busNumber != b.busNumber ? a.busNumber < b.busNumber : a.ports < b.ports;
    });
    return records;
}

} // namespace wyb::platform::sim
