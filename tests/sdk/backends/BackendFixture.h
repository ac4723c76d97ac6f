// Test fixture for the HID and chip backends: simulated cards on their own bus, opened through
// the public maker-feature controller, with helpers to build timings and read HID traffic.
#pragma once

#include "../controller/ControllerFixture.h"

#include <wybsdk/WybWYBDeviceController.h>

#include <memory>
#include <string>
#include <vector>

namespace backends_test {

using WYBSDK::WybFrameRate;
using WYBSDK::WybList;
using WYBSDK::WybResolution;
using WYBSDK::Device::Controller::WybEDIDDetailedTiming;
using WYBSDK::Device::Controller::WybWYBDeviceController;

inline WybEDIDDetailedTiming timing(int width, int height, unsigned rate)
{
    return WybEDIDDetailedTiming(WybResolution(width, height), WybFrameRate(rate, 1u));
}

inline std::vector<WybEDIDDetailedTiming> toVector(const WybList<WybEDIDDetailedTiming> &list)
{
    std::vector<WybEDIDDetailedTiming> out;
    for (unsigned long i = 0; i < list.size(); ++i)
        out.push_back(list.at(i));
    return out;
}

inline WybList<WybEDIDDetailedTiming> toList(const std::vector<WybEDIDDetailedTiming> &timings)
{
    WybList<WybEDIDDetailedTiming> list;
    for (const auto &t : timings)
        list.pushBack(t);
    return list;
}

std::string describe(const WybEDIDDetailedTiming &t);

class BackendFixture : public ControllerFixture
{
protected:
    // Opens the card through the public controller (asserting the given status).
    std::unique_ptr<WybWYBDeviceController> openPublic(const SimCard &card, int expected = 0);
    // A card that the SDK lists as a serial device.
    SimCard addSerialCard(std::uint16_t productId);
};

} // namespace backends_test
