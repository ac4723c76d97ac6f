// Capture formats of simulated sound cards, from their scenario.
#pragma once

#include "wybplatform/AudioFormats.h"

namespace wyb::platform::sim {

// Reentrant.
class SimAudioFormats : public AudioFormats
{
public:
    int captureFormats(int card, std::vector<AudioStreamFormat> &out) const override;
};

} // namespace wyb::platform::sim
