// HidTransport of the simulator: the HID functions of the devices on the active bus.
#pragma once

#include "wybplatform/HidTransport.h"

namespace wyb::platform::sim {

// Thread-safe. Paths read "sim-hid:<location id in hex>:<index>"; a handle fails every
// transfer once its device has left the bus or its function is no longer present.
class SimHidTransport : public HidTransport
{
public:
    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidDevice> open(std::uint16_t vendorId, std::uint16_t productId,
                                    const std::wstring *serialNumber) override;
    std::unique_ptr<HidDevice> openPath(const std::string &path) override;
};

} // namespace wyb::platform::sim
