// The detailed-timing slots of an EDID image that the EDID editors patch: slots 0 and 1 of
// the base block, slots 2 to 4 the first three descriptors of the CTA extension.
#pragma once

#include "device/controller/ControllerDeps.h"

#include <cstdint>
#include <vector>

namespace WYBSDK::Device::Controller {

struct EdidTimingSlot
{
    int slot = 0;
    int offset = 0;
    Controller::WybEDIDDetailedTiming timing; // whole hertz over 1
};

// The slots 0 to 4 that exist and hold a timing the SDK's decoder accepts, in slot order.
// A slot holding a display descriptor (name, range limits) is left out, so the n-th entry
// of a timing list goes to the n-th timing of the image and never over such a descriptor.
std::vector<EdidTimingSlot> edidTimingSlots(const std::uint8_t *edid, int length);

} // namespace WYBSDK::Device::Controller
