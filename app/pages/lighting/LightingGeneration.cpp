/*
 * Builds the constant rows that describe the five lighting pages. Two table builders supply the
 * effect buttons, two row builders add the values shared within a generation, and the exported
 * functions at the end fill in what is specific to one model. Each exported function constructs
 * its row on the first call and afterwards returns the same object, so references to it, and
 * pointers obtained from its effect() lookup, stay valid while the program runs. Both row builders
 * use positional initialisation, so a member added to or moved within Generation or Effect must be
 * matched here.
 */
#include "LightingGeneration.h"

#include "catalog/CommonDefine.h"

namespace lighting {

namespace {

constexpr int kRow1 = 0;
constexpr int kRow2 = 96;
// Columns count from 1 and are 71 apart, so col(1) is 0, col(3) is 142 and col(8) is 497.
constexpr int col(int n)
{
    return 71 * (n - 1);
}

// Fifteen effects of the first-generation companion (pattern 27 has no button).
std::vector<Effect> firstGenerationEffects()
{
    // Rows run in ascending id order, not screen order: id 19 sits in column 3, between ids 15 and
    // 16. Position comes only from the column and row values, so a new effect needs a free cell.
    // The three closing flags are colour, speed and brightness; Static therefore leaves only the
    // colour area enabled.
    return {
        { 14, "btnStatic", "LAB_BTN_EFFECT_STATIC", "ic_effect_static", "svg", col(1), kRow1,
            "Static", true, false, false },
        { 15, "btnBreath", "LAB_BTN_EFFECT_BREATH", "ic_effect_breath", "svg", col(2), kRow1,
            "Breath", true, true, true },
        { 16, "btnStrobing", "LAB_BTN_EFFECT_STROBING", "ic_effect_strobing", "svg", col(4), kRow1,
            "Strobing", true, true, false },
        { 17, "btnCycle", "LAB_BTN_EFFECT_CYCLE", "ic_effect_color_cycle", "svg", col(5), kRow1,
            "Cycle", false, true, true },
        { 18, "btnRainbow", "LAB_BTN_EFFECT_RAINBOW", "ic_effect_rainbow", "svg", col(6), kRow1,
            "Rainbow", false, true, true },
        { 19, "btnRainbowBreath", "LAB_BTN_EFFECT_RAINBOW_BREATH", "ic_effect_rainbowbreath", "svg",
            col(3), kRow1, "RainbowBreath", false, true, true },
        { 20, "btnComet", "LAB_BTN_EFFECT_COMET", "ic_effect_comet", "svg", col(8), kRow1, "Comet",
            true, true, true },
        { 21, "btnRainbowComet", "LAB_BTN_EFFECT_COMET_RAINBOW", "ic_effect_comet_rainbow", "svg",
            col(1), kRow2, "CometRainbow", false, true, true },
        { 22, "btnDanceFlash", "LAB_BTN_EFFECT_DANCE_FLASH", "ic_effect_dance_flash", "svg", col(2),
            kRow2, "DanceFlash", true, true, true },
        { 23, "btnRainbowFlash", "LAB_BTN_EFFECT_RAINBOW_FLASH", "ic_effect_rainbow_flash", "svg",
            col(3), kRow2, "RainbowFlash", false, true, true },
        { 24, "btnWave", "LAB_BTN_EFFECT_WAVE", "ic_effect_wave", "svg", col(4), kRow2, "Wave",
            false, true, true },
        { 25, "btnGlowingYoyo", "LAB_BTN_EFFECT_GLOWING_YOYO", "ic_effect_glowing_yoyo", "svg",
            col(5), kRow2, "GlowingYoyo", false, true, true },
        { 26, "btnStarry", "LAB_BTN_EFFECT_STARRY", "ic_effect_starry_night", "svg", col(7), kRow1,
            "Starry", false, true, true },
        { 28, "btnFastFlash", "LAB_BTN_EFFECT_FAST_FLASH", "ic_fast_flash", "svg", col(7), kRow2,
            "FastFlash", true, true, false },
        { 29, "btnRainbowWave", "LAB_BTN_EFFECT_RAINBOW_WAVE", "ic_effect_movingpoint", "svg",
            col(6), kRow2, "RainbowWave", false, true, true },
    };
}

// Seven effects of the PCIe cards' second generation; the Tevorn adds an eighth.
std::vector<Effect> secondGenerationEffects(bool softDream)
{
    // Ids shared with the other table can differ in caption, analytics name and flags: 24 reports
    // "Marquee" here but "Wave" there, and Static enables brightness here. Off is an ordinary row
    // with all three flags false, so selecting it leaves no area enabled.
    std::vector<Effect> effects = {
        { 11, "btnOff", "LAB_RADIO_BTN_OFF", "ic_effect_off", "png", col(1), 0, "Off", false, false,
            false },
        { 14, "btnStatic", "LAB_BTN_EFFECT_SOLID", "ic_effect_static", "svg", col(2), 0, "Static",
            true, false, true },
        { 15, "btnBreath", "LAB_BTN_EFFECT_PULSING", "ic_effect_breath", "svg", col(3), 0, "Breath",
            true, true, true },
        { 19, "btnRainbowBreath", "LAB_BTN_EFFECT_PULSING_RGB", "ic_effect_rainbowbreath", "svg",
            col(4), 0, "RainbowBreath", false, true, false },
        { 30, "btnBlink", "LAB_BTN_EFFECT_BLINKING", "ic_effect_starry_night", "svg", col(5), 0,
            "Blinking", true, true, true },
        { 31, "btnRainbowBlink", "LAB_BTN_EFFECT_BLINKING_RGB", "ic_effect_rainbow", "svg", col(6),
            0, "RainbowBlinking", false, true, false },
        { 24, "btnWave", "LAB_BTN_EFFECT_SCROLLING_RGB", "ic_effect_wave", "svg", col(7), 0,
            "Marquee", false, true, false },
    };
    // The extra effect takes column 8, the first one free after the seven common buttons.
    if (softDream) {
        effects.push_back({ 32, "btnRainbowWave", "LAB_BTN_EFFECT_DREAMY", "ic_effect_movingpoint",
            "svg", col(8), 0, "SoftDream", false, false, false });
    }
    return effects;
}

Generation firstGeneration(const char *pageClass, int type, const char *hardwareId, int delayMs,
    SendStrategy send, const char *heading)
{
    // The default effect 18 is Rainbow. The empty speed list makes the slider run from -2 to 2
    // with the default 0 in the middle; the default brightness 3 is entry 2 of its list. Defaults
    // have to appear in their lists, because Record::defaults looks up their positions.
    return Generation { pageClass, type, firstGenerationEffects(), 18, 0, 3, {}, { 0, 2, 3, 6, 8 },
        true, QString(), delayMs, send, EffectSource::Record, QString::fromLatin1(hardwareId),
        QString(), heading, true };
}

Generation secondGeneration(
    const char *pageClass, int type, const char *hardwareId, const char *nameFilter, bool softDream)
{
    // The default effect 19 is RainbowBreath. Speed 4 and brightness 150 are both entry 2 of their
    // five-entry lists, so both sliders start in the middle. The shared record name means that the
    // pages built here use one stored record between them.
    return Generation { pageClass, type, secondGenerationEffects(softDream), 19, 4, 150,
        { 0, 2, 4, 8, 9 }, { 50, 100, 150, 200, 255 }, false,
        QString::fromLatin1(kSharedRecordName), 1000, SendStrategy::Synchronous, EffectSource::Card,
        QString::fromLatin1(hardwareId), QString::fromLatin1(nameFilter), "label_2", false };
}

} // namespace

const Generation &nevornG2Generation()
{
    // The one row that sends through command threads; it also has the longest start delay.
    static const Generation g = firstGeneration("WidgetNevornG2Rgb", CORV_DEVICE_NEVORNG2,
        "07ca2553", 4500, SendStrategy::Threads, "lblLdState");
    return g;
}

const Generation &vilornGeneration()
{
    static const Generation g = firstGeneration("WidgetVilornRgb", CORV_DEVICE_VILORN,
        "vid_07ca&pid_0575", 3000, SendStrategy::Synchronous, "label_2");
    return g;
}

const Generation &ralornDuo1Generation()
{
    static const Generation g = secondGeneration("WidgetRalornDUO1Rgb", CORV_DEVICE_RALORNDUO1,
        "subsys_57001461", "Trevallo DUO - 1", false);
    return g;
}

const Generation &ralornDuo2Generation()
{
    // Same hardware id as the DUO 1 row, so the name filter is what tells the two cards apart.
    static const Generation g = secondGeneration("WidgetRalornDUO2Rgb", CORV_DEVICE_RALORNDUO2,
        "subsys_57001461", "Trevallo DUO - 2", false);
    return g;
}

const Generation &tevornGeneration()
{
    // Passing true adds the eighth effect, id 32, to this model alone.
    static const Generation g
        = secondGeneration("WidgetTevornRgb", CORV_DEVICE_TEVORN, "ven_1461&dev_0054", "", true);
    return g;
}

} // namespace lighting
