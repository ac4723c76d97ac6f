// Backend of the multi-port card's video functions: the extension unit beside the card's HID
// controller.
#pragma once

#include "ExtensionUnitBackend.h"

namespace WYBSDK::Device::Controller {

class YadornDeviceController;

// The card's microcontroller (reached over HID) owns HDCP detection, the HDMI version, the
// EDID timings and splitter and the source mode; the extension unit keeps the rest. Its
// debug channel is twofold: the microcontroller's over HID and the 9339 part's in the
// settings block, switched together.
//
// Thread-safety: as ExtensionUnitBackend. The HID controller is borrowed from the controller,
// which keeps it open while the backend lives.
class YadornCardBackend : public ExtensionUnitBackend
{
public:
    YadornCardBackend(const WYBDeviceInfo &info, UVC::XUControl &xu, YadornDeviceController &mcu);

    int getHDCPMode(bool &enabled) override;
    int setHDCPMode(const bool &enabled) override;
    int getHDMIVersion(WybHDMIVersion &version) override;
    int setHDMIVersion(const WybHDMIVersion &version) override;
    int getSupportedEDIDDetailedTimings(
        WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra) override;
    int restoreEDIDDetailedTimings() override;
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width, int height,
        WybList<WybEDIDDetailedTiming> extra) override;
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height,
        bool &vrr, WybList<WybEDIDDetailedTiming> &extra) override;
    int getEDIDSplitterMode(WybEDIDSplitterMode &mode) override;
    int setEDIDSplitterMode(const WybEDIDSplitterMode &mode) override;
    int getYadornSourceMode(WybYadornSourceMode &mode) override;
    int setYadornSourceMode(const WybYadornSourceMode &mode) override;
    int getDebugState(bool &enabled) override;
    int setDebugState(const bool &enabled) override;

protected:
    // The card's third version is its microcontroller's, read over HID.
    bool thirdInBlock() const override;
    int readThirdVersion(ExtensionBlock &block, std::string &third) override;

private:
    YadornDeviceController &m_mcu;
};

} // namespace WYBSDK::Device::Controller
