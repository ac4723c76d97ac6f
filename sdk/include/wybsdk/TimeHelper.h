// Time stamp text of the SDK's log lines.
#pragma once

#include <chrono>
#include <string>

namespace WYBSDK {
namespace Utility {

// Reentrant: keeps no state.
class TimeHelper
{
public:
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

    // "YYYY-MM-DD hh:mm:ss.mmm" in local time, milliseconds truncated (23 characters).
    static std::string getFormattedTime(const TimePoint &time);
};

} // namespace Utility
} // namespace WYBSDK
