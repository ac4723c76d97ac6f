// A device that goes while a box of its page or dialog waits in a loop of its own: the box and
// the dialog go with the device's pages, nothing that went is touched once the loops return, and
// the window goes on: it takes the device back when it returns. Each case runs the application in
// a process of its own, on a scenario that holds the case's device and, where the case names one,
// a second device that stays: only then does the device list's information page go with the device
// (the last device's page stays, its polling stopped).
#include "AppRun.h"
#include "FakeProcessList.h"
#include "OwnProcess.h"
#include "Scenarios.h"
#include "ScopedTimeScale.h"
#include "SimFirmware.h"
#include "WindowSteps.h"

#include "dialogs/DlgNetworkMessageBox.h"
#include "pages/edid/EdidDialogCore.h"
#include "pages/settings/SettingsPageCore.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "shell/devicelist/WidgetDeviceList.h"
#include "shell/mainwindow/MainWindow.h"

#include "sim/SimUsbBus.h"
#include "wybplatform/Platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using wyb::platform::sim::SimUsbBus;
using wyb::platform::sim::SimUsbDevice;

using e2e::clickLater;
using e2e::isA;
using e2e::modalOf;
using e2e::showSettingsPage;
using e2e::visible;

// Bounds of a case's phases: generous for a loaded machine under a sanitizer, yet a box that stays
// fails its case within a minute of the unplug instead of at the parent's wait for the process.
constexpr int kComeUpMs = 120000; // the device's pages, then the box
constexpr int kGoMs = 60000; // after the unplug: the box, its dialog and the device's pages
constexpr int kBackMs = 120000; // the device taken back
// What a removal's debounce must still have to run when a case clicks under it.
constexpr int kClickBeforeRemovalMs = 1000;

// Every visible window besides the main one, the modal one marked.
std::string openWindows()
{
    const QWidget *modal = QApplication::activeModalWidget();
    std::string open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || qobject_cast<MainWindow *>(widget))
            continue;
        open += open.empty() ? "" : ", ";
        open += widget->metaObject()->className();
        if (widget == modal)
            open += " (modal)";
    }
    return open.empty() ? "nothing" : open;
}

// Bounds the phase a case is in. A case's waits can run inside a box's own event loop (a click
// that opens a box runs that loop from within the wait that dispatched it), and such a wait never
// gets control back to see that its time is up; a timer fires in whatever loop runs. Past its
// bound the phase fails, naming what was awaited and what is still open, and the process ends
// there: no loop can be trusted to return then.
class PhaseBound
{
public:
    PhaseBound()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            ADD_FAILURE() << "not within " << m_ms / 1000 << " s: " << m_what()
                          << "; open: " << openWindows();
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(1);
        });
    }

    // Starts a phase that must end within `ms`; `what` says what it awaits, when it fails.
    void arm(int ms, std::function<std::string()> what)
    {
        m_ms = ms;
        m_what = std::move(what);
        m_timer.start(ms);
    }
    void disarm() { m_timer.stop(); }

    // Waits for `done` as long as it takes: the phase's bound ends a wait that lasts too long.
    static void waitFor(const std::function<bool()> &done)
    {
        (void)QTest::qWaitFor(done, std::numeric_limits<int>::max());
    }

private:
    QTimer m_timer;
    int m_ms = 0;
    std::function<std::string()> m_what;
};

// One step of a case, tried every few milliseconds until its act answers true.
struct Step
{
    std::function<bool()> act;
};

// What a case has at hand while its steps run.
struct CaseRun
{
    MainWindow *window = nullptr;
    std::shared_ptr<SimUsbBus> bus;
    std::shared_ptr<SimUsbDevice> device;
    QString key; // the device's key in the device list
    bool unplugged = false;
    QTemporaryDir files;
    std::unique_ptr<FakeProcessList> processes;

    bool unplug()
    {
        if (!unplugged)
            unplugged = bus->remove(device);
        return unplugged;
    }
    // The SDK no longer lists the device, and the device list has a removal notice waiting out
    // its debounce for a while yet: when that runs out the list reads the SDK's, which no longer
    // holds the device, whatever notices the list drops meanwhile (the device's sound function
    // may go first, its video function's notice come later). With time left, a click posted now
    // reaches the page before the removal takes it, also on a loaded machine.
    bool removalNoticed() const
    {
        const auto *list = window->findChild<WidgetDeviceList *>();
        return unplugged && list && list->removalDueInMs() >= kClickBeforeRemovalMs
            && !UtilityToolSdkManager::getInstance()->getDeviceList().contains(key);
    }
};

