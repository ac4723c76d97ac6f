// Backend of the HID-class DavornPro card (stand-in).
#pragma once

#include "device/controller/WYBDeviceControllerBase.h"

namespace WYBSDK::Device::Backend {

using namespace WYBSDK::Device::Controller;

// Stand-in until the HID and scaler-chip backends exist: it opens nothing and answers -11
// ("interface not reachable") for the features the real backend serves, -2 for the rest, so
// no caller mistakes it for a working device. Thread-safety: as the base, serialised by the
// owning controller.
class DavornProDeviceController : public Controller::WYBDeviceControllerBase
{
public:
    explicit DavornProDeviceController(const WYBDeviceInfo &info);
    ~DavornProDeviceController() override;

    int openDevice(const WybDevice &device) override;
    void closeDevice() override;
    int getAPVersion(std::string &version) override;
    int setHDCPMode(const bool &enabled) override;
    int getHDCPMode(bool &enabled) override;
};

} // namespace WYBSDK::Device::Backend
