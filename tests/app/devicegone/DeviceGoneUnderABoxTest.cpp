// A device that goes while a box of its page or dialog waits in a loop of its own: the box and
// the dialog go with the device's pages, nothing that went is touched once the loops return, and
// the window goes on: it takes the device back when it returns. Each case runs the application in
// a process of its own, on a scenario that holds only the case's device.
#include "AppRun.h"
#include "FakeProcessList.h"
#include "OwnProcess.h"
#include "Scenarios.h"
#include "ScopedTimeScale.h"
#include "WindowSteps.h"

#include "pages/edid/EdidDialogCore.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "shell/devicelist/WidgetDeviceList.h"
#include "shell/mainwindow/MainWindow.h"

#include "sim/SimUsbBus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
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

constexpr int kWaitMs = 120000;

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
    bool unplugged = false;
    QTemporaryDir files;
    std::unique_ptr<FakeProcessList> processes;

    bool unplug()
    {
        if (!unplugged)
            unplugged = bus->remove(device);
        return unplugged;
    }
};

struct Case
{
    const char *name;
    const char *model; // the scenario's device
    const char *boxClass; // the box that the device goes under
    // Bring up the box; the device goes once it is up, unless a step unplugged it before.
    std::function<std::vector<Step>(CaseRun &)> steps;
    double timeScale = 0.01; // while the steps run: some boxes close themselves when due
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
    { "UsbSpeedBox", "NevornG2", "DlgDebugMessageBox",
        [](CaseRun &run) {
            return std::vector<Step> { { [window = run.window] {
                window->switchContent(0);
                auto *usb5 = visible<QAbstractButton>("rbUsb5G");
                return usb5 && clickLater(usb5->isChecked() ? "rbUsb10G" : "rbUsb5G");
            } } };
        },
        // The box closes itself once the card is due back on the bus.
        0.5 },
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class DeviceGoneUnderABox : public ::testing::TestWithParam<Case>
{
};

// The simulated device of the scenario's only model.
std::shared_ptr<SimUsbDevice> onlyDevice(const SimUsbBus &bus)
{
    const auto devices = bus.devices();
    return devices.size() == 1 ? devices.front() : nullptr;
}

// Brings up the case's box, unplugs the device under it, and follows what the window does.
void unplugUnderTheBox(const Case &c, MainWindow *window)
{
    CaseRun run;
    run.window = window;
    run.bus = SimUsbBus::active();
    ASSERT_TRUE(run.bus);
    run.device = onlyDevice(*run.bus);
    ASSERT_TRUE(run.device) << "the scenario holds one device of " << c.model;
    const auto settingsPageUp = [window] {
        return window->findChild<QPushButton *>(QStringLiteral("btnVideoSetting")) != nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor(settingsPageUp, kWaitMs)) << "no settings page";

    bool boxSeen = false;
    QPointer<QDialog> box;
    QPointer<QWidget> dialog; // the window the box stands over, when not the main one
    const ScopedTimeScale scale(c.timeScale);
    std::vector<Step> steps = c.steps(run);
    std::size_t next = 0;
    QTimer driver;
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
            ASSERT_TRUE(run.unplug());
        }
    });
    driver.start(5);
    // The device's removal takes its pages, and with them the box and the dialog; the loops
    // they ran return to these waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxSeen; }, kWaitMs))
        << "the box never came up; steps taken: " << next << ", on top: "
        << (QApplication::activeModalWidget()
                   ? QApplication::activeModalWidget()->metaObject()->className()
                   : "nothing");
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.isNull() && dialog.isNull(); }, kWaitMs))
        << "the box or its dialog outlived the device";
    driver.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !settingsPageUp(); }, kWaitMs))
        << "the device's page stayed";
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(widget) && widget->isVisible())
            EXPECT_TRUE(isA(widget, "DlgNoDeviceMessageBox"))
                << "left behind: " << widget->metaObject()->className();
    }

    // The window goes on: the device comes back and gets its pages again.
    ASSERT_TRUE(window->isVisible());
    ASSERT_EQ(run.bus->add(run.device), 0);
    EXPECT_TRUE(QTest::qWaitFor(settingsPageUp, kWaitMs))
        << "the window did not take the device back";
}

} // namespace

TEST_P(DeviceGoneUnderABox, BoxAndDialogGoWithTheDeviceAndTheWindowGoesOn)
{
    const Case &c = GetParam();
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QString::fromLatin1(c.model) })));
        return;
    }
    e2e::markNoticesShown();
    const int code = e2e::runApplication([&](MainWindow *window) { unplugUnderTheBox(c, window); });
    EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeviceGoneUnderABox, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
