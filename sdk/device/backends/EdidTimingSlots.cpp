// The detailed-timing slots of an EDID image.
#include "EdidTimingSlots.h"

#include <wybsdk/WybEDIDUtility.h>

namespace WYBSDK::Device::Controller {

std::vector<EdidTimingSlot> edidTimingSlots(const std::uint8_t *edid, int length)
{
    std::vector<EdidTimingSlot> slots;
    for (int slot = 0; slot < 5; ++slot) {
        int offset = 0;
        if (Utility::getDetailedTimingOffset(edid, length, slot, offset) != 0)
            continue;
        // The decoder is given no length, so the whole 18-byte descriptor must lie inside the
        // image: with 256 bytes, offset 238 passes and 239 is skipped.
        if (offset < 0 || offset + 18 > length)
            continue;
        int width = 0;
        int height = 0;
        int rate = 0;
        if (Utility::parseEDIDDetailedTimingDescriptor(edid + offset, width, height, rate) != 0)
            continue;
        // The entry keeps its slot number, so when slot 1 is skipped the second entry of the list
        // carries slot 2.
        slots.push_back({slot, offset,
                         Controller::WybEDIDDetailedTiming(
                             WybResolution(width, height),
                             WybFrameRate(static_cast<unsigned>(rate), 1u))});
    }
    return slots;
}

} // namespace WYBSDK::Device::Controller
