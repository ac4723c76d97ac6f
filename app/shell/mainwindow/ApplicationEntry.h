// What the application does between creating its Qt application object and leaving: one running
// copy per user, the settings file, the application font, the main window and the event loop.
#pragma once

#include "wybplatform/NamedLock.h"

#include <QFont>
#include <QString>

#include <memory>

class ApplicationEntry
{
public:
    // The single-instance lock, taken or not. Taking it needs no Qt application, so `main` takes
    // it first and a second copy starts nothing.
    struct InstanceLock
    {
        std::unique_ptr<wyb::platform::NamedLock> lock;
        bool held = false;
    };
    // Tries the lock for at most 100 ms; any failure of the lock counts as not held.
    static InstanceLock takeInstanceLock();

    // The name of the per-user single-instance lock (a file in $XDG_RUNTIME_DIR).
    static const char *const kInstanceLockName;
    static const QString &alreadyRunningText();

    // How a run ended: the code `main` returns, and whether the SDK's start was still running,
    // so the SDK was left up.
    struct Outcome
    {
        int code = 0;
        bool sdkStillStarting = false;
    };

    // Runs the application on the existing QApplication: code 1 when another copy holds the
    // single-instance lock (after the warning box is closed), otherwise the event loop's exit
    // code; 128 + the signal's number when a quit signal (QuitSignals) ended it. However the
    // window was closed, the application then shuts down one way: the window goes with its
    // pages and their device workers, then the SDK is shut down. A run that holds the lock
    // first removes the temporary folders that runs ended without their destructors left.
    // Thread-bound: the GUI thread, once per process.
    static Outcome run();
    // The same, with the lock `main` took before it created the Qt application.
    static Outcome run(InstanceLock instance);
    // What follows a run once its main window has gone and its event loop ended with `code`:
    // the shut-down, and how the run ended. For a program that builds and shows the window
    // itself (the start-up benchmark), so it leaves as the application does.
    static Outcome shutDownAfterWindow(int code);

    // What `main` calls with run()'s outcome before it returns its code. Returns when the
    // process may end the ordinary way; when the SDK's start was still running, ends the
    // process here with the code, without the static destructors.
    static void leaveIfSdkStillStarting(const Outcome &outcome);

    // The application font for an interface language index: the traditional-Chinese face for
    // index 1, the Arial-metric face otherwise, both by pixel size.
    static QFont fontForLanguage(int languageIndex, QFont base);
};
