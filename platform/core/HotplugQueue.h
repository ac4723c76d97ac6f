// One delivery thread for hot-plug notices from several watchers, so a handler sees one
// notice at a time and never runs on the thread that noticed the change. A removal of a
// function whose driver this process detached for a raw run is held back; the arrival that
// follows the reattach cancels it, and only a removal still unmatched when the run has
// settled (the device really left) is delivered.
#pragma once

#include "wybplatform/HotplugSource.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace wyb::platform {

// Thread-safe: post() from any thread; start/stop from the owner's thread.
class HotplugQueue
{
public:
    ~HotplugQueue();

    void start(HotplugSource::Handler handler);
    // Drops notices not yet delivered and returns once the handler has returned.
    void stop();
    void post(HotplugNotice notice);

private:
    void run();
    // Moves held removals whose run has settled to the pending notices; under m_lock.
    void releaseSettled();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<HotplugNotice> m_pending;
    std::deque<HotplugNotice> m_held;
    HotplugSource::Handler m_handler;
    bool m_running = false;
    std::thread m_thread;
};

} // namespace wyb::platform
