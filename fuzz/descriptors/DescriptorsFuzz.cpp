// Feeds arbitrary configuration descriptors to both descriptor walks: the
// platform's unit list and the UVC request layer's header walk.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/uvc/UVCCameraControl.h"
#include "sim/SimUsbBus.h"
#include "wybplatform/UvcDescriptors.h"

using namespace wyb::platform;

// Runs the same bytes first through the unit parser directly, then through a camera opened on a
// simulated USB device that carries them as its raw configuration. An empty input stops after the
// first step.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::uint8_t> blob(data, data + size);
    (void)parseVideoControlUnits(blob.data(), blob.size());
    if (blob.empty())
        return 0;

    // The bus is created and installed once, then shared by all runs.
    static const auto bus = [] {
        auto b = std::make_shared<sim::SimUsbBus>();
        sim::SimUsbBus::install(b);
        return b;
    }();
    sim::SimDeviceDescription description;
    description.vendorId = 0x1111;
    description.rawConfiguration = blob;
    auto device = std::make_shared<sim::SimUsbDevice>(description);
    if (bus->add(device) == 0) {
        auto camera = WYBSDK::Device::UVC::UVCCameraControl::initWithLocationID(device->locationId());
        if (camera)
            (void)camera->isSupported(WYBSDK::Device::UVC::BRIGHTNESS);
        // Taking the device off again keeps devices from piling up on the shared bus between runs.
        bus->remove(device);
    }
    return 0;
}
