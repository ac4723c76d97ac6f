// The application from its entry to its exit on the simulator, one run per process: start-up,
// page sets through the factory, hot-plug, the no-device box, the first-start notices, a second
// copy.
#include "AppRun.h"
#include "OwnProcess.h"
#include "RecordingUrlOpener.h"
#include "Scenarios.h"

#include "catalog/CommonDefine.h"
#include "dialogs/DlgDeviceRenameTutorial.h"
#include "dialogs/DlgNoDeviceMessageBox.h"
#include "dialogs/DlgOpenFailedMessageBox.h"
#include "services/sdk/SdkStarter.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "services/settings/ServiceSettings.h"
#include "shell/devicelist/DlgDeviceRename.h"
#include "shell/devicelist/WidgetDeviceList.h"
#include "shell/devicelist/WidgetDeviceListCell.h"
#include "shell/mainwindow/ApplicationEntry.h"
#include "shell/mainwindow/MainWindow.h"

#include "sim/SimScenario.h"
#include "sim/SimUsbBus.h"
#include "wybplatform/Delays.h"
#include "wybplatform/NamedLock.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using e2e::markNoticesShown;
using e2e::runApplication;
using e2e::shownWindow;

// A bound on waits for what is due, not a measure of speed: a loaded
// machine under a sanitizer takes seconds for a hot-plug and minutes to start and end the
// application (each run also scans the GStreamer plug-ins into a fresh cache). The parent waits
// ten minutes for the whole run.
constexpr int kWaitMs = 60000;

// QTest's QTRY macros report to QTest, which gtest never hears of; this answers the outcome so
// the caller can assert on it.
bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kWaitMs);
}

// A page, bar or box known by the end of its class name or by its object name. Unlike e2e::isA,
// which asks whether an object inherits a class, this goes by names only.
bool knownAs(const QObject *object, const char *name)
{
    if (!object)
        return false;
    const QString wanted = QString::fromLatin1(name);
    return QString::fromLatin1(object->metaObject()->className()).endsWith(wanted)
        || object->objectName() == wanted;
}

// The page bar on show: the retired one is hidden at once and deleted later.
QWidget *currentBar(MainWindow *window)
{
    auto *container = window->findChild<QWidget *>(QStringLiteral("widgetTaskbar"));
    for (QWidget *child :
        container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            return child;
    }
    return nullptr;
}

QStackedWidget *contentStack(MainWindow *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidgetContent"));
}

QString barName(int type)
{
    return QStringLiteral("Widget%1Taskbar").arg(CorvModels::modelName(type));
}

// Object names expected at stack indices 1 and 2.
QStringList expectedPages(int type)
{
    if (CorvModels::isPcie(type))
        return {};
    const QString model = CorvModels::modelName(type);
    const QString settings = QStringLiteral("Widget%1Settings").arg(model);
    if (type == CORV_DEVICE_NEVORNG2)
        return { QStringLiteral("WidgetNevornG2Rgb"), settings };
    if (type == CORV_DEVICE_YADORN)
        return { QStringLiteral("WidgetYadornPerformanceTest"), settings };
    return { settings };
}

bool showsFirstDevice(MainWindow *window)
{
    const auto devices = UtilityToolSdkManager::getInstance()->getDeviceList();
    return !devices.isEmpty() && knownAs(currentBar(window), qPrintable(barName(devices.first())));
}

// The background and the logo are styled by the time the window is shown, whether or not the
// start found a device.
bool showsPictures(MainWindow *window)
{
    const auto *background = window->findChild<QLabel *>(QStringLiteral("bg"));
    const auto *logo = window->findChild<QPushButton *>(QStringLiteral("btnCorvaneLogo"));
    return background && logo
        && background->styleSheet().contains(QStringLiteral(":/images/mainpage_bg.png"))
        && logo->styleSheet().contains(QStringLiteral(":/images/jorv_icon.png"));
}

// Hands each newly opened modal widget to `handle`. The application runs its boxes with exec()
// from its own timers, so a box opened while the test waits blocks that wait until it closes;
// this timer fires inside the box's loop, where the test can still answer it.
class ModalWatcher
{
public:
    explicit ModalWatcher(std::function<void(QWidget *)> handle)
        : m_handle(std::move(handle))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            m_handle(modal);
        });
        m_timer.start(10);
    }

