// Serial control ports of simulated devices as pseudo-terminals: QSerialPort opens the
// terminal side; the device side (master) is where a simulated firmware writes its output.
#pragma once

#include "wybplatform/SerialPortCatalog.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace wyb::platform::sim {

// Thread-safe.
class SimSerialPortCatalog : public SerialPortCatalog
{
public:
    // The ports of the active bus's devices that have one; terminals are made on first use
    // and closed for devices that have left.
    std::vector<SerialPortInfo> ports() const override;

    // The device side of the port of the device at `location`, or -1 when it has none.
    int deviceSide(std::uint32_t location) const;
    // The terminal path of the device at `location` (made if needed); empty when none.
    std::string portPath(std::uint32_t location) const;
    // Closes the terminal of a device that left the bus.
    void release(std::uint32_t location) const;

    // Every instance shares one set of terminals, so the platform's catalogue and the
    // hot-plug source name a port alike.
    static SimSerialPortCatalog &shared();

private:
    struct Terminal
    {
        int master = -1;
        std::string path;
        const void *device = nullptr; // identity of the device object the terminal belongs to
    };
    struct Store
    {
        std::mutex lock;
        std::map<std::uint32_t, Terminal> terminals;
    };
    static Store &store();
};

} // namespace wyb::platform::sim
