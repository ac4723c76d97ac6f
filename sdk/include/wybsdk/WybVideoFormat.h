// Video formats the SDK reports and builds media-framework caps for.
#pragma once

#include <cstdint>

namespace WYBSDK {

enum class WybVideoFormat : int32_t {
    Unknown = 0,
    YUY2 = 1,
    UYVY = 2,
    I420 = 3,
    YV12 = 4,
    NV12 = 5,
    NV21 = 6,
    P010 = 7,
    RGB = 8,
    BGR = 9,
    JPEG = 10,
    H264 = 11,
    H265 = 12,
    TS = 13,
    RGBA = 14,
    BGRA = 15,
    BGRX = 16,
    RGB10A2 = 17,
};

} // namespace WYBSDK
