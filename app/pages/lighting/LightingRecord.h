// The lighting state a page keeps and stores: effect, colour choice, speed, brightness,
// direction and the twenty-colour table, with the JSON text kept in the settings file.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace lighting {

struct Generation;

inline constexpr int kColourCount = 20;
inline constexpr int kFirstCustom = 10;
inline constexpr int kDefaultColourId = 5;

// A custom slot holding this colour counts as empty.
QColor emptySlotColour();
bool isEmptySlot(const QColor &colour);
// The ten presets and ten empty slots.
QList<QColor> defaultColourTable();

struct Record
{
    QList<QColor> colours = defaultColourTable();
    int effectId = 0;
    int colourId = kDefaultColourId;
    int speed = 0;
    int brightness = 0;
    int direction = 1;
    int speedPosition = 0; // slider positions that show speed and brightness
    int brightnessPosition = 2;
    bool stored = false; // read from a stored text (false: the defaults)

    static Record defaults(const Generation &generation);
    // Reads a stored text: an empty text gives the defaults; a damaged one reads as an object
    // without members, so every member takes its fallback. The effect id is taken as stored
    // (the page decides what an id without a button means).
    static Record fromText(const QString &text, const Generation &generation);

    // The indented JSON text with every member; `checkedColourId` is -1 when no colour button
    // is checked.
    QString toText(int checkedColourId) const;

    // Index of the last filled custom slot, 9 when none is filled.
    int lastFilledSlot() const;
};

} // namespace lighting
