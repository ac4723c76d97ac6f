// Simulated serial debug ports of the capture cards; thread-safe.
#include "SimDebugPorts.h"

#include "SimUsbBus.h"
#include "SimUsbDevice.h"
#include "wybplatform/Delays.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <set>

namespace wyb::platform::sim {

namespace {

constexpr int kMultiPortFirst = 0x7500; // the multi-port card's first function
constexpr int kMultiPortMcu = 0xA750; // ... whose device also carries the controller's port

// What a card's firmware prints: line ends as its UART sends them ("\n\r"), tabs and
// indented continuation lines included.
const char *const kLines[] = {
    "[SYS] boot ok, fw build 2026-03-07\n\r",
    "[HDMI] rx lock 1920x1080p60\tfmt=RGB\n\r",
    "  [USB] uvc stream on NV12\n\r",
    "[AUD] 48000 Hz, 2 ch\n\r",
};

std::vector<int> productIdsOf(const SimUsbDevice &device)
{
    if (device.productId() == kMultiPortFirst)
        return { kMultiPortFirst, kMultiPortMcu };
    return { device.productId() };
}

int scaled(int ms)
{
    return std::max(1, Delays::scaledMs(ms));
}

// The bus whose cards relink; constant-initialised, so usable during static destruction.
std::atomic<const SimUsbBus *> g_relinkBus { nullptr };

// The active bus when it is the one whose cards relink, else null.
std::shared_ptr<SimUsbBus> relinkingBus()
{
    auto bus = SimUsbBus::active();
    return bus && bus.get() == g_relinkBus.load() ? bus : nullptr;
}

} // namespace

void SimDebugPorts::relinkOn(const SimUsbBus *bus)
{
    g_relinkBus.store(bus);
}

void SimDebugPorts::forget(const SimUsbBus *bus)
{
    const SimUsbBus *expected = bus;
    g_relinkBus.compare_exchange_strong(expected, nullptr);
}

// Never destroyed: the SDK's start lists its ports on its own thread, which goes on while
// exit() runs the static destructors. Its thread and terminals end with the process.
SimDebugPorts &SimDebugPorts::shared()
{
    static SimDebugPorts *const ports = new SimDebugPorts;
    return *ports;
}

SimDebugPorts::SimDebugPorts()
    : m_thread([this] { loop(); })
{
}

void SimDebugPorts::setTiming(Timing timing)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_timing = timing;
}

void SimDebugPorts::schedule(int delayMs, std::function<void()> run)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Task task { std::chrono::steady_clock::now() + std::chrono::milliseconds(scaled(delayMs)),
            std::move(run) };
        const auto at = std::upper_bound(m_tasks.begin(), m_tasks.end(), task.at,
            [](const auto &time, const Task &other) { return time < other.at; });
        m_tasks.insert(at, std::move(task));
    }
    m_wake.notify_all();
}

void SimDebugPorts::debugSwitched(std::uint32_t location, bool on)
{
    const std::weak_ptr<SimUsbBus> switchedOn = relinkingBus();
    if (switchedOn.expired())
        return;
    int drop = 0;
    int back = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_bus.lock() != switchedOn.lock()) {
            m_wanted.clear(); // a new bus: what earlier cards were switched to is gone
            m_bus = switchedOn;
        }
        auto it = m_wanted.find(location);
        if ((it == m_wanted.end() && !on) || (it != m_wanted.end() && it->second == on))
            return; // no change: the card stays on the bus
        m_wanted[location] = on;
        drop = m_timing.dropMs;
        back = m_timing.backMs;
    }
    schedule(drop, [this, location, on, back, switchedOn] {
        const auto bus = relinkingBus();
        if (!bus || bus != switchedOn.lock())
            return; // the bus was replaced meanwhile
        const auto device = bus->find(location);
        if (!device)
            return;
        bus->remove(device);
        removePorts(location);
        schedule(back, [this, device, location, on, switchedOn] {
            const auto now = relinkingBus();
            if (!now || now != switchedOn.lock())
                return;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                const auto it = m_wanted.find(location);
                if (it == m_wanted.end() || it->second != on)
                    return; // switched again meanwhile: that relink brings it back
            }
            if (on)
                addPorts(*device);
            now->add(device);
            // Under the lock: a waiter between its look at the bus and its sleep is not missed.
            std::lock_guard<std::mutex> guard(m_lock);
            m_relinked.notify_all();
        });
    });
}

