// Holds exit() back while an SDK start runs; see the header.
#include "StartAtExit.h"

#include "wybsdk/WybLogger.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace WYBSDK {

namespace {

// How long exit() waits for the starts in flight: as long as the logger's hook waits for its
// writer. A first start rebuilds the media framework's plug-in registry for seconds, which
// nothing can cut short, so the bound rather than the start decides how long an exit takes.
constexpr std::chrono::seconds kExitWait(1);

struct State
{
    std::mutex lock;
    std::condition_variable changed;
    int running = 0;
    bool exiting = false;
    // The thread that called exit(): a static destructor on it may still start the SDK.
    std::thread::id exitingThread;
};

// The starts in flight on this thread (the registry's first build may run inside another
// start). The hook does not wait for those of the thread that calls exit(): they never resume.
thread_local int t_starts = 0;

// Never destroyed: the hook and the starts use it while the statics are being destroyed.
State &state()
{
    static State *const instance = new State;
    return *instance;
}

void waitForStarts(int status, void *)
{
    State &s = state();
    std::unique_lock<std::mutex> lock(s.lock);
    if (!s.exiting) {
        s.exiting = true;
        s.exitingThread = std::this_thread::get_id();
    }
    const int own = t_starts;
    if (s.changed.wait_for(lock, kExitWait, [&s, own] { return s.running == own; }))
        return;
    lock.unlock();
    std::fprintf(stderr,
        "WybCore: the SDK's start has not ended %lld s after exit(); the process ends "
        "without the exit handlers registered before the SDK's start and without its static "
        "destructors\n",
        static_cast<long long>(kExitWait.count()));
    Log::Logger::stopAtExit();
    std::fflush(nullptr);
    std::_Exit(status);
}

bool registerHook()
{
    // A hook that cannot be registered leaves the exit as it was without it.
    return ::on_exit(&waitForStarts, nullptr) == 0;
}

[[maybe_unused]] const bool kRegisteredAtLoad = registerHook();

} // namespace

void StartAtExit::installAfterLogger()
{
    static std::once_flag once;
    std::call_once(once, [] { registerHook(); });
}

StartAtExit::Running::Running()
{
    State &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    // Once the process is exiting, nothing of a new start may begin under its finalisers. It
    // answers at once rather than wait for the end: its thread may hold locks, or be joined by
    // a static destructor still to run.
    if (s.exiting && s.exitingThread != std::this_thread::get_id() && t_starts == 0)
        return;
    ++s.running;
    ++t_starts;
    m_admitted = true;
}

StartAtExit::Running::~Running()
{
    if (!m_admitted)
        return;
    State &s = state();
    {
        std::lock_guard<std::mutex> guard(s.lock);
        --s.running;
        --t_starts;
    }
    s.changed.notify_all();
}

} // namespace WYBSDK
