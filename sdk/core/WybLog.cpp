// Texts of the log levels and log modes.
#include "wybsdk/WybLog.h"

namespace WYBSDK {
namespace Utility {

// Turns log levels and types into text. With padded set, a level's text is filled with spaces to
// eight characters, so what follows it in a log line stays aligned; a value that no case lists
// gives UNKNOWN.
std::string toString(Log::WybLogLevel level, bool padded)
{
    using Log::WybLogLevel;
    switch (level) {
    case WybLogLevel::NONE:
        return padded ? "NONE    " : "NONE";
    case WybLogLevel::CRITICAL:
        // Already eight characters long, so the padded and plain forms are the same.
        return "CRITICAL";
    case WybLogLevel::ERROR:
        return padded ? "ERROR   " : "ERROR";
    case WybLogLevel::WARNING:
        return padded ? "WARNING " : "WARNING";
    case WybLogLevel::INFO:
        return padded ? "INFO    " : "INFO";
    case WybLogLevel::DEBUG:
        return padded ? "DEBUG   " : "DEBUG";
    case WybLogLevel::DEBUG2:
        return padded ? "DEBUG2  " : "DEBUG2";
    }
    return padded ? "UNKNOWN " : "UNKNOWN";
}

std::string toString(Log::WybLogType type)
{
    switch (type) {
    case Log::WybLogType::DELAYED:
        return "DELAYED";
    case Log::WybLogType::REALTIME:
        return "REALTIME";
    }
    return "UNKNOWN";
}

} // namespace Utility
} // namespace WYBSDK
