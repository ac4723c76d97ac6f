// Hot-plug delivery thread; thread-safe.
#include "HotplugQueue.h"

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
    m_thread = std::thread(&HotplugQueue::run, this);
}

void HotplugQueue::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_running = false;
        m_pending.clear();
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
        m_pending.push_back(std::move(notice));
    }
    m_wake.notify_one();
}

void HotplugQueue::run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (true) {
        m_wake.wait(lock, [this] { return !m_running || !m_pending.empty(); });
        if (!m_running)
            return;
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
