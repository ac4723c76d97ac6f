// Named cross-process mutex of the SDK over the platform's NamedLock.
#pragma once

#include "NamedMutex.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace wyb::platform {
class NamedLock;
}

namespace WYBSDK {
namespace Device {
namespace Controller {

// Thread-safe: threads of one process may share one object and exclude each other. Not
// reentrant, but a thread that acquires again while it holds the lock is let through after
// about a second instead of waiting for itself forever.
class MacNamedMutex : public NamedMutex
{
public:
    explicit MacNamedMutex(const std::string &name);
    ~MacNamedMutex() override;
    MacNamedMutex(const MacNamedMutex &) = delete;
    MacNamedMutex &operator=(const MacNamedMutex &) = delete;

    // Waits until the lock is free or its holder has died; never gives up.
    int32_t acquire() override;
    // Releases a lock this object holds; -1 (nothing changed) when it holds none.
    int32_t release() override;

    // "/" followed by the name given to the constructor.
    const std::string &semaphoreName() const { return m_semaphoreName; }

private:
    std::string m_semaphoreName;
    std::unique_ptr<wyb::platform::NamedLock> m_lock;
    std::mutex m_stateMutex;
    bool m_held = false;
    std::thread::id m_owner;
};

} // namespace Controller
} // namespace Device
} // namespace WYBSDK
