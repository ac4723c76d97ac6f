// Decoding of the HDR metadata block into the SDK's records.
#include "wybsdk/WybHDRUtility.h"

namespace WYBSDK {
namespace Utility {

namespace {

constexpr int kPresent = 0;
constexpr int kPrimaries = 6; // three (x, y) pairs of 16-bit values
constexpr int kWhitePointX = 18;
constexpr int kWhitePointY = 20;
constexpr int kMaxLuminance = 22;
constexpr int kMinLuminance = 24;
constexpr int kMaxCLL = 26;
constexpr int kMaxFALL = 28;
// The block's maximum luminance is in cd/m2, the minimum in 0.0001 cd/m2: scale the maximum so
// that both share one unit.
constexpr int kMaxLuminanceScale = 10000;

int le16(const uint8_t *p)
{
    return p[0] | (p[1] << 8);
}

struct Primaries
{
    int greenX, greenY, blueX, blueY, redX, redY;
};

// The block does not say which primary is which: red has the largest x, green the largest y of
// the other two, blue is what is left. Ties keep the earlier primary.
Primaries orderPrimaries(const uint8_t *block)
{
    int x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = le16(block + kPrimaries + 4 * i);
        y[i] = le16(block + kPrimaries + 4 * i + 2);
    }
    int red = 0;
    for (int i = 1; i < 3; ++i) {
        if (x[i] > x[red])
            red = i;
    }
    const int first = red == 0 ? 1 : 0;
    const int second = red == 2 ? 1 : 2;
    const int green = y[second] > y[first] ? second : first;
    const int blue = green == first ? second : first;
    return { x[green], y[green], x[blue], y[blue], x[red], y[red] };
}

} // namespace

void parseHDRMetadata(const uint8_t *block, Graph::HDR::WybHDRMetadata &metadata)
{
    if (block == nullptr || block[kPresent] == 0)
        return;
    const Primaries p = orderPrimaries(block);
    metadata.greenX = p.greenX;
    metadata.greenY = p.greenY;
    metadata.blueX = p.blueX;
    metadata.blueY = p.blueY;
    metadata.redX = p.redX;
    metadata.redY = p.redY;
    metadata.whitePointX = le16(block + kWhitePointX);
    metadata.whitePointY = le16(block + kWhitePointY);
    metadata.maxDisplayMasteringLuminance = le16(block + kMaxLuminance) * kMaxLuminanceScale;
    metadata.minDisplayMasteringLuminance = le16(block + kMinLuminance);
    metadata.maxCLL = le16(block + kMaxCLL);
    metadata.maxFALL = le16(block + kMaxFALL);
}

void updateDisplayPrimaries(const uint8_t *block, Graph::HDR::WybMasteringDisplayColorVolume &out)
{
    if (block == nullptr)
        return;
    const Primaries p = orderPrimaries(block);
    out.greenX = static_cast<uint32_t>(p.greenX);
    out.greenY = static_cast<uint32_t>(p.greenY);
    out.blueX = static_cast<uint32_t>(p.blueX);
    out.blueY = static_cast<uint32_t>(p.blueY);
    out.redX = static_cast<uint32_t>(p.redX);
    out.redY = static_cast<uint32_t>(p.redY);
}

} // namespace Utility
} // namespace WYBSDK
