// The SDK on the Linux road: the device list, USB information, availability, the maker's
// extension unit through a controller and hot-plug callbacks, on an emulated machine whose
// devices only the kernel's interfaces (sysfs, udev, V4L2 and uvcvideo ioctls) describe.
#include "ScopedTimeScale.h"
#include "UmockdevMachine.h"

#include "device/controller/WYBDeviceControllerImpl.h"
#include "device/manager/DeviceManager.h"
#include "sim/SimMakerFirmware.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/DeviceIdentity.h"
#include "wybplatform/Platform.h"
#include "wybsdk/WYBDeviceInfo.h"
#include "wybsdk/WybDeviceIdentifier.h"
#include "wybsdk/WybDeviceManager.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <thread>
#include <tuple>

using namespace WYBSDK::Device;
using linuxroad::UmockdevMachine;
using linuxroad::VideoNodeState;
using wyb::platform::sim::SimMakerFirmware;
using WYBSDK::Device::Controller::WYBDeviceControllerImpl;
using WYBSDK::Device::Controller::WybDeviceStateInfo;
using WYBSDK::Device::Manager::WybDeviceManager;

namespace {

// The first two locations are taken by cards present from the start, the first with the serial
// number CARD0001 and the second without one. The third stays empty until a test calls
// plugSecondCard.
constexpr std::uint32_t kCardLocation = 0x01200000;
constexpr std::uint32_t kPlainLocation = 0x01300000;
constexpr std::uint32_t kSecondLocation = 0x01500000;

// Each test gets a machine of its own, and the process-wide device registry is thrown away after
// it, so neither plugged devices nor cached records pass from one test to the next.
class SdkLinuxRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip leaves SetUp at once with `machine` still null. TearDown runs all the same, and
        // resetting an empty pointer there does nothing.
        if (!UmockdevMachine::available())
            GTEST_SKIP() << UmockdevMachine::why();
        // On the simulated platform the answers would come from the simulated bus instead of the
        // kernel's interfaces, and these tests would prove nothing about this road.
        ASSERT_FALSE(wyb::platform::Platform::simulated());
        gst_init(nullptr, nullptr);
        // The table of known devices is global to the process, so the first test to run fills it
        // and later ones find it filled.
        if (gWYBDevices.empty())
            WYBDeviceInfo::loadWYBDeviceInfo();
        machine = std::make_unique<UmockdevMachine>();
    }
    void TearDown() override
    {
        // The registry goes first, while the devices it has listed still exist. In the other order
        // it would outlive the machine it watches.
        Manager::DeviceManager::destroy();
        machine.reset();
    }

    // Finds a record by the location written in its path. A function that returns a value cannot
    // use ASSERT, so a miss is recorded as a failure and an empty record goes back to the caller,
    // whose own checks then fail too.
    static WybVideoSourceDevice videoAt(std::uint32_t location)
    {
        WYBSDK::WybList<WybVideoSourceDevice> list;
        WybDeviceManager::getVideoSourceDeviceList(list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::uint32_t at = 0;
            // A path that does not parse is passed over, and `at` starts at zero for each record,
            // so no location is carried over from the one before.
            if (WYBSDK::Utility::parseVideoLocationID(list.at(i).path.getString(), at) == 0
                && at == location)
                return list.at(i);
        }
        ADD_FAILURE() << "no video record at " << wyb::platform::formatLocationId(location);
        return {};
    }

    // Gives a null pointer when the unit's handler is of another type, so a test asserts the
    // result before it uses the firmware.
    std::shared_ptr<SimMakerFirmware> firmware() const
    {
        return std::dynamic_pointer_cast<SimMakerFirmware>(
            machine->cardFirmware()->unitHandler(UmockdevMachine::kExtensionUnit));
    }

    std::unique_ptr<UmockdevMachine> machine;
};

// Builds the unique id expected inside a device path. The identity gets a location, vendor and
// product but no serial number, even for the card that has one, so the path check expects CARD0001
// to play no part there.
std::string uniqueIdAt(std::uint32_t location)
{
    wyb::platform::VideoFunctionIdentity identity;
    identity.locationId = location;
    identity.vendorId = UmockdevMachine::kMakerVendor;
    identity.productId = UmockdevMachine::kCardProduct;
    return wyb::platform::usbVideoUniqueId(identity);
}

