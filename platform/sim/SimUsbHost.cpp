// Simulated USB host: opened devices send their requests through the bus, so
// they are logged and see the bus's faults; a device that left the bus answers
// -ENODEV.
#include "SimUsbHost.h"

#include <cerrno>

#include "SimDiscoveryModel.h"
#include "SimNodeTable.h"
#include "SimUsbBus.h"
#include "core/DriverDetachTracker.h"

namespace wyb::platform::sim {

namespace {

class SimOpenedDevice : public UsbDevice
{
public:
    SimOpenedDevice(std::shared_ptr<SimUsbBus> bus, std::shared_ptr<SimUsbDevice> device)
        : m_bus(std::move(bus))
        , m_device(std::move(device))
    {}

    ~SimOpenedDevice() override
    {
        while (m_runs.active())
            endRawRun();
    }

    std::uint32_t locationId() const override { return m_device->locationId(); }
    std::uint16_t vendorId() const override { return m_device->vendorId(); }
    std::uint16_t productId() const override { return m_device->productId(); }
    std::vector<std::uint8_t> configurationDescriptors() const override { return m_device->configuration(); }
    // uvcvideo is bound to every simulated video-control interface unless a run detached it.
    bool driverBound() const override { return m_device->description().hasVideoControl; }
    std::vector<std::string> captureNodes() const override
    {
        std::vector<std::string> nodes;
        const auto functions = SimDiscoveryModel::of(*m_device).video;
        for (std::size_t i = 0; i < functions.size(); ++i)
            nodes.push_back(
                SimNodeTable::instance().videoNode(m_device->locationId(), static_cast<int>(i)));
        return nodes;
    }

    int controlTransfer(std::uint8_t bmRequestType, std::uint8_t bRequest, std::uint16_t wValue,
                        std::uint16_t wIndex, std::uint8_t *data, std::uint16_t wLength,
                        int timeoutMs) override
    {
        const int result = m_bus->transfer(
            m_device, bmRequestType, bRequest, wValue, wIndex, data, wLength, timeoutMs);
        // A request that finds the capture node gone hears ENOENT, as from the kernel; whether
        // this device is still on the bus (its sysfs entry, on a real machine) tells a card gone
        // from a failed request, as on the Linux road.
        if (result == -ENOENT && m_bus->find(m_device->locationId()) != m_device)
            return -ENODEV;
        if (result != -ENOBUFS || m_device->driverDetached())
            return result;
        // The driver refused the size: the request takes the raw road on a run of its own.
        UsbRawRun run(*this);
        if (run.status() != 0)
            return run.status();
        return m_bus->transfer(m_device, bmRequestType, bRequest, wValue, wIndex, data, wLength, timeoutMs);
    }

    int beginRawRun() override
    {
        std::lock_guard guard(RawRunCount::lock());
        if (!m_device->connected())
            return -ENODEV;
        return m_runs.begin(m_device->locationId(), [this] {
            // A run takes uvcvideo away from the function: never while another program streams.
            if (SimNodeTable::instance().busy(
                    m_device->locationId(), SimDiscoveryModel::of(*m_device).busy))
                return -EBUSY;
            m_bus->setDriverDetached(m_device, true);
            return 0;
        });
    }

    void endRawRun() override
    {
        std::lock_guard guard(RawRunCount::lock());
        m_runs.end(m_device->locationId(), [this] { m_bus->setDriverDetached(m_device, false); });
    }

private:
    std::shared_ptr<SimUsbBus> m_bus;
    std::shared_ptr<SimUsbDevice> m_device;
    RawRunCount m_runs;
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
