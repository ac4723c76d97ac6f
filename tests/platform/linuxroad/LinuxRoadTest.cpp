// The Linux platform road on an emulated machine: what the registry, the device facts, the
// serial catalog, the audio formats, the busy probe, the USB host and the hot-plug source
// read and do when sysfs, udev and the device nodes are umockdev's.
#include "UmockdevMachine.h"

#include "sim/SimMakerFirmware.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/AudioFormats.h"
#include "wybplatform/DeviceFacts.h"
#include "wybplatform/DeviceIdentity.h"
#include "wybplatform/HotplugSource.h"
#include "wybplatform/Platform.h"
#include "wybplatform/SerialPortCatalog.h"
#include "wybplatform/UsbHost.h"
#include "wybplatform/UsbRegistry.h"
#include "wybplatform/VideoBusyProbe.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <linux/uvcvideo.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

using namespace wyb::platform;
using linuxroad::UmockdevMachine;

namespace {

// Drives the platform's real Linux code against an emulated machine and checks the values it
// reads, the errors it returns and the notices it sends. The fixture builds one machine per test;
// tests then call the Platform accessors, which see the machine's sysfs, /proc and device nodes as
// if they were the host's. Locations name a device by bus and port, and the same number links a
// registry record, a unique id and an open USB device. Tests that change the machine plug or
// unplug a card, or set a node's state under its lock, and then look at what the platform reports.
constexpr std::uint32_t kCardLocation = 0x01200000; // bus 1, port 2
constexpr std::uint32_t kPlainLocation = 0x01300000; // bus 1, port 3
// The bus is in the top byte and the port in the next four bits: 0x01400000 is bus 1, port 4,
// matching the "devpath" of 4 that plugSerialCard() writes.
constexpr std::uint32_t kSerialLocation = 0x01400000;
// Port 5 stays empty until plugSecondCard() runs, so the location also serves as one where no
// device is found.
constexpr std::uint32_t kSecondLocation = 0x01500000;
constexpr std::uint8_t kState = wyb::platform::sim::SimMakerFirmware::kState;

// Owns the machine for the length of one test, so devices unplugged or streams started in one test
// do not reach the next.
class LinuxRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in SetUp keeps the test body from running, so the bodies may
        // use machine without a null check.
        if (!UmockdevMachine::available())
            GTEST_SKIP() << UmockdevMachine::why();
        ASSERT_FALSE(Platform::simulated()) << "TAVRIN_SIMULATE must be unset for the Linux road";
        machine = std::make_unique<UmockdevMachine>();
    }

    std::unique_ptr<UmockdevMachine> machine;
};

// Builds the expected id from location, vendor and product, with no serial number. For 0x01200000
// it has to give "0x0120000007ca1513#vid_07ca&pid_1513": the location as eight hex digits, vendor
// and product, then both again as vid and pid.
std::string cardUniqueId(std::uint32_t location)
{
    VideoFunctionIdentity identity;
    identity.locationId = location;
    identity.vendorId = UmockdevMachine::kMakerVendor;
    identity.productId = UmockdevMachine::kCardProduct;
    return usbVideoUniqueId(identity);
}

