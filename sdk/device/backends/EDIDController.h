// HID controller of the EDID bridge on the Nevorn and Kelorn cards (stand-in).
#pragma once

#include "device/controller/ControllerDeps.h"

#include <string>

namespace WYBSDK::Device::Backend {

using namespace WYBSDK::Device::Controller;

// Stand-in until the HID backends exist: it opens no HID device; the EDID image operations
// answer -11 ("interface not reachable") after the argument checks that do not need the device.
// Thread-safety: not locked; the owning controller serialises every call.
class EDIDController
{
public:
    EDIDController();
    ~EDIDController();

    EDIDController(const EDIDController &) = delete;
    EDIDController &operator=(const EDIDController &) = delete;

    int openDevice(int vendorId, int productId, const std::string &serialNumber,
                   bool vrrSupported);
    int getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings);
    int restoreEDIDDetailedTimings();
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width,
                               int height);
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height,
                               bool &vrr);
    int getEDIDSize(unsigned long &size);
    int importEDID(unsigned char *buffer, unsigned long size);
    int exportEDID(unsigned char *buffer, unsigned long size);

private:
    bool m_vrrSupported = false;
};

} // namespace WYBSDK::Device::Backend
