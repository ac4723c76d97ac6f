// HID controller of the multi-port Yadorn card (stand-in).
#pragma once

#include "device/controller/WYBDeviceControllerBase.h"

namespace WYBSDK::Device::Backend {

using namespace WYBSDK::Device::Controller;

// Stand-in until the HID and scaler-chip backends exist: it opens nothing and answers -11
// ("interface not reachable") for the features the real backend serves, -2 for the rest, so
// no caller mistakes it for a working device. Thread-safety: as the base, serialised by the
// owning controller.
class YadornDeviceController : public Controller::WYBDeviceControllerBase
{
public:
    explicit YadornDeviceController(const WYBDeviceInfo &info);
    ~YadornDeviceController() override;

    int openDevice(const WybDevice &device) override;
    void closeDevice() override;
    int getThirdVersion(std::string &version, int offset, int length) override;
    int setHDCPMode(const bool &enabled) override;
    int getHDCPMode(bool &enabled) override;
    int setHDMIVersion(const WybHDMIVersion &version) override;
    int getHDMIVersion(WybHDMIVersion &version) override;
    int getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra) override;
    int restoreEDIDDetailedTimings() override;
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width, int height, WybList<WybEDIDDetailedTiming> extra) override;
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height, bool &vrr, WybList<WybEDIDDetailedTiming> &extra) override;
    int getEDIDSplitterMode(WybEDIDSplitterMode &mode) override;
    int setEDIDSplitterMode(const WybEDIDSplitterMode &mode) override;
    int setDebugState(const bool &enabled) override;
    int getYadornSourceMode(WybYadornSourceMode &mode) override;
    int setYadornSourceMode(const WybYadornSourceMode &mode) override;
};

} // namespace WYBSDK::Device::Backend
