// A scripted peer on the far side of a pseudo-terminal: the code under test opens
// path() as its serial port; the peer thread reads what arrives and answers through
// a handler.
#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

class PtyPeer
{
public:
    // Gets everything received and not yet consumed; erases what it handled and
    // returns the bytes to answer with.
    using Handler = std::function<std::string(std::string &inbox)>;

    explicit PtyPeer(Handler handler = {})
        : m_handler(std::move(handler))
    {
        termios raw {};
        cfmakeraw(&raw);
        char name[128] = {};
        if (openpty(&m_master, &m_slave, name, &raw, nullptr) == 0) {
            m_path = name;
            ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
            m_thread = std::thread([this] { loop(); });
        }
    }
    ~PtyPeer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    PtyPeer(const PtyPeer &) = delete;
    PtyPeer &operator=(const PtyPeer &) = delete;

    bool ok() const { return !m_path.empty(); }
    const std::string &path() const { return m_path; }

    // Everything the code under test has written so far.
    std::string received()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_all;
    }
    void say(const std::string &bytes)
    {
        std::lock_guard<std::mutex> g(m_lock);
        writeAll(bytes);
    }
    // Waits (bounded) until pred holds on what was received.
    bool waitFor(const std::function<bool(const std::string &)> &pred, int ms = 2000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            if (pred(received()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred(received());
    }

    // Waits (bounded) until nothing written to the code's side is left to read: the loop
    // reads and handles under the lock. Bytes the terminal layer still moves between the two
    // sides may arrive later.
    bool settle(int ms = 5000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            {
                std::lock_guard<std::mutex> g(m_lock);
                int pending = 0;
                if (::ioctl(m_master, FIONREAD, &pending) == 0 && pending == 0)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

private:
    void loop()
    {
        char buf[4096];
        while (!m_stop) {
            pollfd p { m_master, POLLIN, 0 };
            if (::poll(&p, 1, 2) <= 0)
                continue;
            std::lock_guard<std::mutex> g(m_lock);
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n <= 0)
                continue;
            m_all.append(buf, size_t(n));
            m_inbox.append(buf, size_t(n));
            if (m_handler)
                writeAll(m_handler(m_inbox));
        }
    }
    void writeAll(const std::string &bytes)
    {
        size_t done = 0;
        // Bounded: a side that stopped reading must not hang the test.
        for (int stalls = 0; done < bytes.size() && stalls < 2000;) {
            const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += size_t(n);
            else if (++stalls)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Handler m_handler;
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    std::mutex m_lock;
    std::string m_all;
    std::string m_inbox;
};