TEST_F(SdkLinuxRoad, ListsBothCardsWithTheirIdentifiersPathsAndUsbInformation)
{
    WYBSDK::WybList<WybVideoSourceDevice> list;
    WybDeviceManager::getVideoSourceDeviceList(list);
    ASSERT_EQ(list.size(), 2u) << "two capture nodes; the metadata node is no source";

    struct Case
    {
        // The identifier is written as vendor, product and unique id joined by hyphens, with the
        // two numbers in decimal: product 0x1513 appears as 5395.
        std::uint32_t location;
        std::string plainId; // the identifier before Base64
        std::string usbUniqueId;
    };
    const Case cases[] = {
        { kCardLocation, "1994-5395-CARD0001", "CARD0001" },
        // No serial number: the location stands in.
        { kPlainLocation, "1994-5395-0x01300000", wyb::platform::formatLocationId(kPlainLocation) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plainId);
        const WybVideoSourceDevice video = videoAt(c.location);
        EXPECT_EQ(WYBSDK::Utility::decodeBase64(video.id.getString()), c.plainId);
        EXPECT_EQ(std::string(video.path.getString()),
            wyb::platform::videoDevicePath(uniqueIdAt(c.location), c.location));
        EXPECT_EQ(video.transport, WybTransportType::USB);
        EXPECT_FALSE(video.builtIn);
        // Asserted, because the next line reads the first capability and an empty list has none.
        ASSERT_GE(video.capabilities.size(), 1u);
        EXPECT_EQ(video.capabilities.at(0).resolution.width, 1920);

        WybUSBDeviceInfo info {};
        ASSERT_EQ(WybDeviceManager::getUSBDeviceInfo(
                      video.id.getString(), WybDeviceType::VideoSource, info),
            0);
        EXPECT_EQ(info.vid, UmockdevMachine::kMakerVendor);
        EXPECT_EQ(info.pid, UmockdevMachine::kCardProduct);
        EXPECT_STREQ(info.version.getString(), "1.00");
        EXPECT_EQ(info.transferSpeed, WybUSBTransferSpeed::High);
        EXPECT_EQ(std::string(info.uniqueId.getString()), c.usbUniqueId);
    }

    WYBSDK::WybList<WybSerialDevice> serial;
    WybDeviceManager::getSerialDeviceList(serial);
    ASSERT_EQ(serial.size(), 1u);
    // Product 0x3131 is 12593 in decimal. The serial port follows the same vendor, product and
    // serial number pattern as the video sources.
    EXPECT_EQ(WYBSDK::Utility::decodeBase64(serial.at(0).id.getString()), "1994-12593-DV01");
    EXPECT_STREQ(serial.at(0).path.getString(), "/dev/ttyACM0");
}

TEST_F(SdkLinuxRoad, AvailabilityFollowsAnotherProgramsStream)
{
    const WybVideoSourceDevice video = videoAt(kCardLocation);
    bool available = false;
    // The first query has to answer true. Only then does the later false show the effect of the
    // streaming flag and not a card that was unavailable all along.
    ASSERT_EQ(WybDeviceManager::isDeviceAvailable(
                  video.id.getString(), WybDeviceType::VideoSource, available),
        0);
    EXPECT_TRUE(available);
    {
        // The flag is changed under the node's own lock, and the block ends before the next query,
        // so the test does not hold the lock while the emulated node is being asked.
        std::lock_guard guard(machine->cardNode().lock);
        machine->cardNode().streaming = true;
    }
    ASSERT_EQ(WybDeviceManager::isDeviceAvailable(
                  video.id.getString(), WybDeviceType::VideoSource, available),
        0);
    EXPECT_FALSE(available);
}

