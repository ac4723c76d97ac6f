// One scale for every wait the system makes (debounces, relink waits, polls), so
// tests can shrink seconds to milliseconds through TAVRIN_TIME_SCALE.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace wyb::platform {

// The longest a wait gives one call into a client's code (a log sink, a hot-plug callback) that
// has not returned before it lets that call go: a call that returns, however slowly, is waited
// for, but one that never does (a callback inside exit(), whose handlers wait for the waiter)
// must not hold the wait for good. Scaled through Delays::scaled like every wait.
inline constexpr std::chrono::milliseconds kClientCallbackBound { 10000 };

class Delays
{
public:
    // Factor applied to every wait; 1.0 unless TAVRIN_TIME_SCALE holds a number in (0, 1].
    static double scale();
    static void setScale(double factor);

    static std::chrono::milliseconds scaled(std::chrono::milliseconds wait);
    static int scaledMs(int milliseconds);
    static void sleep(std::chrono::milliseconds wait);
    // As sleep(), but a wait that someone may end early: waits on `changed` with `lock` held,
    // and ends as soon as `stop()` holds (asked first, and whenever `changed` is notified).
    // True when the whole wait ran. A test's sleeper is given the whole wait, with `lock`
    // released, and `stop` is asked after it.
    static bool sleepUnless(std::chrono::milliseconds wait, std::condition_variable &changed,
        std::unique_lock<std::mutex> &lock, const std::function<bool()> &stop);

    // Tests: while set, the waits made through sleep() on the calling thread do not sleep;
    // the function gets each unscaled wait instead (a virtual clock of device time). Waits on
    // other threads are untouched. An empty function restores sleeping.
    using Sleeper = std::function<void(std::chrono::milliseconds wait)>;
    static void setThreadSleeper(Sleeper sleeper);
};

} // namespace wyb::platform
