// The application's end on the simulator: closing the window while device workers poll and a
// device comes and goes, while an EDID dialog or a pool task reads its card, and while the SDK's
// start runs.
#include "AppRun.h"
#include "JasornRefresh.h"
#include "OwnProcess.h"
#include "Scenarios.h"
#include "ScopedTimeScale.h"

#include "pages/edid/EdidDialogs.h"
#include "services/sdk/SdkStarter.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "shell/devicelist/WidgetDeviceList.h"
#include "shell/mainwindow/ApplicationEntry.h"
#include "shell/mainwindow/MainWindow.h"
#include "ui/PageRetirement.h"

#include "sim/SimUsbBus.h"
#include "wybplatform/Delays.h"
#include "wybsdk/WybLogger.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using wyb::platform::sim::SimUsbBus;
using wyb::platform::sim::SimUsbDevice;
using WYBSDK::Device::Controller::WybDeviceStateInfo;
using WYBSDK::Device::Controller::WybEDIDDetailedTiming;

// What the application has left running when its shut-down reaches the SDK.
struct AtUninit
{
    bool called = false;
    std::size_t requests = 0; // the simulator's request log so far
    int widgetThreads = 0; // threads still owned by a widget (the pages' workers)
    int volumeWriters = -1; // the SDK's threads that write a card's volume block
    std::vector<int> controllerAnswers; // of gControllerCalls, in order
};
AtUninit gAtUninit;
std::atomic<bool> gUninitBegan { false };
// One call per controller a test holds, answered at uninit: -12 when the controller is closed.
std::vector<std::function<int()>> gControllerCalls;

int widgetThreads()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += widget->findChildren<QThread *>(Qt::FindDirectChildrenOnly).size();
    return count;
}

int threadsNamed(const QByteArray &name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

// What the shut-down has left running when it reaches the SDK's uninit.
void noteAtUninit()
{
    gAtUninit.called = true;
    for (const auto &call : gControllerCalls)
        gAtUninit.controllerAnswers.push_back(call());
    gAtUninit.volumeWriters = threadsNamed("wyb-volume");
    if (auto bus = SimUsbBus::active())
        gAtUninit.requests = bus->requestLog().size();
    gAtUninit.widgetThreads = widgetThreads();
    gUninitBegan = true;
}

// The time from the window's close (the clock started as the window is closed) to the SDK's
// uninit, for the tests whose shut-down must not wait for a card.
QElapsedTimer gSinceWindowClose;
qint64 gUninitAfterClose = -1;

void noteUninitAfterClose()
{
    noteAtUninit();
    gUninitAfterClose = gSinceWindowClose.isValid() ? gSinceWindowClose.elapsed() : -1;
}

constexpr int kWaitMs = 60000;

int stateWorkers(MainWindow *window)
{
    int count = 0;
    for (QThread *thread : window->findChildren<QThread *>()) {
        if (thread->objectName() == QLatin1String("DeviceStateWorker"))
            ++count;
    }
    return count;
}

// Runs the calling test again in a process of its own with two capture cards whose information
// pages poll through a device-state worker, the notices counted as shown and `observer` called
// at the SDK's uninit: true there, false in the process that started it.
bool inOwnTwoCardProcess(UtilityToolSdkManager::UninitObserver observer)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        e2e::runInOwnProcess(e2e::scenarioEnvironment(
            e2e::scenarioOf(dir, { QStringLiteral("KelornV2"), QStringLiteral("LodaskG2") })));
        return false;
    }
    e2e::markNoticesShown();
    UtilityToolSdkManager::setUninitObserver(observer);
    return true;
}

