// Picture size in pixels, used by video formats and EDID timings.
#pragma once

#include <cstdint>

namespace WYBSDK {

// Plain record: copyable bitwise, no locking.
struct WybResolution
{
    WybResolution() = default;
    WybResolution(const int &width, const int &height);

    bool operator==(const WybResolution &other) const;
    bool operator!=(const WybResolution &other) const;

    int32_t width = 0;
    int32_t height = 0;
};

} // namespace WYBSDK
