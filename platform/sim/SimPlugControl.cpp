// Hot-plug commands for a simulated run.
#include "SimPlugControl.h"

#include "SimUsbBus.h"
#include "SimUsbDevice.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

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

void SimPlugControl::listen(const std::string &path, std::weak_ptr<SimUsbBus> bus)
{
    std::thread([path, bus = std::move(bus)] {
        pthread_setname_np(pthread_self(), "wyb-simcontrol");
        SimPlugControl control(bus);
        for (;;) {
            // Blocks until a writer opens the FIFO; its end of file closes this side again.
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                std::fprintf(stderr, "%s: simulator control %s not opened: %s\n",
                    program_invocation_short_name, path.c_str(), std::strerror(errno));
                return;
            }
            std::string pending;
            char buffer[256];
            for (;;) {
                const ssize_t got = ::read(fd, buffer, sizeof buffer);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    break;
                pending.append(buffer, static_cast<std::size_t>(got));
                for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                    std::string error;
                    if (!control.apply(pending.substr(0, end), &error))
                        std::fprintf(stderr, "%s: simulator control: %s\n",
                            program_invocation_short_name, error.c_str());
                    pending.erase(0, end + 1);
                }
                // No command is this long: a writer that sends no line ends is not buffered
                // without bound.
                if (pending.size() > kLongestLine) {
                    std::fprintf(stderr, "%s: simulator control: line too long, dropped\n",
                        program_invocation_short_name);
                    pending.clear();
                }
            }
            ::close(fd);
        }
    }).detach();
}

} // namespace wyb::platform::sim
