// Cross-process named lock: exclusion between processes and threads, release on death.
#include "MacNamedMutex.h"

#include "wybplatform/Delays.h"
#include "wybplatform/NamedLock.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
    std::atomic<int> inside{0};
    std::atomic<int> worst{0};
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
    for (const std::string name : {"../escape", "a/b", "/RTK_SDK_LOCK_NAME", "..", ""}) {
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
    std::atomic<bool> acquired{false};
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
    std::atomic<bool> acquired{false};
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