TEST_F(LinuxRoad, RegistryListsEachUsbDeviceWithItsIdentity)
{
    struct Case
    {
        std::uint32_t location;
        std::uint16_t product;
        std::string serial;
        int speed;
    };
    // The second card has no "serial" attribute at all in sysfs, and the record has to show that
    // as an empty string and not as an error. The speeds come from the "speed" attribute, 480 or
    // 12.
    const Case cases[] = {
        { kCardLocation, UmockdevMachine::kCardProduct, UmockdevMachine::kCardSerial, 480 },
        { kPlainLocation, UmockdevMachine::kCardProduct, "", 480 },
        { kSerialLocation, UmockdevMachine::kSerialCardProduct, "DV01", 12 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        UsbDeviceRecord record;
        ASSERT_EQ(Platform::usbRegistry().find(c.location, record), 0);
        EXPECT_EQ(record.vendorId, UmockdevMachine::kMakerVendor);
        EXPECT_EQ(record.productId, c.product);
        EXPECT_EQ(record.serialNumber, c.serial);
        EXPECT_EQ(record.speedMbps, c.speed);
    }
    UsbDeviceRecord none;
    // No second card is plugged in this test, so the lookup has to end in -ENODEV.
    EXPECT_EQ(Platform::usbRegistry().find(0x01500000, none), -ENODEV);
}

TEST_F(LinuxRoad, FactsGiveTheFixedIdentityForms)
{
    VideoFacts video;
    ASSERT_EQ(Platform::deviceFacts().videoFacts({ { "device.path", "/dev/video0" } }, video), 0);
    EXPECT_EQ(video.attachment, DeviceAttachment::Usb);
    // The literal pins the text of the id itself; the next line then shows that cardUniqueId()
    // agrees with it, which lets the later tests use the helper.
    EXPECT_EQ(video.uniqueId, "0x0120000007ca1513#vid_07ca&pid_1513");
    EXPECT_EQ(video.uniqueId, cardUniqueId(kCardLocation));
    EXPECT_EQ(video.locationId, kCardLocation);
    EXPECT_EQ(video.node, "/dev/video0");
    EXPECT_FALSE(video.builtIn);

    VideoFacts plain;
    ASSERT_EQ(Platform::deviceFacts().videoFacts({ { "device.path", "/dev/video2" } }, plain), 0);
    EXPECT_EQ(plain.uniqueId, cardUniqueId(kPlainLocation))
        << "no serial number: the location decides";

    // The sound card number is passed as "alsa.card" here and as "api.alsa.card" below; both
    // property names have to lead to the card.
    AudioFacts usbAudio;
    ASSERT_EQ(Platform::deviceFacts().audioFacts({ { "alsa.card", "1" } }, usbAudio), 0);
    EXPECT_EQ(usbAudio.attachment, DeviceAttachment::Usb);
    // The parts are vendor, product, serial number and location, the last as eight hex digits.
    EXPECT_EQ(usbAudio.uniqueId, "AudioEngine:07ca:1513:CARD0001:01200000");
    EXPECT_EQ(usbAudio.locationId, kCardLocation) << "pairs the audio function with the video one";

    AudioFacts board;
    ASSERT_EQ(Platform::deviceFacts().audioFacts({ { "api.alsa.card", "0" } }, board), 0);
    EXPECT_EQ(board.attachment, DeviceAttachment::Pci);
    EXPECT_TRUE(board.builtIn);
    // Put together from the PCI attributes the machine writes: vendor 8086, device 51c8, then
    // subsystem device 22e6 followed by subsystem vendor 17aa, the slot name and the sound card
    // number.
    EXPECT_EQ(board.uniqueId, "pci#ven_8086&dev_51c8&subsys_22e617aa#0000:00:1f.3#card0");

    std::vector<AudioStreamFormat> formats;
    ASSERT_EQ(Platform::audioFormats().captureFormats(1, formats), 0);
    // The stream0 text of card 1 has a single altset with two channels at 48000, hence one format.
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0].sampleRate, 48000.0);
    EXPECT_EQ(formats[0].channels, 2);
    EXPECT_EQ(Platform::audioFormats().captureFormats(0, formats), -ENOENT)
        << "the on-board card describes no stream formats";
}

TEST_F(LinuxRoad, SerialCatalogFindsTheControlCardOnCdcAcm)
{
    const auto ports = Platform::serialPortCatalog().ports();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].path, "/dev/ttyACM0");
    EXPECT_EQ(ports[0].vendorId, UmockdevMachine::kMakerVendor);
    EXPECT_EQ(ports[0].productId, UmockdevMachine::kSerialCardProduct);
    EXPECT_EQ(ports[0].serial, "DV01");
}

