// The device manager against the simulated bus: the identity of every model of the device
// table, and hot-plug arrivals and removals reaching callbacks once each.
#include "device/manager/DeviceManager.h"
#include "device/manager/LinuxDeviceManager.h"
#include "ManagerSimFixture.h"

#include "sim/SimUsbBus.h"
#include "wybplatform/DeviceIdentity.h"

#include "wybsdk/WYBDeviceInfo.h"
#include "wybsdk/WybDeviceIdentifier.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybProductUtility.h"

#include <QJsonObject>
#include <QTest>
#include <atomic>
#include <gst/gst.h>
#include <gtest/gtest.h>

using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;
using namespace wyb::platform::sim;

namespace {

// Turns one record of the device table into a simulated device. The port number fixes its place on
// the bus, split into remainder and quotient so that different ports give different pairs: port 1
// becomes {2, 1}, 15 becomes {1, 2} and 16 becomes {2, 2}.
std::shared_ptr<SimUsbDevice> makeDevice(const WYBDeviceInfo &model, int port)
{
    SimDeviceDescription d;
    d.name = "Model " + std::to_string(static_cast<int>(model.product));
    d.ports = {port % 15 + 1, port / 15 + 1};
    // A PCI model carries its ids twice, in the description and in the scenario's "pci" object,
    // and only the latter holds the subsystem id and the slot. A USB model needs just the vendor
    // and product ids.
    if (model.transport == WybTransportType::PCI) {
        d.kind = "pci";
        d.busNumber = 9;
        d.vendorId = static_cast<std::uint16_t>(model.pciVendorId);
        d.productId = static_cast<std::uint16_t>(model.pciDeviceId);
        QJsonObject pci;
        pci["vendorId"] = model.pciVendorId;
        pci["deviceId"] = model.pciDeviceId;
        // Written as unsigned decimal text, so an id with its top bit set does not turn into a
        // negative number.
        pci["subsystemId"] = QString::number(static_cast<std::uint32_t>(model.pciSubsystemId));
        // The port is padded to two decimal digits, so port 7 gives "0000:07:00.0".
        pci["slot"] = QStringLiteral("0000:%1:00.0").arg(port, 2, 10, QLatin1Char('0'));
        d.scenario["pci"] = pci;
    } else {
        d.vendorId = static_cast<std::uint16_t>(model.usbVendorId);
        d.productId = static_cast<std::uint16_t>(model.usbProductId);
    }
    d.scenario["kind"] = QString::fromStdString(d.kind);
    return SimUsbDevice::create(d);
}

using ManagerSim = managertest::ManagerSimFixture;

} // namespace

// Puts one device per table entry on the bus and then works back from each listed video device to
// its model. The location id is the key for that, so the order of the list does not matter.
TEST_F(ManagerSim, EveryModelIsListedUnderItsIdentity)
{
    std::map<std::uint32_t, WYBDeviceInfo> byLocation;
    int port = 1;
    for (const auto &model : gWYBDevices) {
        auto device = makeDevice(model, port++);
        ASSERT_EQ(bus->add(device), 0);
        byLocation[device->locationId()] = model;
    }
    const auto videos = DeviceManager::instance()->getVideoDeviceList();
    ASSERT_EQ(videos.size(), gWYBDevices.size());
    for (const auto &video : videos) {
        const std::string path = video.path.getString();
        SCOPED_TRACE(path);
        std::uint32_t location = 0;
        ASSERT_EQ(WYBSDK::Utility::parseVideoLocationID(path, location), 0);
        // Checked before the lookup because operator[] would insert an empty model for an unknown
        // location and the later comparisons would run against that.
        ASSERT_TRUE(byLocation.count(location));
        const WYBDeviceInfo &model = byLocation[location];
        EXPECT_EQ(WYBSDK::Utility::getProduct(video), model.product);
        // Parsing the vendor and product ids has to succeed for PCI models too, although their
        // values are compared only in the USB branch.
        int vid = 0, pid = 0;
        ASSERT_EQ(WYBSDK::Utility::parseVIDAndPID(video.id.getString(), vid, pid), 0);
        char ids[32];
        if (model.transport == WybTransportType::PCI) {
            int vendor = 0, device = 0, subsystem = 0;
            ASSERT_EQ(WYBSDK::Utility::parseVenAndDevAndSubsys(video.id.getString(), vendor, device, subsystem), 0);
            EXPECT_EQ(vendor, model.pciVendorId);
            EXPECT_EQ(subsystem, model.pciSubsystemId);
            std::snprintf(ids, sizeof ids, "ven_%04x&dev_%04x", model.pciVendorId, model.pciDeviceId);
            EXPECT_EQ(video.transport, WybTransportType::PCI);
        } else {
            EXPECT_EQ(vid, model.usbVendorId);
            EXPECT_EQ(pid, model.usbProductId);
            // Four-digit lower-case hex: 0x07CA and 0x1513 give "vid_07ca&pid_1513", which the
            // path must contain in that spelling.
            std::snprintf(ids, sizeof ids, "vid_%04x&pid_%04x", model.usbVendorId, model.usbProductId);
            EXPECT_EQ(video.transport, WybTransportType::USB);
            std::string unique;
            ASSERT_EQ(WYBSDK::Utility::parseVideoDeviceUniqueID(video.containerId.getString(), unique), 0);
            EXPECT_EQ(unique, wyb::platform::formatLocationId(location));
        }
        EXPECT_NE(path.find(ids), std::string::npos);
        // The tag is checked in both directions: it must be present for USB product 0x7500 and
        // absent for the other models.
        const bool tagged = path.find("#31de6946") != std::string::npos;
        EXPECT_EQ(tagged, model.transport == WybTransportType::USB && model.usbProductId == 0x7500);
    }
}

