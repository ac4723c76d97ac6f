// Associative array: access rules, conversions, JSON mapping, merge and text form.
#include "chips/AArray.h"
#include "chips/Json.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Parses text into a fresh array and hands back whatever was filled, even after a failure, so
// tests that expect a refusal must look at ok and not at the array alone.
AArray parseText(const std::string &text, bool *ok = nullptr, std::string *messages = nullptr)
{
    std::istringstream in(text);
    std::ostringstream msg;
    AArray a;
    const bool r = a.parse(in, &msg, 1);
    // Success needs both signals: parse must return true and the stream must not be in a failed
    // state afterwards.
    if (ok)
        *ok = r && !in.fail();
    if (messages)
        *messages = msg.str();
    return a;
}

std::string printed(const AArray &a)
{
    std::ostringstream os;
    os << a;
    return os.str();
}

} // namespace

TEST(AArray, IntegerKeysGrowAndCountFromTheEnd)
{
    AArray empty;
    // The discarded lookup is the point: the non-const operator[] creates what it is asked for.
    // Index 5 on an empty array makes slots 0 to 5, so count_int is 6 and the new slots are null.
    empty[5];
    EXPECT_EQ(empty.count_int(), 6u);
    EXPECT_TRUE(empty[0].is_null());

    AArray ab;
    ab.append("a").append("b");
    EXPECT_EQ(ab[-1].toString(), "b");
    // The const copy selects the const operator[], which must not grow the array: index -3 of two
    // elements gives null and the count stays 2.
    const AArray constAb = ab;
    EXPECT_TRUE(constAb[-3].is_null());
    EXPECT_EQ(constAb.count_int(), 2u);
    // On the non-const array the same index grows the list. With two elements, -3 lies one before
    // the start, so a third null slot is added and -3 + 3 = 0 then finds "a". The two checks below
    // depend on this call having run.
    EXPECT_EQ(ab[-3].toString(), "a");
    EXPECT_EQ(ab.count_int(), 3u);
    EXPECT_TRUE(ab[2].is_null());
    EXPECT_FALSE(ab.is_set(-1));
}

TEST(AArray, ValueIndexingTurnsAScalarIntoAnArray)
{
    AArray::Value v(7);
    // Indexing by a string key replaces the 7 with an array. The old scalar is not kept as an
    // element, hence the size of 1.
    v["k"] = AArray::Value(1);
    ASSERT_TRUE(v.is_array());
    EXPECT_EQ(v.size(), 1u);
}

TEST(AArray, ConversionsFollowTheKindTable)
{
    EXPECT_EQ(AArray::Value(1.5).toString(), "1.500000");
    EXPECT_EQ(AArray::Value(true).toString(), "true");
    EXPECT_EQ(AArray::Value().toString(), "");
    EXPECT_TRUE(AArray::Value("TRUE").toBool());
    EXPECT_TRUE(AArray::Value("2").toBool());
    EXPECT_FALSE(AArray::Value("yes").toBool());
    EXPECT_EQ(AArray::Value("16").toInt(), 16);
    // Text must be numeric as a whole: "12ab" gives 0 and not its leading 12, unlike rt::str2int.
    EXPECT_EQ(AArray::Value("12ab").toInt(), 0);
    // Reals are cut towards zero, so -1.9 becomes -1 and not -2.
    EXPECT_EQ(AArray::Value(-1.9).toInt(), -1);
    // Out-of-range reals saturate instead of invoking undefined behaviour.
    EXPECT_EQ(AArray::Value(1e300).toInt(), 2147483647);
    // Null has a text and no number. The exception is a plain const char *, so a handler for
    // std::exception would not catch it.
    EXPECT_THROW(AArray::Value().toReal(), const char *);
    EXPECT_THROW(AArray::Value(AArray()).toInt(), const char *);
    // A huge real's text is cut to the shared buffer, not written past it.
    EXPECT_LT(std::string(AArray::Value(1e300).toStr()).size(), 64u);
}

TEST(AArray, ComparisonNeedsTheSameKind)
{
    // Kinds are compared before values, so integer 1 and real 1.0 differ although they are
    // numerically equal.
    EXPECT_FALSE(AArray::Value(1) == AArray::Value(1.0));
    EXPECT_TRUE(AArray::Value("x") == "x");
    AArray a;
    a = a;
    EXPECT_TRUE(a.empty());
}

