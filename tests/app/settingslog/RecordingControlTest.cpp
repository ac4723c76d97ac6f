// The recording control: order of device calls and CDC states, stale waits, the no-port case,
// Cancel's files and the multi-port switch loop; the card is a fake that relinks the simulator.
#include "debuglog/DebugRecordingControl.h"

#include "ScopedTimeScale.h"

#include "services/settings/CommonSettingManager.h"
#include "sim/SimDebugPorts.h"
#include "sim/SimUsbBus.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/Delays.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wyb::platform::sim;
using debuglog::DebugRecordingControl;
using debuglog::LogLayout;
using debuglog::RecordingRow;
using Rec = RecordingRow;

namespace {

// The card: every call is written down; a debug switch relinks its simulated device.
class FakeCard : public debuglog::DebugDevice
{
public:
    std::shared_ptr<SimUsbDevice> device; // null: the card never shows a port
    QStringList calls;
    bool debugOn = false;
    // Multi-port functions: their debug state and how their writes answer.
    QList<bool> functionOn;
    QList<int> writeAnswer;
    QList<int> writes;

    void refetch() override { calls << QStringLiteral("refetch"); }
    bool getDebugState(bool &on) override
    {
        calls << QStringLiteral("getDebugState");
        on = debugOn;
        return true;
    }
    void setDebugState(bool on) override
    {
        calls << QStringLiteral("setDebugState %1").arg(on);
        debugOn = on;
        if (device)
            SimDebugPorts::shared().debugSwitched(device->locationId(), on);
    }
    void setDebugLevel(int level) override
    {
        calls << QStringLiteral("setDebugLevel %1").arg(level);
    }
    void setDebugConnect(bool on) override
    {
        calls << QStringLiteral("setDebugConnect %1").arg(on);
    }
    int refetchFunctions() override
    {
        writes = QList<int>(functionOn.size(), 0);
        return static_cast<int>(functionOn.size());
    }
    int getFunctionDebugState(int i, bool &on) override
    {
        on = functionOn[i];
        return 0;
    }
    int setFunctionDebugState(int i, bool on) override
    {
        ++writes[i];
        if (writeAnswer[i] == 0)
            functionOn[i] = on;
        return writeAnswer[i];
    }
};

// Single-port rows as the pages use them: variant B (per-read stamp, CDC on Cancel) and
// variant A (per-file stamp, Cancel switches the card off again at its end).
constexpr RecordingRow kVariantB = { "NevornG2", CORV_DEVICE_NEVORNG2, LogLayout::PerReadStamp,
    0x2553, 13000, 13000, 13000, false, true, Rec::OnCalls::None, false, false, true, false,
    Rec::Resume::CardState, true };
constexpr RecordingRow kVariantA = { "NevornPro", CORV_DEVICE_NEVORNPRO, LogLayout::PerFileStamp,
    0x1553, 13000, 13000, 10000, false, true, Rec::OnCalls::None, false, false, false, true,
    Rec::Resume::CardState, true };
// The switch-on wait is long here so that its end does not switch the functions back.
constexpr RecordingRow kMultiPort
    = { "Yadorn", CORV_DEVICE_YADORN, LogLayout::Tagged, 0, 1000000, 15000, 15000, false, false,
          Rec::OnCalls::None, false, false, false, false, Rec::Resume::Never, true };

class RecordingControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bus = std::make_shared<SimUsbBus>();
        SimUsbBus::install(m_bus);
        SimDebugPorts::relinkOn(m_bus.get()); // a hand-built bus: its cards relink on request
        // The reminder box before a start is modal: answer it whichever way it is closed.
        m_closer.setInterval(5);
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_closer.start();
        build();
    }
    void TearDown() override
    {
        m_closer.stop();
        for (const auto &device : m_devices)
            SimDebugPorts::shared().debugSwitched(device->locationId(), false);
        ASSERT_TRUE(QTest::qWaitFor([] { return SimDebugPorts::shared().ports().empty(); }, 30000));
        SimUsbBus::install(nullptr);
    }
    void build()
    {
        m_page = std::make_unique<QWidget>();
        m_widgets.recording = new QWidget(m_page.get());
        m_widgets.start = new QPushButton(m_widgets.recording);
        m_widgets.stop = new QPushButton(m_widgets.recording);
        m_widgets.cancel = new QPushButton(m_widgets.recording);
        m_widgets.report = new QWidget(m_page.get());
        m_widgets.reportInfo = new QPushButton(m_widgets.report);
        m_widgets.reportDelete = new QPushButton(m_widgets.report);
        m_widgets.feedback = new QPushButton(m_page.get());
        m_widgets.message = new QLabel(m_page.get());
        m_page->show();
    }
    std::shared_ptr<SimUsbDevice> addCard(std::uint16_t productId, int port)
    {
        SimDeviceDescription d;
        d.name = "Card";
        d.vendorId = 0x07CA;
        d.productId = productId;
        d.serialNumber = "S" + std::to_string(port);
        d.busNumber = 5;
        d.ports = { port };
        auto device = SimUsbDevice::create(d);
        EXPECT_EQ(m_bus->add(device), 0);
        m_devices.push_back(device);
        return device;
    }
    DebugRecordingControl *control(const RecordingRow &row)
    {
        debuglog::LogRecorder::Options o;
        o.baseFolder = m_dir.path();
        auto *c = new DebugRecordingControl(
            row, m_page.get(), QStringLiteral("key-1"), m_card,
            [](const char *key) { return QString::fromLatin1(key); }, o);
        c->bind(m_widgets);
        m_events.clear();
        QObject::connect(c, &DebugRecordingControl::notifyCdcState,
            [this](auto, DEVICE_CDC_STATE s) { m_events << QStringLiteral("cdc %1").arg(int(s)); });
        QObject::connect(
            c, &DebugRecordingControl::notifyDebugState, [this](const QString &key, bool on) {
                m_events << QStringLiteral("debug %1 %2").arg(key).arg(on);
            });
        return c;
    }
    static bool waitEnd(DebugRecordingControl *c)
    {
        QSignalSpy ended(c, &DebugRecordingControl::waitEnded);
        return ended.wait(20000);
    }
    // The control looks for the port once, when its switch-on wait ends, while the simulated
    // card relinks on a thread of its own; a busy machine can run the relink past any margin.
    // Called right after the start, this holds the event loop until the card is back, so the
    // wait cannot end before it.
    static bool holdUntilBack(const SimUsbDevice &device)
    {
        return SimDebugPorts::shared().waitBackWithPorts(
            device.locationId(), std::chrono::seconds(30));
    }

    // A tenth of real time: the waits stay short while the firmware still writes its lines.
    ScopedTimeScale m_scale { 0.1 };
    std::shared_ptr<SimUsbBus> m_bus;
    std::vector<std::shared_ptr<SimUsbDevice>> m_devices;
    QTemporaryDir m_dir;
    QTimer m_closer;
    std::unique_ptr<QWidget> m_page;
    DebugRecordingControl::Widgets m_widgets;
    FakeCard m_card;
    QStringList m_events;
};

