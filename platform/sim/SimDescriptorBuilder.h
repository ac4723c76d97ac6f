// Builds the raw descriptors of a simulated device: a device descriptor and one
// configuration with a video control interface (header, camera terminal,
// processing unit, extension units, output terminal) and a streaming interface,
// laid out as a UVC 1.1 webcam or capture card reports them.
#pragma once

#include <cstdint>
#include <vector>

namespace wyb::platform::sim {

struct SimDeviceDescription;

// Reentrant: pure functions.
class SimDescriptorBuilder
{
public:
    static std::vector<std::uint8_t> deviceDescriptor(const SimDeviceDescription &description);
    static std::vector<std::uint8_t> configuration(const SimDeviceDescription &description);
};

} // namespace wyb::platform::sim
