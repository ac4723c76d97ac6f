/*
 * Converts a page's settings between their stored JSON text and a Record, and defines the colour
 * table behind the colour buttons. Reading starts from the generation's defaults and then replaces
 * them with stored values, matching speed and brightness to that generation's lists so that value
 * and slider position agree. Custom slots have no separate "used" flag: one particular grey marks
 * a slot as empty, in memory and in the stored text alike.
 */
#include "LightingRecord.h"

#include "LightingGeneration.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace lighting {

namespace {

const char *const kPresets[kFirstCustom] = { "#FF0000", "#FF9800", "#00FF00", "#00FF8C", "#00F2EA",
    "#0098FF", "#0000FF", "#9600FF", "#FF00FF", "#FF7DFF" };

QString customKey(int slot)
{
    // The number is the index in the whole colour table, presets included, so the keys do not
    // start at 0. Changing kFirstCustom would change the keys and lose stored colours.
    return QStringLiteral("customColor%1").arg(slot);
}

// Position of `value` in `values`, or -1.
int positionOf(const std::vector<int> &values, int value)
{
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : int(it - values.begin());
}

} // namespace

QColor emptySlotColour()
{
    return QColor(QStringLiteral("#333333"));
}

bool isEmptySlot(const QColor &colour)
{
    // Compares the #rrggbb text, so alpha is ignored, and a user colour of exactly this grey
    // counts as empty.
    return colour.name() == QLatin1String("#333333");
}

QList<QColor> defaultColourTable()
{
    QList<QColor> table;
    for (const char *preset : kPresets)
        table.append(QColor(QString::fromLatin1(preset)));
    while (table.size() < kColourCount)
        table.append(emptySlotColour());
    return table;
}

Record Record::defaults(const Generation &generation)
{
    Record r;
    r.effectId = generation.defaultEffect;
    r.speed = generation.defaultSpeed;
    r.brightness = generation.defaultBrightness;
    r.speedPosition
        = generation.speedValues.empty() ? r.speed : positionOf(generation.speedValues, r.speed);
    // Gives -1 if the default is missing from the list; 150 in 50, 100, 150, 200, 255 gives 2.
    r.brightnessPosition = positionOf(generation.brightnessValues, r.brightness);
    return r;
}

Record Record::fromText(const QString &text, const Generation &generation)
{
    Record r = defaults(generation);
    if (text.isEmpty())
        return r;
    r.stored = true;
    // Text that does not parse yields an empty object, so the members below take their fallbacks,
    // not the generation's defaults.
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();

    // Not checked against the effect table. A missing member gives 0, for which
    // Generation::effect() returns null.
    r.effectId = json.value(QLatin1String("effectId")).toInt(0);

    const int speed = json.value(QLatin1String("speed")).toInt(0);
    if (generation.speedValues.empty()) {
        // The first generation sends the stored speed as it stands; the slider shows it clamped.
        r.speed = speed;
        // A stored 5 keeps speed 5 and shows at position 2.
        r.speedPosition = std::clamp(speed, generation.speedMinimum(), generation.speedMaximum());
    } else {
        // A value outside the list snaps to the middle entry: with 0, 2, 4, 8, 9 a stored 8 gives
        // position 3, while 5 gives position 2 and speed 4.
        r.speedPosition = positionOf(generation.speedValues, speed);
        if (r.speedPosition < 0)
            r.speedPosition = 2;
        r.speed = generation.speedValues[std::size_t(r.speedPosition)];
    }

    const int brightness = json.value(QLatin1String("brightness")).toInt(0);
    r.brightnessPosition = positionOf(generation.brightnessValues, brightness);
    // A missing brightness reads as 0, which is entry 0 in the first generation's list but absent
    // from the second's, where it becomes 150.
    if (r.brightnessPosition < 0)
        r.brightnessPosition = 2;
    r.brightness = generation.brightnessValues[std::size_t(r.brightnessPosition)];

    r.direction = json.value(QLatin1String("direction")).toInt(0);

    for (int slot = kFirstCustom; slot < kColourCount; ++slot)
        r.colours[slot] = QColor(json.value(customKey(slot)).toString());
    // Only the last slot falls back to empty; a lost member elsewhere stays black.
    if (json.value(customKey(kColourCount - 1)).toString().isEmpty())
        r.colours[kColourCount - 1] = emptySlotColour();

    const int colourId = json.value(QLatin1String("colorId")).toInt(0);
    // The default applies only to an id out of range; a missing one reads as 0 and selects the
    // first preset.
    r.colourId = colourId >= 0 && colourId < kColourCount ? colourId : kDefaultColourId;
    return r;
}

QString Record::toText(int checkedColourId) const
{
    // The colour id comes from the caller, not from the record's own colourId. Slider positions
    // are left out because fromText derives them again, and presets because they are fixed.
    QJsonObject json;
    json.insert(QLatin1String("effectId"), effectId);
    json.insert(QLatin1String("colorId"), checkedColourId);
    json.insert(QLatin1String("speed"), speed);
    json.insert(QLatin1String("brightness"), brightness);
    json.insert(QLatin1String("direction"), direction);
    for (int slot = kFirstCustom; slot < kColourCount; ++slot)
        json.insert(customKey(slot), colours[slot].name());
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

int Record::lastFilledSlot() const
{
    // With no custom colour this stays one below the first custom slot, so the result plus one is
    // the next slot to fill; it equals kColourCount when the last slot is taken. Gaps do not end
    // the scan.
    int last = kFirstCustom - 1;
    for (int slot = kFirstCustom; slot < kColourCount; ++slot) {
        if (!isEmptySlot(colours[slot]))
            last = slot;
    }
    return last;
}

} // namespace lighting
