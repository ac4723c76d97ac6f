// The firmware a simulated capture card reports.
#pragma once

#include "sim/SimScalerChip.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/ScalerChipCommands.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace apptest {

// Has the card's scaler chip report `version` (the multi-channel switch opens from 1.0.8.0 on);
// false for a device without a scaler chip. A controller reads it when it opens.
inline bool setFirmwareVersion(wyb::platform::sim::SimUsbDevice &device, const std::string &version)
{
    using wyb::platform::sim::SimScalerChip;
    const auto chip
        = std::dynamic_pointer_cast<SimScalerChip>(device.unitHandler(SimScalerChip::kUnit));
    if (!chip)
        return false;
    auto state = chip->state();
    std::vector<std::uint8_t> record(128, 0);
    std::copy(version.begin(), version.end(), record.begin());
    state.features.setValue(wyb::platform::scaler::kGetCustomerVersion, record);
    chip->setState(state);
    return true;
}

} // namespace apptest
