// The recorder on the simulator's debug ports: the card relinks with its port, the port is
// found by vendor, product id and the card's serial, and the log holds what the port sent.
#include "debuglog/DebugPortRecorder.h"
#include "debuglog/DebugRecordingControl.h"

#include "sim/SimDebugPorts.h"
#include "sim/SimUsbBus.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/Platform.h"
#include "wybplatform/SerialPortCatalog.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace wyb::platform::sim;
using debuglog::DebugPortRecorder;
using debuglog::DebugPortSpec;
using debuglog::LogLayout;
using debuglog::LogRecorder;

namespace {

// Every stamp in these tests comes from this instant, so a stamp reads "[03/07 09:05:04]": 16
// characters, 17 bytes with its line end.
const QDateTime kTime(QDate(2026, 3, 7), QTime(9, 5, 4));

// A file that cannot be opened reads as empty, so the polling waits below can call this before the
// recorder has written and simply try again.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a bus, a card list and a log folder of its own, but the debug ports live in one
// shared object, so TearDown has to empty it for the next test.
class DebugPortRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bus = std::make_shared<SimUsbBus>();
        SimUsbBus::install(m_bus);
        SimDebugPorts::relinkOn(m_bus.get()); // a hand-built bus: its cards relink on request
    }
    void TearDown() override
    {
        // Switching off only starts the removal of the ports; the wait below runs the event loop
        // until they are gone, and only then is the bus they belong to uninstalled.
        for (const auto &device : m_devices)
            SimDebugPorts::shared().debugSwitched(device->locationId(), false);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return SimDebugPorts::shared().ports().empty(); }, 10000));
        SimUsbBus::install(nullptr);
    }

    // Cards that are on the bus together get different port numbers from their tests. The failure
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<SimUsbDevice> addCard(std::uint16_t productId, int port, const char *serial)
    {
        SimDeviceDescription d;
        d.name = "Card";
        d.vendorId = 0x07CA;
        d.productId = productId;
        d.serialNumber = serial;
        d.busNumber = 4;
        d.ports = { port };
        auto device = SimUsbDevice::create(d);
        EXPECT_EQ(m_bus->add(device), 0);
        // TearDown goes through this list to switch the debug mode off again, so a card added past
        // this helper would keep its port.
        m_devices.push_back(device);
        return device;
    }
    // Switches the card's debug mode on and waits for its relink to bring the port.
    void switchOn(const std::shared_ptr<SimUsbDevice> &device)
    {
        SimDebugPorts::shared().debugSwitched(device->locationId(), true);
        // Both conditions are needed: the relink takes the card off the bus for a while, and the
        // tests go on only with the port there and the card back.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return SimDebugPorts::shared().portsOn(device->locationId()) && device->connected();
            },
            10000));
    }
    LogRecorder::Options options(LogLayout layout)
    {
        LogRecorder::Options o;
        o.prefix = QStringLiteral("NevornPro");
        o.layout = layout;
        o.baseFolder = m_dir.path();
        // With a frozen clock, stamps and file names can be compared as fixed text.
        o.clock = [] { return kTime; };
        return o;
    }

    std::shared_ptr<SimUsbBus> m_bus;
    std::vector<std::shared_ptr<SimUsbDevice>> m_devices;
    QTemporaryDir m_dir;
};

TEST_F(DebugPortRecorderTest, DebugModeRelinksTheCardWithAPortNamedLikeARealOne)
{
    auto card = addCard(0x1553, 1, "NP0001");
    EXPECT_TRUE(SimDebugPorts::shared().ports().empty());
    bool left = false;
    // Subscribed after addCard, so the card's first arrival is not seen; only a departure sets the
    // flag, and the arrival that ends the relink leaves it set.
    const int token = m_bus->subscribe([&](const auto &, bool arrived) { left |= !arrived; });
    switchOn(card);
    // The callback holds a reference to a local of this test, and TearDown relinks the card again
    // after that local is gone, so the subscription must end here.
    m_bus->unsubscribe(token);
    EXPECT_TRUE(left);
    const auto ports = wyb::platform::Platform::serialPortCatalog().ports();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].name, "ttyACM0");
    EXPECT_EQ(ports[0].vendorId, 0x07CA);
    EXPECT_EQ(ports[0].productId, 0x1553);
    EXPECT_EQ(ports[0].serial, "NP0001");

    // Switching off relinks the card as well, hence the same double wait: port gone, card back on
    // the bus.
    SimDebugPorts::shared().debugSwitched(card->locationId(), false);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !SimDebugPorts::shared().portsOn(card->locationId()) && card->connected(); },
        10000));
    EXPECT_TRUE(wyb::platform::Platform::serialPortCatalog().ports().empty());
}

