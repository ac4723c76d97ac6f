// The SDK types that the controller implementation and its backends speak in, gathered in one
// place together with the names the controller code uses for them.
#pragma once

#include "device/uvc/XUControl.h"

#include <wybsdk/WYBDeviceInfo.h>
#include <wybsdk/WybControllerTypes.h>
#include <wybsdk/WybDevice.h>
#include <wybsdk/WybDeviceStateInfo.h>
#include <wybsdk/WybEDIDDetailedTiming.h>
#include <wybsdk/WybFrameRate.h>
#include <wybsdk/WybHDRMetadata.h>
#include <wybsdk/WybKrestelStatus.h>
#include <wybsdk/WybList.h>
#include <wybsdk/WybMediaType.h>
#include <wybsdk/WybResolution.h>
#include <wybsdk/WybString.h>
#include <wybsdk/WybU16String.h>
#include <wybsdk/WybVideoFormat.h>

namespace WYBSDK::Device::Controller {

using WYBSDK::WybFrameRate;
using WYBSDK::WybList;
using WYBSDK::WybMediaCodec;
using WYBSDK::WybRect;
using WYBSDK::WybResolution;
using WYBSDK::WybSettingRange;
using WYBSDK::WybString;
using WYBSDK::WybU16String;
using WYBSDK::WybVideoFormat;
using WYBSDK::Device::WybDevice;
using WYBSDK::Device::WYBDeviceInfo;

} // namespace WYBSDK::Device::Controller