// Two capture cards whose information pages poll through a device-state worker: one is shown,
// the other is unplugged and plugged back again and again while the shown one's worker polls;
// then the close button. By the time the shut-down reaches the SDK, every worker has been
// joined with the window, and no device request follows: a worker's raw request makes a card's
// video node go and come back, which the SDK's device monitors would report through a media
// framework that has been shut down.
TEST(ShutdownTest, CloseStopsEveryDeviceWorkerBeforeTheSdkShutsDown)
{
    if (!inOwnTwoCardProcess(&noteAtUninit))
        return;
    std::size_t requestsBeforeClose = 0;
    std::atomic<int> driverChangesAfterUninit { 0 };
    std::shared_ptr<SimUsbBus> bus;
    int driverToken = 0;
    const int code = e2e::runApplication([&](MainWindow *window) {
        bus = SimUsbBus::active();
        ASSERT_TRUE(bus);
        driverToken = bus->subscribeDriver([&](const std::shared_ptr<SimUsbDevice> &, bool) {
            if (gUninitBegan)
                ++driverChangesAfterUninit; // read once the application has ended
        });
        auto *list = window->findChild<WidgetDeviceList *>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->deviceMap().size(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stateWorkers(window) > 0; }, kWaitMs));

        // The card that is not shown comes and goes on a thread of its own, as a real one would.
        std::shared_ptr<SimUsbDevice> other;
        const QString shownId
            = QString::fromLatin1(QByteArray::fromBase64(list->currentKey().toLatin1()));
        for (const auto &device : bus->devices()) {
            if (!shownId.endsWith(QString::fromStdString(device->description().serialNumber)))
                other = device;
        }
        ASSERT_TRUE(other);
        std::atomic<bool> churnDone { false };
        std::thread churn([&] {
            for (int i = 0; i < 6; ++i) {
                bus->remove(other);
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
                bus->add(other);
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
            }
            churnDone = true;
        });
        const std::size_t before = bus->requestLog().size();
        const bool churned = QTest::qWaitFor([&] { return churnDone.load(); }, kWaitMs);
        churn.join();
        ASSERT_TRUE(churned);
        // The shown card's worker still polls.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return stateWorkers(window) > 0 && bus->requestLog().size() > before; },
            kWaitMs));
        requestsBeforeClose = bus->requestLog().size();
        QTest::mouseClick(
            window->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    if (bus)
        bus->unsubscribeDriver(driverToken);
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(gAtUninit.called) << "the SDK was not shut down";
    EXPECT_GT(requestsBeforeClose, 0u);
    EXPECT_EQ(gAtUninit.widgetThreads, 0) << "workers still owned by the window's pages";
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus->requestLog().size(), gAtUninit.requests)
        << "device requests after the SDK's shut-down began";
    EXPECT_EQ(driverChangesAfterUninit, 0);
}

// The information page of a card that goes, retired while a window of it shows and a box of the
// main window runs its loop above it; it waits for that loop. The window is closed before the
// loop returns, which ends every loop: the page, which no longer has a parent, is deleted with
// its workers before the SDK shuts down.
QPointer<QWidget> gRetiredPage;
bool gRetiredPageAtUninit = false;

void noteRetiredPageAtUninit()
{
    gRetiredPageAtUninit = !gRetiredPage.isNull();
    noteAtUninit();
}

TEST(ShutdownTest, CloseWithARetiredPageWaitingEndsItsWorkersBeforeTheSdkShutsDown)
{
    if (!inOwnTwoCardProcess(&noteRetiredPageAtUninit))
        return;
    bool retired = false;
    const int code = e2e::runApplication([&](MainWindow *window) {
        std::shared_ptr<SimUsbBus> bus = SimUsbBus::active();
        ASSERT_TRUE(bus);
        auto *list = window->findChild<WidgetDeviceList *>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stateWorkers(window) > 0; }, kWaitMs));
        gRetiredPage = list->currentPage();
        ASSERT_TRUE(gRetiredPage);
        const QString shownId
            = QString::fromLatin1(QByteArray::fromBase64(list->currentKey().toLatin1()));
        std::shared_ptr<SimUsbDevice> shown;
        for (const auto &device : bus->devices()) {
            if (shownId.endsWith(QString::fromStdString(device->description().serialNumber)))
                shown = device;
        }
        ASSERT_TRUE(shown);
        (new QDialog(gRetiredPage))->show();

        QPointer<QDialog> box = new QDialog(window);
        QTimer::singleShot(0, box, [&, window] {
            bus->remove(shown);
            retired
                = QTest::qWaitFor([&] { return PageRetirement::isRetired(gRetiredPage); }, kWaitMs);
            window->on_btnClose_clicked();
        });
        box->exec();
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(retired) << "the card's page was not retired";
    ASSERT_TRUE(gAtUninit.called) << "the SDK was not shut down";
    EXPECT_FALSE(gRetiredPageAtUninit) << "the retired page outlived the application";
    EXPECT_EQ(gAtUninit.widgetThreads, 0) << "workers of a page still there at the SDK's end";
}

