// The simulated bus enforces what uvcvideo enforces, logs every request, injects
// faults and announces hot-plug.
#include <algorithm>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include <QJsonObject>

#include "sim/SimUsbBus.h"
#include "sim/SimUsbHost.h"
#include "wybplatform/Delays.h"
#include "wybplatform/Platform.h"
#include "wybplatform/UsbHost.h"
#include "wybplatform/UsbRegistry.h"

using namespace wyb::platform;
using namespace wyb::platform::sim;

namespace {

// A capture card: extension unit 3 with selectors 1..16 reachable except 5.
SimDeviceDescription captureCard()
{
    SimDeviceDescription d;
    d.name = "Capture";
    d.vendorId = 0x1234;
    d.productId = 0x5678;
    d.serialNumber = "SN1";
    d.busNumber = 2;
    d.ports = {1, 3};
    d.extensionUnits.push_back({3, {}, {0xef, 0xff}});
    return d;
}

class FixedBlockFirmware : public SimUnitHandler
{
public:
    int handleRequest(SimUsbDevice &, const SimControlRequest &r) override
    {
        if (r.selector != 10)
            return kNotHandled;
        ++calls;
        switch (r.request) {
        case kUvcGetLen: return putLength(r, 4);
        // A request of another size reaches the firmware on the raw road; the block has room
        // for the longest request a case sends, and never less is answered than asked.
        case kUvcGetCur: {
            const int n = std::min<int>(r.length, sizeof block);
            for (int i = 0; i < n; ++i)
                r.data[i] = block[i];
            return n;
        }
        case kUvcSetCur: {
            const int n = std::min<int>(r.length, sizeof block);
            for (int i = 0; i < n; ++i)
                block[i] = r.data[i];
            return n;
        }
        default: return kNotHandled;
        }
    }
    std::uint8_t block[8] = {1, 2, 3, 4};
    int calls = 0;
};

class SimUsbBusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus = std::make_shared<SimUsbBus>();
        SimUsbBus::install(bus);
        device = SimUsbDevice::create(captureCard());
        firmware = std::make_shared<FixedBlockFirmware>();
        device->setUnitHandler(3, firmware);
        ASSERT_EQ(bus->add(device), 0);
        ASSERT_EQ(Platform::usbHost().open(device->locationId(), opened), 0);
    }
    void TearDown() override { SimUsbBus::install(nullptr); }

    int get(std::uint8_t request, std::uint8_t unit, std::uint8_t selector, std::uint8_t *data, std::uint16_t length)
    {
        return opened->controlTransfer(kUsbClassInterfaceIn, request, selector << 8, unit << 8, data, length);
    }

    std::shared_ptr<SimUsbBus> bus;
    std::shared_ptr<SimUsbDevice> device;
    std::shared_ptr<FixedBlockFirmware> firmware;
    std::unique_ptr<UsbDevice> opened;
};

TEST_F(SimUsbBusTest, LocationFollowsPortChainAndPlatformUsesTheBus)
{
    EXPECT_TRUE(Platform::simulated());
    EXPECT_EQ(device->locationId(), 0x02130000u);
    UsbDeviceRecord record;
    ASSERT_EQ(Platform::usbRegistry().find(0x02130000u, record), 0);
    EXPECT_EQ(record.serialNumber, "SN1");
    EXPECT_EQ(record.sysfsName, "2-1.3");
    std::unique_ptr<UsbDevice> none;
    EXPECT_EQ(Platform::usbHost().open(0x02140000u, none), -ENODEV);
    EXPECT_FALSE(none);
}

TEST_F(SimUsbBusTest, UvcvideoRulesHold)
{
    std::uint8_t buffer[8] = {};
    struct Case
    {
        const char *what;
        std::uint8_t bmRequestType, request, unit, selector;
        std::uint16_t length;
        int expected;
    };
    const Case cases[] = {
        {"GET_LEN takes two bytes", 0xA1, kUvcGetLen, 3, 10, 2, 2},
        {"GET_LEN of another size", 0xA1, kUvcGetLen, 3, 10, 4, -ENOBUFS},
        {"GET_INFO takes one byte", 0xA1, kUvcGetInfo, 3, 10, 1, 1},
        {"GET_INFO of two bytes", 0xA1, kUvcGetInfo, 3, 10, 2, -ENOBUFS},
        {"GET_CUR of the block length", 0xA1, kUvcGetCur, 3, 10, 4, 4},
        {"GET_CUR shorter than GET_LEN", 0xA1, kUvcGetCur, 3, 10, 3, -ENOBUFS},
        {"SET_CUR longer than GET_LEN", 0x21, kUvcSetCur, 3, 10, 5, -ENOBUFS},
        {"selector whose bit is clear", 0xA1, kUvcGetLen, 3, 5, 2, -ENOENT},
        {"selector beyond bmControls", 0xA1, kUvcGetLen, 3, 17, 2, -ENOENT},
        {"unknown unit", 0xA1, kUvcGetLen, 9, 10, 2, -ENOENT},
        {"request code uvcvideo refuses", 0xA1, 0x88, 3, 10, 2, -EINVAL},
        {"SET with an IN request type", 0xA1, kUvcSetCur, 3, 10, 4, -EINVAL},
        {"selector the firmware lacks stalls", 0xA1, kUvcGetLen, 3, 11, 2, -EPIPE},
    };
    // What the driver answers: the bus's transfer, without the raw road of an opened device.
    for (const Case &c : cases) {
        EXPECT_EQ(bus->transfer(device, c.bmRequestType, c.request, c.selector << 8, c.unit << 8,
                      buffer, c.length, 0),
            c.expected)
            << c.what;
    }
}

