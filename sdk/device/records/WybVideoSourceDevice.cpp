// Construction and deep copying of a device record with its capabilities.
#include "wybsdk/WybVideoSourceDevice.h"

namespace WYBSDK {
namespace Device {

WybVideoSourceDevice::WybVideoSourceDevice() { }

// Member-wise copies are deep: strings and lists copy their elements.
WybVideoSourceDevice::WybVideoSourceDevice(const WybVideoSourceDevice &other) = default;
WybVideoSourceDevice &WybVideoSourceDevice::operator=(const WybVideoSourceDevice &other) = default;
WybVideoSourceDevice::~WybVideoSourceDevice() = default;

} // namespace Device
} // namespace WYBSDK