private:
    std::function<void(QWidget *)> m_handle;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// Notes when the main window, or anything in it, is first shown or painted: nothing can be
// painted before that.
class FirstShowClock : public QObject
{
public:
    FirstShowClock() { qApp->installEventFilter(this); }
    std::optional<SdkStarter::Clock::time_point> firstShown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool shows = event->type() == QEvent::Show || event->type() == QEvent::Paint;
        if (!firstShown && shows && watched->isWidgetType()
            && qobject_cast<MainWindow *>(static_cast<QWidget *>(watched)->window()))
            firstShown = SdkStarter::Clock::now();
        return false;
    }
};

TEST(MainWindowRunTest, AllModelsPageSetsHotplugAndExit)
{
    if (!e2e::inOwnProcess()) {
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::sourcePath("tools/scenarios/all-models.json")));
        return;
    }
    markNoticesShown();
    const int code = runApplication([](MainWindow *window) {
        const auto devices = UtilityToolSdkManager::getInstance()->getDeviceList();
        ASSERT_FALSE(devices.isEmpty());
        EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("bgMask"))->isHidden());
        EXPECT_TRUE(showsFirstDevice(window));
        EXPECT_TRUE(showsPictures(window));
        QStackedWidget *stack = contentStack(window);
        ASSERT_TRUE(stack);
        ASSERT_GE(stack->count(), 1);
        QWidget *deviceList = stack->widget(0);
        EXPECT_TRUE(knownAs(deviceList, "WidgetDeviceList"));
        EXPECT_EQ(stack->currentIndex(), 0);

        // Every model of the scenario, then the bar-only PCIe cards.
        QList<QPair<int, QString>> selections;
        for (auto it = devices.cbegin(); it != devices.cend(); ++it)
            selections.append({ it.value(), it.key() });
        for (int type = 0; type < CORV_DEVICE_COUNT; ++type) {
            if (CorvModels::isPcie(type))
                selections.append({ type, QStringLiteral("pci#sim") });
        }
        for (const auto &[type, key] : selections) {
            SCOPED_TRACE(barName(type).toStdString());
            const QPointer<QWidget> oldBar = currentBar(window);
            window->corvDeviceChanged(static_cast<CORV_DEVICE_TYPE>(type), key);
            QWidget *bar = currentBar(window);
            EXPECT_TRUE(knownAs(bar, qPrintable(barName(type))));
            EXPECT_EQ(bar->geometry(), QRect(0, 0, 174, 416));
            const QStringList pages = expectedPages(type);
            ASSERT_EQ(stack->count(), 1 + pages.size());
            EXPECT_EQ(stack->widget(0), deviceList); // built once, kept
            for (int i = 0; i < pages.size(); ++i) {
                EXPECT_TRUE(knownAs(stack->widget(i + 1), qPrintable(pages.at(i))))
                    << stack->widget(i + 1)->metaObject()->className();
            }
            EXPECT_EQ(stack->currentIndex(), 0);
            window->switchContent(stack->count() - 1);
            EXPECT_EQ(stack->currentIndex(), stack->count() - 1);
            window->switchContent(0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (oldBar != bar) {
                EXPECT_TRUE(oldBar.isNull()) << "the retired bar was not deleted";
            }
        }

        QTest::mouseClick(
            window->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()
        || !shownWindow()); // the window went with the run
}

