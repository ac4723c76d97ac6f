// One delivery thread for hot-plug notices from several watchers, so a handler sees one
// notice at a time and never runs on the thread that noticed the change. A removal of a
// function whose driver this process detached for a raw run is held back; the arrival that
// follows the reattach cancels it, and only a removal still unmatched when the run has
// settled (the device really left) is delivered.
#pragma once

#include "wybplatform/HotplugSource.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace wyb::platform {

// Thread-safe: post() from any thread; start/stop from the owner's thread.
class HotplugQueue
{
public:
    ~HotplugQueue();

    void start(HotplugSource::Handler handler);
    // Drops notices not yet delivered and returns once the handler has returned, or once the
    // delivery thread has sat in one client's call for the bound (wybplatform/ClientCall.h): that
    // thread is then let go, and it ends when that call returns, delivering nothing more and
    // touching nothing of the queue.
    void stop();
    void post(HotplugNotice notice);

private:
    // One start's delivery, shared with its thread, which may outlive the queue once let go.
    struct Run;
    static void deliver(const std::shared_ptr<Run> &run);

    std::mutex m_lock; // guards m_run, which post() reads on any thread
    std::shared_ptr<Run> m_run;
    std::thread m_thread;
};

} // namespace wyb::platform