std::string SimDebugPorts::freeName() const
{
    std::set<std::string> taken;
    for (const Port &port : m_ports)
        taken.insert(port.name);
    for (int n = 0;; ++n) {
        const std::string name = "ttyACM" + std::to_string(n);
        if (!taken.count(name))
            return name;
    }
}

void SimDebugPorts::addPorts(const SimUsbDevice &device)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const int productId : productIdsOf(device)) {
        Port port;
        int slave = -1;
        char name[128] = {};
        if (::openpty(&port.master, &slave, name, nullptr, nullptr) < 0)
            continue; // no terminal to be had: the card comes back without this port
        termios mode {};
        if (::tcgetattr(slave, &mode) == 0) {
            ::cfmakeraw(&mode);
            ::tcsetattr(slave, TCSANOW, &mode); // a cooked terminal still carries the bytes
        }
        ::close(slave);
        ::fcntl(port.master, F_SETFL, ::fcntl(port.master, F_GETFL) | O_NONBLOCK);
        port.location = device.locationId();
        port.productId = productId;
        port.path = name;
        port.name = freeName();
        port.serial = device.description().serialNumber;
        m_ports.push_back(std::move(port));
    }
}

void SimDebugPorts::removePorts(std::uint32_t location)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto it = m_ports.begin(); it != m_ports.end();) {
        if (it->location != location) {
            ++it;
            continue;
        }
        ::close(it->master);
        it = m_ports.erase(it);
    }
}

std::vector<SerialPortInfo> SimDebugPorts::ports() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<SerialPortInfo> result;
    for (const Port &port : m_ports) {
        SerialPortInfo info;
        info.name = port.name;
        info.path = port.path;
        info.vendorId = 0x07CA;
        info.productId = port.productId;
        info.serial = port.serial;
        info.hasSerial = !port.serial.empty();
        result.push_back(std::move(info));
    }
    return result;
}

bool SimDebugPorts::hasPorts(std::uint32_t location) const
{
    return std::any_of(m_ports.begin(), m_ports.end(),
        [location](const Port &p) { return p.location == location; });
}

bool SimDebugPorts::portsOn(std::uint32_t location) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return hasPorts(location);
}

bool SimDebugPorts::waitBackWithPorts(std::uint32_t location, std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_relinked.wait_for(lock, limit, [&] {
        const auto bus = relinkingBus();
        return hasPorts(location) && bus && bus->find(location);
    });
}

std::string SimDebugPorts::sent(int productId) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto it = m_sent.find(productId);
    return it == m_sent.end() ? std::string() : it->second;
}

void SimDebugPorts::poke()
{
    m_wake.notify_all();
}

// Writes one line on every port a program holds open. A pseudo-terminal's device side reports
// a hang-up while nobody has the terminal side open; text is then not sent, as a card's UART
// output goes nowhere while no host program reads its CDC port.
void SimDebugPorts::writeLines()
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (Port &port : m_ports) {
        pollfd p { port.master, POLLOUT, 0 };
        if (::poll(&p, 1, 0) <= 0 || (p.revents & POLLHUP) || !(p.revents & POLLOUT))
            continue;
        const std::string line = (port.productId == kMultiPortMcu ? "[MCU] " : "")
            + std::string(kLines[port.line % std::size(kLines)]);
        const ssize_t n = ::write(port.master, line.data(), line.size());
        if (n <= 0)
            continue; // a full terminal buffer: the line is dropped, as a UART would drop it
        m_sent[port.productId].append(line, 0, static_cast<std::size_t>(n));
        ++port.line;
    }
}

void SimDebugPorts::loop()
{
    pthread_setname_np(pthread_self(), "sim-debugports");
    std::unique_lock<std::mutex> lock(m_lock);
    auto nextLine = std::chrono::steady_clock::now();
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (!m_tasks.empty() && m_tasks.front().at <= now) {
            Task task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task.run();
            lock.lock();
            continue;
        }
        // Without a debug port there are no lines to write: the thread sleeps until a task
        // is scheduled instead of ticking.
        if (m_ports.empty()) {
            if (m_tasks.empty())
                m_wake.wait(lock);
            else
                m_wake.wait_until(lock, m_tasks.front().at);
            continue;
        }
        if (now >= nextLine) {
            nextLine = now + std::chrono::milliseconds(scaled(m_timing.lineMs));
            lock.unlock();
            writeLines();
            lock.lock();
            continue;
        }
        auto until = nextLine;
        if (!m_tasks.empty())
            until = std::min(until, m_tasks.front().at);
        m_wake.wait_until(lock, until);
    }
}

} // namespace wyb::platform::sim