// A removal and an arrival on the all-models bus. Removing the shown device moves the window to
// the map's new first device; the device coming back is listed again, and with several devices
// attached the shown one stays.
TEST(MainWindowRunTest, AllModelsFollowsHotplug)
{
    if (!e2e::inOwnProcess()) {
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::sourcePath("tools/scenarios/all-models.json")));
        return;
    }
    markNoticesShown();
    const int code = runApplication([](MainWindow *window) {
        UtilityToolSdkManager *sdk = UtilityToolSdkManager::getInstance();
        const auto devices = sdk->getDeviceList();
        ASSERT_GE(devices.size(), 3);
        auto *list = qobject_cast<WidgetDeviceList *>(contentStack(window)->widget(0));
        ASSERT_TRUE(list);
        auto *strip = list->findChild<QListWidget *>(QStringLiteral("listWidgetDeviceList"));
        ASSERT_TRUE(strip);
        ASSERT_EQ(list->currentKey(), devices.firstKey());
        auto bus = wyb::platform::sim::SimUsbBus::active();
        ASSERT_TRUE(bus);
        // The bus device behind the map's first entry: its identifier carries the serial.
        const QString firstId
            = QString::fromLatin1(QByteArray::fromBase64(devices.firstKey().toLatin1()));
        std::shared_ptr<wyb::platform::sim::SimUsbDevice> removed;
        for (const auto &device : bus->devices()) {
            const auto &serial = device->description().serialNumber;
            if (!serial.empty() && firstId.endsWith(QString::fromStdString(serial)))
                removed = device;
        }
        ASSERT_TRUE(removed) << firstId.toStdString();
        auto nextFirst = devices;
        nextFirst.remove(devices.firstKey());
        const int before = devices.size();

        ASSERT_TRUE(bus->remove(removed));
        ASSERT_TRUE(waitFor([&] {
            return list->currentKey() == nextFirst.firstKey() && strip->count() == before - 1;
        }));
        EXPECT_TRUE(knownAs(currentBar(window), qPrintable(barName(nextFirst.first()))));

        ASSERT_EQ(bus->add(removed), 0);
        ASSERT_TRUE(waitFor([&] { return strip->count() == before; }));
        EXPECT_EQ(list->deviceMap(), sdk->getDeviceList());
        EXPECT_EQ(list->currentKey(), nextFirst.firstKey());
        EXPECT_TRUE(knownAs(currentBar(window), qPrintable(barName(nextFirst.first()))));

        QTest::mouseClick(
            window->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    EXPECT_EQ(code, 0);
}

// Runs the application with nothing to detect: the window shows dimmed, `check` looks at it, the
// no-device box opens and its Close ends the run with 0, the window going without anyone touching
// it.
void runToTheNoDeviceBoxAndClose(const std::function<void(MainWindow *)> &check)
{
    bool boxSeen = false;
    const ModalWatcher closer([&](QWidget *modal) {
        if (knownAs(modal, "DlgNoDeviceMessageBox")) {
            boxSeen = true;
            modal->close();
        }
    });
    const int code = runApplication([&](MainWindow *window) {
        EXPECT_FALSE(window->findChild<QLabel *>(QStringLiteral("bgMask"))->isHidden());
        check(window);
        const QPointer<MainWindow> guard(window);
        ASSERT_TRUE(waitFor([&] { return guard.isNull() || !guard->isVisible(); }));
    });
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(code, 0);
}

// The no-device box: a run with nothing attached, and one where a device turns up while it is
// open (the box closes itself and the application goes on).
class NoDeviceTest : public ::testing::Test
{
protected:
    static QString emptyScenario(QTemporaryDir &dir)
    {
        const QString path = dir.filePath(QStringLiteral("empty.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"devices": []})");
        return path;
    }
    static QWidget *noDeviceBox()
    {
        QWidget *modal = QApplication::activeModalWidget();
        return knownAs(modal, "DlgNoDeviceMessageBox") ? modal : nullptr;
    }
};

TEST_F(NoDeviceTest, CloseEndsTheApplicationWithZero)
{
    if (!e2e::inOwnProcess()) {
        QTemporaryDir dir;
        e2e::runInOwnProcess(e2e::scenarioEnvironment(emptyScenario(dir)));
        return;
    }
    markNoticesShown();
    runToTheNoDeviceBoxAndClose([](MainWindow *window) { EXPECT_TRUE(showsPictures(window)); });
}

TEST_F(NoDeviceTest, DeviceArrivingClosesTheBoxAndTheRunGoesOn)
{
    if (!e2e::inOwnProcess()) {
        QTemporaryDir dir;
        e2e::runInOwnProcess(e2e::scenarioEnvironment(emptyScenario(dir)));
        return;
    }
    markNoticesShown();
    bool plugged = false;
    QString error;
    const QTemporaryDir scenarioDir;
    const ModalWatcher plugger([&](QWidget *modal) {
        if (plugged || !knownAs(modal, "DlgNoDeviceMessageBox"))
            return;
        plugged = true;
        auto bus = wyb::platform::sim::SimUsbBus::active();
        if (!bus) {
            error = QStringLiteral("no simulated bus");
            return;
        }
        if (wyb::platform::sim::SimScenario::loadFile(
                e2e::scenarioOf(scenarioDir, { QStringLiteral("Nevorn") }), *bus, &error)
            != 1)
            error += QStringLiteral(" (the card was not added)");
    });
    const int code = runApplication([&](MainWindow *window) {
        ASSERT_TRUE(waitFor([&] { return plugged; }));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_TRUE(waitFor([] { return noDeviceBox() == nullptr; }));
        ASSERT_TRUE(waitFor([&] { return showsFirstDevice(window); }));
        ASSERT_TRUE(waitFor(
            [&] { return window->findChild<QLabel *>(QStringLiteral("bgMask"))->isHidden(); }));
        // Still running well after the close delay a Close answer would have had.
        QTest::qWait(200);
        EXPECT_TRUE(window->isVisible());
    });
    EXPECT_EQ(code, 0);
}

// A start that outlasts the settle (a first start rebuilding the media framework's registry) is
// waited for: the window shows only after it returned, already with the first device.
TEST(MainWindowRunTest, WindowWaitsForASlowStart)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("Nevorn") })));
        return;
    }
    markNoticesShown();
    static constexpr std::chrono::milliseconds kSlow(300);
    SdkStarter::begin([] {
        std::this_thread::sleep_for(kSlow);
        return UtilityToolSdkManager::startSdkCore();
    });
    FirstShowClock clock;
    const int code = runApplication([&](MainWindow *window) {
        EXPECT_TRUE(showsFirstDevice(window));
        EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("bgMask"))->isHidden());
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(clock.firstShown.has_value());
    EXPECT_GE(*clock.firstShown - SdkStarter::startedAt(), kSlow);
}

