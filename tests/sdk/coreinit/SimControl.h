// The simulator's control FIFO for a client program of the SDK: made before the SDK starts
// (which opens it for reading), and written to plug and unplug devices while it runs.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class SimControl
{
public:
    // False when the FIFO could not be made; TAVRIN_SIMULATE_CONTROL names it otherwise.
    bool make()
    {
        char folder[] = "/tmp/wyb-control-XXXXXX";
        if (!::mkdtemp(folder))
            return false;
        m_path = std::string(folder) + "/control";
        if (::mkfifo(m_path.c_str(), 0600) != 0)
            return false;
        ::setenv("TAVRIN_SIMULATE_CONTROL", m_path.c_str(), 1);
        return true;
    }

    void remove()
    {
        ::unlink(m_path.c_str());
        ::rmdir(m_path.substr(0, m_path.rfind('/')).c_str());
    }

    // One control line, once the simulator reads the FIFO (an open for writing fails with
    // ENXIO until it does), within `guard`.
    bool send(const std::string &line, std::chrono::milliseconds guard)
    {
        const auto until = std::chrono::steady_clock::now() + guard;
        while (std::chrono::steady_clock::now() < until) {
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                const std::string text = line + "\n";
                const bool sent = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
                ::close(fd);
                return sent;
            }
            if (errno != ENXIO)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    std::string m_path;
};
