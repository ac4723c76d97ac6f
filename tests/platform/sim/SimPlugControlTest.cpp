// Hot-plug by hand: the control lines unplug and plug back the bus's devices, and a FIFO
// carries them into a running program.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <QTemporaryDir>

#include "sim/SimPlugControl.h"
#include "sim/SimUsbBus.h"

using namespace wyb::platform::sim;

namespace {

std::shared_ptr<SimUsbDevice> card(const char *serial, int port)
{
    SimDeviceDescription d;
    d.name = "Capture";
    d.vendorId = 0x1234;
    d.productId = 0x5678;
    d.serialNumber = serial;
    d.busNumber = 2;
    d.ports = { port };
    return SimUsbDevice::create(d);
}

struct Fixture
{
    std::shared_ptr<SimUsbBus> bus = std::make_shared<SimUsbBus>();
    std::shared_ptr<SimUsbDevice> first = card("SN1", 1);
    std::shared_ptr<SimUsbDevice> second = card("SN2", 2);
    std::vector<std::pair<std::string, bool>> events;

    Fixture()
    {
        bus->add(first);
        bus->add(second);
        bus->subscribe([this](const std::shared_ptr<SimUsbDevice> &device, bool arrived) {
            events.emplace_back(device->description().serialNumber, arrived);
        });
    }
    bool attached(const std::shared_ptr<SimUsbDevice> &device) const
    {
        return bus->find(device->locationId()) == device;
    }
};

} // namespace

TEST(SimPlugControlTest, UnplugsAndPlugsBackByNameAndAnnouncesEachChange)
{
    Fixture f;
    SimPlugControl control(f.bus);
    char location[16];
    std::snprintf(location, sizeof location, "0x%08x", f.second->locationId());

    EXPECT_TRUE(control.apply("unplug SN1"));
    EXPECT_FALSE(f.attached(f.first));
    EXPECT_TRUE(control.apply(std::string("unplug ") + location));
    EXPECT_FALSE(f.attached(f.second));
    EXPECT_TRUE(control.apply("  plug SN1  "));
    EXPECT_TRUE(f.attached(f.first));
    EXPECT_TRUE(control.apply(""));

    const std::vector<std::pair<std::string, bool>> expected { { "SN1", false }, { "SN2", false },
        { "SN1", true } };
    EXPECT_EQ(f.events, expected);
}

TEST(SimPlugControlTest, RefusesWhatItCannotDoAndChangesNothing)
{
    struct Case
    {
        const char *line;
        const char *why;
    };
    const Case cases[] = {
        { "unplug SN9", "no attached device SN9" },
        { "plug SN2", "no unplugged device SN2" }, // attached, never unplugged here
        { "unplug", "expected" },
        { "unplug SN1 SN2", "expected" },
        { "reset SN1", "expected" },
        { "unplug 0x", "no attached device" },
        { "unplug 0xzz", "no attached device" },
    };
    Fixture f;
    SimPlugControl control(f.bus);
    for (const Case &c : cases) {
        std::string error;
        EXPECT_FALSE(control.apply(c.line, &error)) << c.line;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.line << ": " << error;
    }
    EXPECT_TRUE(f.attached(f.first));
    EXPECT_TRUE(f.attached(f.second));
    EXPECT_TRUE(f.events.empty());

    // A device whose port another one took meanwhile stays out, and can be tried again.
    ASSERT_TRUE(control.apply("unplug SN1"));
    auto stranger = card("SN3", 1);
    ASSERT_EQ(f.bus->add(stranger), 0);
    std::string error;
    EXPECT_FALSE(control.apply("plug SN1", &error));
    EXPECT_NE(error.find("another device"), std::string::npos) << error;
    f.bus->remove(stranger);
    EXPECT_TRUE(control.apply("plug SN1"));
    EXPECT_TRUE(f.attached(f.first));

    f.bus.reset();
    EXPECT_FALSE(control.apply("unplug SN1", &error));
    EXPECT_EQ(error, "no simulated bus");
}

TEST(SimPlugControlTest, ReadsLinesFromEachWriterOfItsFifo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("control")).toStdString();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Fixture f;
    SimPlugControl::listen(path, f.bus);

    const auto send = [&path](const char *text) {
        FILE *fifo = std::fopen(path.c_str(), "w");
        ASSERT_NE(fifo, nullptr);
        std::fputs(text, fifo);
        std::fclose(fifo);
    };
    const auto waitFor = [](const std::function<bool()> &done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    };

    // Two lines in one write, a refused one between them, then a second writer.
    send("unplug SN1\nbogus\nunplug SN2\n");
    EXPECT_TRUE(waitFor([&f] { return !f.attached(f.first) && !f.attached(f.second); }));
    // A run without line ends is dropped once too long, and the next line still counts.
    send((std::string(3000, 'x') + "\nplug SN2\n").c_str());
    EXPECT_TRUE(waitFor([&f] { return f.attached(f.second); }));
    EXPECT_FALSE(f.attached(f.first));
}
