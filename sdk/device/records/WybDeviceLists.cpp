// Instantiations of WybList for the device records and their capability records, so that the
// storage of every such list is allocated and released inside the SDK.
#include "core/WybListImpl.h"

#include "wybsdk/WybAudioSinkDevice.h"
#include "wybsdk/WybAudioSourceDevice.h"
#include "wybsdk/WybSerialDevice.h"
#include "wybsdk/WybVideoSourceDevice.h"

namespace WYBSDK {

template class WybList<Device::WybVideoSourceDevice>;
template class WybList<Device::WybVideoDeviceCapability>;
template class WybList<Device::WybVideoDeviceFrameRate>;
template class WybList<Device::WybAudioSourceDevice>;
template class WybList<Device::WybAudioSinkDevice>;
template class WybList<Device::WybSerialDevice>;
template class WybList<Device::WybAudioDeviceCapability>;

} // namespace WYBSDK