TEST_F(SimUsbBusTest, GenericStoresAnswerStandardControlsWithRanges)
{
    std::uint8_t value[2] = {};
    ASSERT_EQ(get(kUvcGetMin, 2, 0x02, value, 2), 2); // brightness
    EXPECT_EQ(static_cast<std::int16_t>(value[0] | value[1] << 8), -64);
    std::uint8_t tooBright[2] = {0x00, 0x10};
    EXPECT_EQ(opened->controlTransfer(kUsbClassInterfaceOut, kUvcSetCur, 0x0200, 0x0200, tooBright, 2), -ERANGE);
    std::uint8_t fine[2] = {0x05, 0x00};
    EXPECT_EQ(opened->controlTransfer(kUsbClassInterfaceOut, kUvcSetCur, 0x0200, 0x0200, fine, 2), 2);
    EXPECT_EQ(device->current(2, 0x02), (std::vector<std::uint8_t>{0x05, 0x00}));
    // Focus is not in the default camera terminal bitmap.
    EXPECT_EQ(get(kUvcGetCur, 1, 0x06, value, 2), -ENOENT);
}

TEST_F(SimUsbBusTest, RequestLogRecordsEveryRequestWithItsResult)
{
    bus->clearRequestLog();
    std::uint8_t block[4] = {9, 8, 7, 6};
    ASSERT_EQ(opened->controlTransfer(kUsbClassInterfaceOut, kUvcSetCur, 0x0A00, 0x0300, block, 4), 4);
    std::uint8_t len[2];
    ASSERT_EQ(get(kUvcGetLen, 3, 5, len, 2), -ENOENT);
    const auto log = bus->requestLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].request, kUvcSetCur);
    EXPECT_EQ(log[0].unit, 3);
    EXPECT_EQ(log[0].selector, 10);
    EXPECT_EQ(log[0].data, (std::vector<std::uint8_t>{9, 8, 7, 6}));
    EXPECT_EQ(log[0].result, 4);
    EXPECT_EQ(log[1].result, -ENOENT);
    EXPECT_EQ(log[1].locationId, device->locationId());
}

TEST_F(SimUsbBusTest, FaultsAreInjectedPerRequest)
{
    std::uint8_t buffer[4] = {};
    device->addFault({SimFault::Kind::Stall, 3, 10, kUvcGetCur, 1, 1});
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 4), -EBUSY);
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 4), 4) << "a one-shot fault is used up";

    device->addFault({SimFault::Kind::Stall, -1, -1, -1, 4, 1});
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 4), -ERANGE);
    device->addFault(SimFault::stall());
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 4), -EPIPE);
    device->clearFaults();

    device->addFault({SimFault::Kind::ShortGetLen, 3, 10, -1, 2, -1});
    ASSERT_EQ(get(kUvcGetLen, 3, 10, buffer, 2), 2);
    EXPECT_EQ(buffer[0], 2);
    EXPECT_EQ(buffer[1], 0);
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 2), 2) << "the size rule follows the reported length";
    device->clearFaults();

    device->addFault({SimFault::Kind::WrongLength, 3, 10, kUvcGetCur, 1, 1});
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 4), 1);

    device->addFault({SimFault::Kind::Timeout, -1, -1, -1, 0, 1});
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 4), -ETIMEDOUT);
}

TEST_F(SimUsbBusTest, UnplugMidRequestRemovesTheDeviceAndNotifies)
{
    int arrivals = 0, removals = 0;
    const int token = bus->subscribe([&](const std::shared_ptr<SimUsbDevice> &, bool arrived) {
        (arrived ? arrivals : removals)++;
    });
    device->addFault({SimFault::Kind::Unplug, -1, -1, -1, 0, 1});
    std::uint8_t buffer[4];
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 4), -ENODEV);
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(bus->find(device->locationId()));
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 4), -ENODEV) << "an open handle of a gone device fails";

    ASSERT_EQ(bus->add(device), 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(bus->add(device), -EEXIST);
    EXPECT_EQ(arrivals, 1);
    bus->unsubscribe(token);
}

