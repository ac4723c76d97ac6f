// Runs the application inside a test: the window it shows, the notices marked as seen, and a
// run driven once the window is up.
#pragma once

#include "services/settings/CommonSettingManager.h"
#include "shell/mainwindow/ApplicationEntry.h"
#include "shell/mainwindow/MainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace e2e {

// A bound on a run that never ends, not a measure of speed: a loaded machine under a
// sanitizer takes minutes to start and end the application.
inline constexpr int kHangGuardMs = 240000;

inline MainWindow *shownWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

inline void markNoticesShown()
{
    CommonSettingManager *settings = CommonSettingManager::getInstance();
    settings->createCommonSettingsFile();
    settings->updateFirstExecuteProgram(false);
    settings->updateEndofServiceNotice(false);
}

// Ends the test program the way `main` ends the application when its run left the SDK's start
// running: without the static destructors, which would run under the start. Only once the tests'
// results are reported, so the exit code still says whether they passed.
inline void endTheProgramAsMainDoes()
{
    class EndAsMain : public ::testing::EmptyTestEventListener
    {
        void OnTestProgramEnd(const ::testing::UnitTest &tests) override
        {
            ApplicationEntry::leaveIfSdkStillStarting({ tests.Passed() ? 0 : 1, true });
        }
    };
    static bool arranged = false;
    if (arranged)
        return;
    arranged = true;
    // The listeners own what they are given.
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndAsMain);
}

// Runs the application; `drive` runs once the window is on screen, inside the event loop.
// Whatever `drive` leaves open, the window is closed afterwards, and a watchdog ends a run that
// hangs, so a failed expectation never blocks the test program. A run that leaves the SDK's start
// running ends the program as `main` would, after its tests.
inline ApplicationEntry::Outcome runApplicationToOutcome(
    const std::function<void(MainWindow *)> &drive)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the application did not end";
        QCoreApplication::exit(99);
    });
    QTimer poll;
    bool driven = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        MainWindow *window = shownWindow();
        if (driven || !window)
            return;
        driven = true;
        poll.stop();
        const QPointer<MainWindow> guard(window);
        // The start and the exit are timed, the drive is not: driving every page of every
        // model takes minutes on a busy machine, and a hang there ends with the parent's wait
        // for this process.
        watchdog.stop();
        drive(window);
        if (guard && guard->isVisible())
            guard->on_btnClose_clicked();
        watchdog.start(kHangGuardMs);
    });
    poll.start(10);
    watchdog.start(kHangGuardMs);
    const ApplicationEntry::Outcome outcome = ApplicationEntry::run();
    if (outcome.sdkStillStarting)
        endTheProgramAsMainDoes();
    EXPECT_TRUE(driven) << "the main window was never shown";
    return outcome;
}

// The same, answering the exit code.
inline int runApplication(const std::function<void(MainWindow *)> &drive)
{
    return runApplicationToOutcome(drive).code;
}

} // namespace e2e
