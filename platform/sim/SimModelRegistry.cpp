// Registry of per-model simulator setups.
#include "SimModelRegistry.h"

#include <mutex>
#include <vector>

namespace wyb::platform::sim {

namespace {

struct Store
{
    std::mutex lock;
    std::vector<SimModelRegistry::Setup> setups;
};

// Never destroyed: the SDK's start builds the scenario's devices through it on its own thread,
// which goes on while exit() runs the static destructors.
Store &store()
{
    static Store *const instance = new Store;
    return *instance;
}

} // namespace

int SimModelRegistry::add(Setup setup)
{
    Store &s = store();
    std::lock_guard guard(s.lock);
    s.setups.push_back(std::move(setup));
    return static_cast<int>(s.setups.size());
}

void SimModelRegistry::apply(SimUsbDevice &device)
{
    std::vector<Setup> setups;
    {
        Store &s = store();
        std::lock_guard guard(s.lock);
        setups = s.setups;
    }
    for (const Setup &setup : setups)
        setup(device);
}

} // namespace wyb::platform::sim