TEST_F(RecordingControlTest, StartAndStopInTheirOrderRecordTheCard)
{
    m_card.device = addCard(0x2553, 1);
    auto *c = control(kVariantB);
    c->start();
    ASSERT_TRUE(holdUntilBack(*m_card.device));
    EXPECT_EQ(m_events, (QStringList { "cdc 0", "debug key-1 1" }));
    EXPECT_EQ(m_card.calls, (QStringList { "refetch", "setDebugState 1" }));
    EXPECT_TRUE(CommonSettingManager::getInstance()->getDebugMode(QStringLiteral("key-1")));
    EXPECT_FALSE(m_widgets.start->isVisible());
    EXPECT_TRUE(m_widgets.stop->isVisible());
    EXPECT_TRUE(m_widgets.cancel->isEnabled());
    EXPECT_FALSE(m_widgets.feedback->isEnabled());
    ASSERT_TRUE(waitEnd(c));
    EXPECT_EQ(m_events.last(), QStringLiteral("cdc 1"));
    ASSERT_TRUE(c->recorder().log().isOpen());
    EXPECT_EQ(c->portName(), QStringLiteral("ttyACM0"));
    const QString file = c->recorder().log().currentFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(file).size() > 100; }, 20000));

    m_card.calls.clear();
    m_events.clear();
    c->stop();
    EXPECT_EQ(m_events, (QStringList { "cdc 2", "debug key-1 0" }));
    EXPECT_EQ(m_card.calls, (QStringList { "refetch", "setDebugState 0" }));
    EXPECT_FALSE(c->recorder().anyOpen());
    EXPECT_TRUE(c->reportOffered());
    EXPECT_TRUE(m_widgets.report->isVisible());
    EXPECT_FALSE(m_widgets.recording->isVisible());
    ASSERT_TRUE(waitEnd(c));
    EXPECT_EQ(m_events.last(), QStringLiteral("cdc 3"));
    EXPECT_TRUE(QFile::exists(file)); // Stop keeps the log for the report

    c->removeReport();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(m_widgets.recording->isVisible());
    EXPECT_FALSE(m_widgets.report->isVisible());
}

