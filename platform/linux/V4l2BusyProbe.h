// Busy probe of V4L2 capture nodes: a buffer request of count 0 fails with EBUSY while
// another file handle owns the queue (another program streams).
#pragma once

#include "wybplatform/VideoBusyProbe.h"

namespace wyb::platform {

// Reentrant.
class V4l2BusyProbe : public VideoBusyProbe
{
public:
    int probe(const std::string &node, bool &busy) const override;
};

} // namespace wyb::platform
