// Display primaries of the mastering display, ordered green, blue, red.
#pragma once

#include <cstdint>

namespace WYBSDK {
namespace Graph {
namespace HDR {

struct WybMasteringDisplayColorVolume
{
    uint32_t greenX = 0;
    uint32_t greenY = 0;
    uint32_t blueX = 0;
    uint32_t blueY = 0;
    uint32_t redX = 0;
    uint32_t redY = 0;
};

} // namespace HDR
} // namespace Graph
} // namespace WYBSDK
