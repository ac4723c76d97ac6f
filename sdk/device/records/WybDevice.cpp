// Construction and copying of the base device record.
#include "wybsdk/WybDevice.h"

namespace WYBSDK {
namespace Device {

WybDevice::WybDevice()
    : type(WybDeviceType::Unknown)
    , transport(WybTransportType::Unknown)
    , builtIn(false)
{
}

WybDevice::WybDevice(const WybDevice &other) = default;
WybDevice &WybDevice::operator=(const WybDevice &other) = default;
WybDevice::~WybDevice() = default;

} // namespace Device
} // namespace WYBSDK