struct Case
{
    const char *name;
    const char *model; // the device that goes, shown first
    const char *boxClass; // the box that the device goes under
    // Bring up the box; the device goes once it is up, unless a step unplugged it before.
    std::function<std::vector<Step>(CaseRun &)> steps;
    double timeScale = 0.01; // while the steps run: some boxes close themselves when due
    // A second device of the scenario, listed after the first; it stays.
    const char *companion = nullptr;
    // The box ends itself before the device's removal is handled (it goes with nothing).
    bool endsItself = false;
    // The device's state before the application starts.
    std::function<void(SimUsbDevice &)> prepare {};
    // What must hold once the device has gone, its windows with it.
    std::function<void(CaseRun &)> afterwards {};
};

// Clicks a button of the device's settings page.
Step onSettingsPage(const char *button, MainWindow *window)
{
    return { [button, window] {
        showSettingsPage(window);
        return clickLater(button);
    } };
}

// Clicks a button of the device's information page, the device list's.
Step onInformationPage(const char *button, MainWindow *window)
{
    return { [button, window] {
        window->switchContent(0);
        return clickLater(button);
    } };
}

// The settings page's button that opens the model's EDID dialog.
Step openEdidDialog(MainWindow *window)
{
    return onSettingsPage("btnVideoSetting", window);
}

// A program running that the device's page asks the user to close first.
void runRecordingProgram(CaseRun &run)
{
    run.processes = std::make_unique<FakeProcessList>();
    run.processes->start({ QStringLiteral("/opt/Telvaro Express/telvaro") });
}

// Sets the common EDID dialog's file chooser to answer `path` (an empty one: no chooser at all,
// the real one opens).
void answerFilesWith(const QString &path)
{
    if (path.isEmpty()) {
        EdidDialogCore::setFileChooser({});
        return;
    }
    EdidDialogCore::setFileChooser([path](QWidget *, bool, const QString &, const QString &,
                                       const QString &) { return path; });
}

// Types `path` into Qt's own chooser on top and has it take the name: the chooser then asks its
// own question (replace, not found) from a box on its own stack.
Step answerChooserWith(const QString &path)
{
    return { [path] {
        QPointer<QFileDialog> chooser = qobject_cast<QFileDialog *>(modalOf("QFileDialog"));
        auto *name
            = chooser ? chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return false;
        name->setText(path);
        // The chooser's own accept, which its Open or Save button runs; called here also for a
        // name that does not exist, for which the chooser greys the button out.
        QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
        return true;
    } };
}

const QByteArray kUntouchedFile(256, '\x5a');

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file a case must leave as it is.
void writeUntouchedFile(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(kUntouchedFile);
}

