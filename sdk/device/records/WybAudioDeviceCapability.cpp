// Construction and deep copying of an audio capability.
#include "wybsdk/WybAudioDeviceCapability.h"

namespace WYBSDK {
namespace Device {

WybAudioDeviceCapability::WybAudioDeviceCapability()
    : format(WybAudioFormat::Unknown)
    , sampleRate(0)
{
}

// Member-wise copies are deep: strings and lists copy their elements.
WybAudioDeviceCapability::WybAudioDeviceCapability(const WybAudioDeviceCapability &other) = default;
WybAudioDeviceCapability &WybAudioDeviceCapability::operator=(const WybAudioDeviceCapability &other)
    = default;
WybAudioDeviceCapability::~WybAudioDeviceCapability() = default;

} // namespace Device
} // namespace WYBSDK
