// Text forms of SDK values.
#include "wybsdk/WybToString.h"

#include <gtest/gtest.h>

using namespace WYBSDK;
using namespace WYBSDK::Utility;

TEST(WybToStringTest, VideoFormats)
{
    // The numbers are cast to the enum without a check, so the table can include values such as 17
    // and -1, whose text must be the same UNKNOWN as for 0.
    const std::pair<int, const char *> cases[] = {
        {0, "UNKNOWN"}, {1, "YUY2"}, {7, "P010"}, {11, "H.264"}, {12, "H.265"},
        {13, "TS"},     {16, "BGRX"}, {17, "UNKNOWN"}, {-1, "UNKNOWN"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(toString(static_cast<WybVideoFormat>(value)), text) << value;
}

TEST(WybToStringTest, Records)
{
    EXPECT_EQ(toString(WybResolution(1920, 1080)), "1920x1080");
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so a signed conversion would
    // show here.
    EXPECT_EQ(toString(WybFrameRate(4000000000u, 1001)), "4000000000/1001");
    EXPECT_EQ(toString(WybColor(1, 2, 3, 4)), "RGBA(1, 2, 3, 4)");

    WybBackground background;
    background.color = WybColor(10, 20, 30, 40);
    background.image.setString(L"/tmp/b\u00e4ck.png");
    EXPECT_EQ(toString(background), "Type: 0, Color: RGBA(10, 20, 30, 40)");
    background.type = 1;
    // The literal is split because a hex escape takes in every hex digit after it, and the c of
    // "ck.png" is one.
    EXPECT_EQ(toString(background), "Type: 1, Image: /tmp/b\xc3\xa4" "ck.png");
    background.type = 7;
    EXPECT_EQ(toString(background), "Type: 7, Color: RGBA(10, 20, 30, 40)");
}
