// Backend of the serial-class Pro card: firmware version and HDCP detection through its USB
// controller chip, plus the firmware tool's version.
#pragma once

#include "device/controller/WYBDeviceControllerBase.h"

#include <memory>

namespace WYBSDK::Device::Controller {

using namespace WYBSDK::Device::Controller;

class CHIDCom;

// Thread-safety: not locked; the owning controller serialises every call.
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

private:
    std::unique_ptr<CHIDCom> m_hid;
};

} // namespace WYBSDK::Device::Controller
