// Backend of the cards whose EDID sits behind a HID EDID bridge beside the extension unit.
#pragma once

#include "ExtensionUnitBackend.h"

namespace WYBSDK::Device::Controller {

class EDIDController;

// The extension-unit road, with the EDID timings, size, import and export going to the card's
// HID EDID bridge. The splitter stays on the extension unit.
//
// Thread-safety: as ExtensionUnitBackend. The bridge is borrowed from the controller, which
// keeps it open while the backend lives.
class EdidBridgeCardBackend : public ExtensionUnitBackend
{
public:
    EdidBridgeCardBackend(const WYBDeviceInfo &info, UVC::XUControl &xu, EDIDController &bridge);

    int getSupportedEDIDDetailedTimings(
        WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra) override;
    int restoreEDIDDetailedTimings() override;
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width, int height,
        WybList<WybEDIDDetailedTiming> extra) override;
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height,
        bool &vrr, WybList<WybEDIDDetailedTiming> &extra) override;
    int getEDIDSize(unsigned long &size) override;
    int importEDID(unsigned char *buffer, unsigned long size) override;
    int exportEDID(unsigned char *buffer, unsigned long size) override;

private:
    EDIDController &m_bridge;
};

} // namespace WYBSDK::Device::Controller
