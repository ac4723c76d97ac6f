// Local-time stamp with milliseconds for the log line prefix.
#include "wybsdk/TimeHelper.h"

#include <cstdio>
#include <ctime>

namespace WYBSDK {
namespace Utility {

std::string TimeHelper::getFormattedTime(const TimePoint &time)
{
    using namespace std::chrono;
    const auto micros = time.time_since_epoch().count();
    // Floor to whole seconds so times before the epoch still give a 0..999 millisecond field.
    const auto seconds = floor<std::chrono::seconds>(time);
    const std::time_t calendar = static_cast<std::time_t>(seconds.time_since_epoch().count());
    long long rest = micros % 1000000;
    if (rest < 0)
        rest += 1000000;
    const unsigned millis = static_cast<unsigned>(rest / 1000);

    std::tm local{};
    if (!localtime_r(&calendar, &local))
        return std::string();
    char buffer[24];
    std::snprintf(buffer, sizeof(buffer), "%04u-%02u-%02u %02u:%02u:%02u.%03u",
                  static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                  static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                  static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec), millis);
    return std::string(buffer);
}

} // namespace Utility
} // namespace WYBSDK
