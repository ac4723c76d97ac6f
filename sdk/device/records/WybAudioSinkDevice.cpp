// Construction and deep copying of a device record with its capabilities.
#include "wybsdk/WybAudioSinkDevice.h"

namespace WYBSDK {
namespace Device {

WybAudioSinkDevice::WybAudioSinkDevice() { }

// Member-wise copies are deep: strings and lists copy their elements.
WybAudioSinkDevice::WybAudioSinkDevice(const WybAudioSinkDevice &other) = default;
WybAudioSinkDevice &WybAudioSinkDevice::operator=(const WybAudioSinkDevice &other) = default;
WybAudioSinkDevice::~WybAudioSinkDevice() = default;

} // namespace Device
} // namespace WYBSDK
