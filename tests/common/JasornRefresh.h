// The simulated Jasorn's EDID card read as its request log shows it: the read asks the card to
// rebuild its EDID copy, waits seconds for it, then reads the copy back.
#pragma once

#include "sim/SimMakerFirmware.h"
#include "sim/SimUsbBus.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace jasornrefresh {

// Whether `record` is a request of class `request` for the Jasorn's EDID block.
inline bool isEdidRequest(const wyb::platform::sim::SimRequestRecord &record, std::uint8_t request)
{
    constexpr std::uint16_t kJasornProductId = 0x1515;
    return record.selector == wyb::platform::sim::SimMakerFirmware::kEdid
        && record.request == request && record.productId == kJasornProductId;
}

constexpr std::uint8_t kSetCur = 0x01;
constexpr std::uint8_t kGetCur = 0x81;

} // namespace jasornrefresh

// Whether the Jasorn has been asked, from request `from` on, to rebuild its EDID copy: the start
// of the card read whose wait takes seconds.
inline bool jasornRefreshAsked(const wyb::platform::sim::SimUsbBus &bus, std::size_t from)
{
    const auto log = bus.requestLog();
    for (std::size_t i = from; i < log.size(); ++i) {
        if (jasornrefresh::isEdidRequest(log[i], jasornrefresh::kSetCur))
            return true;
    }
    return false;
}

// Whether, among the requests [from, to) of `log`, the Jasorn's EDID copy was read back after a
// rebuild asked there: the card read that the rebuild began has come to its end.
inline bool jasornCopyReadBack(
    const std::vector<wyb::platform::sim::SimRequestRecord> &log, std::size_t from, std::size_t to)
{
    bool asked = false;
    for (std::size_t i = from; i < std::min(to, log.size()); ++i) {
        if (jasornrefresh::isEdidRequest(log[i], jasornrefresh::kSetCur))
            asked = true;
        else if (asked && jasornrefresh::isEdidRequest(log[i], jasornrefresh::kGetCur))
            return true;
    }
    return false;
}
