// RGBA colour with 0..255 components; opaque black by default.
#pragma once

#include <cstdint>

namespace WYBSDK {

// Plain record: copyable bitwise, no locking.
struct WybColor
{
    WybColor();
    WybColor(int red, int green, int blue, int alpha);

    bool operator==(const WybColor &other) const;
    bool operator!=(const WybColor &other) const;

    int32_t red;
    int32_t green;
    int32_t blue;
    int32_t alpha;
};

} // namespace WYBSDK
