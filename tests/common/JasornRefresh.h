// Whether the simulated Jasorn has been asked to rebuild its EDID copy: the start of the card
// read whose wait takes seconds.
#pragma once

#include "sim/SimMakerFirmware.h"
#include "sim/SimUsbBus.h"

#include <cstddef>
#include <cstdint>

// Looks at the bus's request log from request `from` on.
inline bool jasornRefreshAsked(const wyb::platform::sim::SimUsbBus &bus, std::size_t from)
{
    constexpr std::uint16_t kJasornProductId = 0x1515;
    constexpr std::uint8_t kSetCur = 0x01;
    const auto log = bus.requestLog();
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].selector == wyb::platform::sim::SimMakerFirmware::kEdid
            && log[i].request == kSetCur && log[i].productId == kJasornProductId)
            return true;
    }
    return false;
}
