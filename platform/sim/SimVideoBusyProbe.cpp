// Simulated busy probe; reentrant.
#include "SimVideoBusyProbe.h"

#include <cerrno>

#include "SimDiscoveryModel.h"
#include "SimNodeTable.h"
#include "SimUsbBus.h"

namespace wyb::platform::sim {

int SimVideoBusyProbe::probe(const std::string &node, bool &busy) const
{
    std::uint32_t location = 0;
    int index = 0;
    const auto bus = SimUsbBus::active();
    if (!bus || !SimNodeTable::instance().videoFunction(node, location, index))
        return -ENOENT;
    // The node can resolve to a location where the bus has no device; this too gives -ENOENT, and
    // busy keeps the caller's value.
    const auto device = bus->find(location);
    if (!device)
        return -ENOENT;
    // The same test makes beginRawRun in SimUsbHost.cpp refuse with -EBUSY.
    busy = SimNodeTable::instance().busy(location, SimDiscoveryModel::of(*device).busy);
    return 0;
}

} // namespace wyb::platform::sim
