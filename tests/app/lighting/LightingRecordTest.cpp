// The stored lighting record: what each generation writes and how damaged texts read back.
#include "pages/lighting/LightingRecord.h"
#include "pages/lighting/LightingGeneration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace lighting;

namespace {

// Text that is not a JSON object gives an empty one, so a broken text shows up as missing members.
QJsonObject parse(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

TEST(LightingRecord, FirstSaveOfAnUnchangedFirstGenerationPage)
{
    // An empty text means that nothing was stored: the record takes the generation's defaults and
    // `stored` stays false.
    const Record r = Record::fromText(QString(), nevornG2Generation());
    EXPECT_FALSE(r.stored);
    const QJsonObject json = parse(r.toText(r.colourId));
    // Five settings and ten custom colour slots.
    EXPECT_EQ(json.size(), 15);
    EXPECT_EQ(json.value("effectId").toInt(), 18);
    EXPECT_EQ(json.value("colorId").toInt(), 5);
    EXPECT_EQ(json.value("speed").toInt(), 0);
    EXPECT_EQ(json.value("brightness").toInt(), 3);
    EXPECT_EQ(json.value("direction").toInt(), 1);
    // Slots 10 to 19 follow the ten presets. An unused one is written as #333333 and not left out.
    for (int slot = 10; slot < 20; ++slot)
        EXPECT_EQ(json.value(QStringLiteral("customColor%1").arg(slot)).toString(), "#333333");
    // Indented, one member per line, keys in ascending order.
    EXPECT_TRUE(r.toText(5).startsWith("{\n    \"brightness\": 3,\n    \"colorId\": 5,\n"));
}

// Writes a changed record and reads it back for four generations. Speed and brightness are stored
// as values, and the slider positions are worked out again on reading: DUO1 turns speed 9 into
// position 4.
TEST(LightingRecord, RoundTripKeepsEveryMemberPerGeneration)
{
    struct Case
    {
        const Generation *generation;
        int speed, speedPosition, brightness, brightnessPosition;
    } cases[] = {
        { &nevornG2Generation(), -2, -2, 8, 4 },
        { &vilornGeneration(), 1, 1, 0, 0 },
        { &ralornDuo1Generation(), 9, 4, 50, 0 },
        { &tevornGeneration(), 0, 0, 200, 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.generation->pageClass);
        Record r = Record::defaults(*c.generation);
        r.effectId = 15;
        r.speed = c.speed;
        r.brightness = c.brightness;
        r.direction = 0;
        // Slot 11 is given black on purpose: black is a real colour and must not come back as an
        // empty slot.
        r.colours[10] = QColor(10, 20, 30);
        r.colours[11] = QColor(0, 0, 0);
        // The colour id is an argument of toText(), so 11 is stored although r.colourId still
        // holds the default.
        const Record back = Record::fromText(r.toText(11), *c.generation);
        EXPECT_TRUE(back.stored);
        EXPECT_EQ(back.effectId, 15);
        EXPECT_EQ(back.colourId, 11);
        EXPECT_EQ(back.speed, c.speed);
        EXPECT_EQ(back.speedPosition, c.speedPosition);
        EXPECT_EQ(back.brightness, c.brightness);
        EXPECT_EQ(back.brightnessPosition, c.brightnessPosition);
        EXPECT_EQ(back.direction, 0);
        EXPECT_EQ(back.colours, r.colours);
        EXPECT_EQ(back.lastFilledSlot(), 11);
    }
}

// Damaged or foreign texts: each member falls back on its own.
TEST(LightingRecord, DamagedTextsLoadTheirFallbacks)
{
    // `text` is read by the NevornG2 generation or, with secondGeneration, by the Tevorn one. A
    // missing colour id reads as 0, while one outside 0 to 19 becomes 5. An unknown effect id such
    // as 99 is kept, and 15.5 reads as 0 because toInt() accepts whole numbers only. A
    // first-generation speed of 7 is kept with its position limited to 2, whereas the second
    // generation replaces speed 3 with 4. A brightness it does not know becomes the default, 3 or
    // 150.
    struct Case
    {
        const char *text;
        bool secondGeneration;
        int effectId, colourId, speed, speedPosition, brightness, brightnessPosition, direction;
    } cases[] = {
        // Not JSON: an object without members.
        { "{broken", false, 0, 0, 0, 0, 0, 0, 0 },
        { "{broken", true, 0, 0, 0, 0, 150, 2, 0 },
        { "[1, 2, 3]", false, 0, 0, 0, 0, 0, 0, 0 },
        // Wrong types read as 0.
        { R"({"speed":"fast","brightness":true,"colorId":"3","effectId":15.5})", false, 0, 0, 0, 0,
            0, 0, 0 },
        // Out-of-range values.
        { R"({"brightness":5,"speed":7,"colorId":20,"effectId":99})", false, 99, 5, 7, 2, 3, 2, 0 },
        { R"({"colorId":-1,"speed":-9,"brightness":0})", false, 0, 5, -9, -2, 0, 0, 0 },
        { R"({"speed":3,"brightness":3,"colorId":25})", true, 0, 5, 4, 2, 150, 2, 0 },
        { R"({"speed":9,"brightness":255,"colorId":19,"direction":1})", true, 0, 19, 9, 4, 255, 4,
            1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Record r = Record::fromText(QString::fromUtf8(c.text),
            c.secondGeneration ? tevornGeneration() : nevornG2Generation());
        EXPECT_EQ(r.effectId, c.effectId);
        EXPECT_EQ(r.colourId, c.colourId);
        EXPECT_EQ(r.speed, c.speed);
        EXPECT_EQ(r.speedPosition, c.speedPosition);
        EXPECT_EQ(r.brightness, c.brightness);
        EXPECT_EQ(r.brightnessPosition, c.brightnessPosition);
        EXPECT_EQ(r.direction, c.direction);
        // Presets and custom slots are there even when the text had none, so indexing by colour id
        // stays in range.
        EXPECT_EQ(r.colours.size(), 20);
    }
}

// A missing slot and an empty slot are different things: the missing one reads as black and counts
// as filled, except for slot 19, which reads as empty.
TEST(LightingRecord, LostCustomColoursReadBlackExceptTheLastSlot)
{
    QJsonObject json;
    // Starts with all ten slots empty, so only the members changed below can count as filled.
    for (int slot = 10; slot < 20; ++slot)
        json.insert(QStringLiteral("customColor%1").arg(slot), "#333333");
    json.insert("customColor10", "#0a141e");
    json.remove("customColor12");
    json.remove("customColor19");
    const QString text = QString::fromUtf8(QJsonDocument(json).toJson());
    const Record r = Record::fromText(text, nevornG2Generation());
    EXPECT_EQ(r.colours[10], QColor(10, 20, 30));
    EXPECT_EQ(r.colours[12].name(), "#000000"); // filled (black), written back as such
    EXPECT_FALSE(isEmptySlot(r.colours[12]));
    EXPECT_TRUE(isEmptySlot(r.colours[19]));
    // Slot 19 reads as empty and 13 to 18 hold the empty colour, which leaves the lost slot 12 as
    // the last filled one.
    EXPECT_EQ(r.lastFilledSlot(), 12);
    EXPECT_EQ(parse(r.toText(-1)).value("customColor12").toString(), "#000000");
    // toText() writes the id it is given without checking it; reading is where -1 turns into 5.
    EXPECT_EQ(parse(r.toText(-1)).value("colorId").toInt(), -1);
}
