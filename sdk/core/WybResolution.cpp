// Picture size record.
#include "wybsdk/WybResolution.h"

namespace WYBSDK {

// Builds a picture size and compares two field by field, so 1920x1080 and 1080x1920 differ;
// inequality is equality negated.
WybResolution::WybResolution(const int &width, const int &height) : width(width), height(height)
{
}

bool WybResolution::operator==(const WybResolution &other) const
{
    return width == other.width && height == other.height;
}

bool WybResolution::operator!=(const WybResolution &other) const
{
    return !(*this == other);
}

} // namespace WYBSDK
