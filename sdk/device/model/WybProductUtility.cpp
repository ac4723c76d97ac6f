// Model lookups by hardware ids and small per-model facts.
#include "wybsdk/WybProductUtility.h"

#include "wybsdk/WYBDeviceInfo.h"
#include "wybsdk/WybDevice.h"
#include "wybsdk/WybDeviceIdentifier.h"

namespace WYBSDK {
namespace Utility {

using Device::WYBDeviceInfo;
using Device::WYBProduct;
using Device::WybTransportType;

// Turns hardware ids into a product value and answers two fixed questions, one about models and
// one about sample rates. The overload taking a device record parses its id string as the
// transport requires, then passes the numbers to one of the two overloads that query
// WYBDeviceInfo. A failed parse or lookup comes back as Unknown, so callers see no error code.
WYBProduct getProduct(WybTransportType transport, int vendorId, int productId)
{
    WYBDeviceInfo info;
    if (WYBDeviceInfo::getWYBDevice(transport, vendorId, productId, info) != 0)
        return WYBProduct::Unknown;
    return info.product;
}

WYBProduct getProduct(WybTransportType transport, int vendorId, int deviceId, int subsystemId)
{
    WYBDeviceInfo info;
    if (WYBDeviceInfo::getWYBDevice(transport, vendorId, deviceId, subsystemId, info) != 0)
        return WYBProduct::Unknown;
    return info.product;
}

WYBProduct getProduct(const Device::WybDevice &device)
{
    const std::string id = device.id.getString();
    switch (device.transport) {
    // Both transports share one id format, but the real transport is still passed on to the
    // lookup.
    case WybTransportType::USB:
    case WybTransportType::Thunderbolt: {
        int vendorId = 0, productId = 0;
        if (parseVIDAndPID(id, vendorId, productId) != 0)
            return WYBProduct::Unknown;
        return getProduct(device.transport, vendorId, productId);
    }
    // PCI ids carry a subsystem id too, which selects the four-argument overload.
    case WybTransportType::PCI: {
        int vendorId = 0, deviceId = 0, subsystemId = 0;
        if (parseVenAndDevAndSubsys(id, vendorId, deviceId, subsystemId) != 0)
            return WYBProduct::Unknown;
        return getProduct(device.transport, vendorId, deviceId, subsystemId);
    }
    default:
        return WYBProduct::Unknown;
    }
}

bool isRTKDevice(WYBProduct product)
{
    switch (product) {
    case WYBProduct::LodaskG2:
    case WYBProduct::BelornG2:
    case WYBProduct::KelornV2:
    case WYBProduct::Lamorn:
    case WYBProduct::NevornG2:
    case WYBProduct::NevornPro:
    case WYBProduct::Sitorn:
    case WYBProduct::Vilorn:
        return true;
    // A product not listed above, including Unknown, answers false, so a new model must be added
    // by hand.
    default:
        return false;
    }
}

int getSampleRate(Device::Controller::WybSampleRate sampleRate)
{
    using Device::Controller::WybSampleRate;
    switch (sampleRate) {
    case WybSampleRate::Hz32000:
        return 32000;
    case WybSampleRate::Hz44100:
        return 44100;
    case WybSampleRate::Hz48000:
        return 48000;
    // Zero marks a rate without a case here; check for it before dividing by the result.
    default:
        return 0;
    }
}

} // namespace Utility
} // namespace WYBSDK
