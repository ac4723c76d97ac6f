// Starts the SDK core on a helper thread, so the application's own start overlaps it.
#include "services/sdk/SdkStarter.h"

#include <QDebug>

#include <pthread.h>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// The mutex guards both state and startedAt. The state only moves forward, from NotStarted to
// Running to Started or Failed.
struct Shared
{
    std::mutex mutex;
    std::condition_variable done;
    SdkStarter::State state = SdkStarter::State::NotStarted;
    SdkStarter::Clock::time_point startedAt;
};

// Never destroyed: a helper thread still hung in the start when the process exits must not
// find its state gone.
Shared &shared()
{
    static Shared *const instance = new Shared;
    return *instance;
}

void finish(SdkStarter::State state)
{
    Shared &s = shared();
    {
        // Changing the state under the mutex keeps a waiter from missing the notification between
        // its check and its sleep.
        std::lock_guard<std::mutex> guard(s.mutex);
        s.state = state;
    }
    s.done.notify_all();
}

} // namespace

void SdkStarter::begin(std::function<int()> start)
{
    Shared &s = shared();
    {
        std::lock_guard<std::mutex> guard(s.mutex);
        // Check and change share one lock, so of two racing calls only one starts a thread. A
        // failed start is not retried either.
        if (s.state != State::NotStarted)
            return;
        s.state = State::Running;
        s.startedAt = Clock::now();
    }
    // Runs with the mutex released, because finish() locks it again, on this thread if no thread
    // can be created.
    try {
        std::thread([start = std::move(start)] {
            pthread_setname_np(pthread_self(), "wyb-sdkstart");
            // An exception leaving a thread's function would terminate the process, so it becomes
            // Failed here.
            try {
                finish(start() == 0 ? State::Started : State::Failed);
            } catch (const std::exception &error) {
                qWarning() << "SDK start failed:" << error.what();
                finish(State::Failed);
            } catch (...) {
                qWarning() << "SDK start failed";
                finish(State::Failed);
            }
        }).detach();
    } catch (const std::exception &error) {
        qWarning() << "SDK start failed:" << error.what();
        // Without this the state would stay Running and waiters would sit out their whole
        // deadline.
        finish(State::Failed);
    }
}

SdkStarter::State SdkStarter::state()
{
    Shared &s = shared();
    std::lock_guard<std::mutex> guard(s.mutex);
    return s.state;
}

SdkStarter::Clock::time_point SdkStarter::startedAt()
{
    Shared &s = shared();
    std::lock_guard<std::mutex> guard(s.mutex);
    return s.startedAt;
}

SdkStarter::State SdkStarter::waitUntil(Clock::time_point deadline)
{
    Shared &s = shared();
    std::unique_lock<std::mutex> lock(s.mutex);
    // Returns at once for NotStarted too; a result of Running means the deadline passed first.
    s.done.wait_until(lock, deadline, [&s] { return s.state != State::Running; });
    return s.state;
}