// A start of the SDK that fails or never returns still ends in the no-device box, whose Close
// ends the application as usual.
struct StartFault
{
    const char *name;
    int (*start)();
};

class SdkStartFaultTest : public ::testing::TestWithParam<StartFault>
{
};

TEST_P(SdkStartFaultTest, EndsInTheNoDeviceBox)
{
    if (!e2e::inOwnProcess()) {
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::sourcePath("tools/scenarios/all-models.json")));
        return;
    }
    markNoticesShown();
    SdkStarter::begin(GetParam().start);
    FirstShowClock clock;
    runToTheNoDeviceBoxAndClose([](MainWindow *) {
        EXPECT_TRUE(UtilityToolSdkManager::getInstance()->getDeviceList().isEmpty());
    });
    ASSERT_TRUE(clock.firstShown.has_value());
    EXPECT_GE(*clock.firstShown - SdkStarter::startedAt(),
        wyb::platform::Delays::scaled(std::chrono::milliseconds(500)));
}

INSTANTIATE_TEST_SUITE_P(Faults, SdkStartFaultTest,
    ::testing::Values(StartFault { "Hangs",
                          [] {
                              std::this_thread::sleep_for(std::chrono::hours(1));
                              return 0;
                          } },
        StartFault { "Throws", []() -> int { throw std::runtime_error("no thread"); } },
        StartFault { "ReturnsAnError", [] { return -1; } }),
    [](const ::testing::TestParamInfo<StartFault> &info) { return std::string(info.param.name); });

TEST(MainWindowRunTest, SecondCopyWarnsAndEndsWithOne)
{
    if (!e2e::inOwnProcess()) {
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::sourcePath("tools/scenarios/capture-card.json")));
        return;
    }
    // The first copy's hold, taken here as that copy would.
    auto first = wyb::platform::NamedLock::create(ApplicationEntry::kInstanceLockName);
    ASSERT_EQ(first->tryLock(std::chrono::milliseconds(100)), 0);

    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownIcon = box->icon();
            box->accept();
        }
    });
    closer.start(10);
    EXPECT_EQ(ApplicationEntry::run().code, 1);
    EXPECT_EQ(shownText, ApplicationEntry::alreadyRunningText());
    EXPECT_EQ(shownIcon, QMessageBox::Warning);
    EXPECT_FALSE(QFile::exists(commonSettingsFilePath())) << "the second copy wrote settings";
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() || !shownWindow());
}

