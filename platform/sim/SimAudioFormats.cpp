// Simulated capture formats; reentrant.
#include "SimAudioFormats.h"

#include <cerrno>

#include "SimDiscoveryModel.h"
#include "SimNodeTable.h"
#include "SimUsbBus.h"

namespace wyb::platform::sim {

// Follows a card number to its location on the active simulated bus, then to the device there and
// its modelled capture formats. A step that finds nothing gives -ENOENT; `out` is replaced only on
// success.
int SimAudioFormats::captureFormats(int card, std::vector<AudioStreamFormat> &out) const
{
    std::uint32_t location = 0;
    const auto bus = SimUsbBus::active();
    if (!bus || !SimNodeTable::instance().cardLocation(card, location))
        return -ENOENT;
    const auto device = bus->find(location);
    if (!device)
        return -ENOENT;
    const SimDiscoveryModel model = SimDiscoveryModel::of(*device);
    if (!model.hasAudio || !model.audioStreamFormats)
        return -ENOENT;
    out = model.audioFormats;
    return 0;
}

} // namespace wyb::platform::sim