// One device of each family the bridge hands controllers out for, each controller taken through
// the bridge as the pages take them: the Holesk first, as its camera page does, so that the card
// opened after it leaves it open; a card whose extension unit runs a volume writer; a webcam; the
// multi-port card's four functions. Whatever stays open past the SDK's uninit goes on reaching
// its device, and a volume writer goes on running, through an SDK that has stopped.
TEST(ShutdownTest, ShutDownClosesEveryControllerOfEveryFamilyBeforeUninit)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        e2e::runInOwnProcess(e2e::scenarioEnvironment(e2e::scenarioOf(dir,
            { QStringLiteral("Holesk"), QStringLiteral("Hilorn"), QStringLiteral("Mirresk"),
                QStringLiteral("Yadorn") })));
        return;
    }
    UtilityToolSdkManager::setUninitObserver(&noteAtUninit);
    UtilityToolSdkManager *bridge = UtilityToolSdkManager::getInstance();
    ASSERT_TRUE(bridge->initSdk());

    std::vector<QString> names;
    const auto takeCard = [&](const char *hardwareId) {
        QString id = QLatin1String(hardwareId);
        WybWYBDeviceController *controller
            = bridge->getDeviceController(id, bridge->getDeviceIdByPid(id), QString());
        ASSERT_NE(controller, nullptr) << hardwareId;
        names.emplace_back(QLatin1String(hardwareId));
        gControllerCalls.emplace_back([controller] {
            WybDeviceStateInfo state;
            return controller->getDeviceState(state);
        });
    };
    takeCard("07ca513a"); // the Holesk
    takeCard("07ca1513"); // a card with a volume block
    // The writer names itself once it runs.
    ASSERT_TRUE(QTest::qWaitFor([] { return threadsNamed("wyb-volume") == 1; }, kWaitMs));

    QString webcamId = QStringLiteral("07ca513d");
    names.push_back(webcamId);
    WybDeviceController *webcam
        = bridge->getVeskDeviceController(webcamId, bridge->getDeviceIdByPid(webcamId), QString());
    ASSERT_NE(webcam, nullptr);
    gControllerCalls.emplace_back([webcam] {
        int value = 0;
        return webcam->getValue(WYBSDK::Device::Controller::Brightness, value);
    });

    for (const char *function : { "07ca7500", "07ca7501", "07ca7502", "07ca7503" }) {
        QString id = QLatin1String(function);
        WybWYBDeviceController *controller
            = bridge->getYadornDeviceController(id, bridge->getDeviceIdByPid(id));
        ASSERT_NE(controller, nullptr) << function;
        names.emplace_back(QLatin1String(function));
        gControllerCalls.emplace_back([controller] {
            WybDeviceStateInfo state;
            return controller->getDeviceState(state);
        });
    }

    ASSERT_TRUE(bridge->shutDownSdk());
    ASSERT_TRUE(gAtUninit.called);
    ASSERT_EQ(gAtUninit.controllerAnswers.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(gAtUninit.controllerAnswers[i], -12)
            << names[i].toStdString() << " still open at uninit";
    EXPECT_EQ(gAtUninit.volumeWriters, 0);
}

