// Busy probe of simulated capture nodes: busy while the simulation says another program
// holds the device.
#pragma once

#include "wybplatform/VideoBusyProbe.h"

namespace wyb::platform::sim {

// Reentrant.
class SimVideoBusyProbe : public VideoBusyProbe
{
public:
    int probe(const std::string &node, bool &busy) const override;
};

} // namespace wyb::platform::sim
