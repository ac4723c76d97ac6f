// Backend of the Jasorn recorder: the extension-unit road with the card's EDID block.
#pragma once

#include "EdidTimingTable.h"
#include "ExtensionUnitBackend.h"

#include <vector>

namespace WYBSDK::Device::Controller {

// The four timings a Jasorn card accepts, in the order it offers them.
extern const std::vector<EDIDDetailedTimingDescriptor> g_jasornSupportedDTDs;

// The Jasorn keeps its EDID timing, screen size, splitter and a copy of the presented EDID in
// one block of its own (selector 19) rather than in the general settings, reports a longer
// input-signal state and numbers its LED patterns.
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
    int getSupportedLEDPattern(WybList<WybLEDPattern> &patterns) override;
    // The card keeps its headphone level beside the mute, in the record-codec block.
    int getHeadphoneVolume(int &volume) override;
    int setHeadphoneVolume(const int &volume) override;

    // Appends the card's patterns 0..13 in order.
    static void appendPatterns(WybList<WybLEDPattern> &patterns);
    // The card's LED byte holds its pattern number 0..13 (0 off); other bytes read as unknown.
    static WybLEDPattern patternOf(unsigned char value);
    // The byte of a pattern; anything outside 1..13 switches the LED off (0).
    static unsigned char indexOf(WybLEDPattern pattern);

protected:
    std::size_t stateBlockLength() const override;
    void patternFromByte(unsigned char value, WybLEDPattern &pattern) const override;
    unsigned char byteFromPattern(WybLEDPattern pattern) const override;
    bool fourthInBlock() const override;
    int formatVersions(ExtensionBlock &block, FirmwareVersions &versions) override;
};

} // namespace WYBSDK::Device::Controller
