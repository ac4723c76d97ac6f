// The threads inside a client's call, by id. Not thread-local storage: the libraries may be
// loaded at run time, and LeakSanitizer's exit-time scan has crashed on such a library's
// thread-local blocks.
#include "wybplatform/ClientCall.h"

#include "wybplatform/Delays.h"

#include <cstdint>
#include <map>

namespace wyb::platform {

namespace {

struct Inside
{
    std::mutex lock;
    // Bumped as any call begins or returns, so that two calls of one thread never look alike.
    std::uint64_t changes = 0;
    struct Thread
    {
        int depth = 0;
        std::uint64_t changedAt = 0;
    };
    std::map<std::thread::id, Thread> threads;
};

// Never destroyed: a client's call may begin or return while exit() destroys the statics.
Inside &inside()
{
    static Inside *const instance = new Inside;
    return *instance;
}

// The thread's last begin or return while it is inside a call; 0 outside one.
std::uint64_t callOf(std::thread::id thread)
{
    Inside &in = inside();
    std::lock_guard<std::mutex> guard(in.lock);
    const auto it = in.threads.find(thread);
    return it == in.threads.end() ? 0 : it->second.changedAt;
}

} // namespace

ClientCall::ClientCall()
{
    Inside &in = inside();
    std::lock_guard<std::mutex> guard(in.lock);
    Inside::Thread &thread = in.threads[std::this_thread::get_id()];
    ++thread.depth;
    thread.changedAt = ++in.changes;
}

ClientCall::~ClientCall()
{
    Inside &in = inside();
    std::lock_guard<std::mutex> guard(in.lock);
    const auto it = in.threads.find(std::this_thread::get_id());
    if (it == in.threads.end())
        return;
    if (--it->second.depth == 0)
        in.threads.erase(it);
    else
        it->second.changedAt = ++in.changes; // back in the call that made a nested one
}

bool ClientCall::active()
{
    return callOf(std::this_thread::get_id()) != 0;
}

bool ClientCall::waitFor(std::thread::id thread, std::condition_variable &changed,
    std::unique_lock<std::mutex> &lock, const std::function<bool()> &done)
{
    const auto bound = Delays::scaled(kClientCallbackBound);
    for (;;) {
        const std::uint64_t seen = callOf(thread);
        if (changed.wait_for(lock, bound, done))
            return true;
        if (seen != 0 && callOf(thread) == seen)
            return false;
    }
}

} // namespace wyb::platform
