// Hot-plug by hand on a simulated run: lines that unplug a scenario's device and plug it back,
// so a demonstration or a walk through the application sees cards come and go without hardware.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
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

    class Listener;

    // Reads commands from the FIFO at `path` on a thread of its own (each writer's lines in
    // turn, as `echo unplug A1B2 > fifo` sends them) and writes each refusal to standard
    // error, until the returned listener goes, or until the path cannot be opened, is no
    // longer a FIFO or fails to read, which ends the thread with the reason on standard
    // error. Null, with the reason there, when `path` is something other than a FIFO or the
    // thread cannot be started.
    [[nodiscard]] static std::unique_ptr<Listener> listen(
        const std::string &path, std::weak_ptr<SimUsbBus> bus);

private:
    std::weak_ptr<SimUsbBus> m_bus;
    std::vector<std::shared_ptr<SimUsbDevice>> m_unplugged;
};

// The reading thread of listen(). Destroying it wakes the thread from its wait for a writer
// or for a line and waits for it to end: once it is gone no line is carried out, so the bus
// and whatever listens to it may go. Thread-bound.
class SimPlugControl::Listener
{
public:
    ~Listener();
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

private:
    friend class SimPlugControl;
    explicit Listener(int stopEvent);

    int m_stopEvent; // an eventfd the destructor signals to wake the thread
    std::thread m_thread;
};

} // namespace wyb::platform::sim
