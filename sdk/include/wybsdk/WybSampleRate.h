// Sample-rate codes that a capture card reports in its input state.
#pragma once

#include <cstdint>

namespace WYBSDK {
namespace Device {
namespace Controller {

enum class WybSampleRate : int32_t {
    Unknown = 0, // not reported
    Hz32000 = 1,
    Hz44100 = 2,
    Hz48000 = 3,
};

} // namespace Controller
} // namespace Device
} // namespace WYBSDK
