// The signals that ask a desktop program to end (a log-out's SIGTERM or SIGHUP, Ctrl+C's SIGINT)
// taken to the application's own quit, so its windows, forms and devices close as they do when
// the user closes the window.
#pragma once

#include <QObject>

#include <functional>

// The handler only writes the signal's number into a pipe (all a handler may safely do); the GUI
// thread reads it through a socket notifier. Thread-safe install(); the rest is GUI-thread-bound.
class QuitSignals
{
public:
    // Takes SIGTERM, SIGHUP and SIGINT. `main` calls it first, before any thread starts, so no
    // signal of the start-up ends the process unasked; a signal before the event loop runs waits
    // in the pipe. A signal ignored when the process started (SIGHUP under nohup, SIGINT in a
    // shell's background job) stays ignored, and exec keeps it ignored for started programs
    // too; the handlers of the others end with exec: started programs get the default actions
    // back.
    static void install();
    // The first signal received so far, 0 when none (or when install() was not called): known
    // from the moment the signal arrives, before the event loop has acted on it. A quit has
    // begun once this is not 0.
    static int received();
    // Calls `onSignal` from the event loop at the first signal, while `context` lives; later
    // signals are absorbed: the quit is already under way and ends by itself.
    static void watch(QObject *context, std::function<void()> onSignal);
    // The status a process ended by `signal` reports, as shells give it: 128 + its number.
    static int exitCode(int signal) { return 128 + signal; }
};
