// Construction and deep copying of a video capability.
#include "wybsdk/WybVideoDeviceCapability.h"

namespace WYBSDK {
namespace Device {

WybVideoDeviceCapability::WybVideoDeviceCapability()
    : format(WybVideoFormat::Unknown)
{
}

// Member-wise copies are deep: strings and lists copy their elements.
WybVideoDeviceCapability::WybVideoDeviceCapability(const WybVideoDeviceCapability &other) = default;
WybVideoDeviceCapability &WybVideoDeviceCapability::operator=(const WybVideoDeviceCapability &other)
    = default;
WybVideoDeviceCapability::~WybVideoDeviceCapability() = default;

} // namespace Device
} // namespace WYBSDK
