// Arrivals and removals of capture devices, sound cards and serial control ports, delivered on
// a thread of the source's own (never the GUI thread), as the manager's handlers expect.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wyb::platform {

// SoundCard: a sound card became complete (Arrived) or went (Removed). A device provider that
// can only be probed (ALSA's, with no sound server) posts nothing of the audio inputs it
// lists, so the receiver probes again to learn which inputs came or went.
enum class HotplugKind { Video, Audio, Serial, SoundCard };
enum class HotplugEvent { Arrived, Removed };

struct HotplugNotice
{
    HotplugKind kind = HotplugKind::Video;
    HotplugEvent event = HotplugEvent::Arrived;
    // Video and audio: the platform unique id (DeviceFacts::uniqueId).
    // Serial: the port's device node (SerialPortInfo::path).
    // SoundCard: the card's name ("card3").
    std::string key;
    // USB location id of the device the function belongs to; 0 when not a USB function or
    // not known. Lets the source tell the SDK's own driver detach from a real unplug.
    std::uint32_t locationId = 0;
};

// start/stop are called from one thread; the handler runs on the source's thread, one notice
// at a time. Devices present at start produce no notice.
class HotplugSource
{
public:
    using Handler = std::function<void(const HotplugNotice &)>;

    virtual ~HotplugSource() = default;

    // False when nothing could be watched; the caller then works without hot-plug.
    virtual bool start(Handler handler) = 0;
    // Returns once the handler is no longer running and will not run again.
    virtual void stop() = 0;
};

} // namespace wyb::platform
