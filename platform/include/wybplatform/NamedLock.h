// A lock shared by name between the processes of one user (and the threads of each).
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace wyb::platform {

// Thread-safe: threads of one process may share one object. Not reentrant: a holder that
// locks again waits for itself. The lock is released when the holding process ends, however
// it ends, so a lock is never stale.
class NamedLock
{
public:
    virtual ~NamedLock() = default;

    // The name given at creation.
    virtual const std::string &name() const = 0;
    // 0 once held; -ETIMEDOUT when another holder kept it for the whole timeout;
    // another -errno when the lock cannot be used at all.
    virtual int tryLock(std::chrono::milliseconds timeout) = 0;
    // Waits without limit; 0 once held, or -errno when the lock cannot be used.
    virtual int lock() = 0;
    // 0, or -EPERM when this object does not hold the lock.
    virtual int unlock() = 0;

    // Any name is accepted: characters that cannot appear in a file name are encoded.
    static std::unique_ptr<NamedLock> create(const std::string &name);
};

} // namespace wyb::platform
