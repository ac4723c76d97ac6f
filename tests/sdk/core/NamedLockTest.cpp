// Cross-process named lock: exclusion between processes and threads, release on death.
#include "MacNamedMutex.h"

#include "wybplatform/Delays.h"
#include "wybplatform/NamedLock.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

using wyb::platform::NamedLock;
using WYBSDK::Device::Controller::MacNamedMutex;
using namespace std::chrono_literals;

namespace {

// Each test gets its own lock directory and a unique name.
class NamedLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const char *old = std::getenv("XDG_RUNTIME_DIR");
        m_hadRuntime = old != nullptr;
        if (old)
            m_oldRuntime = old;
        setenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit().constData(), 1);
        m_name = "lock-" + std::to_string(getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    void TearDown() override
    {
        if (m_hadRuntime)
            setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

    // Forks a child that takes the lock, reports through a pipe, then waits for a byte
    // (or exits at once when holdUntilTold is false, without unlocking).
    pid_t forkHolder(int &toChild, bool holdUntilTold)
    {
        int up[2], down[2];
        if (pipe(up) != 0 || pipe(down) != 0)
            return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(up[0]);
            close(down[1]);
            auto lock = NamedLock::create(m_name);
            const char status = lock->tryLock(5s) == 0 ? 'L' : 'F';
            if (write(up[1], &status, 1) != 1)
                _exit(2);
            char byte;
            if (holdUntilTold && read(down[0], &byte, 1) == 1 && byte == 'u')
                lock->unlock();
            _exit(0);
        }
        close(up[1]);
        close(down[0]);
        char status = 0;
        EXPECT_EQ(read(up[0], &status, 1), 1);
        EXPECT_EQ(status, 'L');
        close(up[0]);
        toChild = down[1];
        return pid;
    }

    QTemporaryDir m_dir;
    std::string m_name;
    bool m_hadRuntime = false;
    std::string m_oldRuntime;
};

} // namespace

