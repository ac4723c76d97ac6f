// UsbRegistry over the active simulated bus.
#pragma once

#include "wybplatform/UsbRegistry.h"

namespace wyb::platform::sim {

// Thread-safe: stateless, each call looks at the active bus.
class SimUsbRegistry : public UsbRegistry
{
public:
    std::vector<UsbDeviceRecord> devices() const override;
};

} // namespace wyb::platform::sim
