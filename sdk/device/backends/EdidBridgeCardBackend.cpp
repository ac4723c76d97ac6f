// Backend of the cards whose EDID sits behind a HID EDID bridge beside the extension unit.
#include "EdidBridgeCardBackend.h"

#include "EDIDController.h"

namespace WYBSDK::Device::Controller {

EdidBridgeCardBackend::EdidBridgeCardBackend(
    const WYBDeviceInfo &info, UVC::XUControl &xu, EDIDController &bridge)
    : ExtensionUnitBackend(info, xu)
    , m_bridge(bridge)
{
}

// The bridge offers no extra (DisplayID) timings: that list is left as it came.
int EdidBridgeCardBackend::getSupportedEDIDDetailedTimings(
    WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &)
{
    return m_bridge.getSupportedEDIDDetailedTimings(timings);
}

int EdidBridgeCardBackend::restoreEDIDDetailedTimings()
{
    return m_bridge.restoreEDIDDetailedTimings();
}

int EdidBridgeCardBackend::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings,
    int width, int height, WybList<WybEDIDDetailedTiming>)
{
    return m_bridge.setEDIDDetailedTimings(timings, width, height);
}

int EdidBridgeCardBackend::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings,
    int &width, int &height, bool &vrr, WybList<WybEDIDDetailedTiming> &)
{
    return m_bridge.getEDIDDetailedTimings(timings, width, height, vrr);
}

int EdidBridgeCardBackend::getEDIDSize(unsigned long &size)
{
    return m_bridge.getEDIDSize(size);
}

int EdidBridgeCardBackend::importEDID(unsigned char *buffer, unsigned long size)
{
    return m_bridge.importEDID(buffer, size);
}

int EdidBridgeCardBackend::exportEDID(unsigned char *buffer, unsigned long size)
{
    return m_bridge.exportEDID(buffer, size);
}

} // namespace WYBSDK::Device::Controller
