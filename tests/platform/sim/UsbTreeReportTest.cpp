// The USB tree report nests devices under their hubs by port chain and leaves serial numbers
// out, so it can go into a support request.
#include <gtest/gtest.h>

#include "sim/SimUsbBus.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/Platform.h"
#include "wybplatform/UsbRegistry.h"

using namespace wyb::platform;
using namespace wyb::platform::sim;

// Puts three devices on a simulated bus, installs it as the platform's bus and checks the whole
// text of the registry's tree report. The bus has to be installed before the report is requested;
// the report is kept as a string, so the bus can be uninstalled before the comparisons. Every
// device carries the same marker serial, which must not appear in the text.
TEST(UsbTreeReportTest, SimulatedBusAsTreeWithoutSerials)
{
    auto bus = std::make_shared<SimUsbBus>();
    SimUsbBus::install(bus);
    const struct
    {
        int busNumber;
        // The chain 2, 4 extends the hub's chain 2 on the same bus, which is what places the
        // second device beneath the hub.
        std::vector<int> ports;
        std::uint16_t vendor, product;
        int speed;
        const char *maker, *name;
    } devices[] = {
        { 1, { 2 }, 0x05e3, 0x0610, 480, "Hub Maker", "USB2.0 Hub" },
        { 1, { 2, 4 }, 0x07ca, 0x7500, 5000, "Corvane", "Multi\nPort\x01" },
        { 3, { 1 }, 0x046d, 0xc077, 1, "", "Mouse" },
    };
    for (const auto &d : devices) {
        SimDeviceDescription description;
        description.busNumber = d.busNumber;
        description.ports = d.ports;
        description.vendorId = d.vendor;
        description.productId = d.product;
        description.speedMbps = d.speed;
        description.manufacturer = d.maker;
        description.name = d.name;
        description.serialNumber = "SECRET-SERIAL";
        ASSERT_EQ(bus->add(SimUsbDevice::create(description)), 0);
    }
    const std::string report = Platform::usbRegistry().treeReport();
    SimUsbBus::install(nullptr);

    EXPECT_EQ(report.find("SECRET"), std::string::npos) << report;
    // Device addresses come from the bus; compare the lines without them.
    std::string shape;
    for (std::size_t start = 0; start < report.size();) {
        const std::size_t end = report.find('\n', start);
        std::string text = report.substr(start, end - start);
        const std::size_t dev = text.find("Dev ");
        // Cuts only the address: with "Dev " at 16 and the comma at 21, one character at 20 goes.
        // Bus lines have no such field and stay whole.
        if (dev != std::string::npos)
            text.erase(dev + 4, text.find(',', dev) - dev - 4);
        shape += text + "\n";
        start = end + 1;
    }
    // Control characters vanish from the name, so it cannot split a line; an empty maker leaves no
    // extra space, and speed 1 is shown as 1.5M.
    EXPECT_EQ(shape,
        "/:  Bus 01\n"
        "    |__ Port 2: Dev , ID 05e3:0610, 480M, Hub Maker USB2.0 Hub\n"
        "        |__ Port 4: Dev , ID 07ca:7500, 5000M, Corvane MultiPort\n"
        "/:  Bus 03\n"
        "    |__ Port 1: Dev , ID 046d:c077, 1.5M, Mouse\n");
}