TEST_F(LinuxRoad, TheVideoNodeKeepsUvcvideosRulesForExtensionUnits)
{
    // The emulation itself, pinned: the road above is only as good as this.
    const int fd = ::open("/dev/video0", O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    std::uint8_t buffer[64] = {};
    std::uint8_t length[2] = {};
    // GET_LEN answers with two bytes, low byte first, so 0x2C 0x01 would mean 300.
    uvc_xu_control_query getLen { UmockdevMachine::kExtensionUnit, kState, kUvcGetLen, 2, length };
    ASSERT_EQ(::ioctl(fd, UVCIOC_CTRL_QUERY, &getLen), 0) << std::strerror(errno);
    const int fixed = length[0] | length[1] << 8;
    // More than one byte is needed because a case below asks for fixed - 1 bytes, which must still
    // be a request with data.
    ASSERT_GT(fixed, 1);
    struct Case
    {
        std::uint8_t unit, selector, query;
        std::uint16_t size;
        int error;
    };
    // The errors tell the reasons apart: a wrong size is ENOBUFS, a request code the unit does not
    // know is EINVAL, and a selector or unit that cannot be reached is ENOENT.
    const Case cases[] = {
        { UmockdevMachine::kExtensionUnit, kState, kUvcGetCur, static_cast<std::uint16_t>(fixed),
            0 },
        { UmockdevMachine::kExtensionUnit, kState, kUvcGetCur,
            static_cast<std::uint16_t>(fixed - 1), ENOBUFS },
        { UmockdevMachine::kExtensionUnit, kState, kUvcGetInfo, 2, ENOBUFS },
        { UmockdevMachine::kExtensionUnit, kState, 0x88, 2, EINVAL },
        { UmockdevMachine::kExtensionUnit, 1, kUvcGetLen, 2,
            ENOENT }, // its bmControls bit is clear
        { 2, 2, kUvcGetCur, 2, ENOENT }, // a processing unit is no extension unit
        { 9, 1, kUvcGetCur, 2, ENOENT },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.query));
        uvc_xu_control_query q { c.unit, c.selector, c.query, c.size, buffer };
        const int result = ::ioctl(fd, UVCIOC_CTRL_QUERY, &q);
        // errno has a meaning only after a failed call, so a success is compared as 0 and not as
        // whatever errno held before.
        EXPECT_EQ(result == 0 ? 0 : errno, c.error);
    }
    ::close(fd);
}

TEST_F(LinuxRoad, UsbHostReachesExtensionUnitAndCameraControls)
{
    std::unique_ptr<UsbDevice> device;
    ASSERT_EQ(Platform::usbHost().open(kCardLocation, device), 0);
    EXPECT_EQ(device->productId(), UmockdevMachine::kCardProduct);

    // The extension unit through UVCIOC_CTRL_QUERY: the firmware's own block.
    std::uint8_t length[2] = {};
    // The selector goes in the high byte of the value and the unit in the high byte of the index.
    // The call returns the number of bytes moved, so 2 is success here.
    ASSERT_EQ(device->controlTransfer(kUsbClassInterfaceIn, kUvcGetLen, kState << 8,
                  UmockdevMachine::kExtensionUnit << 8, length, 2),
        2);
    const std::uint16_t size = length[0] | length[1] << 8;
    std::vector<std::uint8_t> block(size);
    ASSERT_EQ(device->controlTransfer(kUsbClassInterfaceIn, kUvcGetCur, kState << 8,
                  UmockdevMachine::kExtensionUnit << 8, block.data(), size),
        size);
    // Fetches the simulated firmware behind the same unit, so the block read through the device
    // can be compared with the one the firmware holds.
    const auto firmware = std::dynamic_pointer_cast<wyb::platform::sim::SimMakerFirmware>(
        machine->cardFirmware()->unitHandler(UmockdevMachine::kExtensionUnit));
    ASSERT_TRUE(firmware);
    EXPECT_EQ(block, firmware->block(kState));

    // Brightness of the processing unit as V4L2 controls, in UVC bytes.
    std::uint8_t brightness[2] = { 0x05, 0x00 };
    // Here the first 0x02 is the brightness selector and the second is unit 2. The emulated node
    // clamps a written control to the firmware's range, so the value 5 has to lie inside it to
    // come back unchanged.
    ASSERT_EQ(device->controlTransfer(
                  kUsbClassInterfaceOut, kUvcSetCur, 0x02 << 8, 0x02 << 8, brightness, 2),
        2);
    // Looks straight into the firmware, so a write that was only remembered on the way would not
    // pass.
    EXPECT_EQ(
        machine->cardFirmware()->current(2, 0x02), (std::vector<std::uint8_t> { 0x05, 0x00 }));
    std::uint8_t read[2] = {};
    ASSERT_EQ(
        device->controlTransfer(kUsbClassInterfaceIn, kUvcGetCur, 0x02 << 8, 0x02 << 8, read, 2),
        2);
    EXPECT_EQ(read[0], 0x05);
    std::uint8_t minimum[2] = {};
    ASSERT_EQ(
        device->controlTransfer(kUsbClassInterfaceIn, kUvcGetMin, 0x02 << 8, 0x02 << 8, minimum, 2),
        2);
    EXPECT_EQ(minimum[0] | minimum[1] << 8,
        machine->cardFirmware()->control(2, 0x02)->min[0]
            | machine->cardFirmware()->control(2, 0x02)->min[1] << 8);
}

