// Text forms of SDK values, as written into log lines and offered to clients.
#pragma once

#include "wybsdk/WybBackground.h"
#include "wybsdk/WybColor.h"
#include "wybsdk/WybFrameRate.h"
#include "wybsdk/WybResolution.h"
#include "wybsdk/WybVideoFormat.h"

#include <string>

namespace WYBSDK {
namespace Utility {

// Reentrant. Values outside an enumeration give "UNKNOWN".
std::string toString(const WybVideoFormat &format);
std::string toString(const WybResolution &resolution);
std::string toString(const WybFrameRate &frameRate);
std::string toString(const WybColor &color);
std::string toString(const WybBackground &background);

} // namespace Utility
} // namespace WYBSDK
