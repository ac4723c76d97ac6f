// Cross-process named lock: flock on a lock file, one open file description per holder.
#include "FlockNamedLock.h"

#include "wybplatform/Delays.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wyb::platform {

namespace {

constexpr std::chrono::milliseconds kPollInterval(1);

// What every lock object of the process shares: the descriptors opened for locking and
// the number of forks this process descends from. One mutex guards it and the state of
// every object; it is held only for short bookkeeping, never while waiting for a lock, and
// across fork() so that the child starts from a consistent copy.
struct SharedState
{
    std::mutex mutex;
    std::set<int> descriptors;
    std::uint64_t forkEpoch = 0;
};

SharedState &shared()
{
    // Never destroyed: lock objects of static duration may outlive it otherwise.
    static SharedState *state = [] {
        auto *s = new SharedState;
        ::pthread_atfork([] { shared().mutex.lock(); }, [] { shared().mutex.unlock(); },
            [] {
                // A child takes no part in its parent's holds or waits. Closing its copies
                // leaves the parent's locks in place: those live on in the parent's own
                // descriptors, and a child keeping a copy open would keep the lock taken
                // after the parent ends.
                SharedState &s = shared();
                for (const int fd : s.descriptors)
                    ::close(fd);
                s.descriptors.clear();
                ++s.forkEpoch;
                s.mutex.unlock();
            });
        return s;
    }();
    return *state;
}

void closeDescriptor(SharedState &state, int fd)
{
    state.descriptors.erase(fd);
    ::close(fd);
}

// A directory we may keep lock files in: a real directory (no symlink), owned by us and
// writable by nobody else, so another user cannot plant or swap our lock files.
bool isPrivateDirectory(const std::string &path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

FlockNamedLock::FlockNamedLock(const std::string &name)
    : m_name(name)
{
    shared(); // installs the fork handlers before any descriptor exists
}

FlockNamedLock::~FlockNamedLock()
{
    unlock();
}

const std::string &FlockNamedLock::name() const
{
    return m_name;
}

int FlockNamedLock::lockDirectory(std::string &directory)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && isPrivateDirectory(runtime)) {
        directory = runtime;
        return 0;
    }
    const std::string fallback = "/tmp/tavrin-" + std::to_string(::getuid());
    if (::mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST)
        return -errno;
    if (!isPrivateDirectory(fallback))
        return -EPERM;
    directory = fallback;
    return 0;
}

std::string FlockNamedLock::fileNameFor(const std::string &name)
{
    // Encode everything but a safe set, so a name can neither leave the directory nor
    // collide with another name.
    std::string encoded;
    for (const unsigned char c : name) {
        const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-';
        if (safe) {
            encoded += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof(escape), "%%%02X", c);
            encoded += escape;
        }
    }
    return "tavrin-lock-" + encoded + ".lock";
}

int FlockNamedLock::openDescriptor(int &fd) const
{
    std::string directory;
    const int rc = lockDirectory(directory);
    if (rc != 0)
        return rc;
    const std::string path = directory + "/" + fileNameFor(m_name);
    SharedState &state = shared();
    // Opened and recorded in one step, so a fork in between cannot leave the child an
    // unrecorded copy.
    std::lock_guard<std::mutex> guard(state.mutex);
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -errno;
    state.descriptors.insert(fd);
    return 0;
}

void FlockNamedLock::dropInheritedHold()
{
    // The descriptor was closed at the fork; its number may already name another file.
    if (m_fd >= 0 && m_forkEpoch != shared().forkEpoch)
        m_fd = -1;
}

int FlockNamedLock::tryLock(std::chrono::milliseconds timeout)
{
    return acquire(true, std::chrono::steady_clock::now() + timeout);
}

int FlockNamedLock::lock()
{
    return acquire(false, std::chrono::steady_clock::time_point::max());
}

int FlockNamedLock::acquire(bool bounded, std::chrono::steady_clock::time_point deadline)
{
    int fd = -1;
    const int rc = openDescriptor(fd);
    if (rc != 0)
        return rc;
    SharedState &state = shared();
    auto giveUp = [&state, &fd](int code) {
        std::lock_guard<std::mutex> guard(state.mutex);
        // After a fork the child closed it already (and the number may be reused).
        if (state.descriptors.count(fd))
            closeDescriptor(state, fd);
        return code;
    };
    // Another thread holding this object keeps its own descriptor locked, so this waits
    // for it exactly as for another process.
    while (::flock(fd, LOCK_EX | (bounded ? LOCK_NB : 0)) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return giveUp(-errno);
        if (std::chrono::steady_clock::now() >= deadline)
            return giveUp(-ETIMEDOUT);
        Delays::sleep(kPollInterval);
    }
    std::lock_guard<std::mutex> guard(state.mutex);
    dropInheritedHold();
    m_fd = fd;
    m_forkEpoch = state.forkEpoch;
    return 0;
}

int FlockNamedLock::unlock()
{
    SharedState &state = shared();
    std::lock_guard<std::mutex> guard(state.mutex);
    dropInheritedHold();
    if (m_fd < 0)
        return -EPERM;
    // Released explicitly rather than by the close alone, in case a copy of the descriptor
    // escaped into a process started without the fork handlers.
    ::flock(m_fd, LOCK_UN);
    closeDescriptor(state, m_fd);
    m_fd = -1;
    return 0;
}

std::unique_ptr<NamedLock> NamedLock::create(const std::string &name)
{
    return std::make_unique<FlockNamedLock>(name);
}

} // namespace wyb::platform