// A device unplugged while a request waits for its answer answers as a removed device does,
// whatever answer it had in store (here a stall).
TEST_F(SimUsbBusTest, UnplugWhileARequestAwaitsItsAnswerAnswersNoDevice)
{
    device->setLatency(std::chrono::milliseconds(50));
    device->addFault(SimFault::stall());
    Delays::setThreadSleeper([&](std::chrono::milliseconds) { bus->remove(device); });
    std::uint8_t buffer[4] = {};
    const int result = get(kUvcGetCur, 3, 10, buffer, 4);
    Delays::setThreadSleeper({});
    EXPECT_EQ(result, -ENODEV);
}

// A request made after the device went hears what the kernel answers on its road: on the
// driver's, the capture node it opens went with the device (ENOENT, as for an unknown control);
// a usbfs handle answers ENODEV. The opened device asks the bus whether its device is still
// there, so its callers hear ENODEV for a device gone on either road, and ENOENT only for a
// control that a present device lacks.
TEST_F(SimUsbBusTest, RequestsAfterTheDeviceWentAnswerAsTheKernelDoesOnTheirRoad)
{
    struct Case
    {
        const char *what;
        bool raw;
        bool gone;
        std::uint8_t selector;
        int onBus;
        int opened;
    };
    const Case cases[] = {
        { "driver road, device gone", false, true, 10, -ENOENT, -ENODEV },
        { "raw road, device gone", true, true, 10, -ENODEV, -ENODEV },
        { "driver road, control unknown", false, false, 5, -ENOENT, -ENOENT },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!device->connected())
            ASSERT_EQ(bus->add(device), 0);
        std::optional<UsbRawRun> run;
        if (c.raw) {
            run.emplace(*opened);
            ASSERT_EQ(run->status(), 0);
        }
        if (c.gone)
            ASSERT_TRUE(bus->remove(device));
        bus->clearRequestLog();
        std::uint8_t buffer[4] = {};
        EXPECT_EQ(get(kUvcGetCur, 3, c.selector, buffer, 4), c.opened);
        const auto log = bus->requestLog();
        ASSERT_EQ(log.size(), 1u) << "one request reached the bus";
        EXPECT_EQ(log[0].result, c.onBus);
    }
}

TEST_F(SimUsbBusTest, TheLengthIsFixedAtTheDriversFirstRequestUntilItRebinds)
{
    std::uint8_t buffer[8] = {};
    ASSERT_EQ(bus->transfer(device, 0xA1, kUvcGetInfo, 10 << 8, 3 << 8, buffer, 1, 0), 1);
    // The firmware now reports another length; the driver keeps the one it read first.
    struct Longer : FixedBlockFirmware
    {
        int handleRequest(SimUsbDevice &d, const SimControlRequest &r) override
        {
            if (r.selector == 10 && r.request == kUvcGetLen)
                return putLength(r, 6);
            return FixedBlockFirmware::handleRequest(d, r);
        }
    };
    device->setUnitHandler(3, std::make_shared<Longer>());
    EXPECT_EQ(bus->transfer(device, 0xA1, kUvcGetCur, 10 << 8, 3 << 8, buffer, 6, 0), -ENOBUFS);
    EXPECT_EQ(bus->transfer(device, 0xA1, kUvcGetCur, 10 << 8, 3 << 8, buffer, 4, 0), 4);
    bus->setDriverDetached(device, true);
    bus->setDriverDetached(device, false);
    EXPECT_EQ(bus->transfer(device, 0xA1, kUvcGetCur, 10 << 8, 3 << 8, buffer, 6, 0), 6)
        << "a fresh binding reads the length again";
}

