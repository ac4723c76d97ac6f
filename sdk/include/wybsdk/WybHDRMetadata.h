// HDR static metadata of an input signal, in the SDK's units.
#pragma once

#include <cstdint>

namespace WYBSDK {
namespace Graph {
namespace HDR {

struct WybHDRMetadata
{
    int32_t greenX = 0;
    int32_t greenY = 0;
    int32_t blueX = 0;
    int32_t blueY = 0;
    int32_t redX = 0;
    int32_t redY = 0;
    int32_t whitePointX = 0;
    int32_t whitePointY = 0;
    // Both luminances in units of 0.0001 cd/m2.
    int32_t maxDisplayMasteringLuminance = 0;
    int32_t minDisplayMasteringLuminance = 0;
    int32_t maxCLL = 0;
    int32_t maxFALL = 0;
};

} // namespace HDR
} // namespace Graph
} // namespace WYBSDK
