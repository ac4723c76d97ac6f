// In-process GStreamer device providers for the simulated bus's video and audio functions,
// with the properties the Linux providers give, behaving as those kinds do. One watches the
// bus and posts each arrival and removal, as v4l2's and pulse's providers do: it lists the
// video functions and the audio inputs a sound server would announce. The other can only be
// probed, as ALSA's provider with no sound server: it lists the audio inputs a scenario marks
// as not announced, and once started its list stays as its first probe found it. While a
// simulated bus is active the watching one hides the real providers, so a simulated run never
// lists the host's own cameras. Neither lists an audio input before its sound card registers.
#pragma once

namespace wyb::platform::sim {

class SimDeviceProvider
{
public:
    // Registers the providers once GStreamer is initialised; false before that. Idempotent.
    static bool registerProvider();
};

} // namespace wyb::platform::sim
