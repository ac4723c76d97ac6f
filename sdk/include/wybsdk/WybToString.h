// Text forms of SDK values, as written into log lines and offered to clients.
#pragma once

#include "wybsdk/WybAudioSourceDevice.h"
#include "wybsdk/WybBackground.h"
#include "wybsdk/WybColor.h"
#include "wybsdk/WybDevice.h"
#include "wybsdk/WybDeviceEnums.h"
#include "wybsdk/WybFrameRate.h"
#include "wybsdk/WybResolution.h"
#include "wybsdk/WybVideoDeviceCapability.h"
#include "wybsdk/WybVideoDeviceFrameRate.h"
#include "wybsdk/WybVideoFormat.h"
#include "wybsdk/WybVideoSourceDevice.h"

#include <string>

namespace WYBSDK {
namespace Utility {

// Reentrant. Values outside an enumeration give "UNKNOWN".
std::string toString(const WybVideoFormat &format);
std::string toString(const WybResolution &resolution);
std::string toString(const WybFrameRate &frameRate);
std::string toString(const WybColor &color);
std::string toString(const WybBackground &background);

std::string toString(const Device::WybTransportType &transport);
std::string toString(const Device::WybDeviceType &type);
// Every event other than an arrival reads as a removal.
std::string toString(const Device::WybDeviceEvent &event);
std::string toString(const Device::WybVideoDeviceFrameRate &frameRate);
// Leaves out the path and the device type; audio sinks and serial ports are written this way.
std::string toString(const Device::WybDevice &device);
// Ends with a blank; the frame rates are not written.
std::string toString(const Device::WybVideoDeviceCapability &capability);
std::string toString(const Device::WybVideoSourceDevice &device);
std::string toString(const Device::WybAudioDeviceCapability &capability);
std::string toString(const Device::WybAudioSourceDevice &device);

} // namespace Utility
} // namespace WYBSDK