TEST_F(LinuxRoad, BusyProbeAndTheRawRoadFollowAnotherProgramsStream)
{
    bool busy = true;
    ASSERT_EQ(Platform::videoBusyProbe().probe("/dev/video0", busy), 0);
    EXPECT_FALSE(busy);
    {
        // The handler reads this flag on the testbed's worker thread, hence the lock. Once it is
        // set, the node answers VIDIOC_REQBUFS and VIDIOC_S_FMT with EBUSY, as if another program
        // were capturing.
        std::lock_guard guard(machine->cardNode().lock);
        machine->cardNode().streaming = true;
    }
    ASSERT_EQ(Platform::videoBusyProbe().probe("/dev/video0", busy), 0);
    EXPECT_TRUE(busy);

    // A request of another size than the control's needs the raw road, which would stop the
    // stream: it is refused as busy and the driver stays on the card.
    std::unique_ptr<UsbDevice> device;
    ASSERT_EQ(Platform::usbHost().open(kCardLocation, device), 0);
    std::uint8_t frame[7] = {};
    EXPECT_EQ(device->controlTransfer(kUsbClassInterfaceIn, kUvcGetCur, kState << 8,
                  UmockdevMachine::kExtensionUnit << 8, frame, sizeof frame),
        -EBUSY);
    EXPECT_EQ(device->beginRawRun(), -EBUSY);
    std::uint8_t length[2] = {};
    EXPECT_EQ(device->controlTransfer(kUsbClassInterfaceIn, kUvcGetLen, kState << 8,
                  UmockdevMachine::kExtensionUnit << 8, length, 2),
        2)
        << "requests of the fixed size still pass beside the stream";
}

// Each request opens the capture node afresh, and a node that has gone answers ENOENT whether
// the card was unplugged or only its driver was unbound. The card's sysfs entry tells the two
// apart: an unplugged card answers ENODEV, as a request under way at the unplug does, and a card
// still attached keeps the node's answer. Both driver roads ask the node, and so does the busy
// probe before a raw run.
TEST_F(LinuxRoad, ARequestWhoseNodeHasGoneTellsAnUnpluggedCardFromAnUnboundDriver)
{
    struct Case
    {
        const char *what;
        // Pointer to the machine method that makes the node go away; the rest of the loop is the
        // same for both cases.
        void (UmockdevMachine::*leave)();
        int expected;
    };
    const Case cases[] = {
        { "unplugged", &UmockdevMachine::unplugSecondCard, -ENODEV },
        { "driver unbound", &UmockdevMachine::unbindSecondCardDriver, -ENOENT },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The old machine has to go first: assigning directly would build the new one while the
        // old testbed still exists.
        machine.reset();
        machine = std::make_unique<UmockdevMachine>();
        machine->plugSecondCard();
        std::unique_ptr<UsbDevice> device;
        ASSERT_EQ(Platform::usbHost().open(kSecondLocation, device), 0);
        ASSERT_TRUE(device->driverBound());
        // Runs the same request before and after the node leaves, on one open device, so the
        // change in the answer can come only from the machine.
        const auto extensionLength = [&] {
            std::uint8_t length[2] = {};
            return device->controlTransfer(kUsbClassInterfaceIn, kUvcGetLen, kState << 8,
                UmockdevMachine::kExtensionUnit << 8, length, 2);
        };
        const auto brightness = [&] {
            std::uint8_t value[2] = {};
            return device->controlTransfer(
                kUsbClassInterfaceIn, kUvcGetCur, 0x02 << 8, 0x02 << 8, value, 2);
        };
        ASSERT_EQ(extensionLength(), 2) << "the card answers while its node is there";
        ASSERT_EQ(brightness(), 2);

        (machine.get()->*c.leave)();
        EXPECT_EQ(extensionLength(), c.expected) << "extension unit";
        EXPECT_EQ(brightness(), c.expected) << "processing unit";
        EXPECT_EQ(device->beginRawRun(), c.expected) << "raw run";
    }
}

// Collects notices of the platform's hot-plug source.
struct Notices
{
    // Guards seen, which the source's handler fills while the test thread waits on changed.
    std::mutex lock;
    std::condition_variable changed;
    std::vector<HotplugNotice> seen;

    // Starts the platform's hot-plug source with this as its handler.
    bool collect()
    {
        // The handler keeps this object's address, so the source has to be stopped before the
        // object goes.
        return Platform::hotplugSource().start([this](const HotplugNotice &notice) {
            std::lock_guard guard(lock);
            seen.push_back(notice);
            changed.notify_all();
        });
    }