TEST_F(SdkLinuxRoad, ControllerReadsVersionsStateAndWritesVolumeThroughTheExtensionUnit)
{
    ASSERT_TRUE(firmware());
    std::vector<std::uint8_t> state(16, 0);
    state[0] = 16; // 1920x1080 at 60, progressive
    state[1] = 0x40;
    // The state block is in place before the controller opens the card, so whichever call reads it
    // first already finds the 1920x1080 signal.
    firmware()->setBlock(SimMakerFirmware::kState, state);

    WYBDeviceControllerImpl controller(videoAt(kCardLocation));
    ASSERT_EQ(controller.openDevice(), 0);
    std::string main;
    ASSERT_EQ(controller.getMainVersion(main), 0);
    EXPECT_EQ(main, "1.0.10.31");
    WybDeviceStateInfo info;
    ASSERT_EQ(controller.getDeviceState(info), 0);
    EXPECT_TRUE(info.signalDetected);
    EXPECT_EQ(info.width, 1920);
    // The frame rate is counted in hundredths of a frame per second: 60 becomes 6000.
    EXPECT_EQ(info.frameRate, 6000);

    // A status of 0 does not yet mean that the card holds the new volume. The block is therefore
    // read after closeDevice, which sends a change still pending, and the microphone's value is
    // expected in byte 3.
    ASSERT_EQ(controller.setMicVolume(3), 0);
    controller.closeDevice(); // the last change still reaches the card
    EXPECT_EQ(firmware()->block(SimMakerFirmware::kVolume).at(3), 3);
}

