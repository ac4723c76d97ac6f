// Encoded tracks found on media-framework pads.
#pragma once

#include "wybsdk/WybList.h"
#include "wybsdk/WybMediaType.h"

#include <cstdint>

namespace WYBSDK {

// Reentrant: one object is used by one thread at a time.
struct WybMediaInfo
{
    struct WybVideoTrack
    {
        WybMediaCodec codec = WybMediaCodec::H264;
        int32_t width = 0;
        int32_t height = 0;
        int32_t reserved0 = 0;
        int32_t reserved1 = 0;
        int32_t reserved2 = 0;
    };

    struct WybAudioTrack
    {
        WybMediaCodec codec = WybMediaCodec::AAC;
        int32_t channels = 0;
        int32_t sampleRate = 0;
        int32_t reserved0 = 0;
    };

    WybList<WybVideoTrack> videoTracks;
    WybList<WybAudioTrack> audioTracks;
};

} // namespace WYBSDK
