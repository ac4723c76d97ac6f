// Serial debug ports of the maker's capture cards: a card whose debug mode the host switches
// leaves the bus, comes back with its debug port (the multi-port card with its ports) or
// without it, and its firmware writes log text to the port while a program has it open.
#pragma once

#include "wybplatform/SerialPortCatalog.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wyb::platform::sim {

class SimUsbBus;
class SimUsbDevice;

// Thread-safe. One worker thread runs the relinks and writes the firmware text.
class SimDebugPorts
{
public:
    static SimDebugPorts &shared();

    // Only the cards of a bus loaded from a scenario relink: a bus a test builds by hand
    // keeps its cards put whatever its settings writes carry, and a relink never reaches a
    // later bus. Both only touch a lock-free pointer, so a bus may call forget() from its
    // destructor at any time.
    static void relinkOn(const SimUsbBus *bus);
    static void forget(const SimUsbBus *bus);

    // The firmware of the device at `location` was told to switch its debug port; a change
    // makes the card relink (after a short time it leaves the bus, a little later it is back).
    void debugSwitched(std::uint32_t location, bool on);

    // The debug ports present now; the serial port catalogue lists them.
    std::vector<SerialPortInfo> ports() const;
    // Whether the card at `location` has its debug port on (after its relink).
    bool portsOn(std::uint32_t location) const;
    // Blocks the calling thread until the card at `location` is back on the bus with its debug
    // port on, at most for `limit`; false if it is not back by then. A test that holds its
    // event loop this way lets a program's wait for the port end only after the relink.
    bool waitBackWithPorts(std::uint32_t location, std::chrono::milliseconds limit) const;
    // Every byte the firmware wrote so far on the port of this product id (tests).
    std::string sent(int productId) const;
    // Wakes the writer now (tests that want text soon).
    void poke();

    // Relink timing before scaling: leave the bus after `dropMs`, be back `backMs` later;
    // a firmware line every `lineMs` while a program holds a port open.
    struct Timing
    {
        int dropMs = 300;
        int backMs = 1500;
        int lineMs = 400;
    };
    void setTiming(Timing timing);

    // The one instance lives as long as the process: its thread and terminals end with it.
    ~SimDebugPorts() = delete;

private:
    struct Port
    {
        std::uint32_t location = 0;
        int productId = 0;
        int master = -1;
        std::string name; // "ttyACM<n>", as the kernel's CDC-ACM driver names it
        std::string path; // the pseudo-terminal the port really is
        std::string serial;
        std::size_t line = 0; // next firmware line
    };
    struct Task
    {
        std::chrono::steady_clock::time_point at;
        std::function<void()> run;
    };

    SimDebugPorts();
    void schedule(int delayMs, std::function<void()> run);
    void loop();
    void addPorts(const SimUsbDevice &device);
    void removePorts(std::uint32_t location);
    bool hasPorts(std::uint32_t location) const; // m_lock held
    void writeLines();
    std::string freeName() const;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    mutable std::condition_variable m_relinked; // a card came back on the bus
    std::deque<Task> m_tasks;
    std::vector<Port> m_ports;
    std::map<std::uint32_t, bool> m_wanted; // last state each card was switched to
    std::weak_ptr<SimUsbBus> m_bus; // the bus m_wanted belongs to
    std::map<int, std::string> m_sent;
    Timing m_timing;
    std::thread m_thread;
};

} // namespace wyb::platform::sim
