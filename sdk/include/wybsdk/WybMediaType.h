// Kind of a media stream and the codecs of encoded tracks.
#pragma once

#include <cstdint>

namespace WYBSDK {

enum class WybMediaType : int32_t {
    Unknown = 0,
    Video = 1,
    Audio = 2,
};

// 3 and 5 are known to the media-type mapping but produced by no parser.
enum class WybMediaCodec : int32_t {
    H264 = 1,
    H265 = 2,
    AAC = 4,
    G711MuLaw = 6,
    Opus = 7,
};

} // namespace WYBSDK
