// RGBA colour record.
#include "wybsdk/WybColor.h"

namespace WYBSDK {

// Stores the four channels as passed, without clamping or range checks; a default colour is black
// with alpha 255, and equality includes alpha.
WybColor::WybColor() : red(0), green(0), blue(0), alpha(255)
{
}

WybColor::WybColor(int red, int green, int blue, int alpha)
    : red(red), green(green), blue(blue), alpha(alpha)
{
}

bool WybColor::operator==(const WybColor &other) const
{
    return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
}

bool WybColor::operator!=(const WybColor &other) const
{
    return !(*this == other);
}

} // namespace WYBSDK
