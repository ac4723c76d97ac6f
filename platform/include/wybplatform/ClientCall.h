// Marks where a thread runs a client's code, so that a wait for that thread can tell a call that
// never returns from one that is only slow.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace wyb::platform {

// Thread-safe; each object belongs to the thread that made it and marks that thread as inside a
// client's call (a hot-plug callback) for its life.
class ClientCall
{
public:
    ClientCall();
    ~ClientCall();
    ClientCall(const ClientCall &) = delete;
    ClientCall &operator=(const ClientCall &) = delete;

    // True while the calling thread is inside a client's call: an entry point called there must
    // not wait for another thread that may be waiting for this one.
    static bool active();

    // Waits on `changed` with `lock` held until `done()` holds (asked first, and whenever
    // `changed` is notified); true then. False, without `done`, once `thread` has sat in one
    // client's call for a whole kClientCallbackBound (scaled): that call may never return (a
    // callback inside exit(), whose handlers wait for the caller), and the caller lets the
    // thread go. A call that returns, or a new one that begins, starts the bound again.
    static bool waitFor(std::thread::id thread, std::condition_variable &changed,
        std::unique_lock<std::mutex> &lock, const std::function<bool()> &done);
};

} // namespace wyb::platform