// Starts the SDK the way the application does, except that the start hangs in its last step,
// with the SDK's core up (its loop thread runs): slower than the window's bound on it.
void beginAStartThatHangs()
{
    SdkStarter::begin([] {
        const int result = UtilityToolSdkManager::startSdkCore();
        std::this_thread::sleep_for(std::chrono::hours(1));
        return result;
    });
}

// The SDK's last record before the process ends with its start hung: what would say why.
const char *const kLastSdkRecord = "last record of the SDK before the close";

// A start slower than the window's bound on it: the window shows without devices, and closing it
// ends the process at once with 0, the start still running, and the SDK's log keeps its last
// record.
TEST(ShutdownTest, CloseWhileTheSdkStartRunsExitsWithZero)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        const QString output = e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("KelornV2") })));
        EXPECT_FALSE(output.contains(QLatin1String("terminate called"))) << output.toStdString();
        EXPECT_TRUE(output.contains(QLatin1String(kLastSdkRecord))) << output.toStdString();
        return;
    }
    e2e::markNoticesShown();
    UtilityToolSdkManager::setUninitObserver(&noteAtUninit);
    beginAStartThatHangs();
    const ApplicationEntry::Outcome outcome = e2e::runApplicationToOutcome(
        [](MainWindow *) { EXPECT_EQ(SdkStarter::state(), SdkStarter::State::Running); });
    EXPECT_EQ(outcome.code, 0);
    EXPECT_TRUE(outcome.sdkStillStarting);
    EXPECT_FALSE(gAtUninit.called) << "a running start was shut down under its feet";
    if (::testing::Test::HasFailure())
        return;
    // Queued for the log's writer, which at its own pace puts it out only after the process
    // has gone.
    wyb::platform::Delays::setScale(1.0);
    WYBSDK::Log::Logger::write(WYBSDK::Log::WybLogLevel::ERROR, std::this_thread::get_id(),
        "ShutdownTest", "close", __LINE__, kLastSdkRecord);
    // What `main` does last.
    ApplicationEntry::leaveIfSdkStillStarting(outcome);
    ADD_FAILURE() << "the process went on with the start running";
}

// The same start, in a test that runs the application through the tests' own helper and leaves
// the ending to it: the child ends as `main` would, with 0, but only once its test's result is
// reported, so a failure in it still reaches the parent.
TEST(ShutdownTest, ATestRunThatLeavesTheStartRunningEndsAsMainDoes)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        const QString output = e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("KelornV2") })));
        EXPECT_FALSE(output.contains(QLatin1String("terminate called"))) << output.toStdString();
        EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }
    e2e::markNoticesShown();
    beginAStartThatHangs();
    const int code = e2e::runApplication(
        [](MainWindow *) { EXPECT_EQ(SdkStarter::state(), SdkStarter::State::Running); });
    EXPECT_EQ(code, 0);
}

// The window closed in the moment its first start's notices come due (their timer firing in the
// same turn of the event loop as the close): the application ends, rather than going on with a
// notice and no window, and the notices stay due for the next start.
TEST(ShutdownTest, CloseAsTheFirstStartsNoticesComeDueEndsTheApplication)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("KelornV2") })));
        return;
    }
    // The notices' own timer must not come first.
    const ScopedTimeScale realTime(1.0);
    CommonSettingManager *settings = CommonSettingManager::getInstance();
    settings->createCommonSettingsFile();
    settings->updateFirstExecuteProgram(true);
    settings->updateEndofServiceNotice(true);
    UtilityToolSdkManager::setUninitObserver(&noteAtUninit);
    const int code = e2e::runApplication([](MainWindow *window) {
        // Ends a run the close did not end, in whatever loop it then waits.
        QTimer::singleShot(5000, qApp, [] {
            ADD_FAILURE() << "the application went on after its window was closed";
            QCoreApplication::exit(99);
        });
        window->on_btnClose_clicked();
        window->showUEIandEndofServiceNotice();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(gAtUninit.called) << "the SDK was not shut down";
    EXPECT_TRUE(settings->getFirstExecuteProgram()) << "the consent counts as asked";
    EXPECT_TRUE(settings->getEndofServiceNotice()) << "the notice counts as shown";
}

// Runs the calling test again in a process of its own with a Jasorn alone attached: true there,
// with the first start's notices counted as shown, and false in the process that started it.
bool inOwnJasornProcess()
{
    if (e2e::inOwnProcess()) {
        e2e::markNoticesShown();
        return true;
    }
    const QTemporaryDir dir;
    e2e::runInOwnProcess(
        e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("Jasorn") })));
    return false;
}

