// Busy probe of V4L2 capture nodes: a buffer request of count 0 fails with EBUSY while
// another file handle owns the queue (another program streams).
#pragma once

#include "V4l2Io.h"
#include "wybplatform/VideoBusyProbe.h"

namespace wyb::platform {

// Reentrant.
class V4l2BusyProbe : public VideoBusyProbe
{
public:
    int probe(const std::string &node, bool &busy) const override;

    // The probe on a node the caller found itself (no check of its name), through `io`.
    static int probeNode(V4l2Io &io, const std::string &node, bool &busy);
};

} // namespace wyb::platform
