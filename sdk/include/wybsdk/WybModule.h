// Identifiers of optional SDK modules (0 is the one this platform provides).
#pragma once

#include <cstdint>

namespace WYBSDK {

enum class WybModule : int32_t {};

} // namespace WYBSDK
