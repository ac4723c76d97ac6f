// The SDK's start (the core's init, the device registry's first build) against a process that
// leaves through exit() while it runs.
#pragma once

namespace WYBSDK {

// Thread-safe. exit() runs the static destructors and then the libraries' own finalisers
// (GLib's and GStreamer's among them) while other threads go on. A start still running then
// would use what they take down, so the exit hook waits for the starts in flight on other
// threads, at most one second; when one is still running after that, it writes the SDK's
// queued log records and ends the process at once with exit's status, leaving every destructor
// unrun. A start on the thread that called exit() (a log sink or a library inside the start
// that calls exit()) is not waited for: it never resumes.
//
// The hook marks the process as exiting when it first runs, which is after the exit handlers
// and static destructors registered after it (at the first start, after the logger's hook),
// so a start begun in one of those is still made and waited for like any other. A start asked
// for on another thread once the hook has run is refused at once, so that its thread can end
// (a static destructor may join it); the thread that called exit() may still start the SDK.
// Statics that a start makes itself are destroyed before the hook runs, so those live in
// storage that is never destroyed.
class StartAtExit
{
public:
    // Registers the hook once more, after the logger's, so that at exit it runs before the
    // logger's hook and the records of a start that ends in its wait are still written. The
    // first registration is made when the SDK library is loaded: a start may begin after exit()
    // was called.
    static void installAfterLogger();

    // A start in flight for the scope of the object, unless it is refused because the process
    // is exiting; a start nested in one already in flight on the thread is never refused.
    class Running
    {
    public:
        Running();
        ~Running();
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

        // False when the start must not run: its caller answers that the SDK is not started.
        bool admitted() const { return m_admitted; }

    private:
        bool m_admitted = false;
    };
};

} // namespace WYBSDK
