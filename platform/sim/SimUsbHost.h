// UsbHost over the active simulated bus.
#pragma once

#include "wybplatform/UsbHost.h"

namespace wyb::platform::sim {

// Thread-safe: stateless, each call looks at the active bus.
class SimUsbHost : public UsbHost
{
public:
    int open(std::uint32_t locationId, std::unique_ptr<UsbDevice> &device) override;
};

} // namespace wyb::platform::sim
