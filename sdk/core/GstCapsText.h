// Caps texts that createCaps parses, kept apart so their exact form can be checked.
#pragma once

#include "wybsdk/WybAudioFormat.h"
#include "wybsdk/WybFrameRate.h"
#include "wybsdk/WybResolution.h"
#include "wybsdk/WybVideoFormat.h"

#include <string>

namespace WYBSDK {
namespace Utility {

// Reentrant. memoryFeature is written right after the media type ("" for system memory).
std::string videoCapsText(WybVideoFormat format, const std::string &memoryFeature,
                          const std::string &formatName, const WybResolution &resolution,
                          const WybFrameRate *frameRate);
// Empty (and a warning) for a channel count other than 1, 2, 6 or 8.
std::string audioCapsText(WybAudioFormat format, int rate, int channels,
                          const std::string &channelMask);

} // namespace Utility
} // namespace WYBSDK
