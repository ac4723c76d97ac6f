// One delivery thread for hot-plug notices from several watchers, so a handler sees one
// notice at a time and never runs on the thread that noticed the change.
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

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<HotplugNotice> m_pending;
    HotplugSource::Handler m_handler;
    bool m_running = false;
    std::thread m_thread;
};

} // namespace wyb::platform