    // The count is the total since collect(), not the number of new notices: after waitFor(1),
    // waitFor(2) needs one more. It returns false if five seconds pass first.
    bool waitFor(std::size_t count)
    {
        std::unique_lock guard(lock);
        return changed.wait_for(
            guard, std::chrono::seconds(5), [&] { return seen.size() >= count; });
    }
};

TEST_F(LinuxRoad, HotplugReportsSerialPortsAndVideoDevicesOnceEach)
{
    gst_init(nullptr, nullptr);
    Notices notices;
    ASSERT_TRUE(notices.collect());

    // The machine starts with the serial card plugged in, so the first change it can show is a
    // removal.
    machine->unplugSerialCard();
    ASSERT_TRUE(notices.waitFor(1));
    machine->plugSerialCard();
    ASSERT_TRUE(notices.waitFor(2));
    machine->plugSecondCard();
    // Kept in a variable instead of asserted, so that the source is still stopped and the notices
    // are put in the trace before the test fails.
    const bool videoArrived = notices.waitFor(3);
    if (videoArrived) {
        machine->unplugSecondCard();
        EXPECT_TRUE(notices.waitFor(4));
    }
    // Leaves time for a surplus notice to come in; without the pause, the exact count below could
    // pass before a duplicate arrived.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Platform::hotplugSource().stop();

    std::lock_guard guard(notices.lock);
    std::string seen;
    // Writes each notice as kind number, sign and key, so a removal reads "-/dev/ttyACM0" after
    // its number and a failed check shows the whole sequence.
    for (const HotplugNotice &n : notices.seen)
        seen += std::to_string(int(n.kind)) + (n.event == HotplugEvent::Arrived ? "+" : "-") + n.key
            + " ";
    SCOPED_TRACE(seen);
    ASSERT_GE(notices.seen.size(), 2u);
    EXPECT_EQ(notices.seen[0].kind, HotplugKind::Serial);
    EXPECT_EQ(notices.seen[0].event, HotplugEvent::Removed);
    EXPECT_EQ(notices.seen[0].key, "/dev/ttyACM0");
    EXPECT_EQ(notices.seen[1].event, HotplugEvent::Arrived);
    EXPECT_EQ(notices.seen[1].key, "/dev/ttyACM0");
    ASSERT_TRUE(videoArrived) << "the video device provider saw no arrival";
    ASSERT_EQ(notices.seen.size(), 4u) << "each change once";
    EXPECT_EQ(notices.seen[2].kind, HotplugKind::Video);
    EXPECT_EQ(notices.seen[2].event, HotplugEvent::Arrived);
    // The key of a video notice is the unique id and not the node path, so it can be matched with
    // the facts of the same card.
    EXPECT_EQ(notices.seen[2].key, cardUniqueId(0x01500000));
    EXPECT_EQ(notices.seen[3].event, HotplugEvent::Removed);
    EXPECT_EQ(notices.seen[3].key, cardUniqueId(0x01500000));
}

TEST_F(LinuxRoad, HotplugReportsASoundCardOnceCompleteAndOnceGone)
{
    gst_init(nullptr, nullptr);
    Notices notices;
    ASSERT_TRUE(notices.collect());

    machine->plugMicrophone();
    // Both results are stored and checked after stop(), so the microphone is unplugged and the
    // source stopped whatever the outcome.
    const bool arrived = notices.waitFor(1);
    machine->unplugMicrophone();
    const bool removed = notices.waitFor(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Platform::hotplugSource().stop();

    // Neither the card's early add event nor its nodes' events make a notice.
    std::lock_guard guard(notices.lock);
    ASSERT_TRUE(arrived) << "no notice of the completed card";
    ASSERT_TRUE(removed) << "no notice of the card's removal";
    // Plugging adds a card and two nodes and then sends a change event, and unplugging removes all
    // three, yet just one notice each way is expected.
    ASSERT_EQ(notices.seen.size(), 2u);
    for (const auto &[notice, event] : { std::pair { notices.seen[0], HotplugEvent::Arrived },
             std::pair { notices.seen[1], HotplugEvent::Removed } }) {
        EXPECT_EQ(notice.kind, HotplugKind::SoundCard);
        EXPECT_EQ(notice.event, event);
        EXPECT_EQ(notice.key, "card2");
    }
}

} // namespace