// The maker's logo on a desktop that opens no browser: the page the user asked for is named in
// the box over the window instead of being lost.
TEST(MainWindowRunTest, ARefusedWebPageIsNamedInABoxOverTheWindow)
{
    if (!e2e::inOwnProcess()) {
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::sourcePath("tools/scenarios/capture-card.json")));
        return;
    }
    markNoticesShown();
    RecordingUrlOpener opener;
    opener.setResult(false);
    const int code = runApplication([&](MainWindow *window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitMs));
        QTest::mouseClick(
            window->findChild<QPushButton *>(QStringLiteral("btnCorvaneLogo")), Qt::LeftButton);
        const QString page = ServiceSettings::webSiteBaseUrl() + QLatin1Char('/');
        EXPECT_EQ(opener.targets(RecordingUrlOpener::Action::OpenUrl), QStringList { page });
        auto *box = window->findChild<DlgOpenFailedMessageBox *>();
        ASSERT_NE(box, nullptr) << "no box over the window";
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->targetLabel()->text(), page);
        box->close();
    });
    EXPECT_EQ(code, 0);
}

// A first start with a device under a German locale: German stored and installed, the user id
// created under the default consent, then the consent box and the end-of-service notice, each
// once.
TEST(MainWindowRunTest, FirstStartGermanLocaleAndNotices)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        QProcessEnvironment env
            = e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("Nevorn") }));
        env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE"));
        for (const char *name : { "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE" })
            env.insert(QString::fromLatin1(name), QString()); // removed
        e2e::runInOwnProcess(env);
        return;
    }
    QStringList modals;
    // Both notices belong to the window, so they open over it rather than somewhere on the screen.
    bool overTheWindow = true;
    const ModalWatcher answerer([&](QWidget *modal) {
        modals.append(QString::fromLatin1(modal->metaObject()->className()));
        overTheWindow = overTheWindow && qobject_cast<MainWindow *>(modal->parentWidget());
        modal->close();
    });
    const int code = runApplication([&](MainWindow *window) {
        CommonSettingManager *settings = CommonSettingManager::getInstance();
        EXPECT_EQ(settings->getCurrentSoftwareLanguageIndex(), 4);
        if (QFile::exists(QStringLiteral(":/languages/language_de_DE.qm"))) {
            EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("btnCorvaneLogo"))->toolTip(),
                QStringLiteral("Offizielle Corvane-Website"));
        }
        // The stored index was still English when the font was chosen.
        EXPECT_EQ(QApplication::font().family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(QApplication::font().pixelSize(), 12);
        const QString userId = settings->getUserId();
        EXPECT_EQ(userId.size(), 38);
        EXPECT_TRUE(userId.startsWith(QLatin1Char('{')) && userId.endsWith(QLatin1Char('}')));

        ASSERT_TRUE(waitFor([&] { return !settings->getEndofServiceNotice(); }));
        EXPECT_FALSE(settings->getFirstExecuteProgram());
    });
    EXPECT_EQ(modals,
        QStringList({ QStringLiteral("DlgUEImproveMessageBox"),
            QStringLiteral("DlgSoftwareServiceNotice") }));
    EXPECT_TRUE(overTheWindow);
    EXPECT_EQ(code, 0);
}

// Notes the order in which the first-start notices and the network-error box are shown, and
// every time one is shown while another of them is still on screen.
class StartupBoxes : public QObject
{
public:
    StartupBoxes() { qApp->installEventFilter(this); }
    QStringList shown;
    QStringList overlaps;

    QStringList kinds = { QStringLiteral("DlgUEImproveMessageBox"),
        QStringLiteral("DlgSoftwareServiceNotice"), QStringLiteral("DlgNetworkMessageBox") };

    bool isBox(const QObject *object) const
    {
        return kinds.contains(QString::fromLatin1(object->metaObject()->className()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !isBox(watched))
            return false;
        const QString name = QString::fromLatin1(watched->metaObject()->className());
        shown.append(name);
        for (QWidget *other : QApplication::allWidgets()) {
            if (other != watched && isBox(other) && other->isVisible())
                overlaps.append(name + QStringLiteral(" over ")
                    + QString::fromLatin1(other->metaObject()->className()));
        }
        return false;
    }
};

// A first start offline: the first page's firmware check fails at once, before the consent box
// is due, or (`failWhileConsentOpen`) a device arrives while the consent box is open and the
// check of its new page fails then. Either way one box at a time: the consent box, the
// end-of-service notice, then the network-error box.
void expectStartupBoxesOneAtATime(bool failWhileConsentOpen)
{
    StartupBoxes boxes;
    bool noticesOver = false;
    const int code = runApplication([&](MainWindow *window) {
        QPointer<QWidget> answered;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == answered)
                return;
            answered = modal;
            // Each notice stays a while, so a box that does not wait for it shows meanwhile.
            QTimer::singleShot(400, modal, [modal] { modal->close(); });
            if (failWhileConsentOpen
                && QLatin1String(modal->metaObject()->className()) == "DlgUEImproveMessageBox")
                window->updateDeviceList(); // what a device arriving now leads to
        });
        answerer.start(10);
        CommonSettingManager *settings = CommonSettingManager::getInstance();
        noticesOver = waitFor(
            [&] { return !settings->getEndofServiceNotice() && boxes.shown.size() >= 3; });
        for (QWidget *w : QApplication::allWidgets()) {
            if (boxes.isBox(w))
                w->close();
        }
    });
    EXPECT_TRUE(noticesOver) << boxes.shown.join(QLatin1String(", ")).toStdString();
    EXPECT_EQ(boxes.shown.join(QLatin1String(", ")).toStdString(),
        "DlgUEImproveMessageBox, DlgSoftwareServiceNotice, DlgNetworkMessageBox");
    EXPECT_TRUE(boxes.overlaps.isEmpty()) << boxes.overlaps.join(QLatin1String("; ")).toStdString();
    EXPECT_EQ(code, 0);
}