// The window closed while the Jasorn's EDID dialog reads the card, which takes it seconds: the
// dialog goes with the window at once, not when the read ends, and the read still ends before
// the SDK shuts down (no device request follows the shut-down). Whether the dialog waited for
// the read is told by the card, not by a clock: a dialog that waited goes only after the card's
// EDID copy has been read back.
TEST(ShutdownTest, CloseWhileAnEdidDialogReadsTheCardEndsAtOnce)
{
    if (!inOwnJasornProcess())
        return;
    UtilityToolSdkManager::setUninitObserver(&noteAtUninit);
    std::shared_ptr<SimUsbBus> bus;
    std::size_t builtAt = 0;
    bool closed = false;
    std::optional<std::size_t> requestsWhenDialogWent; // once the window has been closed
    std::optional<ScopedTimeScale> cardTime;
    const int code = e2e::runApplication([&](MainWindow *window) {
        bus = SimUsbBus::active();
        ASSERT_TRUE(bus);
        auto *list = window->findChild<WidgetDeviceList *>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->deviceMap().size(), 1);
        // The card's own time, from here to the application's end: the read waits seconds for
        // its EDID copy, far longer than the window takes to close, even on a loaded machine.
        // Kept past the close, since the read may begin its wait only after the close.
        cardTime.emplace(1.0);
        const QString key
            = UtilityToolSdkManager::getInstance()->getDeviceList().key(CORV_DEVICE_JASORN);
        QPointer<QDialog> dialog;
        // The dialog runs modally, as from its settings page; the window is closed once the
        // card's EDID block is being read.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!dialog || closed || !jasornRefreshAsked(*bus, builtAt))
                return;
            closed = true;
            window->on_btnClose_clicked();
        });
        watch.start(5);
        QTimer::singleShot(0, window, [&] {
            dialog = createEdidDialog(CORV_DEVICE_JASORN, window, key);
            ASSERT_TRUE(dialog);
            builtAt = bus->requestLog().size();
            QObject::connect(dialog, &QObject::destroyed, [&] {
                if (closed)
                    requestsWhenDialogWent = bus->requestLog().size();
            });
            dialog->exec();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, kWaitMs));
        watch.stop();
        EXPECT_FALSE(window->isVisible());
    });
    cardTime.reset();
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(gAtUninit.called) << "the SDK was not shut down";
    ASSERT_TRUE(bus);
    ASSERT_TRUE(requestsWhenDialogWent.has_value()) << "the dialog outlived the window";
    EXPECT_FALSE(jasornCopyReadBack(bus->requestLog(), builtAt, *requestsWhenDialogWent))
        << "the dialog stayed for the read";
    EXPECT_EQ(bus->requestLog().size(), gAtUninit.requests)
        << "device requests after the SDK's shut-down began";
}

