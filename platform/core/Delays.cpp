// Scaled waits; reentrant: the scale is one atomic value, a test's sleeper is per thread.
#include "wybplatform/Delays.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace wyb::platform {

namespace {

// Shortens waits by one process-wide factor, read from the environment on first use and
// replaceable through setScale. The sleeping functions first look for a sleeper installed on the
// calling thread, which receives the unscaled time, and otherwise really wait for the scaled time.
double scaleFromEnvironment()
{
    const char *text = std::getenv("TAVRIN_TIME_SCALE");
    if (!text || !*text)
        return 1.0;
    char *end = nullptr;
    const double value = std::strtod(text, &end);
    // Trailing text, zero, negatives, values above 1 and NaN all fall back to 1.0; the negated
    // comparison is what catches NaN.
    if (end == text || *end != '\0' || !(value > 0.0) || value > 1.0)
        return 1.0;
    return value;
}

std::atomic<double> &scaleStore()
{
    static std::atomic<double> store{scaleFromEnvironment()};
    return store;
}

Delays::Sleeper &threadSleeper()
{
    thread_local Delays::Sleeper sleeper;
    return sleeper;
}

} // namespace

double Delays::scale()
{
    return scaleStore().load();
}

void Delays::setScale(double factor)
{
    if (factor > 0.0 && factor <= 1.0)
        scaleStore().store(factor);
}

std::chrono::milliseconds Delays::scaled(std::chrono::milliseconds wait)
{
    if (wait.count() <= 0)
        return std::chrono::milliseconds(0);
    // The cast cuts off fractions: at scale 0.1, 25 ms becomes 2, while 5 ms becomes 0 and is then
    // lifted to 1.
    const auto ms = static_cast<long long>(static_cast<double>(wait.count()) * scale());
    // A scaled wait never drops to zero: zero would turn a wait into a busy loop.
    return std::chrono::milliseconds(ms > 0 ? ms : 1);
}

int Delays::scaledMs(int milliseconds)
{
    return static_cast<int>(scaled(std::chrono::milliseconds(milliseconds)).count());
}

void Delays::sleep(std::chrono::milliseconds wait)
{
    if (const Sleeper &sleeper = threadSleeper()) {
        sleeper(wait);
        return;
    }
    std::this_thread::sleep_for(scaled(wait));
}

bool Delays::sleepUnless(std::chrono::milliseconds wait, std::condition_variable &changed,
    std::unique_lock<std::mutex> &lock, const std::function<bool()> &stop)
{
    if (stop())
        return false;
    if (const Sleeper &sleeper = threadSleeper()) {
        // The sleeper runs without the lock, so it may take the same mutex and change what stop
        // looks at. The lock is held again before stop is asked.
        lock.unlock();
        sleeper(wait);
        lock.lock();
        return !stop();
    }
    // wait_for returns the final value of stop, so the negation gives true only if the wait ran
    // out with stop still false.
    return !changed.wait_for(lock, scaled(wait), stop);
}

void Delays::setThreadSleeper(Sleeper sleeper)
{
    threadSleeper() = std::move(sleeper);
}

} // namespace wyb::platform
