// Hot-plug by hand on a simulated run: lines that unplug a scenario's device and plug it back,
// so a demonstration or a walk through the application sees cards come and go without hardware.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wyb::platform::sim {

class SimUsbBus;
class SimUsbDevice;

// Thread-bound: one instance per reader. The commands, one a line:
//   unplug <device>   detaches an attached device, as pulling its cable would
//   plug <device>     attaches again a device this instance unplugged
// where <device> is a serial number or a location id in hex ("0x02130000").
class SimPlugControl
{
public:
    explicit SimPlugControl(std::weak_ptr<SimUsbBus> bus);

    // Carries out one line. False, with the reason in `error`, for an unknown command, a
    // device that is not there to unplug or plug, or a bus that is gone; blank lines pass.
    bool apply(const std::string &line, std::string *error = nullptr);

    // Reads commands from the FIFO at `path` on a thread of its own for the rest of the
    // process (each writer's lines in turn, as `echo unplug A1B2 > fifo` sends them) and writes
    // each refusal to standard error. The thread is detached: it sleeps in the FIFO's open or
    // read and holds nothing the process tears down.
    static void listen(const std::string &path, std::weak_ptr<SimUsbBus> bus);

private:
    std::weak_ptr<SimUsbBus> m_bus;
    std::vector<std::shared_ptr<SimUsbDevice>> m_unplugged;
};

} // namespace wyb::platform::sim
