// Background record: a colour or an image path, compared by what its type uses.
#include "wybsdk/WybBackground.h"

namespace WYBSDK {

namespace {

constexpr int32_t kColorBackground = 0;
constexpr int32_t kImageBackground = 1;

} // namespace

WybBackground::WybBackground() : type(kColorBackground)
{
}

bool WybBackground::operator==(const WybBackground &other) const
{
    if (type != other.type)
        return false;
    if (type == kColorBackground)
        return color == other.color;
    if (type == kImageBackground)
        return image == other.image;
    return true;
}

bool WybBackground::operator!=(const WybBackground &other) const
{
    return !(*this == other);
}

} // namespace WYBSDK
