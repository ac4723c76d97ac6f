// RGB <-> HSV conversions of lighting colours, including the out-of-range hue rules.
#include "wybsdk/WybColorConversion.h"

#include <gtest/gtest.h>

#include <array>

using namespace WYBSDK::Utility;

namespace {

using Triple = std::array<int, 3>;

Triple hsv(Triple rgb)
{
    // All three outputs start at zero, so a component that toHSV leaves unwritten would read as 0.
    Triple out {};
    toHSV(rgb[0], rgb[1], rgb[2], out[0], out[1], out[2]);
    return out;
}

Triple rgb(Triple hsv)
{
    // The start value of -1 lies outside 0..255, so a component that toRGB leaves unwritten cannot
    // pass for the black that two cases below expect.
    Triple out { -1, -1, -1 };
    toRGB(hsv[0], hsv[1], hsv[2], out[0], out[1], out[2]);
    return out;
}

} // namespace

TEST(ColorConversion, RgbToHsv)
{
    // Fractions are cut, not rounded. For 100,200,150 the spread is 100, so the hue is 120 + 60 *
    // 50 / 100 = 150 and the saturation 100 * 255 / 200 = 127.5, stored as 127. For 255,0,128 the
    // hue is 360 - 30.1, stored as 329.
    const std::array<std::pair<Triple, Triple>, 10> cases = { {
        { { 255, 0, 0 }, { 0, 255, 255 } },
        { { 0, 255, 0 }, { 120, 255, 255 } },
        { { 0, 0, 255 }, { 240, 255, 255 } },
        { { 255, 255, 0 }, { 60, 255, 255 } },
        { { 255, 0, 255 }, { 300, 255, 255 } }, // blue above green: wrapped into 0..360
        { { 255, 0, 128 }, { 329, 255, 255 } },
        { { 0, 0, 0 }, { 0, 0, 0 } },
        { { 128, 128, 128 }, { 0, 0, 128 } },
        { { 200, 100, 0 }, { 30, 255, 200 } },
        { { 100, 200, 150 }, { 150, 127, 200 } },
    } };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(hsv(in), out) << in[0] << "," << in[1] << "," << in[2];
}

TEST(ColorConversion, HsvToRgb)
{
    const std::array<std::pair<Triple, Triple>, 8> cases = { {
        { { 0, 255, 255 }, { 255, 0, 0 } },
        { { 120, 255, 255 }, { 0, 255, 0 } },
        { { 240, 255, 255 }, { 0, 0, 255 } },
        { { 60, 255, 255 }, { 255, 255, 0 } },
        { { 300, 255, 255 }, { 255, 0, 255 } },
        { { 90, 0, 77 }, { 77, 77, 77 } }, // no saturation: grey of the value
        { { 400, 255, 255 }, { 0, 0, 0 } }, // beyond the circle: black
        { { 30, 255, 0 }, { 0, 0, 0 } },
    } };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(rgb(in), out) << in[0] << "," << in[1] << "," << in[2];

    // Hue 360 still belongs to the circle and shares the colour of 359, whereas 400 above gives
    // black.
    EXPECT_EQ(rgb({ 360, 200, 180 }), rgb({ 359, 200, 180 }));
}

TEST(ColorConversion, OutOfRangeComponentsWrapBack)
{
    // A value above 255 overflows every component; each is brought back by steps of 255.
    const Triple out = rgb({ 0, 255, 300 });
    // The red component comes out as 300 and one step gives 300 - 255 = 45; at full saturation the
    // other two are already 0.
    EXPECT_EQ(out, (Triple { 45, 0, 0 }));
    for (int c : rgb({ 200, 400, 1000000 }))
        EXPECT_TRUE(c >= 0 && c <= 255) << c;
}
