// Whether another program holds a video capture node (streams from it or owns its buffers).
#pragma once

#include <string>

namespace wyb::platform {

// Reentrant: each probe opens and closes the node on its own.
class VideoBusyProbe
{
public:
    virtual ~VideoBusyProbe() = default;

    // `node` is the capture node of a listed video function ("/dev/videoN", or the simulator's
    // name for it). 0 with `busy` set when the probe ran; -errno when the node cannot be
    // opened or answered something other than success or "busy" (`busy` then untouched).
    virtual int probe(const std::string &node, bool &busy) const = 0;
};

} // namespace wyb::platform
