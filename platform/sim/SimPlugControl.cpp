// Hot-plug commands for a simulated run.
#include "SimPlugControl.h"

#include "SimUsbBus.h"
#include "SimUsbDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <system_error>

namespace wyb::platform::sim {

namespace {

constexpr std::size_t kLongestLine = 1024;

// A device named by its serial number or by its location id in hex.
bool names(const SimUsbDevice &device, const std::string &name)
{
    if (!device.description().serialNumber.empty() && device.description().serialNumber == name)
        return true;
    if (name.size() < 3 || name.compare(0, 2, "0x") != 0)
        return false;
    char *end = nullptr;
    const unsigned long location = std::strtoul(name.c_str() + 2, &end, 16);
    return end && *end == '\0' && location == device.locationId();
}

bool refuse(std::string *error, std::string reason)
{
    if (error)
        *error = std::move(reason);
    return false;
}

// Refusals and failures go to standard error under the running program's own name: the
// application and the command-line tools share this layer.
void complain(const std::string &text)
{
    std::fprintf(stderr, "%s: simulator control%s\n", program_invocation_short_name, text.c_str());
}

// Only a FIFO waits for its next writer: a regular file would be read to its end again and
// again, its lines carried out each time, and an empty file or a folder would keep a processor
// busy with nothing to read. Anything else is named once and not read.
bool isFifo(const struct stat &about, const std::string &path)
{
    if (S_ISFIFO(about.st_mode))
        return true;
    complain(" " + path + " not read: not a FIFO");
    return false;
}

// Carries out the lines one writer sends, from its open to its end of file: true then, false
// once `stopEvent` is signalled or `fd` fails, the failure told. A line longer than any command
// is dropped whole, up to its line end, so no part of it is taken for a command; a writer that
// sends no line ends is not buffered without bound.
bool readWriter(int fd, const std::string &path, int stopEvent, SimPlugControl &control)
{
    pollfd fds[2] = { { stopEvent, POLLIN, 0 }, { fd, POLLIN, 0 } };
    std::string line;
    bool dropping = false;
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            complain(std::string(": cannot wait for lines: ") + std::strerror(errno));
            return false;
        }
        if (fds[0].revents)
            return false;
        if (!fds[1].revents)
            continue;
        // Neither clears by waiting again; a FIFO's reading side never reports them, so either
        // means the descriptor is not what it was opened as.
        if (fds[1].revents & (POLLERR | POLLNVAL)) {
            complain(" " + path + " not read: "
                + ((fds[1].revents & POLLNVAL) ? "descriptor not open" : "error condition"));
            return false;
        }
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            complain(" " + path + " not read: " + std::strerror(errno));
            return false;
        }
        if (got == 0)
            return true;
        for (const char *at = buffer, *end = buffer + got; at < end;) {
            const char *lineEnd = std::find(at, end, '\n');
            if (!dropping) {
                line.append(at, lineEnd);
                if (line.size() > kLongestLine) {
                    complain(": line too long, dropped");
                    line.clear();
                    dropping = true;
                }
            }
            if (lineEnd == end)
                break;
            std::string error;
            if (!dropping && !control.apply(line, &error))
                complain(": " + error);
            line.clear();
            dropping = false;
            at = lineEnd + 1;
        }
    }
}

// The listener's thread: each writer in turn, until `stopEvent` is signalled.
void readFifo(const std::string &path, const std::weak_ptr<SimUsbBus> &bus, int stopEvent)
{
    pthread_setname_np(pthread_self(), "wyb-simcontrol");
    SimPlugControl control(bus);
    for (;;) {
        // Opened without waiting for a writer, so a stop is seen while none comes; the poll
        // in readWriter waits for one instead. Its end of file closes this side again, and
        // the next open waits for the next writer. The path is looked at again each time: a FIFO
        // removed while the program runs may come back as a file that someone wrote to it.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            complain(" " + path + " not opened: " + std::strerror(errno));
            return;
        }
        struct stat about = {};
        bool more = false;
        if (::fstat(fd, &about) < 0)
            complain(" " + path + " not read: " + std::strerror(errno));
        else if (isFifo(about, path))
            more = readWriter(fd, path, stopEvent, control);
        ::close(fd);
        if (!more)
            return;
    }
}

} // namespace

SimPlugControl::SimPlugControl(std::weak_ptr<SimUsbBus> bus)
    : m_bus(std::move(bus))
{
}

bool SimPlugControl::apply(const std::string &line, std::string *error)
{
    std::istringstream words(line);
    std::string command, name, extra;
    words >> command >> name >> extra;
    if (command.empty())
        return true;
    if ((command != "unplug" && command != "plug") || name.empty() || !extra.empty())
        return refuse(error, "expected \"unplug <device>\" or \"plug <device>\": " + line);
    const std::shared_ptr<SimUsbBus> bus = m_bus.lock();
    if (!bus)
        return refuse(error, "no simulated bus");

    if (command == "unplug") {
        for (const auto &device : bus->devices()) {
            if (names(*device, name) && bus->remove(device)) {
                m_unplugged.push_back(device);
                return true;
            }
        }
        return refuse(error, "no attached device " + name);
    }
    const auto it = std::find_if(m_unplugged.begin(), m_unplugged.end(),
        [&name](const std::shared_ptr<SimUsbDevice> &device) { return names(*device, name); });
    if (it == m_unplugged.end())
        return refuse(error, "no unplugged device " + name);
    const int added = bus->add(*it);
    if (added < 0)
        return refuse(error, "cannot plug " + name + " back: another device holds its port");
    m_unplugged.erase(it);
    return true;
}

std::unique_ptr<SimPlugControl::Listener> SimPlugControl::listen(
    const std::string &path, std::weak_ptr<SimUsbBus> bus)
{
    // A path that cannot be looked at yet is left to the thread, whose open tells why.
    struct stat about = {};
    if (::stat(path.c_str(), &about) == 0 && !isFifo(about, path))
        return nullptr;
    const int stopEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopEvent < 0) {
        complain(" " + path + " not read: " + std::strerror(errno));
        return nullptr;
    }
    std::unique_ptr<Listener> listener(new Listener(stopEvent));
    try {
        listener->m_thread = std::thread(readFifo, path, std::move(bus), stopEvent);
    } catch (const std::system_error &e) {
        complain(" " + path + " not read: " + e.what());
        return nullptr;
    }
    return listener;
}

SimPlugControl::Listener::Listener(int stopEvent)
    : m_stopEvent(stopEvent)
{
}

SimPlugControl::Listener::~Listener()
{
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        // Cannot fail: the counter, written once, is far from full.
        [[maybe_unused]] const ssize_t written = ::write(m_stopEvent, &one, sizeof one);
        m_thread.join();
    }
    ::close(m_stopEvent);
}

} // namespace wyb::platform::sim
