// Backend of the Jasorn recorder: the extension-unit road with the card's EDID block.
#pragma once

#include "EdidTimingTable.h"
#include "ExtensionUnitBackend.h"

#include <vector>

namespace WYBSDK::Device::Controller {

// The four timings a Jasorn card accepts, in the order it offers them.
extern const std::vector<EDIDDetailedTimingDescriptor> g_jasornSupportedDTDs;

// The Jasorn keeps its EDID timing, screen size, splitter and a copy of the presented EDID in
// one block of its own (selector 19) rather than in the general settings.
//
// Thread-safety: as ExtensionUnitBackend.
class JasornBackend : public ExtensionUnitBackend
{
public:
    using ExtensionUnitBackend::ExtensionUnitBackend;

    int getSupportedEDIDDetailedTimings(
        WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra) override;
    int restoreEDIDDetailedTimings() override;
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width, int height,
        WybList<WybEDIDDetailedTiming> extra) override;
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height,
        bool &vrr, WybList<WybEDIDDetailedTiming> &extra) override;
    int getEDIDSplitterMode(WybEDIDSplitterMode &mode) override;
    int setEDIDSplitterMode(const WybEDIDSplitterMode &mode) override;
};

} // namespace WYBSDK::Device::Controller
