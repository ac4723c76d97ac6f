// Cross-process named lock: an in-process gate per name, then flock on a lock file.
#include "FlockNamedLock.h"

#include "wybplatform/Delays.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wyb::platform {

// One per name in this process: at most one object of the process holds the name at a time.
struct FlockNamedLock::Gate
{
    std::mutex mutex;
    std::condition_variable released;
    bool taken = false;
};

namespace {

constexpr std::chrono::milliseconds kPollInterval(1);

std::shared_ptr<FlockNamedLock::Gate> gateFor(const std::string &name)
{
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<FlockNamedLock::Gate>> registry;
    std::lock_guard<std::mutex> guard(registryMutex);
    std::shared_ptr<FlockNamedLock::Gate> gate = registry[name].lock();
    if (!gate) {
        gate = std::make_shared<FlockNamedLock::Gate>();
        registry[name] = gate;
    }
    return gate;
}

// A directory we may keep lock files in: a real directory (no symlink), owned by us and
// writable by nobody else, so another user cannot plant or swap our lock files.
bool isPrivateDirectory(const std::string &path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

FlockNamedLock::FlockNamedLock(const std::string &name) : m_name(name), m_gate(gateFor(name))
{
}

FlockNamedLock::~FlockNamedLock()
{
    unlock();
    if (m_fd >= 0)
        ::close(m_fd);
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

int FlockNamedLock::openFile()
{
    if (m_fd >= 0)
        return 0;
    std::string directory;
    const int rc = lockDirectory(directory);
    if (rc != 0)
        return rc;
    const std::string path = directory + "/" + fileNameFor(m_name);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -errno;
    m_fd = fd;
    return 0;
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
    std::unique_lock<std::mutex> gateLock(m_gate->mutex);
    if (bounded) {
        if (!m_gate->released.wait_until(gateLock, deadline, [this] { return !m_gate->taken; }))
            return -ETIMEDOUT;
    } else {
        m_gate->released.wait(gateLock, [this] { return !m_gate->taken; });
    }
    m_gate->taken = true;
    gateLock.unlock();

    auto giveUp = [this](int code) {
        std::lock_guard<std::mutex> guard(m_gate->mutex);
        m_gate->taken = false;
        m_gate->released.notify_one();
        return code;
    };

    int rc = openFile();
    if (rc != 0)
        return giveUp(rc);
    while (true) {
        if (::flock(m_fd, LOCK_EX | (bounded ? LOCK_NB : 0)) == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return giveUp(-errno);
        if (std::chrono::steady_clock::now() >= deadline)
            return giveUp(-ETIMEDOUT);
        Delays::sleep(kPollInterval);
    }
    std::lock_guard<std::mutex> guard(m_gate->mutex);
    m_held = true;
    return 0;
}

int FlockNamedLock::unlock()
{
    std::lock_guard<std::mutex> guard(m_gate->mutex);
    if (!m_held)
        return -EPERM;
    // Unlocking cannot fail on a valid descriptor; the gate is opened whatever it answers.
    ::flock(m_fd, LOCK_UN);
    m_held = false;
    m_gate->taken = false;
    m_gate->released.notify_one();
    return 0;
}

std::unique_ptr<NamedLock> NamedLock::create(const std::string &name)
{
    return std::make_unique<FlockNamedLock>(name);
}

} // namespace wyb::platform
