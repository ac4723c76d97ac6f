// WybList semantics: independence of copies, bounds, erase and growth.
#include "wybsdk/WybList.h"
#include "wybsdk/WybString.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace WYBSDK;

namespace {

// Exercises WybList with int elements for order, bounds and growth, and with WybString elements,
// whose text can be changed in place, to reveal whether two lists share storage. An index out of
// range makes at() throw, whereas erase() ignores it.
WybString text(const char *value)
{
    WybString result;
    result.setString(value);
    return result;
}

} // namespace

TEST(WybListTest, NewListIsEmptyAndAtThrows)
{
    WybList<int> list;
    // The const reference selects the const overload of at(), which needs its own bounds check.
    const WybList<int> &constList = list;
    EXPECT_EQ(list.size(), 0u);
    EXPECT_THROW(list.at(0), std::out_of_range);
    EXPECT_THROW(constList.at(0), std::out_of_range);
    list.pushBack(7);
    EXPECT_THROW(list.at(1), std::out_of_range);
    EXPECT_EQ(list.size(), 1u);
}

TEST(WybListTest, KeepsOrderAcrossGrowth)
{
    WybList<int> list;
    for (int i = 0; i < 100; ++i)
        list.pushBack(i);
    ASSERT_EQ(list.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(list.at(i), i);

    list.clear();
    EXPECT_EQ(list.size(), 0u);
    // A cleared list must accept new elements, starting again at index 0.
    list.pushBack(42);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0), 42);
}

TEST(WybListTest, EraseShiftsLaterElements)
{
    struct Case {
        unsigned long index;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, {2, 3, 4}},
        {1, {1, 3, 4}},
        {3, {1, 2, 3}},
    };
    for (const Case &c : cases) {
        WybList<int> list;
        for (int v : {1, 2, 3, 4})
            list.pushBack(v);
        // Erasing index 1 of {1, 2, 3, 4} moves 3 and 4 down by one. Index 3 is the last element,
        // so nothing has to move.
        list.erase(c.index);
        ASSERT_EQ(list.size(), c.expected.size()) << "index " << c.index;
        for (unsigned long i = 0; i < list.size(); ++i)
            EXPECT_EQ(list.at(i), c.expected[i]) << "index " << c.index;
    }

    WybList<int> single;
    single.pushBack(5);
    single.erase(0);
    EXPECT_EQ(single.size(), 0u);
}

TEST(WybListTest, EraseOutOfRangeLeavesListIntact)
{
    WybList<int> list;
    list.erase(0);
    EXPECT_EQ(list.size(), 0u);
    list.pushBack(1);
    list.pushBack(2);
    // Index 2 equals the size, which makes it the first invalid one.
    list.erase(2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(1), 2);
}

TEST(WybListTest, CopiesAreDeepAndIndependent)
{
    WybList<WybString> source;
    source.pushBack(text("alpha"));
    source.pushBack(text("beta"));

    WybList<WybString> copy(source);
    // Changing and then clearing the copy must leave both source strings as they were.
    copy.at(0).setString("changed");
    copy.clear();
    ASSERT_EQ(source.size(), 2u);
    EXPECT_STREQ(source.at(0).getString(), "alpha");
    EXPECT_STREQ(source.at(1).getString(), "beta");

    WybList<WybString> assigned;
    // This element must be replaced, not kept: the size after the assignment is 2, not 3.
    assigned.pushBack(text("old"));
    assigned = source;
    assigned = assigned;
    ASSERT_EQ(assigned.size(), 2u);
    assigned.at(1).setString("x");
    EXPECT_STREQ(source.at(1).getString(), "beta");
    EXPECT_STREQ(assigned.at(0).getString(), "alpha");
}

TEST(WybListTest, ConstAtReturnsACopy)
{
    WybList<WybString> list;
    list.pushBack(text("kept"));
    const WybList<WybString> &constList = list;
    WybString element = constList.at(0);
    element.setString("changed");
    EXPECT_STREQ(list.at(0).getString(), "kept");

    // The non-const at() returns a reference, so this change does reach the list.
    list.at(0).setString("through reference");
    EXPECT_STREQ(constList.at(0).getString(), "through reference");
}