TEST_F(NamedLockTest, FreeLockIsTakenAtOnce)
{
    auto lock = NamedLock::create(m_name);
    EXPECT_EQ(lock->name(), m_name);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(lock->tryLock(0ms), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_EQ(lock->unlock(), 0);
    EXPECT_EQ(lock->unlock(), -EPERM);
    EXPECT_EQ(lock->lock(), 0);
    EXPECT_EQ(lock->unlock(), 0);
}

TEST_F(NamedLockTest, ExcludesAnotherProcessUntilItUnlocks)
{
    int toChild = -1;
    const pid_t child = forkHolder(toChild, true);
    ASSERT_GT(child, 0);

    auto lock = NamedLock::create(m_name);
    EXPECT_EQ(lock->tryLock(50ms), -ETIMEDOUT);

    ASSERT_EQ(write(toChild, "u", 1), 1);
    EXPECT_EQ(lock->tryLock(5s), 0);
    int status = 0;
    waitpid(child, &status, 0);
    close(toChild);
    EXPECT_EQ(lock->unlock(), 0);
}

TEST_F(NamedLockTest, ReleasedWhenTheHolderDies)
{
    int toChild = -1;
    const pid_t child = forkHolder(toChild, true);
    ASSERT_GT(child, 0);
    auto lock = NamedLock::create(m_name);
    EXPECT_EQ(lock->tryLock(20ms), -ETIMEDOUT);

    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(toChild);
    EXPECT_EQ(lock->tryLock(1s), 0);
    lock->unlock();
}

TEST_F(NamedLockTest, ThreadsSharingOneObjectExcludeEachOther)
{
    auto lock = NamedLock::create(m_name);
    std::atomic<int> inside { 0 };
    std::atomic<int> worst { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                ASSERT_EQ(lock->lock(), 0);
                const int now = ++inside;
                if (now > worst)
                    worst = now;
                std::this_thread::yield();
                --inside;
                ASSERT_EQ(lock->unlock(), 0);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(worst.load(), 1);
}

TEST_F(NamedLockTest, TwoObjectsOfOneNameExcludeEachOtherAfterAThirdComesAndGoes)
{
    auto first = NamedLock::create(m_name);
    auto second = NamedLock::create(m_name);
    ASSERT_EQ(first->tryLock(0ms), 0);
    EXPECT_EQ(second->tryLock(10ms), -ETIMEDOUT);
    {
        auto third = NamedLock::create(m_name);
        EXPECT_EQ(third->tryLock(10ms), -ETIMEDOUT);
    }
    EXPECT_EQ(second->tryLock(10ms), -ETIMEDOUT);
    first.reset(); // destroying the holder releases it
    EXPECT_EQ(second->tryLock(1s), 0);
}

TEST_F(NamedLockTest, NamesCannotLeaveTheLockDirectory)
{
    using wyb::platform::NamedLock;
    for (const std::string name : { "../escape", "a/b", "/RTK_SDK_LOCK_NAME", "..", "" }) {
        auto lock = NamedLock::create(name);
        ASSERT_EQ(lock->tryLock(0ms), 0) << name;
        lock->unlock();
    }
    const QDir dir(m_dir.path());
    for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        EXPECT_FALSE(entry.contains('/'));
        EXPECT_TRUE(QFileInfo(dir.filePath(entry)).isFile()) << entry.toStdString();
    }
    EXPECT_FALSE(QFileInfo(m_dir.path() + "/../tavrin-lock-escape.lock").exists());
    // "a/b" and "a%2Fb" must not share a file.
    auto slash = NamedLock::create("a/b");
    auto literal = NamedLock::create("a%2Fb");
    ASSERT_EQ(slash->tryLock(0ms), 0);
    EXPECT_EQ(literal->tryLock(0ms), 0);
}

TEST_F(NamedLockTest, UnsafeRuntimeDirectoryIsNotUsed)
{
    // A world-writable runtime directory is refused; the private fallback is used instead.
    ASSERT_EQ(chmod(m_dir.path().toLocal8Bit().constData(), 0777), 0);
    auto lock = NamedLock::create(m_name);
    EXPECT_EQ(lock->tryLock(0ms), 0);
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
    lock->unlock();
    chmod(m_dir.path().toLocal8Bit().constData(), 0700);
}

TEST_F(NamedLockTest, MacNamedMutexAcquireAndRelease)
{
    MacNamedMutex mutex(m_name);
    EXPECT_EQ(mutex.semaphoreName(), "/" + m_name);
    EXPECT_EQ(mutex.release(), -1); // nothing held: an extra release lets nobody in
    EXPECT_EQ(mutex.acquire(), 0);

    MacNamedMutex other(m_name);
    std::atomic<bool> acquired { false };
    std::thread waiter([&] {
        EXPECT_EQ(other.acquire(), 0);
        acquired = true;
        EXPECT_EQ(other.release(), 0);
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(acquired.load());
    EXPECT_EQ(mutex.release(), 0);
    waiter.join();
    EXPECT_TRUE(acquired.load());
    EXPECT_EQ(mutex.release(), -1);
}

TEST_F(NamedLockTest, MacNamedMutexWaitsForALiveHolderInsteadOfBreakingIt)
{
    int toChild = -1;
    const pid_t child = forkHolder(toChild, true);
    ASSERT_GT(child, 0);
    MacNamedMutex mutex(m_name);
    std::atomic<bool> acquired { false };
    std::thread waiter([&] {
        mutex.acquire();
        acquired = true;
    });
    // Several of the (scaled) one-second slices pass without the lock being taken over.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(acquired.load());
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(toChild);
    waiter.join();
    EXPECT_TRUE(acquired.load());
    EXPECT_EQ(mutex.release(), 0);
}

TEST_F(NamedLockTest, MacNamedMutexSecondAcquireOfOneThreadDoesNotHang)
{
    MacNamedMutex mutex(m_name);
    ASSERT_EQ(mutex.acquire(), 0);
    EXPECT_EQ(mutex.acquire(), 0);
    EXPECT_EQ(mutex.release(), 0);
    EXPECT_EQ(mutex.release(), -1);
}

namespace {

// A forked child running body, which reports through its exit code. Parent and child can
// tell each other that a step is done. An alarm ends a child that hangs, so a regression
// fails the test instead of stalling the run; a child still running at the end is killed.
class ForkedChild
{
public:
    explicit ForkedChild(const std::function<int(ForkedChild &)> &body)
    {
        if (pipe(m_down) != 0 || pipe(m_up) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            alarm(10);
            m_inChild = true;
            _exit(body(*this));
        }
    }

    ~ForkedChild()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            exitCode();
        }
        for (int fd : { m_down[0], m_down[1], m_up[0], m_up[1] })
            if (fd >= 0)
                close(fd);
    }

    bool started() const { return m_pid > 0; }
    bool tell() { return write(m_inChild ? m_up[1] : m_down[1], "s", 1) == 1; }
    bool hear()
    {
        char byte;
        return read(m_inChild ? m_down[0] : m_up[0], &byte, 1) == 1;
    }
    // The exit code, or 128 + the signal that ended the child (142: hung until the alarm).
    int exitCode()
    {
        int status = 0;
        if (m_pid <= 0 || waitpid(std::exchange(m_pid, -1), &status, 0) < 0)
            return -1;
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

private:
    pid_t m_pid = -1;
    bool m_inChild = false;
    int m_down[2] = { -1, -1 };
    int m_up[2] = { -1, -1 };
};

} // namespace

// A child forked while the parent holds the lock must wait for the parent like any other
// process, and takes the lock once the parent lets go.
TEST_F(NamedLockTest, ChildForkedWhileParentHoldsWaitsForTheParent)
{
    auto held = NamedLock::create(m_name);
    ASSERT_EQ(held->lock(), 0);
    ForkedChild child([&](ForkedChild &self) {
        auto fresh = NamedLock::create(m_name);
        if (fresh->tryLock(30ms) != -ETIMEDOUT)
            return 1;
        self.tell();
        return fresh->lock() == 0 ? 0 : 2;
    });
    ASSERT_TRUE(child.started());
    EXPECT_TRUE(child.hear());
    EXPECT_EQ(held->unlock(), 0);
    EXPECT_EQ(child.exitCode(), 0);
}

// The copy of a lock object a child inherits is not a holder: it can neither release the
// parent's hold nor share it, whether the parent held the lock at the fork or took it later.
TEST_F(NamedLockTest, InheritedLockObjectNeitherReleasesNorSharesTheParentsHold)
{
    auto lock = NamedLock::create(m_name);
    ASSERT_EQ(lock->lock(), 0);
    {
        ForkedChild child([&](ForkedChild &) {
            if (lock->unlock() != -EPERM)
                return 1;
            return lock->tryLock(20ms) == -ETIMEDOUT ? 0 : 2;
        });
        ASSERT_TRUE(child.started());
        EXPECT_EQ(child.exitCode(), 0);
    }
    // Still ours after the child is gone.
    auto other = NamedLock::create(m_name);
    EXPECT_EQ(other->tryLock(10ms), -ETIMEDOUT);
    EXPECT_EQ(lock->unlock(), 0);

    // Not held at the fork; the parent takes it through the same object while the child
    // tries through its copy.
    ForkedChild child([&](ForkedChild &self) {
        if (!self.hear())
            return 3;
        const int rc = lock->tryLock(20ms);
        self.tell();
        return rc == -ETIMEDOUT ? 0 : 1;
    });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(lock->lock(), 0);
    EXPECT_TRUE(child.tell());
    EXPECT_TRUE(child.hear());
    EXPECT_EQ(lock->unlock(), 0);
    EXPECT_EQ(child.exitCode(), 0);
}

// A process forked while another thread waits for the lock starts with nobody waiting:
// the waiter of the parent does not exist there and must not block the child.
TEST_F(NamedLockTest, ChildForkedWhileAThreadWaitsCanTakeTheLock)
{
    auto holder = NamedLock::create(m_name);
    ASSERT_EQ(holder->lock(), 0);
    std::thread waiter([&] {
        auto lock = NamedLock::create(m_name);
        EXPECT_EQ(lock->lock(), 0);
        EXPECT_EQ(lock->unlock(), 0);
    });
    std::this_thread::sleep_for(20ms);
    ForkedChild child([&](ForkedChild &self) {
        if (!self.hear())
            return 2;
        auto lock = NamedLock::create(m_name);
        return lock->lock() == 0 && lock->unlock() == 0 ? 0 : 1;
    });
    EXPECT_EQ(holder->unlock(), 0);
    waiter.join();
    ASSERT_TRUE(child.started());
    EXPECT_TRUE(child.tell());
    EXPECT_EQ(child.exitCode(), 0);
}

// A holder that dies releases the lock even when a process it forked lives on.
TEST_F(NamedLockTest, HolderDyingReleasesTheLockThoughItsChildLivesOn)
{
    int toGrandchild[2];
    ASSERT_EQ(pipe(toGrandchild), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        alarm(10);
        close(toGrandchild[1]);
        auto lock = NamedLock::create(m_name);
        if (lock->lock() != 0)
            _exit(1);
        if (fork() == 0) {
            alarm(10);
            char byte;
            (void)!read(toGrandchild[0], &byte, 1);
            _exit(0);
        }
        _exit(0); // dies holding the lock
    }
    ASSERT_GT(holder, 0);
    close(toGrandchild[0]);
    int status = 0;
    waitpid(holder, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto lock = NamedLock::create(m_name);
    EXPECT_EQ(lock->tryLock(1s), 0);
    lock->unlock();
    close(toGrandchild[1]); // lets the grandchild end
}
