// Which USB devices have their video driver detached by this process for a raw run, so the
// hot-plug sources do not report that detach and the reattach as a removal and an arrival.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace wyb::platform {

// Thread-safe; one per process.
class DriverDetachTracker
{
public:
    using Clock = std::chrono::steady_clock;

    static DriverDetachTracker &instance();

    // The run depth of the device after the call: the caller that takes it from 0 to 1
    // detaches the driver, the one that takes it back to 0 reattaches it. end() on a device
    // without a run answers -1.
    int begin(std::uint32_t locationId);
    int end(std::uint32_t locationId);
    // Takes back a begin whose detach failed: nothing was detached, so nothing settles.
    void cancel(std::uint32_t locationId);

    // True while a run of the device is active or ended less than the settle window ago
    // (the kernel's remove and add events of the node trail the reattach).
    bool covers(std::uint32_t locationId) const;
    // When the window of a device ends; Clock::time_point::max() while a run is active,
    // Clock::time_point() when the device has no run.
    Clock::time_point settledAt(std::uint32_t locationId) const;

    static std::chrono::milliseconds settleWindow();

private:
    struct Entry
    {
        int depth = 0;
        Clock::time_point ended;
    };
    mutable std::mutex m_lock;
    std::map<std::uint32_t, Entry> m_entries;
};

// The raw runs of one opened device. Across the process, the first run of a device detaches the
// driver and the last one reattaches it. Thread-safe: runs of every handle begin and end one
// at a time.
class RawRunCount
{
public:
    // `detach` runs when this begins the process's first run of the device; its -errno ends
    // the attempt with nothing counted.
    int begin(std::uint32_t locationId, const std::function<int()> &detach);
    // `reattach` runs when this ends the process's last run of the device.
    void end(std::uint32_t locationId, const std::function<void()> &reattach);
    bool active() const;

    // Held while a run begins or ends, and by callers that must see no run change meanwhile.
    static std::mutex &lock();

private:
    int m_runs = 0; // under lock()
};

} // namespace wyb::platform