// Selects `path` in Qt's own chooser on top, once its folder is listed, and has the chooser delete
// it as its list's menu does: the chooser asks first, from a box on its own stack.
Step deleteInChooser(const QString &path)
{
    return { [path] {
        QPointer<QFileDialog> chooser = qobject_cast<QFileDialog *>(modalOf("QFileDialog"));
        auto *view
            = chooser ? chooser->findChild<QListView *>(QStringLiteral("listView")) : nullptr;
        auto *model = view ? qobject_cast<QFileSystemModel *>(view->model()) : nullptr;
        auto *remove
            = chooser ? chooser->findChild<QAction *>(QStringLiteral("qt_delete_action")) : nullptr;
        if (!model || !remove)
            return false;
        const QString folder = QFileInfo(path).absolutePath();
        if (chooser->directory().absolutePath() != folder) {
            chooser->setDirectory(folder);
            return false;
        }
        const QModelIndex file = model->index(path);
        if (!file.isValid() || view->rootIndex() != file.parent())
            return false; // still being listed
        view->selectionModel()->select(
            file, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        remove->setEnabled(true); // as the menu does over a file of a writable folder
        QMetaObject::invokeMethod(remove, &QAction::trigger, Qt::QueuedConnection);
        return true;
    } };
}

// A case of Qt's chooser, opened for an Export, asking about a file that exists (`ask` brings up
// the question): the device goes under the question, and the file must come through untouched.
Case askAboutAnExistingFile(const char *name, Step (*ask)(const QString &path))
{
    return { .name = name,
        .model = "Kelorn",
        .boxClass = "QMessageBox",
        .steps =
            [ask](CaseRun &run) {
                const QString path = run.files.filePath(QStringLiteral("existing.bin"));
                writeUntouchedFile(path);
                answerFilesWith({});
                return std::vector<Step> { openEdidDialog(run.window),
                    { [] { return clickLater("btnEDIDExport"); } }, ask(path) };
            },
        .afterwards =
            [](CaseRun &run) {
                EXPECT_EQ(
                    contentOf(run.files.filePath(QStringLiteral("existing.bin"))), kUntouchedFile)
                    << "the file that was still being asked about was written or deleted";
            } };
}

// The information page's button for the USB speed the card is not set to; none while the page
// is not up.
const char *otherUsbSpeed(MainWindow *window)
{
    window->switchContent(0);
    auto *usb5 = visible<QAbstractButton>("rbUsb5G");
    if (!usb5)
        return nullptr;
    return usb5->isChecked() ? "rbUsb10G" : "rbUsb5G";
}

// A card whose firmware opens the multi-channel switch.
void multiChannelFirmware(SimUsbDevice &device)
{
    ASSERT_TRUE(apptest::setFirmwareVersion(device, "1.0.9.0")) << "no scaler chip";
}

const Case kCases[] = {
    { "CommonDialogRestoreQuestion", "Kelorn", "DlgEDIDMessageBox",
        [](CaseRun &run) {
            return std::vector<Step> { openEdidDialog(run.window),
                { [] { return clickLater("btnEDIDDefault"); } } };
        } },
    { "CommonDialogFailureBox", "Kelorn", "DlgTipMessageBox",
        [](CaseRun &run) {
            // A file cut short is refused with the failure box, the card untouched.
            const QString path = run.files.filePath(QStringLiteral("short.bin"));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(16, '\x11'));
            answerFilesWith(path);
            return std::vector<Step> { openEdidDialog(run.window),
                { [] { return clickLater("btnEDIDImport"); } } };
        } },
    { "CommonDialogImportResultBox", "Kelorn", "DlgEDIDMessageBox",
        [](CaseRun &run) {
            // The card's own EDID, exported and imported again: the import's result box.
            const QString path = run.files.filePath(QStringLiteral("card.bin"));
            answerFilesWith(path);
            return std::vector<Step> { openEdidDialog(run.window),
                { [] { return clickLater("btnEDIDExport"); } },
                { [path] { return QFile::exists(path) && clickLater("btnEDIDImport"); } } };
        } },
    { "CommonDialogFileChooser", "Kelorn", "QFileDialog",
        [](CaseRun &run) {
            answerFilesWith({});
            return std::vector<Step> { openEdidDialog(run.window),
                { [] { return clickLater("btnEDIDImport"); } } };
        } },
    // Export over a file that exists: Qt's chooser asks whether to replace it.
    askAboutAnExistingFile("ChooserReplaceQuestion", answerChooserWith),
    { .name = "ChooserNotFoundQuestion",
        .model = "Kelorn",
        .boxClass = "QMessageBox",
        .steps =
            [](CaseRun &run) {
                // Import of a name that does not exist: Qt's chooser says it was not found.
                answerFilesWith({});
                return std::vector<Step> { openEdidDialog(run.window),
                    { [] { return clickLater("btnEDIDImport"); } },
                    answerChooserWith(run.files.filePath(QStringLiteral("missing.bin"))) };
            },
        .afterwards =
            [](CaseRun &run) {
                EXPECT_FALSE(QFile::exists(run.files.filePath(QStringLiteral("missing.bin"))));
            } },
    // Delete in the chooser's list: Qt's chooser asks first. Declined, it leaves the file; a box
    // that answers neither Yes nor No has it deleted.
    askAboutAnExistingFile("ChooserDeleteQuestion", deleteInChooser),
    { "CustomEdidBox", "NevornPro", "DlgCustomEDIDMessageBox",
        [](CaseRun &run) {
            return std::vector<Step> { openEdidDialog(run.window),
                { [] { return clickLater("ckbMobileMode"); } } };
        } },
    { "JasornApplyReminder", "Jasorn", "DlgTipMessageBox",
        [](CaseRun &run) {
            // The card goes, then Apply at once: the write fails and the reminder waits while
            // the removal's debounce runs out.
            const auto pickAndUnplug = [&run] {
                auto *list = visible<QComboBox>("cbResolution");
                if (!list || !list->isEnabled() || list->count() < 2
                    || modalOf("DlgDebugMessageBox"))
                    return false;
                const int row = list->currentIndex() == 0 ? 1 : 0;
                list->setCurrentIndex(row);
                emit list->activated(row);
                return run.unplug() && clickLater("btnEDIDApply");
            };
            return std::vector<Step> { openEdidDialog(run.window), { pickAndUnplug } };
        },
        // Apply must come within the removal's debounce, also on a loaded machine.
        0.5 },
    { "SettingsPageReminder", "Kelorn", "DlgTipMessageBox",
        [](CaseRun &run) {
            runRecordingProgram(run);
            return std::vector<Step> { openEdidDialog(run.window) };
        } },
    { "RecordingStartReminder", "Kelorn", "DlgTipMessageBox",
        [](CaseRun &run) { return std::vector<Step> { onSettingsPage("btnStart", run.window) }; } },
    { .name = "UsbSpeedBox",
        .model = "NevornG2",
        .boxClass = "DlgDebugMessageBox",
        .steps =
            [](CaseRun &run) {
                // The card goes, and once its removal notice is on its way to the window the
                // speed is switched: the switch holds back the notices that come after it, not
                // one already waiting out its debounce, so the information page goes while the
                // box waits.
                return std::vector<Step> {
                    { [&run] { return otherUsbSpeed(run.window) && run.unplug(); } },
                    { [&run] {
                        const char *speed = otherUsbSpeed(run.window);
                        return run.removalNoticed() && speed && clickLater(speed);
                    } },
                };
            },
        // The box would close itself once the card is due back on the bus; the removal's
        // debounce leaves the switch more than two seconds.
        .timeScale = 1.0,
        .companion = "Vilorn" },
    { .name = "UsbSpeedBoxOverTheLastDevice",
        .model = "NevornG2",
        .boxClass = "DlgDebugMessageBox",
        .steps =
            [](CaseRun &run) {
                return std::vector<Step> { { [window = run.window] {
                    const char *speed = otherUsbSpeed(window);
                    return speed && clickLater(speed);
                } } };
            },
        // The removal comes after the switch's hold on notices, and the last device's page
        // stays: the box closes itself once the card is due back on the bus.
        .timeScale = 0.5,
        .endsItself = true },
    { .name = "MultiChannelReminder",
        .model = "NevornG2",
        .boxClass = "DlgTipMessageBox",
        .steps =
            [](CaseRun &run) {
                runRecordingProgram(run);
                return std::vector<Step> { onInformationPage("ckbMultiAudio", run.window) };
            },
        .companion = "Vilorn",
        .prepare = multiChannelFirmware },
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class DeviceGoneUnderABox : public ::testing::TestWithParam<Case>
{
};

// The simulated device of that model on the bus.
std::shared_ptr<SimUsbDevice> deviceOf(const SimUsbBus &bus, const char *model)
{
    for (const auto &device : bus.devices()) {
        if (device->description().name == model)
            return device;
    }
    return nullptr;
}

// The pages the main window shows for its current device, the device list's strip aside.
QList<QPointer<QWidget>> contentPages(MainWindow *window)
{
    QList<QPointer<QWidget>> pages;
    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidgetContent"));
    for (int i = 1; stack && i < stack->count(); ++i)
        pages.append(stack->widget(i));
    return pages;
}

// Brings up the case's box, unplugs the device under it, and follows what the window does.
void unplugUnderTheBox(const Case &c, MainWindow *window)
{
    CaseRun run;
    run.window = window;
    run.bus = SimUsbBus::active();
    ASSERT_TRUE(run.bus);
    run.device = deviceOf(*run.bus, c.model);
    ASSERT_TRUE(run.device) << "the scenario holds no " << c.model;
    const auto settingsPageUp = [window] { return e2e::settingsPageChecked(window); };
    PhaseBound bound;
    bound.arm(kComeUpMs, [] { return std::string("the device's settings page comes up"); });
    PhaseBound::waitFor(settingsPageUp);
    const QPointer<WidgetDeviceList> list = window->findChild<WidgetDeviceList *>();
    ASSERT_TRUE(list && list->currentPage());
    const QString key = list->currentKey();
    run.key = key;
    const QPointer<QWidget> informationPage = list->currentPage();
    const QList<QPointer<QWidget>> pages = contentPages(window);
    ASSERT_EQ(QLatin1String(informationPage->metaObject()->className()),
        QStringLiteral("Widget%1DevInfo").arg(QLatin1String(c.model)))
        << "the case's device is not the one shown";

    bool boxSeen = false;
    bool removedBeforeTheBoxWent = false;
    QPointer<QDialog> box;
    QPointer<QWidget> dialog; // the window the box stands over, when not the main one
    const ScopedTimeScale scale(c.timeScale);
    std::vector<Step> steps = c.steps(run);
    std::size_t next = 0;
    QTimer driver;
    bound.arm(kComeUpMs, [&] {
        return "the box comes up; steps taken: " + std::to_string(next) + " of "
            + std::to_string(steps.size());
    });
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (next < steps.size()) {
            if (steps[next].act())
                ++next;
            return;
        }
        if (boxSeen)
            return;
        if (QDialog *up = modalOf(c.boxClass)) {
            boxSeen = true;
            box = up;
            QWidget *over = up->parentWidget() ? up->parentWidget()->window() : nullptr;
            if (over != window)
                dialog = over;
            // Whether the box went with the device, or before the window knew it had gone.
            QObject::connect(up, &QObject::destroyed, &driver,
                [&] { removedBeforeTheBoxWent = list && !list->deviceMap().contains(key); });
            bound.arm(
                kGoMs, [] { return std::string("the box and its dialog go with the device"); });
            ASSERT_TRUE(run.unplug());
        }
    });
    driver.start(5);
    // The device's removal takes its pages, and with them the box and the dialog; the loops
    // they ran return to this wait.
    PhaseBound::waitFor([&] { return boxSeen && box.isNull() && dialog.isNull(); });
    driver.stop();
    if (!c.endsItself) {
        EXPECT_TRUE(removedBeforeTheBoxWent)
            << "the box went before the device's removal was handled: the case shows nothing of it";
    }
    bound.arm(kGoMs, [] { return std::string("the device's pages go"); });
    PhaseBound::waitFor([&] {
        const bool settingsGone = std::all_of(pages.begin(), pages.end(),
            [](const QPointer<QWidget> &page) { return page.isNull(); });
        return settingsGone && (!c.companion || informationPage.isNull());
    });
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(widget) && widget->isVisible()) {
            EXPECT_TRUE(isA(widget, "DlgNoDeviceMessageBox"))
                << "left behind: " << widget->metaObject()->className();
        }
    }

    if (c.afterwards)
        c.afterwards(run);

    // The window goes on: the device comes back and is listed again; as the only device it gets
    // its pages again.
    ASSERT_TRUE(window->isVisible());
    ASSERT_EQ(run.bus->add(run.device), 0);
    bound.arm(kBackMs, [] { return std::string("the window takes the device back"); });
    PhaseBound::waitFor([&] {
        return list && list->deviceMap().contains(key) && (c.companion || settingsPageUp());
    });
    bound.disarm();
}

} // namespace

TEST_P(DeviceGoneUnderABox, BoxAndDialogGoWithTheDeviceAndTheWindowGoesOn)
{
    const Case &c = GetParam();
    if (!e2e::inOwnProcess()) {
        QStringList devices { QString::fromLatin1(c.model) };
        if (c.companion)
            devices.append(QString::fromLatin1(c.companion));
        const QTemporaryDir dir;
        e2e::runInOwnProcess(e2e::scenarioEnvironment(e2e::scenarioOf(dir, devices)));
        return;
    }
    e2e::markNoticesShown();
    if (c.prepare) {
        ASSERT_TRUE(wyb::platform::Platform::simulated());
        const auto device = deviceOf(*SimUsbBus::active(), c.model);
        ASSERT_TRUE(device) << "the scenario holds no " << c.model;
        c.prepare(*device);
    }
    const int code = e2e::runApplication([&](MainWindow *window) { unplugUnderTheBox(c, window); });
    EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeviceGoneUnderABox, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