// A Jasorn card unplugged while it rebuilds its EDID copy, the removal unheard by the reader:
// the read's next request opens the card's capture node, which has gone with the card, and the
// read says the card is gone (-11), not that a request failed (-13).
TEST_F(SdkLinuxRoad, JasornReadOfACardUnpluggedDuringItAnswersThatTheCardIsGone)
{
    constexpr std::uint16_t kJasorn = 0x1515;
    constexpr std::uint8_t kJasornUnit = 5;
    // A factor of 0.2 that leaves half a second means an unscaled wait of 2.5 seconds. The unplug
    // below has to fall inside the shortened wait.
    const ScopedTimeScale cardTime(0.2); // the card's wait: half a second
    // The card is plugged before videoAt runs, since the lookup reports a failure for a location
    // that has no record yet.
    machine->plugSecondCard(kJasorn, kJasornUnit);
    WYBDeviceControllerImpl controller(videoAt(kSecondLocation));
    ASSERT_EQ(controller.openDevice(), 0);

    // The start value 1 differs from both -11 and -13, so a read that never stored its status
    // cannot pass. The variable is atomic because the reading thread writes it.
    std::atomic<int> status { 1 };
    // The call blocks while the card rebuilds its copy, so it runs on a thread of its own and
    // leaves this one free to pull the card in the middle.
    std::thread read([&] {
        WYBSDK::WybList<Controller::WybEDIDDetailedTiming> timings;
        WYBSDK::WybList<Controller::WybEDIDDetailedTiming> extra;
        int width = 0;
        int height = 0;
        bool vrr = false;
        status = controller.getEDIDDetailedTimings(timings, width, height, vrr, extra);
    });
    // Looks in the node's record of extension unit requests for a set-current on the EDID
    // selector, the sign that the read has asked for a fresh copy and is now waiting. The lock is
    // needed because the reading thread's requests add to that record meanwhile.
    const auto refreshAsked = [&] {
        VideoNodeState &node = machine->secondCardNode();
        std::lock_guard guard(node.lock);
        return std::find(node.xuQueries.begin(), node.xuQueries.end(),
                   std::pair<std::uint8_t, std::uint8_t>(
                       wyb::platform::kUvcSetCur, SimMakerFirmware::kEdid))
            != node.xuQueries.end();
    };
    bool asked = false;
    // Polls for at least 3 seconds (1500 rounds of 2 ms) and stops as soon as the request is seen.
    // The short step leaves most of the half-second wait for the unplug.
    for (int i = 0; i < 1500 && !(asked = refreshAsked()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (asked)
        machine->unplugSecondCard();
    // The join comes before the assertion: a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the whole program.
    read.join();
    ASSERT_TRUE(asked) << "the card was never asked for a fresh copy";
    EXPECT_EQ(status.load(), -11);
}

// Counts the entries of /proc/self/fd. The descriptor that the iterator opens to read the
// directory is counted as well, but it is there in every call, so it cancels out when two counts
// are compared.
std::size_t openDescriptors()
{
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

TEST_F(SdkLinuxRoad, RepeatedScansLeaveNoDescriptorBehind)
{
    // Each round builds the registry afresh (the media framework's providers, the serial scan
    // and the hot-plug detector) and asks what the application asks of every card. A descriptor
    // left behind per round, ours or one that the emulation keeps for a failed open under /dev,
    // shows as growth; enough rounds would also overflow the emulation's table.
    const auto round = [] {
        // Destroying the registry first makes the listing below build a new one. Without this,
        // later rounds would reuse the first registry and open little that could leak.
        Manager::DeviceManager::destroy();
        WYBSDK::WybList<WybVideoSourceDevice> list;
        WybDeviceManager::getVideoSourceDeviceList(list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            bool available = false;
            EXPECT_EQ(WybDeviceManager::isDeviceAvailable(
                          list.at(i).id.getString(), WybDeviceType::VideoSource, available),
                0);
            WybUSBDeviceInfo info {};
            EXPECT_EQ(WybDeviceManager::getUSBDeviceInfo(
                          list.at(i).id.getString(), WybDeviceType::VideoSource, info),
                0);
        }
        return list.size();
    };
    ASSERT_EQ(round(), 2u) << "a first round opens what the libraries keep for the program";
    // The baseline is taken after the warm-up round, so descriptors opened once for the life of
    // the process are already in it.
    const std::size_t before = openDescriptors();
    // With one descriptor lost per round the count would rise by 20, far beyond the allowance of 2
    // below.
    constexpr int kRounds = 20;
    for (int i = 0; i < kRounds; ++i)
        ASSERT_EQ(round(), 2u);
    // A leak grows with the rounds (one a round at least). The media framework's own threads may
    // hold a pipe or an event descriptor for a moment at either count, so a step of one or two
    // either way is not a leak.
    EXPECT_LE(openDescriptors(), before + 2);
}

// Collects events from the hot-plug callback while the test waits for them. The lock guards the
// list, and count takes it itself, so a caller must not hold it when calling count or waitFor: the
// mutex is not recursive.
struct Seen
{
    std::mutex lock;
    std::vector<std::tuple<WybDeviceType, WybDeviceEvent, std::string>> events;

    std::size_t count()
    {
        std::lock_guard guard(lock);
        return events.size();
    }
    // Waits for up to about 5 seconds (500 steps of 10 ms). It asks for at least `wanted` events,
    // so a surplus passes here and is left to the exact comparison at the end of the test.
    bool waitFor(std::size_t wanted)
    {
        for (int i = 0; i < 500 && count() < wanted; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return count() >= wanted;
    }
};

// The context is the Seen given at registration. The id is copied into a string, so the stored
// event does not depend on the pointer after the callback returns.
void remember(WybDeviceType type, WybDeviceEvent event, const char *id, void *context)
{
    auto *seen = static_cast<Seen *>(context);
    std::lock_guard guard(seen->lock);
    seen->events.emplace_back(type, event, id);
}

TEST_F(SdkLinuxRoad, ArrivalsAndRemovalsReachTheCallbackOnceEach)
{
    Seen seen;
    const int handle = WybDeviceManager::registerHotplugCallback(&remember, &seen);
    WYBSDK::WybList<WybVideoSourceDevice> before;
    // This listing sets the starting point of two cards. What is plugged or pulled from here on
    // should arrive as an event.
    WybDeviceManager::getVideoSourceDeviceList(before);
    ASSERT_EQ(before.size(), 2u);

    // Each change waits for its event before the next one is made. That fixes the order of the
    // expected list and keeps a quick plug and unplug from being missed as a pair.
    machine->plugSecondCard();
    ASSERT_TRUE(seen.waitFor(1));
    machine->unplugSecondCard();
    ASSERT_TRUE(seen.waitFor(2));
    machine->unplugSerialCard();
    ASSERT_TRUE(seen.waitFor(3));
    machine->plugSerialCard();
    ASSERT_TRUE(seen.waitFor(4));
    // A quiet spell in which a duplicate report would still come in. It would make a fifth entry
    // and fail the comparison.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    WybDeviceManager::deregisterHotplugCallback(handle);

    const std::string card = WYBSDK::Utility::encodeBase64("1994-5395-CARD0002");
    const std::string port = WYBSDK::Utility::encodeBase64("1994-12593-DV01");
    std::lock_guard guard(seen.lock);
    // The serial port was there from the start, so its removal comes first, and its return must
    // carry the same identifier. Comparing whole vectors checks order, number and content
    // together.
    const decltype(seen.events) expected = {
        { WybDeviceType::VideoSource, WybDeviceEvent::Arrived, card },
        { WybDeviceType::VideoSource, WybDeviceEvent::Removed, card },
        { WybDeviceType::Serial, WybDeviceEvent::Removed, port },
        { WybDeviceType::Serial, WybDeviceEvent::Arrived, port },
    };
    EXPECT_EQ(seen.events, expected);
}

} // namespace