TEST_F(SimUsbBusTest, OtherSizesTakeTheRawRoadWithOneDetachPerRun)
{
    std::uint8_t buffer[8] = {};
    int bindings = 0;
    const int token
        = bus->subscribeDriver([&](const std::shared_ptr<SimUsbDevice> &, bool) { ++bindings; });

    // Alone, a request of another size is a run of its own.
    EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 3), 3);
    EXPECT_EQ(device->driverDetaches(), 1);
    EXPECT_FALSE(device->driverDetached());
    EXPECT_EQ(bindings, 2) << "detached and bound again";

    {
        UsbRawRun run(*opened);
        ASSERT_EQ(run.status(), 0);
        UsbRawRun nested(*opened);
        ASSERT_EQ(nested.status(), 0);
        EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 2), 2);
        EXPECT_EQ(get(kUvcGetCur, 3, 10, buffer, 7), 7);
        EXPECT_EQ(get(kUvcGetLen, 3, 10, buffer, 2), 2) << "inside a run every request goes raw";
        EXPECT_TRUE(device->driverDetached());
    }
    EXPECT_EQ(device->driverDetaches(), 2) << "one detach for the whole run";
    EXPECT_FALSE(device->driverDetached());

    // While another program streams, the driver stays and the request fails as busy.
    QJsonObject busy;
    busy["busy"] = true;
    auto description = captureCard();
    description.ports = { 1, 4 };
    description.scenario = busy;
    auto streaming = SimUsbDevice::create(description);
    streaming->setUnitHandler(3, std::make_shared<FixedBlockFirmware>());
    ASSERT_EQ(bus->add(streaming), 0);
    std::unique_ptr<UsbDevice> other;
    ASSERT_EQ(Platform::usbHost().open(streaming->locationId(), other), 0);
    EXPECT_EQ(other->controlTransfer(kUsbClassInterfaceIn, kUvcGetCur, 10 << 8, 3 << 8, buffer, 3),
        -EBUSY);
    EXPECT_EQ(other->beginRawRun(), -EBUSY);
    EXPECT_EQ(streaming->driverDetaches(), 0);
    EXPECT_EQ(
        other->controlTransfer(kUsbClassInterfaceIn, kUvcGetCur, 10 << 8, 3 << 8, buffer, 4), 4)
        << "requests of the fixed length still pass beside the stream";
    bus->unsubscribeDriver(token);
}

// The two kinds of bus listener, for what both must do. `trigger` makes one event: the device
// goes or comes back, the driver leaves or rebinds.
struct ListenerKind
{
    const char *name;
    int (*subscribe)(SimUsbBus &bus, SimUsbBus::HotplugListener listener);
    void (*unsubscribe)(SimUsbBus &bus, int token);
    void (*trigger)(SimUsbBus &bus, const std::shared_ptr<SimUsbDevice> &device);
};

const ListenerKind kListenerKinds[] = {
    { "hot-plug",
        [](SimUsbBus &bus, SimUsbBus::HotplugListener listener) {
            return bus.subscribe(std::move(listener));
        },
        [](SimUsbBus &bus, int token) { bus.unsubscribe(token); },
        [](SimUsbBus &bus, const std::shared_ptr<SimUsbDevice> &device) {
            if (!bus.remove(device))
                bus.add(device);
        } },
    { "driver",
        [](SimUsbBus &bus, SimUsbBus::DriverListener listener) {
            return bus.subscribeDriver(std::move(listener));
        },
        [](SimUsbBus &bus, int token) { bus.unsubscribeDriver(token); },
        [](SimUsbBus &bus, const std::shared_ptr<SimUsbDevice> &device) {
            bus.setDriverDetached(device, !device->driverDetached());
        } },
};

// A subscriber may destroy what its listener uses as soon as unsubscribing returns: a call
// running on the simulator's thread at that moment has to be over by then.
TEST_F(SimUsbBusTest, UnsubscribeReturnsOnlyOnceTheListenersCallHasEnded)
{
    for (const ListenerKind &kind : kListenerKinds) {
        std::atomic<int> calls = 0;
        std::atomic<bool> inside = false;
        std::atomic<bool> finished = false;
        const int token = kind.subscribe(*bus, [&](const std::shared_ptr<SimUsbDevice> &, bool) {
            ++calls;
            inside = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            finished = true;
        });
        std::thread simulator([&] { kind.trigger(*bus, device); });
        for (int i = 0; i < 10000 && !inside; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(inside) << kind.name;
        kind.unsubscribe(*bus, token);
        EXPECT_TRUE(finished) << kind.name << ": unsubscribing returned while the listener ran";
        simulator.join();
        kind.trigger(*bus, device); // back as before, with nobody listening
        EXPECT_EQ(calls, 1) << kind.name;
    }
}

// A listener that unsubscribes itself waits for no call, its own included.
TEST_F(SimUsbBusTest, AListenerUnsubscribesItselfFromItsOwnCall)
{
    for (const ListenerKind &kind : kListenerKinds) {
        auto calls = std::make_shared<std::atomic<int>>(0);
        auto token = std::make_shared<int>(0);
        *token = kind.subscribe(*bus, [&kind, bus = bus.get(), calls, token](const auto &, bool) {
            ++*calls;
            kind.unsubscribe(*bus, *token);
        });
        std::promise<void> done;
        auto ended = done.get_future();
        // Two events: the second finds nobody listening. Should the first never end, the
        // thread is left behind and holds what it uses.
        std::thread simulator(
            [&kind, bus = bus, device = device, done = std::move(done)]() mutable {
                kind.trigger(*bus, device);
                kind.trigger(*bus, device);
                done.set_value();
            });
        if (ended.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            simulator.detach();
            FAIL() << kind.name << ": the listener's unsubscribe never returned";
        }
        simulator.join();
        EXPECT_EQ(*calls, 1) << kind.name;
    }
}

} // namespace