TEST_F(RecordingControlTest, CancelDeletesOnlyItsOwnFilesAtTheEndOfItsWait)
{
    m_card.device = addCard(0x1553, 2);
    const QString folder = m_dir.filePath(QStringLiteral("NevornPro_ttyACM0"));
    QDir().mkpath(folder);
    QFile earlier(folder + QStringLiteral("/NevornPro_20250101_000000.log"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();

    auto *c = control(kVariantA);
    c->start();
    ASSERT_TRUE(holdUntilBack(*m_card.device));
    ASSERT_TRUE(waitEnd(c));
    const QString file = c->recorder().log().currentFile();
    ASSERT_TRUE(QFile::exists(file));
    m_card.calls.clear();
    m_events.clear();
    c->cancel();
    EXPECT_EQ(m_events, QStringList { "debug key-1 0" }); // no CDC state on variant A
    EXPECT_EQ(m_card.calls, (QStringList { "refetch", "setDebugState 0" }));
    EXPECT_EQ(c->state(), DebugRecordingControl::State::Idle);
    EXPECT_TRUE(QFile::exists(file)); // deleted when the wait ends
    ASSERT_TRUE(waitEnd(c));
    EXPECT_EQ(m_card.calls,
        (QStringList {
            "refetch", "setDebugState 0", "refetch", "setDebugState 0", "setDebugConnect 0" }));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(earlier.fileName()));
}

TEST_F(RecordingControlTest, AStopDuringTheSwitchOnWaitIsNotFollowedByOpeningThePort)
{
    m_card.device = addCard(0x2553, 3);
    auto *c = control(kVariantB);
    c->start();
    c->stop();
    ASSERT_TRUE(waitEnd(c));
    // Only the stop's wait ended: the switch-on wait's end was stale.
    EXPECT_EQ(
        m_events, (QStringList { "cdc 0", "debug key-1 1", "cdc 2", "debug key-1 0", "cdc 3" }));
    EXPECT_FALSE(c->recorder().anyOpen());
    QTest::qWait(50);
    EXPECT_FALSE(c->recorder().anyOpen());
}

TEST_F(RecordingControlTest, WithoutAPortTheRecordingReturnsToIdleAndSaysSo)
{
    auto *c = control(kVariantB); // the fake card never shows its port
    QSignalSpy noPort(c, &DebugRecordingControl::noPort);
    c->start();
    ASSERT_TRUE(waitEnd(c));
    EXPECT_EQ(noPort.count(), 1);
    EXPECT_EQ(c->state(), DebugRecordingControl::State::Idle);
    EXPECT_FALSE(m_widgets.message->isVisible());
    EXPECT_TRUE(m_widgets.start->isVisible());
    EXPECT_TRUE(m_widgets.feedback->isEnabled());
    EXPECT_FALSE(CommonSettingManager::getInstance()->getDebugMode(QStringLiteral("key-1")));
    EXPECT_EQ(m_card.calls.last(), QStringLiteral("setDebugState 0"));
    EXPECT_EQ(m_events, (QStringList { "cdc 0", "debug key-1 1", "cdc 1", "debug key-1 0" }));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(RecordingControlTest, ThePageBuiltWhileTheCardRecordsResumesAtOnce)
{
    m_card.device = addCard(0x2553, 4);
    m_card.setDebugState(true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return SimDebugPorts::shared().portsOn(m_card.device->locationId()); }, 10000));
    m_card.calls.clear();
    auto *c = control(kVariantB);
    c->resume();
    EXPECT_EQ(c->state(), DebugRecordingControl::State::Recording);
    EXPECT_TRUE(c->recorder().log().isOpen());
    EXPECT_EQ(
        m_card.calls, (QStringList { "getDebugState", "setDebugLevel 0", "setDebugConnect 1" }));
    EXPECT_TRUE(m_events.isEmpty());
    EXPECT_FALSE(c->waiting());
}

TEST_F(RecordingControlTest, TheMultiPortSwitchLoopRunsOnTimersAndGivesUpPerFunction)
{
    m_card.functionOn = { true, false, false };
    m_card.writeAnswer = { 0, 0, -5 };
    auto *c = control(kMultiPort);
    QElapsedTimer clock;
    clock.start();
    c->start();
    EXPECT_TRUE(m_events.isEmpty()); // the multi-port page reports nothing
    // The writes come from timer steps after the handler returned.
    EXPECT_EQ(m_card.writes, (QList<int> { 0, 0, 0 }));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_card.writes[2] > 1 && m_card.functionOn[1]; }, 20000));
    EXPECT_EQ(m_card.writes[0], 0); // already on: no write
    EXPECT_EQ(m_card.writes[1], 1); // one successful write, no read-back
    // The failing function is given up once its time is over; the loop then ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->switching(); }, 20000));
    EXPECT_GE(clock.elapsed(), wyb::platform::Delays::scaledMs(3000));
    const int writes = m_card.writes[2];
    QTest::qWait(100);
    EXPECT_EQ(m_card.writes[2], writes);
}

} // namespace
