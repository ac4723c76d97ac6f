// Strings, frame rates, colours and backgrounds of the SDK's public interface.
#include "wybsdk/WybBackground.h"
#include "wybsdk/WybColor.h"
#include "wybsdk/WybFrameRate.h"
#include "wybsdk/WybResolution.h"
#include "wybsdk/WybString.h"
#include "wybsdk/WybU16String.h"
#include "wybsdk/WybWString.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace WYBSDK;

TEST(WybStringTest, CopiesNeverShareText)
{
    WybString source;
    source.setString("firmware 1.2");
    WybString copy(source);
    // If the two objects shared one buffer, source would now read "changed" as well.
    copy.setString("changed");
    EXPECT_STREQ(source.getString(), "firmware 1.2");

    WybString assigned;
    assigned = source;
    assigned.setString("other");
    EXPECT_STREQ(source.getString(), "firmware 1.2");

    // Self-assignment: an operator that released its old text before copying would lose "other"
    // here.
    assigned = assigned;
    EXPECT_STREQ(assigned.getString(), "other");
    {
        // The inner block ends this copy's life at once. Its destructor may free its own text
        // only, or the next read of source would touch freed memory.
        WybString temporary(source);
    }
    EXPECT_STREQ(source.getString(), "firmware 1.2");
}

TEST(WybStringTest, EmptyTextIsNeverNull)
{
    WybString text;
    ASSERT_NE(text.getString(), nullptr);
    EXPECT_STREQ(text.getString(), "");
    EXPECT_TRUE(text.isEmpty());
    text.setString("x");
    EXPECT_FALSE(text.isEmpty());
    text.setString("");
    EXPECT_TRUE(text.isEmpty());
    // A null pointer is accepted and means empty text.
    text.setString(nullptr);
    EXPECT_TRUE(text.isEmpty());
}

TEST(WybStringTest, EqualityComparesText)
{
    WybString a, b;
    a.setString("abc");
    b.setString("abc");
    // The texts were set separately, so the comparison has to look at characters, not at pointers.
    EXPECT_TRUE(a == b);
    b.setString("abd");
    EXPECT_TRUE(a != b);

    WybWString wa, wb;
    wa.setString(L"Kamera");
    wb.setString(L"Kamera");
    EXPECT_TRUE(wa == wb);
    EXPECT_FALSE(wa != wb);
}

TEST(WybStringTest, U16SizeCountsCodeUnits)
{
    WybU16String text;
    EXPECT_EQ(text.size(), 0u);
    text.setString(u"Cam \U0001F3A5"); // a surrogate pair counts as two units
    // Four units for "Cam " and two for the pair; the terminator is not counted.
    EXPECT_EQ(text.size(), 6u);
    WybU16String copy(text);
    copy.setString(u"x");
    EXPECT_EQ(text.size(), 6u);
    // Wrapped in a std::u16string because == on two plain pointers would compare addresses.
    EXPECT_TRUE(std::u16string(text.getString()) == u"Cam \U0001F3A5");
}

TEST(WybFrameRateTest, ToleranceComparison)
{
    struct Case {
        unsigned an, ad, bn, bd;
        bool expected;
    };
    // A gap of 0.005 (59.995 against 60) still matches, while 0.02 (29.97 against 29.99) does not.
    // A zero denominator matches nothing, not even the same pair of fields.
    const Case cases[] = {
        {30000, 1001, 2997, 100, true},
        {59995, 1000, 60, 1, true},
        {2997, 100, 2999, 100, false},
        {601, 10, 60, 1, false},
        {60, 0, 60, 0, false},
        {60, 0, 60, 1, false},
        {60, 1, 120, 2, true},
    };
    for (const Case &c : cases) {
        const WybFrameRate a(c.an, c.ad), b(c.bn, c.bd);
        EXPECT_EQ(a.compare(b), c.expected) << c.an << "/" << c.ad << " vs " << c.bn << "/" << c.bd;
        // Swapping the sides must not change the answer.
        EXPECT_EQ(b.compare(a), c.expected) << c.bn << "/" << c.bd << " vs " << c.an << "/" << c.ad;
    }
}

TEST(WybFrameRateTest, OrderingIsExactAndFieldwise)
{
    struct Case {
        unsigned an, ad, bn, bd;
        // le and ge hold only when the pair is equal field by field or strictly ordered. 30/1 and
        // 60/2 have the same value but different fields, so all five are false.
        bool eq, lt, gt, le, ge;
    };
    // 25/0 equals itself but has no order against a real rate. In the last row the cross products
    // are 16000000000 and 12000000000; cut to 32 bits they become 3115098112 and 3410065408, which
    // would reverse the order.
    const Case cases[] = {
        {30, 1, 60, 2, false, false, false, false, false},
        {60, 1, 120, 2, false, false, false, false, false},
        {30, 1, 60, 1, false, true, false, true, false},
        {60, 1, 30, 1, false, false, true, false, true},
        {30000, 1001, 30, 1, false, true, false, true, false},
        {25, 0, 25, 0, true, false, false, true, true},
        {25, 0, 30, 1, false, false, false, false, false},
        {30, 1, 25, 0, false, false, false, false, false},
        {60, 1, 60, 1, true, false, false, true, true},
        // Products that overflow 32 bits must still order correctly.
        {4000000000u, 3, 4000000000u, 4, false, false, true, false, true},
    };
    for (const Case &c : cases) {
        const WybFrameRate a(c.an, c.ad), b(c.bn, c.bd);
        // Names the pair in a failure of any of the six checks below.
        SCOPED_TRACE(std::to_string(c.an) + "/" + std::to_string(c.ad) + " vs "
                     + std::to_string(c.bn) + "/" + std::to_string(c.bd));
        EXPECT_EQ(a == b, c.eq);
        EXPECT_EQ(a != b, !c.eq);
        EXPECT_EQ(a < b, c.lt);
        EXPECT_EQ(a > b, c.gt);
        EXPECT_EQ(a <= b, c.le);
        EXPECT_EQ(a >= b, c.ge);
    }
}

TEST(WybValueRecordTest, ResolutionAndColorEquality)
{
    EXPECT_TRUE(WybResolution(1920, 1080) == WybResolution(1920, 1080));
    EXPECT_TRUE(WybResolution(1920, 1080) != WybResolution(1080, 1920));
    // A default colour is opaque black, with alpha 255 rather than 0.
    EXPECT_TRUE(WybColor() == WybColor(0, 0, 0, 255));
    EXPECT_TRUE(WybColor(1, 2, 3, 4) != WybColor(1, 2, 3, 5));
}

TEST(WybValueRecordTest, BackgroundComparesWhatItsTypeUses)
{
    WybBackground a, b;
    EXPECT_TRUE(a == b);

    // Type 0: colour decides, path ignored.
    a.image.setString(L"/tmp/one.png");
    b.image.setString(L"/tmp/two.png");
    EXPECT_TRUE(a == b);
    b.color = WybColor(255, 0, 0, 255);
    EXPECT_TRUE(a != b);

    // Type 1: path decides, colour ignored.
    a.type = b.type = 1;
    // The paths set above still differ, and now they count.
    EXPECT_TRUE(a != b);
    b.image.setString(L"/tmp/one.png");
    // b is still red here, so equality shows that the colour no longer matters.
    EXPECT_TRUE(a == b);

    // Any other type carries nothing to compare.
    a.type = b.type = 2;
    b.image.setString(L"/tmp/three.png");
    // Both colour and path differ at this point, yet the equal types alone decide.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);

    b.type = 0;
    // Different types are unequal, whatever the other fields hold.
    EXPECT_TRUE(a != b);
}
