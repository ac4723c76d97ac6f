// HidTransport of the simulator.
#include "SimHidTransport.h"

#include "SimHidFunction.h"
#include "SimUsbBus.h"

#include <cstdio>

namespace wyb::platform::sim {

namespace {

// Finds HID functions on the active simulated bus and hands out handles that carry reports to
// them. Lookups go through listAll, which takes a fresh snapshot of the connected devices and
// their present functions, so nothing is cached between calls. A handle shares ownership of its
// device and function, so both stay valid after leaving the bus. Its transfer methods meet in
// road, which checks the connection first and afterwards carries out an unplug the function asked
// for.
class SimHidHandle : public HidDevice
{
public:
    SimHidHandle(std::shared_ptr<SimUsbDevice> device, std::shared_ptr<SimHidFunction> function)
        : m_device(std::move(device)), m_function(std::move(function))
    {
    }

    int write(const std::uint8_t *data, std::size_t length) override
    {
        // The function may keep what it is sent; it never changes the caller's bytes.
        std::vector<std::uint8_t> copy(data, data + length);
        return road(SimHidTransfer::Output, copy.data(), copy.size());
    }
    int sendFeatureReport(const std::uint8_t *data, std::size_t length) override
    {
        std::vector<std::uint8_t> copy(data, data + length);
        return road(SimHidTransfer::SetFeature, copy.data(), copy.size());
    }
    int getFeatureReport(std::uint8_t *data, std::size_t length) override
    {
        // Reads hand over the caller's own buffer, because the function has to fill it.
        return road(SimHidTransfer::GetFeature, data, length);
    }
    int getInputReport(std::uint8_t *data, std::size_t length) override
    {
        return road(SimHidTransfer::GetInput, data, length);
    }

private:
    int road(SimHidTransfer kind, std::uint8_t *data, std::size_t length)
    {
        if (!m_device->connected())
            return -1;
        const int result = m_function->transfer(kind, data, length);
        // Asked after the transfer, so a function can pull its device during a report: this result
        // still reaches the caller, and later transfers fail on the connection check.
        if (m_function->takeUnplug()) {
            if (const auto bus = SimUsbBus::active())
                bus->remove(m_device);
        }
        return result;
    }

    std::shared_ptr<SimUsbDevice> m_device;
    std::shared_ptr<SimHidFunction> m_function;
};

struct Listed
{
    std::shared_ptr<SimUsbDevice> device;
    std::shared_ptr<SimHidFunction> function;
    HidDeviceInfo info;
};

std::vector<Listed> listAll()
{
    std::vector<Listed> listed;
    const auto bus = SimUsbBus::active();
    if (!bus)
        return listed;
    for (const auto &device : bus->devices()) {
        if (!device->connected())
            continue;
        const auto functions = SimHidFunction::functionsOf(*device);
        // The index counts absent functions too, so function 1 keeps the path ending ":1" while
        // function 0 is not present.
        for (std::size_t index = 0; index < functions.size(); ++index) {
            const auto &function = functions[index];
            if (!function->present())
                continue;
            char path[64];
            // Location 0x14100000 with index 1 gives "sim-hid:14100000:1".
            std::snprintf(path, sizeof path, "sim-hid:%08x:%zu", device->locationId(), index);
            Listed entry{device, function, {}};
            entry.info.path = path;
            entry.info.vendorId = function->vendorId();
            entry.info.productId = function->productId();
            entry.info.serialNumber = function->serialNumber();
            entry.info.usagePage = function->usagePage();
            entry.info.usage = 1;
            entry.info.interfaceNumber = static_cast<int>(index);
            listed.push_back(std::move(entry));
        }
    }
    return listed;
}

bool matches(const HidDeviceInfo &info, std::uint16_t vendorId, std::uint16_t productId)
{
    // Zero is a wildcard: vendor 0x07CA with product 0 matches every product of that vendor, and
    // two zeros match everything.
    return (vendorId == 0 || info.vendorId == vendorId)
        && (productId == 0 || info.productId == productId);
}

} // namespace

std::vector<HidDeviceInfo> SimHidTransport::enumerate(std::uint16_t vendorId,
                                                      std::uint16_t productId)
{
    std::vector<HidDeviceInfo> found;
    for (Listed &entry : listAll()) {
        if (matches(entry.info, vendorId, productId))
            found.push_back(std::move(entry.info));
    }
    return found;
}

std::unique_ptr<HidDevice> SimHidTransport::open(std::uint16_t vendorId, std::uint16_t productId,
                                                 const std::wstring *serialNumber)
{
    for (Listed &entry : listAll()) {
        if (!matches(entry.info, vendorId, productId))
            continue;
        // A null serial accepts any function, while a non-null one must match exactly, even if it
        // is empty. The first match in bus order is opened.
        if (serialNumber && entry.info.serialNumber != *serialNumber)
            continue;
        return std::make_unique<SimHidHandle>(entry.device, entry.function);
    }
    return nullptr;
}

std::unique_ptr<HidDevice> SimHidTransport::openPath(const std::string &path)
{
    // Paths are rebuilt on every call, so a stored path opens whatever function now sits at that
    // location and index.
    for (Listed &entry : listAll()) {
        if (entry.info.path == path)
            return std::make_unique<SimHidHandle>(entry.device, entry.function);
    }
    return nullptr;
}

} // namespace wyb::platform::sim
