// The Linux USB road on a fixture sysfs tree with a fake video node: the
// registry facts, the node an interface owns, and how UVC requests become
// UVCIOC_CTRL_QUERY or V4L2 control calls.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>
#include <map>

#include "linux/LinuxUsbHost.h"
#include "linux/LinuxUsbRegistry.h"

using namespace wyb::platform;

namespace {

// Opens devices by location id under the fixture tree, then sends them UVC control transfers whose
// ioctls land in FakeNode. A test fills FakeNode's ranges and values through addControl before the
// transfers; the node also logs opens, closes and extension unit queries, so both the returned
// bytes and what reached the node can be checked. The registry test needs no node. The tree's root
// comes from TAVRIN_FIXTURES, or from a path relative to the working directory when that is unset.
std::string sysRoot()
{
    const char *root = std::getenv("TAVRIN_FIXTURES");
    return std::string(root ? root : "tests/fixtures") + "/usb/sysfs";
}

// A video node with a few V4L2 controls and an extension unit that echoes.
class FakeNode : public V4l2Io
{
public:
    int open(const std::string &path) override
    {
        opened.push_back(path);
        return 42;
    }
    // Counts only closes of the descriptor that open() handed out; closing any other number leaves
    // the count as it was.
    void close(int fd) override { closed += fd == 42; }
    // Failures are returned as negative errno values and errno is not touched.
    int ioctl(int, unsigned long request, void *argument) override
    {
        if (request == UVCIOC_CTRL_QUERY) {
            auto *q = static_cast<uvc_xu_control_query *>(argument);
            // This copies the struct but not the buffer behind its data pointer, so after the
            // transfer tests look only at unit, selector and query.
            xuQueries.push_back(*q);
            // 0x85 is UVC GET_LEN, whose answer is a two-byte little-endian length: 0x40, 0x00
            // means 64 bytes.
            if (q->query == 0x85 && q->size == 2) {
                q->data[0] = 0x40;
                q->data[1] = 0;
            }
            return 0;
        }
        if (request == VIDIOC_QUERYCTRL) {
            auto *q = static_cast<v4l2_queryctrl *>(argument);
            const auto it = ranges.find(q->id);
            if (it == ranges.end())
                return -EINVAL;
            // addControl leaves the id in the stored range at zero, so the requested id is kept
            // aside and put back after the copy.
            const std::uint32_t id = q->id;
            *q = it->second;
            q->id = id;
            return 0;
        }
        if (request == VIDIOC_G_CTRL) {
            auto *c = static_cast<v4l2_control *>(argument);
            if (!values.count(c->id))
                return -EINVAL;
            c->value = values[c->id];
            return 0;
        }
        if (request == VIDIOC_S_CTRL) {
            auto *c = static_cast<v4l2_control *>(argument);
            const auto it = ranges.find(c->id);
            if (it == ranges.end())
                return -EINVAL;
            // Refuses a value outside the range and leaves the stored one alone, where a real
            // driver may clamp instead.
            if (c->value < it->second.minimum || c->value > it->second.maximum)
                return -ERANGE;
            values[c->id] = c->value;
            return 0;
        }
        if (request == VIDIOC_QUERYMENU) {
            auto *m = static_cast<v4l2_querymenu *>(argument);
            // Entries 1 and 3 exist for whatever control is asked; for exposure these are manual
            // and aperture priority.
            return m->index == 1 || m->index == 3 ? 0 : -EINVAL;
        }
        return -ENOTTY;
    }

    void addControl(std::uint32_t id, int min, int max, int step, int def, int value)
    {
        v4l2_queryctrl q{};
        q.minimum = min;
        q.maximum = max;
        q.step = step;
        q.default_value = def;
        ranges[id] = q;
        values[id] = value;
    }