// The Jasorn's EDID dialog closed while it reads the card, then the window: the read that
// nobody waits for any more holds neither the shut-down nor the next start. The process's end
// comes within a second of the window's close, and the single-instance lock is free for the
// next start right after.
TEST(ShutdownTest, WindowClosedAfterItsDialogGaveUpAReadEndsAtOnceAndLetsTheNextStartIn)
{
    if (!inOwnJasornProcess())
        return;
    UtilityToolSdkManager::setUninitObserver(&noteUninitAfterClose);
    std::shared_ptr<SimUsbBus> bus;
    const int code = e2e::runApplication([&](MainWindow *window) {
        bus = SimUsbBus::active();
        ASSERT_TRUE(bus);
        const ScopedTimeScale cardTime(0.5); // the card's wait: 2.5 s
        const QString key
            = UtilityToolSdkManager::getInstance()->getDeviceList().key(CORV_DEVICE_JASORN);
        std::size_t builtAt = 0;
        QPointer<QDialog> dialog;
        bool dialogClosed = false;
        // Once the card rebuilds its EDID copy, the dialog is closed, and the window after it.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!dialog || dialogClosed || !jasornRefreshAsked(*bus, builtAt))
                return;
            dialogClosed = true;
            dialog->findChild<QPushButton *>(QStringLiteral("btnCloseDialog"))->click();
            QTimer::singleShot(50, window, [window] {
                gSinceWindowClose.start();
                window->on_btnClose_clicked();
            });
        });
        watch.start(5);
        QTimer::singleShot(0, window, [&] {
            dialog = createEdidDialog(CORV_DEVICE_JASORN, window, key);
            ASSERT_TRUE(dialog);
            builtAt = bus->requestLog().size();
            dialog->exec();
            if (dialog)
                dialog->deleteLater();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return gSinceWindowClose.isValid(); }, kWaitMs));
        watch.stop();
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(gAtUninit.called) << "the SDK was not shut down";
    EXPECT_GE(gUninitAfterClose, 0);
    EXPECT_LT(gUninitAfterClose, 1000)
        << "the shut-down waited " << gUninitAfterClose << " ms for the read";
    EXPECT_TRUE(ApplicationEntry::takeInstanceLock().held) << "a start right after is refused";
}

// A read of the Jasorn's EDID running on the global pool for something other than a dialog, so
// that nothing gives it up before the window closes: the shut-down gives it up before it waits
// for the pool, and the SDK's end comes within a second of the window's close, not when the
// card's wait ends. The read answers as a given-up one.
TEST(ShutdownTest, CloseWhileAPoolTaskReadsTheCardEndsAtOnce)
{
    if (!inOwnJasornProcess())
        return;
    UtilityToolSdkManager::setUninitObserver(&noteUninitAfterClose);
    std::atomic<int> readStatus { 1 };
    const int code = e2e::runApplication([&](MainWindow *window) {
        const std::shared_ptr<SimUsbBus> bus = SimUsbBus::active();
        ASSERT_TRUE(bus);
        const ScopedTimeScale cardTime(0.5); // the card's wait: 2.5 s
        UtilityToolSdkManager *bridge = UtilityToolSdkManager::getInstance();
        QString id = QStringLiteral("07ca1515");
        WybWYBDeviceController *controller
            = bridge->getDeviceController(id, bridge->getDeviceIdByPid(id), QString());
        ASSERT_NE(controller, nullptr);
        const std::size_t before = bus->requestLog().size();
        QThreadPool::globalInstance()->start([controller, &readStatus] {
            WYBSDK::WybList<WybEDIDDetailedTiming> timings;
            WYBSDK::WybList<WybEDIDDetailedTiming> preferred;
            int width = 0;
            int height = 0;
            bool vrr = false;
            readStatus = controller->getEDIDDetailedTimings(timings, width, height, vrr, preferred);
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return jasornRefreshAsked(*bus, before); }, kWaitMs));
        gSinceWindowClose.start();
        window->on_btnClose_clicked();
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(gAtUninit.called) << "the SDK was not shut down";
    EXPECT_GE(gUninitAfterClose, 0);
    EXPECT_LT(gUninitAfterClose, 1000)
        << "the shut-down waited " << gUninitAfterClose << " ms for the read";
    EXPECT_EQ(readStatus.load(), -17);
}

} // namespace