TEST(AArray, JsonMapping)
{
    // JSON numbers arrive as reals even when written without a fraction. By the same-kind rule,
    // list[0] would not compare equal to an integer Value of 1.
    const AArray list = json_decode(QStringLiteral("[1, \"a\", true]"));
    EXPECT_TRUE(list[0].is_double());
    EXPECT_EQ(list[1].toString(), "a");
    EXPECT_TRUE(list[2].toBool());
    const AArray obj = json_decode(QStringLiteral("{\"a\":1, \"k\": {\"n\": null}}"));
    EXPECT_EQ(obj["a"].toInt(), 1);
    EXPECT_TRUE(obj["k"].is_array());
    // A JSON null keeps its key, so is_set is true for "n" although the value holds nothing.
    EXPECT_TRUE(obj["k"].array()->is_set("n"));
    // A top-level scalar, broken text and a missing file all end in an empty array, so a caller
    // cannot tell these failures from an empty document.
    EXPECT_TRUE(json_decode(QStringLiteral("5")).empty());
    EXPECT_TRUE(json_decode(QStringLiteral("{broken")).empty());
    EXPECT_TRUE(json_decode_file(QStringLiteral("/nonexistent/file.json")).empty());

    // An array without elements is written as an object, not as a list. simplified() collapses
    // white space, so these checks do not depend on line breaks or indentation.
    EXPECT_EQ(json_encode(AArray()).simplified(), QStringLiteral("{ }"));
    AArray mixed;
    mixed[0] = AArray::Value(7);
    mixed["a"] = AArray::Value("x");
    // One string key is enough to turn the output into an object, and the integer element 7 is
    // then left out. Encoding a mixed array therefore loses data.
    EXPECT_EQ(json_encode(mixed).simplified(), QStringLiteral("{ \"a\": \"x\" }"));
    AArray ints;
    ints.append(1).append(2);
    EXPECT_EQ(json_encode(ints).simplified(), QStringLiteral("[ 1, 2 ]"));
}

TEST(AArray, MergeAppendsIntegersAndMergesNestedArrays)
{
    AArray a, b, ax, bx;
    a.append("p");
    ax.insert("a", 1);
    a.insert("x", ax);
    b.append("q");
    bx.insert("b", 2);
    b.insert("x", bx);
    // Integer keys do not overwrite: "q" sits at 0 in b but lands at 1, after "p". The string key
    // "x" exists on both sides with array values, so these are merged and hold both "a" and "b".
    const AArray m = array_merge(a, b);
    EXPECT_EQ(m[0].toString(), "p");
    EXPECT_EQ(m[1].toString(), "q");
    EXPECT_EQ(m["x"].array()->count_str(), 2u);
    const AArray created = array_create(3, 4, 0);
    EXPECT_EQ(created.count_int(), 2u);
    // The rest of the word is lowered as well as the first letter raised. A leading digit leaves
    // the text as it is.
    EXPECT_EQ(ucfirst("hELLO"), "Hello");
    EXPECT_EQ(ucfirst("1abc"), "1abc");
}

TEST(AArrayText, PrintsTheDocumentedForm)
{
    AArray sub;
    sub.append(true);
    AArray a;
    a.append(5);
    a.insert("name", "it's");
    a.insert("sub", sub);
    // Integer keys come before string keys, a quote inside text gets a backslash, and a nested
    // array is indented two columns further. The parser reads this same form back below, so a
    // change here has to be matched there.
    EXPECT_EQ(printed(a), "Array\n {\n  0 => 5,\n  'name' => 'it\\'s',\n  'sub' => Array\n   {\n"
                          "    0 => true,\n   },\n }");
    EXPECT_EQ(printed(AArray()), "Array\n {\n }");

    bool ok = false;
    const AArray back = parseText(printed(a), &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(back == a);
}

TEST(AArrayText, ParsesValuesKeysAndComments)
{
    struct Case
    {
        const char *value;
        bool isInt;
        // A number becomes an integer when it has no fractional part and fits in 32 signed bits.
        // So "5.0" is an integer, 3000000000 exceeds 2147483647 and stays real, and -2147483648 is
        // the lowest value that still fits.
        double number;
    } cases[] = {{"5", true, 5}, {"5.0", true, 5}, {"5.5", false, 5.5},
                 {"3000000000", false, 3e9}, {"-2147483648", true, -2147483648.0}};
    for (const Case &c : cases) {
        const AArray a = parseText(std::string("Array { 0 => ") + c.value + " }");
        EXPECT_EQ(a[0].is_int(), c.isInt) << c.value;
        EXPECT_DOUBLE_EQ(a[0].toReal(), c.number) << c.value;
    }
    bool ok = false;
    // The line breaks matter: # and // run to the end of the line, so without them the closing
    // brace would be swallowed by the comment.
    const AArray commented = parseText("Array {# note\n'a' => 1 /* x */ // y\n}", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(commented["a"].toInt(), 1);

    std::string messages;
    parseText("Array { name=>1 }", &ok, &messages);
    EXPECT_FALSE(ok);
    EXPECT_EQ(messages, "Expected => on line 1\n");

    // A dot as key takes the next free integer index, so the two entries land at 0 and 1 and do
    // not overwrite one another.
    const AArray cont = parseText("Array { . => 1, . => 2 }");
    EXPECT_EQ(cont.count_int(), 2u);
    // The left side of && is evaluated first, so parseText has set ok before it is read. The check
    // fails if a nested brace without the word Array is accepted as one element.
    EXPECT_FALSE(parseText("Array { 0 => { 0 => 1 } }", &ok).count_int() == 1 && ok);
}

TEST(AArrayText, HostileInputIsRefusedWithoutExhaustingMemoryOrStack)
{
    bool ok = true;
    std::string messages;
    // Integer keys fill the list up to their index, so accepting this one would mean billions of
    // slots. It must be refused before anything is allocated.
    parseText("Array { 4000000000 => 1 }", &ok, &messages);
    EXPECT_FALSE(ok);
    EXPECT_NE(messages.find("Invalid key on line 1"), std::string::npos);

    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "Array { 0 => ";
    // The 5000 levels are never closed, so the text is invalid in any case. What counts is that
    // the parser returns with a failure and does not run out of stack.
    parseText(deep, &ok);
    EXPECT_FALSE(ok);
}
