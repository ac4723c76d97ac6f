// What distinguishes the two generations of lighting pages (and the five models within them):
// effect tables, value lists, where the effect comes from, how commands reach the card. The
// page core reads only these rows, so a model is one row and a thin class.
#pragma once

#include <QString>

#include <vector>

namespace lighting {

// One effect button. The id is the pattern value sent to the card and the button's id in the
// effect group.
struct Effect
{
    int id;
    const char *button; // object name
    const char *textKey; // caption key in the page's translation context
    const char *stem; // image stem: <stem>_n/_h/_d/_p.<ext>
    const char *extension; // "svg" or "png"
    int x;
    int y;
    const char *name; // analytics name of the effect
    bool colour; // which areas stay enabled while the effect runs
    bool speed;
    bool brightness;
};

enum class SendStrategy {
    Threads, // each kind on its own command thread, twice, with a controller probe first
    Synchronous // on the GUI thread, one command after the other with a pause after each
};

enum class EffectSource {
    Record, // the stored record's "effectId"
    Card // the pattern the card reports when the page loads
};

struct Generation
{
    const char *pageClass; // object name and translation context of the page
    int deviceType;
    std::vector<Effect> effects;
    int defaultEffect;
    int defaultSpeed;
    int defaultBrightness;
    // Slider position to card value; empty: the position (-2..2) is the speed itself.
    std::vector<int> speedValues;
    std::vector<int> brightnessValues;
    bool controlTypeRow; // the first generation lets the user choose who drives the LEDs
    QString recordName; // empty: the page's device key names the stored record
    int startDelayMs; // construction to the controller lookup (unscaled)
    SendStrategy send;
    EffectSource effectSource;
    QString hardwareId;
    QString nameFilter;
    const char *headingName; // object name of the control area's heading
    bool coverDisabledColours; // first generation: a blank cover over disabled colour areas

    const Effect *effect(int id) const
    {
        for (const Effect &e : effects) {
            if (e.id == id)
                return &e;
        }
        return nullptr;
    }
    // Bounds of the speed slider.
    int speedMinimum() const { return speedValues.empty() ? -2 : 0; }
    int speedMaximum() const { return speedValues.empty() ? 2 : int(speedValues.size()) - 1; }
};

const Generation &nevornG2Generation();
const Generation &vilornGeneration();
const Generation &ralornDuo1Generation();
const Generation &ralornDuo2Generation();
const Generation &tevornGeneration();

// The record name every second-generation card shares.
inline const char *const kSharedRecordName = "Trevallo DUO";

} // namespace lighting
