// An in-process GStreamer device provider that announces the simulated bus's video and audio
// functions with the properties the Linux v4l2 and pulse providers give, and their arrivals
// and removals at run time. While a simulated bus is active it hides the real providers, so
// a simulated run never lists the host's own cameras. Audio inputs a scenario marks as not
// announced are in the provider's list for scans, but no arrival or removal is posted.
#pragma once

namespace wyb::platform::sim {

class SimDeviceProvider
{
public:
    // Registers the provider once GStreamer is initialised; false before that. Idempotent.
    static bool registerProvider();
};

} // namespace wyb::platform::sim