// Runs the check above in a process of its own, with the notices at their real 2 s: the first
// page's check has failed long before they are due.
void runStartupBoxesTest(bool failWhileConsentOpen)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        QProcessEnvironment env
            = e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("Nevorn") }));
        env.insert(QStringLiteral("TAVRIN_TIME_SCALE"), QStringLiteral("1"));
        e2e::runInOwnProcess(env);
        return;
    }
    expectStartupBoxesOneAtATime(failWhileConsentOpen);
}

TEST(MainWindowRunTest, OfflineFirstStartNetworkFailsBeforeTheNotices)
{
    runStartupBoxesTest(false);
}

TEST(MainWindowRunTest, OfflineFirstStartNetworkFailsWhileTheConsentIsOpen)
{
    runStartupBoxesTest(true);
}

// A first start in which the card is unplugged while the consent box is open, and plugged back
// before the user answers it: the no-device box the window asks for meanwhile waits for the
// notices and is dropped when the card is back, the notices and the network box follow one at a
// time, and a later unplug brings the no-device box, answerable: its Close ends the run.
TEST(MainWindowRunTest, FirstStartCardUnpluggedAndBackWhileTheConsentIsOpen)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("Nevorn") })));
        return;
    }
    StartupBoxes boxes;
    boxes.kinds << QStringLiteral("DlgNoDeviceMessageBox");
    // The user's steps, each taken once what it waits for is on the screen. They run from a
    // timer, since the application runs the notices (and its network checks) in loops of their
    // own that a test waiting in its own loop would sit beneath.
    enum class Step { Consent, Asked, Back, Notice, Network, LateBox, Done };
    Step step = Step::Consent;
    QString failure;
    bool consentUpWhileBack = false;
    QPointer<QWidget> consent;
    std::shared_ptr<wyb::platform::sim::SimUsbDevice> card;
    const int code = runApplication([&](MainWindow *window) {
        auto bus = wyb::platform::sim::SimUsbBus::active();
        ASSERT_TRUE(bus);
        ASSERT_FALSE(bus->devices().empty());
        card = bus->devices().front();
        const QPointer<MainWindow> guard(window);
        auto modalIs
            = [](const char *name) { return knownAs(QApplication::activeModalWidget(), name); };
        auto noDeviceBox
            = [&guard] { return guard ? guard->findChild<DlgNoDeviceMessageBox *>() : nullptr; };
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            switch (step) {
            case Step::Consent:
                if (!modalIs("DlgUEImproveMessageBox"))
                    return;
                consent = QApplication::activeModalWidget();
                if (!bus->remove(card))
                    failure = QStringLiteral("the card could not be unplugged");
                step = Step::Asked;
                return;
            case Step::Asked:
                // The window asks for the box once its re-detection has found nothing.
                if (!noDeviceBox())
                    return;
                if (bus->add(card) != 0)
                    failure = QStringLiteral("the card could not be plugged back");
                step = Step::Back;
                return;
            case Step::Back:
                if (noDeviceBox() || !guard || !showsFirstDevice(guard))
                    return;
                consentUpWhileBack = consent && consent->isVisible()
                    && QApplication::activeModalWidget() == consent;
                if (consent)
                    consent->close();
                step = Step::Notice;
                return;
            case Step::Notice:
                if (!modalIs("DlgSoftwareServiceNotice"))
                    return;
                QApplication::activeModalWidget()->close();
                step = Step::Network;
                return;
            case Step::Network:
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (knownAs(w, "DlgNetworkMessageBox") && w->isVisible()) {
                        w->close();
                        if (!bus->remove(card))
                            failure = QStringLiteral("the card could not be unplugged again");
                        step = Step::LateBox;
                    }
                }
                return;
            case Step::LateBox:
                // It comes, and has the keyboard; its Close ends the application.
                if (!modalIs("DlgNoDeviceMessageBox")
                    || QApplication::activeWindow() != QApplication::activeModalWidget())
                    return;
                QApplication::activeModalWidget()->close();
                step = Step::Done;
                return;
            case Step::Done:
                return;
            }
        });
        user.start(10);
        waitFor([&] {
            return !failure.isEmpty() || (step == Step::Done && (!guard || !guard->isVisible()));
        });
    });
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(step, Step::Done) << "stopped at step " << static_cast<int>(step)
                                << "; shown: " << boxes.shown.join(", ").toStdString();
    EXPECT_TRUE(consentUpWhileBack)
        << "the consent box was not the box on top when the card was back";
    EXPECT_EQ(boxes.shown.join(QLatin1String(", ")).toStdString(),
        "DlgUEImproveMessageBox, DlgSoftwareServiceNotice, DlgNetworkMessageBox, "
        "DlgNoDeviceMessageBox");
    EXPECT_TRUE(boxes.overlaps.isEmpty()) << boxes.overlaps.join(QLatin1String("; ")).toStdString();
    EXPECT_EQ(code, 0);
}

} // namespace

