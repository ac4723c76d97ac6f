// Hot-plug delivery thread; thread-safe.
#include "HotplugQueue.h"

#include "DriverDetachTracker.h"

#include "wybplatform/ClientCall.h"

#include <algorithm>
#include <pthread.h>

namespace wyb::platform {

// Passes notices from the posting threads to one handler thread, through a Run that both sides
// share. post() sorts each notice under the run's lock: into pending for delivery, or into held
// when it is a removal covered by a raw run, where a matching arrival can still erase it.
// deliver() sleeps while both lists are empty, polls while something is held, and calls the
// handler. stop() takes the Run away from the queue before ending it, and the thread's own
// shared_ptr keeps the Run alive if the thread is let go.
struct HotplugQueue::Run
{
    explicit Run(HotplugSource::Handler handler)
        : handler(std::move(handler))
    {
    }

    // Moves held removals whose run has settled to the pending notices; under lock.
    void releaseSettled()
    {
        const auto now = DriverDetachTracker::Clock::now();
        for (auto it = held.begin(); it != held.end();) {
            if (DriverDetachTracker::instance().settledAt(it->locationId) <= now) {
                pending.push_back(std::move(*it));
                it = held.erase(it);
            } else {
                ++it;
            }
        }
    }

    const HotplugSource::Handler handler;
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable finished; // signalled as the thread ends
    std::deque<HotplugNotice> pending;
    std::deque<HotplugNotice> held;
    bool running = true;
    bool ended = false;
};

HotplugQueue::~HotplugQueue()
{
    stop();
}

void HotplugQueue::start(HotplugSource::Handler handler)
{
    // Assigning to m_thread while it is still joinable would terminate the process, so the
    // previous thread is joined or detached first.
    stop();
    auto run = std::make_shared<Run>(std::move(handler));
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_run = run;
    }
    m_thread = std::thread(&HotplugQueue::deliver, std::move(run));
}

void HotplugQueue::stop()
{
    std::shared_ptr<Run> run;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        run = std::move(m_run);
        m_run.reset();
    }
    if (!run)
        return;
    std::unique_lock<std::mutex> lock(run->lock);
    run->running = false;
    run->pending.clear();
    run->held.clear();
    lock.unlock();
    run->wake.notify_all();
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach(); // stopped from its own handler: it returns after this notice
        return;
    }
    lock.lock();
    // A plain join has no time limit, so the wait is for the ended flag; once that is set, the
    // join below has only the thread's return to wait for.
    const bool ended = ClientCall::waitFor(
        m_thread.get_id(), run->finished, lock, [&run] { return run->ended; });
    lock.unlock();
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
}

void HotplugQueue::post(HotplugNotice notice)
{
    std::shared_ptr<Run> run;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        run = m_run;
    }
    if (!run)
        return;
    {
        std::lock_guard<std::mutex> guard(run->lock);
        // A post that copied m_run just before stop() took it arrives here late, and its notice is
        // dropped.
        if (!run->running)
            return;
        if (notice.locationId != 0 && DriverDetachTracker::instance().covers(notice.locationId)) {
            if (notice.event == HotplugEvent::Removed) {
                run->held.push_back(std::move(notice));
                run->wake.notify_one(); // the delivery thread starts polling for the run's end
                return;
            }
            // Removal and arrival cancel out: if a camera's node goes at the detach and returns
            // 300 ms after the reattach, the arrival erases the held removal and the handler hears
            // of neither. An arrival with no held partner is delivered as usual.
            const auto pair
                = std::find_if(run->held.begin(), run->held.end(), [&](const HotplugNotice &held) {
                      return held.kind == notice.kind && held.key == notice.key;
                  });
            if (pair != run->held.end()) {
                run->held.erase(pair);
                return;
            }
        }
        run->pending.push_back(std::move(notice));
    }
    run->wake.notify_one();
}

void HotplugQueue::deliver(const std::shared_ptr<Run> &run)
{
    pthread_setname_np(pthread_self(), "wyb-hotplug");
    std::unique_lock<std::mutex> lock(run->lock);
    while (true) {
        // Held removals are checked on a short poll: the end of a run does not wake the queue.
        const auto ready = [&run] {
            run->releaseSettled();
            return !run->running || !run->pending.empty();
        };
        // With nothing held there is nothing to time, so the thread sleeps without a limit; a
        // removal becoming held ends that sleep, and the next round polls.
        if (run->held.empty())
            run->wake.wait(lock,
                [&run] { return !run->running || !run->pending.empty() || !run->held.empty(); });
        else
            run->wake.wait_for(lock, std::chrono::milliseconds(50), ready);
        if (!run->running)
            break;
        if (run->pending.empty())
            continue;
        HotplugNotice notice = std::move(run->pending.front());
        run->pending.pop_front();
        // The handler runs unlocked, so post() does not block on a slow handler and the handler
        // itself may call post() or stop().
        lock.unlock();
        if (run->handler)
            run->handler(notice);
        lock.lock();
    }
    run->ended = true;
    run->finished.notify_all();
}

} // namespace wyb::platform