TEST_F(DebugPortRecorderTest, TheLogHoldsExactlyWhatThePortSent)
{
    auto card = addCard(0x1553, 2, "NP0002");
    switchOn(card);
    // No card serial is set here: with a single card on the bus the product id alone finds the
    // port.
    DebugPortSpec spec;
    spec.productId = 0x1553;
    DebugPortRecorder recorder(options(LogLayout::PerFileStamp), { spec });
    // open() answers how many ports it opened, one for the single spec.
    ASSERT_EQ(recorder.open(), 1);
    EXPECT_EQ(recorder.portName(), QStringLiteral("ttyACM0"));
    const QString file = recorder.log().currentFile();
    EXPECT_TRUE(file.startsWith(m_dir.filePath(QStringLiteral("NevornPro_ttyACM0/"))));
    // Firmware text arrives while the port is open; the file is the stamp and those bytes.
    std::string sent;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The port keeps sending while this polls, so its text is fetched anew on each try,
            // and the sizes agree only when the recorder has caught up. With 300 bytes sent, the
            // file must hold 17 + 300 = 317.
            sent = SimDebugPorts::shared().sent(0x1553);
            return sent.size() > 200 && readAll(file).size() == qsizetype(17 + sent.size());
        },
        20000));
    recorder.close(); // no event ran since the check: the file still ends where `sent` did
    EXPECT_EQ(readAll(file), "[03/07 09:05:04]\n" + QByteArray::fromStdString(sent));
}

TEST_F(DebugPortRecorderTest, APortThatIsOnlyReadIsOpenedReadOnly)
{
    const struct
    {
        bool readOnly;
        QIODevice::OpenMode mode;
    } cases[] = { { false, QIODevice::ReadWrite }, { true, QIODevice::ReadOnly } };
    // One card serves both cases: each recorder closes the port before the next one opens it in
    // the other mode.
    auto card = addCard(0x1553, 5, "NP0005");
    switchOn(card);
    for (const auto &c : cases) {
        DebugPortSpec spec;
        spec.productId = 0x1553;
        spec.readOnly = c.readOnly;
        DebugPortRecorder recorder(options(LogLayout::PerReadStamp), { spec });
        ASSERT_EQ(recorder.open(), 1) << c.readOnly;
        EXPECT_EQ(recorder.portOpenMode(0), c.mode) << c.readOnly;
        // Set up before the event loop runs again, so a chunk signalled during the wait is
        // counted. It shows that data arrives in both modes, not just that the port opens.
        QSignalSpy chunks(&recorder, &DebugPortRecorder::chunkRecorded);
        EXPECT_TRUE(chunks.wait(20000)) << c.readOnly;
        recorder.close();
        EXPECT_EQ(recorder.portOpenMode(0), QIODevice::NotOpen);
    }
}

TEST_F(DebugPortRecorderTest, OnlyThePortOfThisCardIsOpened)
{
    // The two cards share vendor and product id, so only the serial can tell their ports apart.
    auto first = addCard(0x1553, 3, "NP0003");
    auto second = addCard(0x1553, 4, "NP0004");
    switchOn(first);
    switchOn(second);
    std::string secondPort;
    // The name is looked up by serial instead of assumed, so the test does not depend on which
    // number each port was given.
    for (const auto &info : wyb::platform::Platform::serialPortCatalog().ports()) {
        if (info.serial == "NP0004")
            secondPort = info.name;
    }
    ASSERT_FALSE(secondPort.empty());
    DebugPortSpec spec;
    spec.productId = 0x1553;
    DebugPortRecorder recorder(options(LogLayout::PerFileStamp), { spec });
    // Must come before open(), which picks the port by this serial.
    recorder.setCardSerial(QStringLiteral("NP0004"));
    ASSERT_EQ(recorder.open(), 1);
    EXPECT_EQ(recorder.portName().toStdString(), secondPort);
    recorder.close();

    // The product id and "tty" in the name decide, whatever the vendor id; another card's
    // serial or a name without "tty" never qualifies.
    wyb::platform::SerialPortInfo other;
    other.name = "ttyACM9";
    other.vendorId = 0x1234;
    other.productId = 0x1553;
    other.serial = "NP0004";
    // portIndexOf answers the position of the matching spec in the recorder's list, or -1 for
    // none; with one spec a match is 0. It judges the description it is handed, so no such port
    // has to exist.
    EXPECT_EQ(recorder.portIndexOf(other), 0);
    other.vendorId = 0x07CA;
    EXPECT_EQ(recorder.portIndexOf(other), 0);
    other.serial = "NP0003";
    EXPECT_EQ(recorder.portIndexOf(other), -1);
    other.serial = "NP0004";
    other.name = "cu.usbmodem1";
    EXPECT_EQ(recorder.portIndexOf(other), -1);
}