// Renaming a device: the rename dialog runs modally from its strip entry, and the window asks
// for the replug tutorial as the dialog accepts the name. The tutorial comes up as soon as the
// dialog has gone, and has the keyboard: Escape closes it. (Renaming is offered where the
// system's region is China.)
TEST(MainWindowRunTest, RenameTutorialOpensOnceTheRenameDialogIsDone)
{
    if (!e2e::inOwnProcess()) {
        QProcessEnvironment env
            = e2e::scenarioEnvironment(e2e::sourcePath("tools/scenarios/all-models.json"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("zh_CN.UTF-8"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
        e2e::runInOwnProcess(env);
        return;
    }
    markNoticesShown();
    const int code = runApplication([](MainWindow *window) {
        auto *list = window->findChild<WidgetDeviceList *>();
        ASSERT_NE(list, nullptr);
        const QString key = list->deviceMap().key(CORV_DEVICE_KELORNV2);
        auto *strip = list->findChild<QListWidget *>();
        ASSERT_NE(strip, nullptr);
        QListWidgetItem *entry = nullptr;
        for (int row = 0; row < strip->count(); ++row) {
            if (strip->item(row)->data(Qt::WhatsThisRole).toString() == key)
                entry = strip->item(row);
        }
        ASSERT_NE(entry, nullptr);
        auto *cell = qobject_cast<WidgetDeviceListCell *>(strip->itemWidget(entry));
        ASSERT_NE(cell, nullptr);
        auto *edit = cell->findChild<QPushButton *>(QStringLiteral("btnEditDeviceName"));
        ASSERT_NE(edit, nullptr);

        // The user brings the entry into view and selects it; its edit button then answers.
        strip->scrollToItem(entry);
        QTest::mouseClick(
            strip->viewport(), Qt::LeftButton, {}, strip->visualItemRect(entry).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible() && edit->isEnabled(); }, 20000));

        bool typed = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *rename = qobject_cast<DlgDeviceRename *>(QApplication::activeModalWidget());
            if (typed || !rename || !rename->isVisible())
                return;
            typed = true;
            QTest::keyClicks(rename->findChild<QLineEdit *>(QStringLiteral("edDeviceName")), "AB");
            QTest::mouseClick(
                rename->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        answer.start(10);
        QTest::mouseClick(edit, Qt::LeftButton); // back once the dialog has ended
        answer.stop();
        ASSERT_TRUE(typed);

        QWidget *tutorial = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                tutorial = window->findChild<DlgDeviceRenameTutorial *>();
                return tutorial && tutorial->isVisible();
            },
            10000));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == tutorial; }, 5000));
        ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        EXPECT_FALSE(tutorial->isVisible());
    });
    EXPECT_EQ(code, 0);
}
