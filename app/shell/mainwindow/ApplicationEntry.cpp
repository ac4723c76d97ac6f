// Application start-up and tear-down around the main window.
#include "shell/mainwindow/ApplicationEntry.h"
#include "ui/AccessibleNames.h"

#include "dialogs/DesktopOpen.h"
#include "dialogs/NoticeGate.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/QuitSignals.h"
#include "ui/PageRetirement.h"

#include "wybplatform/NamedLock.h"
#include "wybplatform/PrivateTempDir.h"
#include "wybsdk/WybLogger.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QThreadPool>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
constexpr std::chrono::milliseconds kLockWait(100);
constexpr int kTraditionalChinese = 1;
// Pixel sizes: the forms are laid out for 12 px text (13 px for the traditional-Chinese face,
// whose strokes need the extra pixel); point sizes would grow by a third at 96 dpi and clip them.
constexpr int kFontPixels = 12;
constexpr int kTraditionalChineseFontPixels = 13;

// The application's shut-down once the main window has gone. The event loop has ended, so no
// timer of a page fires and no queued signal arrives any more, and the window took every page,
// bar and dialog with it, each joining its device workers as it went; a retired page that
// waited for a loop above its windows, and that no window holds, goes first. The camera chip's
// operations and the EDID dialogs' card reads run on the global pool and are waited for too; a
// card read's long wait is given up first, since its result would go to nobody. Only then does
// the SDK shut down:
// the media framework must not be used after that, and a worker's raw request makes a card's
// video node go and come back, which the SDK's device monitors report through it. False when
// the SDK's start was still running, so the SDK was left up.
bool shutDown()
{
    PageRetirement::deleteWaitingPages();
    UtilityToolSdkManager::getInstance()->cancelEveryWait();
    QThreadPool::globalInstance()->waitForDone();
    return UtilityToolSdkManager::getInstance()->shutDownSdk();
}
} // namespace

const char *const ApplicationEntry::kInstanceLockName = "65465432168465";

const QString &ApplicationEntry::alreadyRunningText()
{
    static const QString text = QStringLiteral("The application is already running.\nAllowed to "
                                               "run only one instance of the application.");
    return text;
}

QFont ApplicationEntry::fontForLanguage(int languageIndex, QFont base)
{
    if (languageIndex == kTraditionalChinese) {
        base.setFamily(QStringLiteral("Noto Sans CJK TC"));
        base.setPixelSize(kTraditionalChineseFontPixels);
    } else {
        base.setFamily(QStringLiteral("Liberation Sans"));
        base.setPixelSize(kFontPixels);
    }
    return base;
}

ApplicationEntry::InstanceLock ApplicationEntry::takeInstanceLock()
{
    InstanceLock instance;
    instance.lock = wyb::platform::NamedLock::create(kInstanceLockName);
    instance.held = instance.lock->tryLock(kLockWait) == 0;
    return instance;
}

ApplicationEntry::Outcome ApplicationEntry::run()
{
    return run(takeInstanceLock());
}

ApplicationEntry::Outcome ApplicationEntry::run(InstanceLock instance)
{
    // Any failure of the lock (held, or its folder unusable) ends this copy: two copies would
    // share the devices and the settings file.
    if (!instance.held) {
        QMessageBox box(QMessageBox::Warning, QString(), alreadyRunningText());
        QuitSignals::watch(&box, [&box] { box.reject(); });
        if (!QuitSignals::received())
            box.exec();
        const int signal = QuitSignals::received();
        return { signal ? QuitSignals::exitCode(signal) : 1, false };
    }

    // Folders that forms of an earlier run left when it ended without their destructors (a
    // log-out, a lost display, a kill); a folder of a process that still runs stays.
    if (const int removed = wyb::platform::PrivateTempDir::sweepLeftovers())
        qInfo() << "[ApplicationEntry] removed" << removed << "temporary folders of ended runs";

    CommonSettingManager *settings = CommonSettingManager::getInstance();
    settings->createCommonSettingsFile();
    // Chosen once: a later change of language keeps this run's font.
    QApplication::setFont(
        fontForLanguage(settings->getCurrentSoftwareLanguageIndex(), QApplication::font()));
    DesktopOpen::install();

    int code = 0;
    {
        // Boxes fill their titles and messages just before they show: their names are taken
        // then.
        AccessibleNames::install();
        MainWindow window;
        // A quit signal closes the window as its close button does. The exit after it ends
        // the event loop even when a nested loop runs (a box that waits for an answer) or the
        // close is refused: nobody is there to answer. No box asked for through the notice
        // gate opens from then on (a check that answers after it still reports).
        QuitSignals::watch(&window, [&window] {
            NoticeGate::instance().shut();
            window.close();
            QCoreApplication::exit(0);
        });
        // A signal during the start: the window goes without being shown.
        if (!QuitSignals::received()) {
            window.show();
            code = QApplication::exec();
        }
    }
    if (const int signal = QuitSignals::received())
        code = QuitSignals::exitCode(signal);
    const Outcome outcome = shutDownAfterWindow(code);
    instance.lock->unlock();
    return outcome;
}

ApplicationEntry::Outcome ApplicationEntry::shutDownAfterWindow(int code)
{
    return { code, !shutDown() };
}

void ApplicationEntry::leaveIfSdkStillStarting(const Outcome &outcome)
{
    if (!outcome.sdkStillStarting)
        return;
    // The start runs on a detached thread that nobody waits for, so a hung start cannot hold
    // the exit. The static destructors must not run under it: the start would go on using the
    // state they destroy (the media framework's start, the simulator's tables). Everything of
    // the application's own is done by now (its settings are written as they change), so only
    // the SDK's queued log records, which say where the start hangs, are written (within the
    // logger's own bound) and the standard streams flushed.
    WYBSDK::Log::Logger::stopAtExit();
    std::fflush(nullptr);
    std::_Exit(outcome.code);
}
