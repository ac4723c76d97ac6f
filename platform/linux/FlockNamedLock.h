// NamedLock over flock(2) on a per-user lock file.
#pragma once

#include "wybplatform/NamedLock.h"

#include <memory>
#include <string>

namespace wyb::platform {

// Thread-safe. flock belongs to an open file description, so threads sharing this object
// would all pass it; a per-name gate inside the process serialises them first, and the
// file lock then serialises processes. Lock files are never removed: removing one while a
// process waits on it would let the next opener lock a different file.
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

    struct Gate;

private:
    int acquire(bool bounded, std::chrono::steady_clock::time_point deadline);
    int openFile();

    std::string m_name;
    std::shared_ptr<Gate> m_gate;
    int m_fd = -1;
    bool m_held = false; // guarded by the gate's mutex
};

} // namespace wyb::platform
