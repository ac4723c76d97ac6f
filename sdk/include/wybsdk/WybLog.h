// Log levels and log modes of the SDK logger, with their texts.
#pragma once

#include <cstdint>
#include <string>

namespace WYBSDK {
namespace Log {

// From least to most verbose; a record is written when its level is at most the current level.
enum class WybLogLevel : int32_t {
    NONE = -1,
    CRITICAL = 0,
    ERROR = 1,
    WARNING = 2,
    INFO = 3,
    DEBUG = 4,
    DEBUG2 = 5,
};

// Every value but DELAYED writes at once.
enum class WybLogType : int32_t {
    DELAYED = 0,
    REALTIME = 1,
};

} // namespace Log

namespace Utility {

// "WARNING " (8 characters, padded) or "WARNING"; "UNKNOWN " / "UNKNOWN" for other values.
std::string toString(Log::WybLogLevel level, bool padded = false);
// "DELAYED", "REALTIME" or "UNKNOWN".
std::string toString(Log::WybLogType type);

} // namespace Utility
} // namespace WYBSDK
