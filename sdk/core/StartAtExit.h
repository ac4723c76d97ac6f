// The SDK's start (the core's init, the device registry's first build) against a process that
// leaves through exit() while it runs.
#pragma once

namespace WYBSDK {

// Thread-safe. exit() runs the static destructors and then the libraries' own finalisers
// (GLib's and GStreamer's among them) while other threads go on. A start still running then
// would use what they take down, so the exit hook waits for the starts in flight, at most one
// second; when one is still running after that, it writes the SDK's queued log records and ends
// the process at once with exit's status, leaving every destructor unrun. A start that begins
// once the process has begun to exit never runs: its thread waits until the process ends.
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

    // A start in flight for the scope of the object; waits for ever when the process is exiting.
    class Running
    {
    public:
        Running();
        ~Running();
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;
    };
};

} // namespace WYBSDK