TEST_F(DebugPortRecorderTest, ASpecThatTakesAnyNameStillNeedsItsProductAndCard)
{
    // Without anyName the name must contain "tty", so "cu.usbmodem1" and an empty name give -1.
    // With it both give 0, but a product id of 0x0571 or the serial PC0002 still gives -1.
    const struct
    {
        bool anyName;
        const char *name;
        int productId;
        const char *serial;
        int index;
    } cases[] = {
        { false, "ttyACM0", 0x0575, "PC0001", 0 },
        { false, "cu.usbmodem1", 0x0575, "PC0001", -1 },
        { false, "", 0x0575, "PC0001", -1 },
        { true, "ttyACM0", 0x0575, "PC0001", 0 },
        { true, "cu.usbmodem1", 0x0575, "PC0001", 0 },
        { true, "", 0x0575, "PC0001", 0 },
        { true, "cu.usbmodem1", 0x0571, "PC0001", -1 },
        { true, "cu.usbmodem1", 0x0575, "PC0002", -1 },
    };
    for (const auto &c : cases) {
        DebugPortSpec spec;
        spec.productId = 0x0575;
        spec.anyName = c.anyName;
        // No card is added and nothing is opened: matching needs only the specs and the card
        // serial.
        DebugPortRecorder recorder(options(LogLayout::PerReadStamp), { spec });
        recorder.setCardSerial(QStringLiteral("PC0001"));
        wyb::platform::SerialPortInfo info;
        info.name = c.name;
        info.productId = c.productId;
        info.serial = c.serial;
        EXPECT_EQ(recorder.portIndexOf(info), c.index)
            << c.anyName << " " << c.name << " " << c.productId << " " << c.serial;
    }
}

TEST_F(DebugPortRecorderTest, TheMultiPortCardRecordsItsFivePortsWithTags)
{
    std::vector<std::shared_ptr<SimUsbDevice>> functions;
    // Four USB functions with product ids 0x7500 to 0x7503 share one serial, as parts of one card.
    // Five ports are opened from these four, so a function can bring more than one.
    for (int i = 0; i < 4; ++i)
        functions.push_back(addCard(std::uint16_t(0x7500 + i), 10 + i, "YD0001"));
    for (const auto &f : functions)
        switchOn(f);
    auto o = options(LogLayout::Tagged);
    o.prefix = QStringLiteral("Yadorn");
    DebugPortRecorder recorder(o, debuglog::DebugRecordingControl::multiPortSpecs());
    ASSERT_EQ(recorder.open(), 5);
    const QString file = recorder.log().currentFile();
    // The escaped bytes are the UTF-8 form of the corner brackets around each tag. The last entry
    // also expects the text after the stamp line to begin with "[MCU] ".
    const char *tags[] = { "\xE3\x80\x8CUVC C1-1\xE3\x80\x8D [03/07 09:05:04]\n",
        "\xE3\x80\x8CUVC C1-2\xE3\x80\x8D [03/07 09:05:04]\n",
        "\xE3\x80\x8CUVC C2-1\xE3\x80\x8D [03/07 09:05:04]\n",
        "\xE3\x80\x8CUVC C2-2\xE3\x80\x8D [03/07 09:05:04]\n",
        "\xE3\x80\x8CMCU\xE3\x80\x8D [03/07 09:05:04]\n[MCU] " };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The ports send independently, so the tags may come in any order; the wait ends once
            // each has appeared at least once.
            const QByteArray text = readAll(file);
            for (const char *tag : tags) {
                if (!text.contains(tag))
                    return false;
            }
            return true;
        },
        20000));
    recorder.close();
    // The chunks are cleaned: the firmware's "\n\r" line ends and tabs are gone.
    const QByteArray text = readAll(file);
    EXPECT_FALSE(text.contains("\n\r"));
    EXPECT_FALSE(text.contains('\t'));
}

} // namespace
