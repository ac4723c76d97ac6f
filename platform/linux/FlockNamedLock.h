// NamedLock over flock(2) on a per-user lock file.
#pragma once

#include "wybplatform/NamedLock.h"

#include <cstdint>
#include <memory>
#include <string>

namespace wyb::platform {

// Thread-safe. Every acquisition opens its own descriptor of the lock file, so the kernel
// arbitrates between threads (flock excludes other open file descriptions, even in the same
// process) and between processes alike; no lock state is kept in process memory that a
// forked child could inherit half-taken. A child inherits neither a hold nor a descriptor:
// the descriptors are closed in the child at fork, and a lock object copied into it answers
// as not held. Lock files are never removed: removing one while a process waits on it would
// let the next opener lock a different file.
class FlockNamedLock : public NamedLock
{
public:
    explicit FlockNamedLock(const std::string &name);
    ~FlockNamedLock() override;
    FlockNamedLock(const FlockNamedLock &) = delete;
    FlockNamedLock &operator=(const FlockNamedLock &) = delete;

    const std::string &name() const override;
    int tryLock(std::chrono::milliseconds timeout) override;
    int lock() override;
    int unlock() override;

    // "$XDG_RUNTIME_DIR", or /tmp/tavrin-<uid> (created 0700) when it is unset or unusable.
    static int lockDirectory(std::string &directory);
    // The lock file of a name inside the lock directory.
    static std::string fileNameFor(const std::string &name);

private:
    int acquire(bool bounded, std::chrono::steady_clock::time_point deadline);
    int openDescriptor(int &fd) const;
    // Forgets a hold taken before this process was forked from the holder. State lock held.
    void dropInheritedHold();

    std::string m_name;
    // Guarded by the process-wide state lock of the implementation.
    int m_fd = -1; // descriptor whose flock is held, -1 when not held
    std::uint64_t m_forkEpoch = 0; // fork generation of the process that took the hold
};

} // namespace wyb::platform
