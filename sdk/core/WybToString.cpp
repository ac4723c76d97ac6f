// Text forms of the SDK's format and value records.
#include "wybsdk/WybToString.h"

#include <glib.h>

namespace WYBSDK {
namespace Utility {

std::string toString(const WybVideoFormat &format)
{
    static const char *const kNames[] = {
        nullptr, "YUY2", "UYVY", "I420", "YV12", "NV12", "NV21", "P010", "RGB",
        "BGR",   "JPEG", "H.264", "H.265", "TS", "RGBA", "BGRA", "BGRX",
    };
    const int value = static_cast<int>(format);
    if (value >= 1 && value <= 16)
        return kNames[value];
    return "UNKNOWN";
}

std::string toString(const WybResolution &resolution)
{
    return std::to_string(resolution.width) + "x" + std::to_string(resolution.height);
}

std::string toString(const WybFrameRate &frameRate)
{
    return std::to_string(frameRate.numerator) + "/" + std::to_string(frameRate.denominator);
}

std::string toString(const WybColor &color)
{
    return "RGBA(" + std::to_string(color.red) + ", " + std::to_string(color.green) + ", "
            + std::to_string(color.blue) + ", " + std::to_string(color.alpha) + ")";
}

std::string toString(const WybBackground &background)
{
    std::string text = "Type: " + std::to_string(background.type);
    if (background.type == 1) {
        gchar *utf8 = g_ucs4_to_utf8(reinterpret_cast<const gunichar *>(background.image.getString()),
                                     -1, nullptr, nullptr, nullptr);
        text += ", Image: ";
        text += utf8 ? utf8 : "";
        g_free(utf8);
        return text;
    }
    return text + ", Color: " + toString(background.color);
}

} // namespace Utility
} // namespace WYBSDK
