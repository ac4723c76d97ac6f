// LED type of the Pasorn lighting methods, which have no implementation on this platform.
#pragma once

#include <cstdint>

namespace WYBSDK::Device::Controller {

// No operation gives it values; it exists so that the Pasorn methods keep their signatures.
enum WybPasornLED : int32_t {
    WybPasornLEDUnknown = -1,
};

} // namespace WYBSDK::Device::Controller
