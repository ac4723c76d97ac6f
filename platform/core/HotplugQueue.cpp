// Hot-plug delivery thread; thread-safe.
#include "HotplugQueue.h"

#include "DriverDetachTracker.h"

#include <algorithm>
#include <pthread.h>

namespace wyb::platform {

HotplugQueue::~HotplugQueue()
{
    stop();
}

void HotplugQueue::start(HotplugSource::Handler handler)
{
    stop();
    std::lock_guard<std::mutex> guard(m_lock);
    m_handler = std::move(handler);
    m_running = true;
    m_pending.clear();
    m_held.clear();
    m_thread = std::thread(&HotplugQueue::run, this);
}

void HotplugQueue::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_running = false;
        m_pending.clear();
        m_held.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    else if (m_thread.joinable())
        m_thread.detach(); // stopped from its own handler: it returns after this notice
}

void HotplugQueue::post(HotplugNotice notice)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_running)
            return;
        if (notice.locationId != 0 && DriverDetachTracker::instance().covers(notice.locationId)) {
            if (notice.event == HotplugEvent::Removed) {
                m_held.push_back(std::move(notice));
                m_wake.notify_one(); // the delivery thread starts polling for the run's end
                return;
            }
            const auto pair
                = std::find_if(m_held.begin(), m_held.end(), [&](const HotplugNotice &held) {
                      return held.kind == notice.kind && held.key == notice.key;
                  });
            if (pair != m_held.end()) {
                m_held.erase(pair);
                return;
            }
        }
        m_pending.push_back(std::move(notice));
    }
    m_wake.notify_one();
}

void HotplugQueue::releaseSettled()
{
    const auto now = DriverDetachTracker::Clock::now();
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (DriverDetachTracker::instance().settledAt(it->locationId) <= now) {
            m_pending.push_back(std::move(*it));
            it = m_held.erase(it);
        } else {
            ++it;
        }
    }
}

void HotplugQueue::run()
{
    pthread_setname_np(pthread_self(), "wyb-hotplug");
    std::unique_lock<std::mutex> lock(m_lock);
    while (true) {
        // Held removals are checked on a short poll: the end of a run does not wake the queue.
        const auto ready = [this] {
            releaseSettled();
            return !m_running || !m_pending.empty();
        };
        if (m_held.empty())
            m_wake.wait(
                lock, [this] { return !m_running || !m_pending.empty() || !m_held.empty(); });
        else
            m_wake.wait_for(lock, std::chrono::milliseconds(50), ready);
        if (!m_running)
            return;
        if (m_pending.empty())
            continue;
        HotplugNotice notice = std::move(m_pending.front());
        m_pending.pop_front();
        const auto handler = m_handler;
        lock.unlock();
        if (handler)
            handler(notice);
        lock.lock();
    }
}

} // namespace wyb::platform
