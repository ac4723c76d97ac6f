// Setup functions that give simulated devices their per-model firmware. Each is
// run on every device that SimUsbDevice::create() builds (in code or from a
// scenario file); it looks at the device's ids or scenario object and attaches
// its SimUnitHandler(s) and stores. Register once from a source file:
//
//   namespace { const int kRegistered = SimModelRegistry::add(&attachMyFirmware); }
#pragma once

#include <functional>

namespace wyb::platform::sim {

class SimUsbDevice;

// Thread-safe.
class SimModelRegistry
{
public:
    using Setup = std::function<void(SimUsbDevice &)>;

    // Adds a setup function; answers a number so it can initialise a static.
    static int add(Setup setup);
    // Runs every setup function on the device, in the order they were added.
    static void apply(SimUsbDevice &device);
};

} // namespace wyb::platform::sim
