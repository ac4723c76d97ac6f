// Location ids and unique ids are written in one fixed form.
#include <gtest/gtest.h>

#include "wybplatform/DeviceIdentity.h"

using namespace wyb::platform;

namespace {

// Checks the numbers and strings that identify a device, from location ids and sysfs names to USB
// and PCI unique ids, by comparing results with literals in tests that share no state.
TEST(DeviceIdentityTest, LocationIdFollowsThePortChain)
{
    struct Case
    {
        int bus;
        std::vector<int> ports;
        int devnum;
        std::uint32_t expected;
    };
    // The bus fills the top byte and each port takes one hex digit from the left, so bus 20 (0x14)
    // with ports 2, 3, 1 gives 0x14231000. A port above 15 or a seventh port does not fit; the low
    // 24 bits then hold 0x800000 plus the device number, as in 0x80000c for device 12.
    const Case cases[] = {
        {1, {4}, 3, 0x01400000},
        {2, {1, 3}, 7, 0x02130000},
        {20, {2, 3, 1}, 9, 0x14231000},
        {1, {1, 2, 3, 4, 5, 6}, 9, 0x01123456},
        {1, {16}, 9, 0x01800009},                  // port above 15
        {1, {1, 1, 1, 1, 1, 1, 1}, 12, 0x0180000c}, // deeper than six
    };
    for (const Case &c : cases)
        EXPECT_EQ(usbLocationId(c.bus, c.ports, c.devnum), c.expected) << std::hex << c.expected;
}

TEST(DeviceIdentityTest, SysfsNamesParse)
{
    int bus = 0;
    std::vector<int> ports;
    ASSERT_TRUE(parseUsbDeviceName("2-1.3", bus, ports));
    EXPECT_EQ(bus, 2);
    EXPECT_EQ(ports, (std::vector<int>{1, 3}));
    ASSERT_TRUE(parseUsbDeviceName("usb4", bus, ports));
    EXPECT_EQ(bus, 4);
    EXPECT_TRUE(ports.empty());
    // An interface name with its ":1.0" tail and a port number of 0 are refused like plain
    // garbage.
    for (const char *bad : {"2-1.3:1.0", "2-", "-1", "2-1..3", "usb", "x-1", "2-1.a", "2-0", ""})
        EXPECT_FALSE(parseUsbDeviceName(bad, bus, ports)) << bad;
    EXPECT_EQ(usbDeviceName(2, {1, 3}), "2-1.3");
}

TEST(DeviceIdentityTest, UniqueIdsAndPaths)
{
    EXPECT_EQ(usbVideoUniqueId({0x02130000, 0x07ca, 0x1513}), "0x0213000007ca1513#vid_07ca&pid_1513");
    EXPECT_EQ(usbVideoUniqueId({0x01400000, 0x07ca, 0x7500}), "0x0140000007ca7500#vid_07ca&pid_7500#31de6946");
    EXPECT_EQ(usbVideoUniqueId({0x01400000, 0x07ca, 0x7500, 2}), "0x0140000007ca7500#vid_07ca&pid_7500:2");
    EXPECT_EQ(videoDevicePath("uid", 0x02130000), "uid&&0x02130000");
    // The dash and the ampersand in the last argument both come back as underscores.
    const std::string pci = pciVideoUniqueId(0x1cd7, 0x0010, 0x00011cd7, "0000:03:00.0-x&y");
    EXPECT_EQ(pci, "pci#ven_1cd7&dev_0010&subsys_00011cd7#0000:03:00.0_x_y");
    EXPECT_EQ(pci.find('-'), std::string::npos);
    EXPECT_EQ(pci.find("&&"), std::string::npos);
}

} // namespace
