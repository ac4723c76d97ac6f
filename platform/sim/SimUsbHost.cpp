// Simulated USB host: opened devices send their requests through the bus, so
// they are logged and see the bus's faults; a device that left the bus answers
// -ENODEV.
#include "SimUsbHost.h"

#include <cerrno>

#include "SimUsbBus.h"

namespace wyb::platform::sim {

namespace {

class SimOpenedDevice : public UsbDevice
{
public:
    SimOpenedDevice(std::shared_ptr<SimUsbBus> bus, std::shared_ptr<SimUsbDevice> device)
        : m_bus(std::move(bus))
        , m_device(std::move(device))
    {}

    std::uint32_t locationId() const override { return m_device->locationId(); }
    std::uint16_t vendorId() const override { return m_device->vendorId(); }
    std::uint16_t productId() const override { return m_device->productId(); }
    std::vector<std::uint8_t> configurationDescriptors() const override { return m_device->configuration(); }

    int controlTransfer(std::uint8_t bmRequestType, std::uint8_t bRequest, std::uint16_t wValue,
                        std::uint16_t wIndex, std::uint8_t *data, std::uint16_t wLength,
                        int timeoutMs) override
    {
        return m_bus->transfer(m_device, bmRequestType, bRequest, wValue, wIndex, data, wLength, timeoutMs);
    }

private:
    std::shared_ptr<SimUsbBus> m_bus;
    std::shared_ptr<SimUsbDevice> m_device;
};

} // namespace

int SimUsbHost::open(std::uint32_t locationId, std::unique_ptr<UsbDevice> &device)
{
    const auto bus = SimUsbBus::active();
    if (!bus)
        return -ENODEV;
    auto found = bus->find(locationId);
    if (!found)
        return -ENODEV;
    device = std::make_unique<SimOpenedDevice>(bus, std::move(found));
    return 0;
}

} // namespace wyb::platform::sim
