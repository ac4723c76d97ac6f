// Serial ports with a USB ancestor from a sysfs tree; consoles and on-board UARTs are left out.
#include "linux/SysfsSerialPortCatalog.h"

#include "FixtureRoot.h"

#include <gtest/gtest.h>

using namespace wyb::platform;

// Builds the catalog over fixture trees instead of the live /sys and checks what listing, lookup
// by path and description by name give for a USB port, a port that is left out and a missing tree.
TEST(SysfsSerialPortCatalog, ListsOnlyPortsOfUsbDevices)
{
    const SysfsSerialPortCatalog catalog(discoveryFixture("sys"));
    const auto ports = catalog.ports();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].name, "ttyACM0");
    EXPECT_EQ(ports[0].path, "/dev/ttyACM0");
    EXPECT_EQ(ports[0].vendorId, 0x07ca);
    EXPECT_EQ(ports[0].productId, 0x3131);
    EXPECT_TRUE(ports[0].hasSerial);
    EXPECT_EQ(ports[0].serial, "DV-0001");

    SerialPortInfo found;
    EXPECT_TRUE(catalog.findPort("/dev/ttyACM0", found));
    EXPECT_FALSE(catalog.findPort("/dev/ttyS0", found));
    // describe() takes a bare port name, and one that climbs with "../" has to be refused.
    EXPECT_FALSE(catalog.describe("../ttyACM0", found));
}

TEST(SysfsSerialPortCatalog, MissingTreeGivesNoPorts)
{
    const SysfsSerialPortCatalog catalog(discoveryFixture("no-such-tree"));
    EXPECT_TRUE(catalog.ports().empty());
}
