// Construction and deep copying of a device record with its capabilities.
#include "wybsdk/WybAudioSourceDevice.h"

namespace WYBSDK {
namespace Device {

WybAudioSourceDevice::WybAudioSourceDevice() { }

// Member-wise copies are deep: strings and lists copy their elements.
WybAudioSourceDevice::WybAudioSourceDevice(const WybAudioSourceDevice &other) = default;
WybAudioSourceDevice &WybAudioSourceDevice::operator=(const WybAudioSourceDevice &other) = default;
WybAudioSourceDevice::~WybAudioSourceDevice() = default;

} // namespace Device
} // namespace WYBSDK