    std::vector<std::string> opened;
    int closed = 0;
    std::vector<uvc_xu_control_query> xuQueries;
    std::map<std::uint32_t, v4l2_queryctrl> ranges;
    std::map<std::uint32_t, std::int32_t> values;
};

TEST(LinuxUsbRegistryTest, ReadsDevicesAndSkipsWhatIsNotOne)
{
    LinuxUsbRegistry registry(sysRoot());
    const auto devices = registry.devices();
    ASSERT_EQ(devices.size(), 3u) << "root hub, interface and bad vendor id are skipped";
    EXPECT_EQ(devices[0].sysfsName, "1-4");
    EXPECT_EQ(devices[0].locationId, 0x01400000u);
    EXPECT_EQ(devices[0].vendorId, 0x046d);
    EXPECT_EQ(devices[0].bcdDevice, 0x0016);
    EXPECT_EQ(devices[0].serialNumber, "A1B2C3D4");
    EXPECT_EQ(devices[0].speedMbps, 480);
    EXPECT_EQ(devices[1].locationId, 0x02130000u);
    EXPECT_EQ(devices[1].speedMbps, 5000);
    EXPECT_EQ(devices[1].manufacturer, "");
    // USB low speed is 1.5 Mbit/s, which the whole-number field holds as 1.
    EXPECT_EQ(devices[2].speedMbps, 1) << "low speed";

    UsbDeviceRecord record;
    EXPECT_EQ(registry.find(0x02130000u, record), 0);
    EXPECT_EQ(record.productName, "Capture 4K");
    EXPECT_EQ(registry.find(0x05000000u, record), -ENODEV);
    EXPECT_TRUE(LinuxUsbRegistry("/nonexistent").devices().empty());
}

TEST(LinuxUsbHostTest, ExtensionUnitRequestsGoThroughTheXuQuery)
{
    FakeNode node;
    LinuxUsbHost host(sysRoot(), "/fakedev", &node);
    std::unique_ptr<UsbDevice> device;
    ASSERT_EQ(host.open(0x02130000u, device), 0);
    EXPECT_EQ(device->vendorId(), 0x07ca);
    EXPECT_FALSE(device->configurationDescriptors().empty());

    std::uint8_t length[2] = {};
    // 0xA1 is a class request that reads from an interface. The high byte of 0x0A00 is the
    // selector, 10, and the high byte of 0x0300 is the unit, 3. Success returns the number of
    // bytes transferred.
    ASSERT_EQ(device->controlTransfer(0xA1, 0x85, 0x0A00, 0x0300, length, 2), 2);
    EXPECT_EQ(length[0], 0x40);
    ASSERT_EQ(node.xuQueries.size(), 1u);
    EXPECT_EQ(node.xuQueries[0].unit, 3);
    EXPECT_EQ(node.xuQueries[0].selector, 10);
    EXPECT_EQ(node.xuQueries[0].query, 0x85);
    EXPECT_EQ(node.opened, (std::vector<std::string>{"/fakedev/video2"})) << "the lowest node of the interface";
    // The node is already closed while the device is still open, so it is held for the request and
    // not for the device's lifetime.
    EXPECT_EQ(node.closed, 1);

    std::uint8_t byte = 0;
    // Three refusals with different codes: unit 9 is not in the descriptors, 0x88 is no accepted
    // request, and a null buffer comes with a length of 1.
    EXPECT_EQ(device->controlTransfer(0xA1, 0x81, 0x0100, 0x0900, &byte, 1), -ENOENT) << "unknown unit";
    EXPECT_EQ(device->controlTransfer(0xA1, 0x88, 0x0100, 0x0300, &byte, 1), -EINVAL);
    EXPECT_EQ(device->controlTransfer(0xA1, 0x81, 0x0100, 0x0300, nullptr, 1), -EFAULT);

    std::unique_ptr<UsbDevice> none;
    EXPECT_EQ(host.open(0x07100000u, none), -ENODEV);
    ASSERT_EQ(host.open(0x03300000u, none), 0) << "a truncated configuration still opens";
    EXPECT_EQ(none->configurationDescriptors().size(), 30u);
}

TEST(LinuxUsbHostTest, CameraControlsBecomeV4l2ControlsWithUvcBytes)
{
    FakeNode node;
    node.addControl(V4L2_CID_BRIGHTNESS, -64, 64, 1, 0, -2);
    node.addControl(V4L2_CID_EXPOSURE_AUTO, 0, 3, 1, 3, V4L2_EXPOSURE_SHUTTER_PRIORITY);
    node.addControl(V4L2_CID_PAN_ABSOLUTE, -36000, 36000, 3600, 0, 3600);
    node.addControl(V4L2_CID_TILT_ABSOLUTE, -36000, 36000, 3600, 0, -7200);
    LinuxUsbHost host(sysRoot(), "/fakedev", &node);
    std::unique_ptr<UsbDevice> device;
    ASSERT_EQ(host.open(0x01400000u, device), 0);

    std::uint8_t two[2] = {};
    // Request 0x81 reads the current value. Brightness is -2, which is 0xfffe in 16 bits and
    // arrives low byte first as fe ff.
    ASSERT_EQ(device->controlTransfer(0xA1, 0x81, 0x0200, 0x0200, two, 2), 2);
    EXPECT_EQ(two[0], 0xfe);
    EXPECT_EQ(two[1], 0xff);
    ASSERT_EQ(device->controlTransfer(0xA1, 0x82, 0x0200, 0x0200, two, 2), 2);
    EXPECT_EQ(static_cast<std::int16_t>(two[0] | two[1] << 8), -64);
    // A buffer shorter than the control's two bytes is an error, not a partial read.
    EXPECT_EQ(device->controlTransfer(0xA1, 0x81, 0x0200, 0x0200, two, 1), -ENOBUFS);

    // Little-endian 0xfffb is -5; without sign extension it would reach the node as 65531 and be
    // out of range.
    std::uint8_t write[2] = {0xfb, 0xff};
    ASSERT_EQ(device->controlTransfer(0x21, 0x01, 0x0200, 0x0200, write, 2), 2);
    EXPECT_EQ(node.values[V4L2_CID_BRIGHTNESS], -5) << "signed controls are sign-extended";
    // These bytes make 0x0100, or 256, above the maximum of 64.
    std::uint8_t tooBright[2] = {0x00, 0x01};
    EXPECT_EQ(device->controlTransfer(0x21, 0x01, 0x0200, 0x0200, tooBright, 2), -ERANGE);

    std::uint8_t ae = 0;
    // UVC gives each exposure mode its own bit while V4L2 numbers them, so values are translated
    // both ways: V4L2 2 reads as bit value 4, and writing 2 below stores V4L2_EXPOSURE_AUTO.
    ASSERT_EQ(device->controlTransfer(0xA1, 0x81, 0x0200, 0x0100, &ae, 1), 1);
    EXPECT_EQ(ae, 4) << "shutter priority is UVC mode 4";
    ASSERT_EQ(device->controlTransfer(0xA1, 0x84, 0x0200, 0x0100, &ae, 1), 1);
    EXPECT_EQ(ae, 1 | 8) << "offered modes: manual and aperture priority";
    ae = 2;
    ASSERT_EQ(device->controlTransfer(0x21, 0x01, 0x0200, 0x0100, &ae, 1), 1);
    EXPECT_EQ(node.values[V4L2_CID_EXPOSURE_AUTO], V4L2_EXPOSURE_AUTO);
    // 3 sets two mode bits at once and so names no single mode.
    ae = 3;
    EXPECT_EQ(device->controlTransfer(0x21, 0x01, 0x0200, 0x0100, &ae, 1), -ERANGE);

    std::uint8_t panTilt[8] = {};
    ASSERT_EQ(device->controlTransfer(0xA1, 0x81, 0x0D00, 0x0100, panTilt, 8), 8);
    // One UVC control is put together from two V4L2 controls, pan first and then tilt, four
    // little-endian bytes each: 3600 is 0x00000e10 and -7200 is 0xffffe3e0.
    const std::uint8_t expected[8] = {0x10, 0x0e, 0, 0, 0xe0, 0xe3, 0xff, 0xff};
    EXPECT_EQ(std::memcmp(panTilt, expected, 8), 0);

    std::uint8_t focus[2] = {};
    // The node itself answers -EINVAL for an unknown control; the caller sees -ENOENT.
    EXPECT_EQ(device->controlTransfer(0xA1, 0x81, 0x0600, 0x0100, focus, 2), -ENOENT)
        << "a control the node lacks";
}

} // namespace
