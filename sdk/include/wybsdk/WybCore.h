// Entry point of the SDK: the first and the last call a client makes.
#pragma once

#include "wybsdk/WybLog.h"

namespace WYBSDK {

// Thread-safe: init and uninit called on two threads at once run one after the other, the
// second waiting for the first to end, except where waiting could never end:
// - Called back on the thread that runs one of them (from a log sink, a hot-plug callback, or an
//   exit handler that a callback's exit() runs), they wait for nothing: init inside init answers
//   0 (the start is under way), init inside uninit answers -1, and uninit inside either returns
//   at once, leaving the work to the call under way.
// - Called from a log sink or a hot-plug callback while another thread runs one of them, they
//   do not wait for it either (that call may be waiting for this thread: uninit joins the
//   hot-plug thread, a stop waits for the sink's output): init answers -1 and starts nothing,
//   uninit returns at once and stops nothing. After another thread's uninit the SDK is stopped;
//   after its init it is started.
// With no other call under way, both do their work from any of these callbacks as from
// anywhere else; an uninit there lets go of the thread it runs on instead of joining it.
class WybCore
{
public:
    // Starts the logger, the media framework and the SDK's GLib main-loop thread; a null
    // or empty path logs to standard output. Returns 0, also when already initialised (but see
    // the exit below and the class's comment).
    // Device discovery does not start again after an uninit that stopped it: an init after
    // that starts the rest, but the device lists stay as they were and no hot-plug event is
    // reported, which it writes as an ERROR record.
    // Throws std::system_error when the loop thread cannot be created.
    // A process that calls exit() while init or the device registry's first build runs on
    // another thread waits for them at most a second; when they still run then, it writes the
    // queued log records and ends at once with exit's status, without running the exit handlers
    // registered before the SDK's start (the client's own among them) or the static destructors.
    // Called on another thread once that exit is under way, init starts nothing and returns
    // -1 at once: the SDK stays not started.
    static int init(Log::WybLogLevel level, Log::WybLogType type, const char *path);
    // Stops what init started and writes every queued log line; safe without init. The device
    // registry stops watching devices for good and keeps its last lists; no device thread of
    // the SDK runs once uninit returns, and no hot-plug callback is called after. The one
    // exception is a hot-plug callback that has not returned for 10 seconds (one call; each
    // callback that returns starts the time again): it may be inside exit(), whose handlers wait
    // for this uninit, so its thread is let go instead of waited for (a WARNING record says so);
    // it ends when the callback returns, if ever, calling no other.
    static void uninit();
    // "1.35.5.1", also before init.
    static const char *getVersion();
};

} // namespace WYBSDK
