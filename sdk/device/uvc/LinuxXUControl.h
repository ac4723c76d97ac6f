// Extension-unit access on Linux: the device is found by the location id in its
// path through the UVC request layer; the unit id comes from the model table.
#pragma once

#include <cstdint>
#include <memory>

#include "UVCCameraControl.h"
#include "XUControl.h"

namespace WYBSDK::Device::UVC {

// No lock: several threads may send block requests at once (each is one control
// transfer), but openDevice/closeDevice/destruction must not overlap a request.
class LinuxXUControl : public XUControl
{
public:
    LinuxXUControl();
    ~LinuxXUControl() override;

    int openDevice(const WybDevice &device) override;
    void closeDevice() override;
    int getXUSize(int selector, int &size) override;
    int getXU(int selector, unsigned char *data, int length) override;
    int setXU(int selector, unsigned char *data, int length) override;

    // The extension unit id of a model (first record with those ids). 0 or -2.
    int updateUnitID(int vendorId, int productId);
    int unitID() const { return unitId; }

private:
    std::unique_ptr<UVCCameraControl> camera;
    int32_t unitId = 0;
};

} // namespace WYBSDK::Device::UVC
