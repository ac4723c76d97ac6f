// Simulated serial ports over pseudo-terminals; thread-safe.
#include "SimSerialPortCatalog.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <set>

#include "SimDebugPorts.h"
#include "SimDiscoveryModel.h"
#include "SimUsbBus.h"

namespace wyb::platform::sim {

namespace {

// Raw mode so bytes pass through unchanged in both directions.
bool openTerminal(int &master, std::string &path)
{
    int slave = -1;
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) < 0)
        return false;
    termios mode{};
    if (::tcgetattr(slave, &mode) == 0) {
        ::cfmakeraw(&mode);
        ::tcsetattr(slave, TCSANOW, &mode); // a cooked terminal still carries the bytes
    }
    ::close(slave); // QSerialPort opens the terminal side by its name
    path = name;
    return true;
}

} // namespace

// Both never destroyed: the SDK's start scans the ports and starts the hot-plug watch on its
// own thread, which goes on while exit() runs the static destructors. The terminals close with
// the process.
SimSerialPortCatalog &SimSerialPortCatalog::shared()
{
    static SimSerialPortCatalog *const catalog = new SimSerialPortCatalog;
    return *catalog;
}

SimSerialPortCatalog::Store &SimSerialPortCatalog::store()
{
    static Store *const shared = new Store;
    return *shared;
}

std::vector<SerialPortInfo> SimSerialPortCatalog::ports() const
{
    std::vector<SerialPortInfo> result;
    const auto bus = SimUsbBus::active();
    std::set<std::uint32_t> present;
    if (bus) {
        for (const auto &device : bus->devices()) {
            if (!SimDiscoveryModel::of(*device).hasSerialPort)
                continue;
            const std::string path = portPath(device->locationId());
            if (path.empty())
                continue;
            present.insert(device->locationId());
            SerialPortInfo info;
            info.path = path;
            info.name = path.substr(path.rfind('/') + 1);
            info.vendorId = device->vendorId();
            info.productId = device->productId();
            info.serial = device->description().serialNumber;
            info.hasSerial = !info.serial.empty();
            result.push_back(std::move(info));
        }
    }
    // The cards' debug ports exist only while their debug mode is on.
    for (auto &port : SimDebugPorts::shared().ports())
        result.push_back(std::move(port));
    Store &s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    for (auto it = s.terminals.begin(); it != s.terminals.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        ::close(it->second.master);
        it = s.terminals.erase(it);
    }
    return result;
}

std::string SimSerialPortCatalog::portPath(std::uint32_t location) const
{
    const auto bus = SimUsbBus::active();
    const auto device = bus ? bus->find(location) : nullptr;
    Store &s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    auto it = s.terminals.find(location);
    if (it != s.terminals.end() && device && it->second.device != device.get()) {
        // Another device took the location: its port is a new terminal.
        ::close(it->second.master);
        s.terminals.erase(it);
        it = s.terminals.end();
    }
    if (it != s.terminals.end())
        return it->second.path;
    if (!device || !SimDiscoveryModel::of(*device).hasSerialPort)
        return {};
    Terminal terminal;
    terminal.device = device.get();
    if (!openTerminal(terminal.master, terminal.path))
        return {};
    s.terminals.emplace(location, terminal);
    return terminal.path;
}

int SimSerialPortCatalog::deviceSide(std::uint32_t location) const
{
    portPath(location);
    Store &s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    const auto it = s.terminals.find(location);
    return it == s.terminals.end() ? -1 : it->second.master;
}

void SimSerialPortCatalog::release(std::uint32_t location) const
{
    Store &s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    const auto it = s.terminals.find(location);
    if (it == s.terminals.end())
        return;
    ::close(it->second.master);
    s.terminals.erase(it);
}

} // namespace wyb::platform::sim
