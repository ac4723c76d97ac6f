// Background of a composed picture: a colour (type 0) or an image file (type 1).
#pragma once

#include "wybsdk/WybColor.h"
#include "wybsdk/WybWString.h"

#include <cstdint>

namespace WYBSDK {

// Reentrant: one object is used by one thread at a time.
struct WybBackground
{
    WybBackground();

    // Types other than 0 and 1 carry no value to compare, so they are equal whenever types match.
    bool operator==(const WybBackground &other) const;
    bool operator!=(const WybBackground &other) const;

    int32_t type;
    WybColor color;
    WybWString image;
};

} // namespace WYBSDK
