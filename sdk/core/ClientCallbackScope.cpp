// The threads inside such a scope, by id. Not thread-local storage: the SDK library may be
// loaded at run time, and LeakSanitizer's exit-time scan has crashed on such a library's
// thread-local blocks of threads that the SDK made.
#include "ClientCallbackScope.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace WYBSDK {

namespace {

struct Inside
{
    std::mutex lock;
    // One entry per scope entered and not left yet.
    std::vector<std::thread::id> threads;
};

// Never destroyed: a callback may run while exit() destroys the statics.
Inside &inside()
{
    static Inside *const instance = new Inside;
    return *instance;
}

} // namespace

ClientCallbackScope::ClientCallbackScope()
{
    Inside &in = inside();
    std::lock_guard<std::mutex> guard(in.lock);
    in.threads.push_back(std::this_thread::get_id());
}

ClientCallbackScope::~ClientCallbackScope()
{
    Inside &in = inside();
    std::lock_guard<std::mutex> guard(in.lock);
    const auto it = std::find(in.threads.begin(), in.threads.end(), std::this_thread::get_id());
    if (it != in.threads.end())
        in.threads.erase(it);
}

bool ClientCallbackScope::active()
{
    Inside &in = inside();
    std::lock_guard<std::mutex> guard(in.lock);
    return std::find(in.threads.begin(), in.threads.end(), std::this_thread::get_id())
        != in.threads.end();
}

} // namespace WYBSDK
