// Capture formats of a sound card's audio input (sample rates and channel counts it offers).
#pragma once

#include <vector>

namespace wyb::platform {

// One stream format the input offers; a continuous rate range gives its two ends.
struct AudioStreamFormat
{
    double sampleRate = 0.0;
    int channels = 0;
};

// Reads the capture formats of one card. Reentrant: nothing is cached.
class AudioFormats
{
public:
    virtual ~AudioFormats() = default;

    // Formats of the capture side of sound card `card` in the order the system reports them.
    // 0 with `out` filled (possibly empty), or -errno (-ENOENT: no such card or no capture side).
    virtual int captureFormats(int card, std::vector<AudioStreamFormat> &out) const = 0;
};

} // namespace wyb::platform
