// Detach bookkeeping for the hot-plug sources; thread-safe.
#include "DriverDetachTracker.h"

#include "wybplatform/Delays.h"

#include <algorithm>

namespace wyb::platform {

DriverDetachTracker &DriverDetachTracker::instance()
{
    // Never destroyed: the hot-plug threads ask it until the process ends, also while the
    // exit handlers run, and it holds nothing that needs releasing.
    static DriverDetachTracker *const tracker = new DriverDetachTracker;
    return *tracker;
}

std::chrono::milliseconds DriverDetachTracker::settleWindow()
{
    // udev reports the node's return within a few hundred milliseconds of the reattach; the
    // floor keeps a scaled-down test clock from cutting a real event pair apart.
    return std::max(
        Delays::scaled(std::chrono::milliseconds(3000)), std::chrono::milliseconds(500));
}

int DriverDetachTracker::begin(std::uint32_t locationId)
{
    std::lock_guard guard(m_lock);
    return ++m_entries[locationId].depth;
}

int DriverDetachTracker::end(std::uint32_t locationId)
{
    std::lock_guard guard(m_lock);
    const auto it = m_entries.find(locationId);
    if (it == m_entries.end() || it->second.depth == 0)
        return -1;
    if (--it->second.depth == 0)
        it->second.ended = Clock::now();
    return it->second.depth;
}

void DriverDetachTracker::cancel(std::uint32_t locationId)
{
    std::lock_guard guard(m_lock);
    const auto it = m_entries.find(locationId);
    if (it != m_entries.end() && it->second.depth > 0)
        --it->second.depth;
}

DriverDetachTracker::Clock::time_point DriverDetachTracker::settledAt(
    std::uint32_t locationId) const
{
    std::lock_guard guard(m_lock);
    const auto it = m_entries.find(locationId);
    if (it == m_entries.end())
        return {};
    if (it->second.depth > 0)
        return Clock::time_point::max();
    return it->second.ended + settleWindow();
}

bool DriverDetachTracker::covers(std::uint32_t locationId) const
{
    return locationId != 0 && settledAt(locationId) > Clock::now();
}

std::mutex &RawRunCount::lock()
{
    static std::mutex runs;
    return runs;
}

int RawRunCount::begin(std::uint32_t locationId, const std::function<int()> &detach)
{
    auto &tracker = DriverDetachTracker::instance();
    // Counted before the detach, so the hot-plug sources already know whose removal follows.
    if (tracker.begin(locationId) == 1) {
        if (const int detached = detach(); detached < 0) {
            tracker.cancel(locationId);
            return detached;
        }
    }
    ++m_runs;
    return 0;
}

void RawRunCount::end(std::uint32_t locationId, const std::function<void()> &reattach)
{
    if (m_runs == 0)
        return;
    --m_runs;
    if (DriverDetachTracker::instance().end(locationId) == 0)
        reattach();
}

bool RawRunCount::active() const
{
    return m_runs > 0;
}

} // namespace wyb::platform
