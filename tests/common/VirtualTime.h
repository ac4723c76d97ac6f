// Device time for the test's thread: waits made there advance a counter instead of sleeping,
// so a test bounds how long an operation would take on a device whatever the machine's speed.
#pragma once

#include <wybplatform/Delays.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

// Installs itself for the constructing thread and removes itself on destruction; waits on
// other threads keep sleeping on the scaled wall clock.
class VirtualTime
{
public:
    VirtualTime()
        : m_owner(std::this_thread::get_id())
    {
        wyb::platform::Delays::setThreadSleeper(
            [this](std::chrono::milliseconds wait) { m_micros += wait.count() * 1000; });
    }
    ~VirtualTime() { wyb::platform::Delays::setThreadSleeper({}); }
    VirtualTime(const VirtualTime &) = delete;
    VirtualTime &operator=(const VirtualTime &) = delete;

    // Device milliseconds waited on the owning thread so far.
    std::int64_t now() const { return m_micros.load() / 1000; }

    // A source for the chip protocols' elapsed-time clock (milliseconds): device time on the
    // owning thread, the scaled steady clock on the others. Each reading on the owning thread
    // moves time on by a microsecond, so a loop that only polls the clock still reaches its
    // deadline.
    std::function<std::int64_t()> chipClock()
    {
        return [this] {
            if (std::this_thread::get_id() == m_owner)
                return ++m_micros / 1000;
            const double real = std::chrono::duration<double, std::milli>(
                std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
            return std::int64_t(real / wyb::platform::Delays::scale());
        };
    }

private:
    std::thread::id m_owner;
    std::atomic<std::int64_t> m_micros { 0 };
};