namespace {

// Atomic, so the callback may count on a different thread from the one that polls.
struct Events
{
    std::atomic<int> arrived{0};
    std::atomic<int> removed{0};
};

void count(WybDeviceType, WybDeviceEvent event, const char *, void *context)
{
    auto *events = static_cast<Events *>(context);
    (event == WybDeviceEvent::Arrived ? events->arrived : events->removed)++;
}

// Polls up to 200 times with 10 ms waits, about two seconds in total. QTest::qWait keeps the event
// loop running meanwhile, so queued notifications can still be delivered; the last call to done()
// catches a change made during the final wait.
bool waitFor(const std::function<bool()> &done)
{
    for (int i = 0; i < 200 && !done(); ++i)
        QTest::qWait(10);
    return done();
}

} // namespace

TEST_F(ManagerSim, HotplugReachesCallbacksOnceAndListsADeviceOnce)
{
    Events events;
    const int handle = WybDeviceManager::registerHotplugCallback(&count, &events);
    EXPECT_GE(handle, 1);
    WYBSDK::WybList<WybVideoSourceDevice> before;
    WybDeviceManager::getVideoSourceDeviceList(before);
    EXPECT_EQ(before.size(), 0u);

    WYBDeviceInfo model;
    ASSERT_EQ(WYBDeviceInfo::getWYBDevice(WybTransportType::USB, 0x07CA, 0x1513, model), 0);
    auto device = makeDevice(model, 3);
    ASSERT_EQ(bus->add(device), 0);
    ASSERT_TRUE(waitFor([&] { return events.arrived.load() == 1; }));

    // The same arrival noticed again lists nothing new and reports nothing.
    auto *manager = static_cast<LinuxDeviceManager *>(DeviceManager::instance());
    std::vector<WybVideoSourceDevice> listed = manager->getVideoDeviceList();
    ASSERT_EQ(listed.size(), 1u);
    std::string uid;
    ASSERT_EQ(WYBSDK::Utility::parseVideoUID(listed[0].path.getString(), uid), 0);
    // Calls the arrival handler directly with the uid taken from the listed path, so the manager
    // sees a device it already knows.
    manager->onDeviceArrived(WybDeviceType::VideoSource, uid);
    EXPECT_EQ(manager->getVideoDeviceList().size(), 1u);
    EXPECT_EQ(events.arrived.load(), 1);

    ASSERT_TRUE(bus->remove(device));
    ASSERT_TRUE(waitFor([&] { return events.removed.load() == 1; }));
    EXPECT_TRUE(manager->getVideoDeviceList().empty());
    // Leaves time for a late duplicate to show up before the counts are checked for the last time.
    QTest::qWait(50);
    EXPECT_EQ(events.arrived.load(), 1);
    EXPECT_EQ(events.removed.load(), 1);
    // The registration points at the local events object, so it ends before that object does.
    WybDeviceManager::deregisterHotplugCallback(handle);
}

// Separates the two results: -10 for a null id or callback, -4 for an id that matches no device.
// getUSBDeviceInfo differs, answering -10 for the same unmatched id.
TEST_F(ManagerSim, NullIdsAreRefusedAndUnknownIdsAreNotFound)
{
    WybVideoSourceDevice device;
    EXPECT_EQ(WybDeviceManager::getVideoSourceDevice(nullptr, device), -10);
    EXPECT_EQ(WybDeviceManager::getVideoSourceDevice("bm9uZQ==", device), -4);
    bool available = true;
    EXPECT_EQ(WybDeviceManager::isDeviceAvailable("bm9uZQ==", WybDeviceType::AudioSink, available), -4);
    WybUSBDeviceInfo info{};
    EXPECT_EQ(WybDeviceManager::getUSBDeviceInfo("bm9uZQ==", WybDeviceType::VideoSource, info), -10);
    EXPECT_EQ(WybDeviceManager::registerHotplugCallback(nullptr, nullptr), -10);
}
