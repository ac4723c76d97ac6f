// Equality of EDID timings: both the resolution and the frame rate, field by field.
#include <wybsdk/WybEDIDDetailedTiming.h>

#include <gtest/gtest.h>

using WYBSDK::WybFrameRate;
using WYBSDK::WybResolution;
using WYBSDK::Device::Controller::WybEDIDDetailedTiming;

namespace {

// The 120/2 row below relies on both rate terms being passed on unreduced.
WybEDIDDetailedTiming timing(int w, int h, unsigned num, unsigned den)
{
    return WybEDIDDetailedTiming(WybResolution(w, h), WybFrameRate(num, den));
}

TEST(WybEDIDDetailedTimingTest, EqualityComparesEveryField)
{
    struct Case
    {
        WybEDIDDetailedTiming other;
        bool equal;
    };
    // Each unequal row differs from this base in the resolution or the rate alone, so a comparison
    // that skipped either part would fail there.
    const WybEDIDDetailedTiming base = timing(1920, 1080, 60, 1);
    const Case cases[] = {
        { timing(1920, 1080, 60, 1), true },
        { timing(1920, 1080, 120, 2), false }, // same rate by value, other terms
        { timing(1920, 1200, 60, 1), false },
        { timing(1280, 1080, 60, 1), false },
        { timing(1920, 1080, 59, 1), false },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(base == c.other, c.equal);
        // Both operators are tried on each row, since a != that is not the exact opposite of ==
        // would pass the line above.
        EXPECT_EQ(base != c.other, !c.equal);
    }
}

TEST(WybEDIDDetailedTimingTest, ConstructorCopiesBothParts)
{
    // Four different numbers, so that swapped width and height or swapped rate terms cannot pass.
    const WybEDIDDetailedTiming t = timing(2560, 1440, 144, 1);
    EXPECT_EQ(t.resolution.width, 2560);
    EXPECT_EQ(t.resolution.height, 1440);
    EXPECT_EQ(t.frameRate.numerator, 144u);
    EXPECT_EQ(t.frameRate.denominator, 1u);
}

} // namespace
