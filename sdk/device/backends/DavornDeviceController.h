// Backend of the serial-class Davorn card (stand-in).
#pragma once

#include "device/controller/WYBDeviceControllerBase.h"

namespace WYBSDK::Device::Backend {

using namespace WYBSDK::Device::Controller;

// Stand-in until the HID and scaler-chip backends exist: it opens nothing and answers -11
// ("interface not reachable") for the features the real backend serves, -2 for the rest, so
// no caller mistakes it for a working device. Thread-safety: as the base, serialised by the
// owning controller.
class DavornDeviceController : public Controller::WYBDeviceControllerBase
{
public:
    explicit DavornDeviceController(const WYBDeviceInfo &info);
    ~DavornDeviceController() override;

    int openDevice(const WybDevice &device) override;
    void closeDevice() override;
    int getAPVersion(std::string &version) override;
};

} // namespace WYBSDK::Device::Backend
