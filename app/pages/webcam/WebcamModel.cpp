// The rows of the seven webcam models.
#include "pages/webcam/WebcamModel.h"

#include "catalog/CommonDefine.h"

#include <cmath>

namespace webcam {

// Adds 0.5 with the sign of x and lets the cast cut toward zero, so 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(float x)
{
    return static_cast<int>(x + std::copysign(0.5f, x));
}

// Undoes toDevice() up to rounding: the offset comes off before the scaling. With factor 81.89 and
// offset 3, device 494 gives 491 / 81.89 = 5.996, slider 6. The result is not clamped to the
// slider's range.
int toSlider(const ValueMap &map, int deviceValue)
{
    const float shifted = static_cast<float>(deviceValue - map.offset);
    switch (map.form) {
    case ValueMap::Form::Copy:
        return deviceValue;
    case ValueMap::Form::Divide:
        return roundHalfAway(shifted / map.factor);
    case ValueMap::Form::Multiply:
        return roundHalfAway(shifted * map.factor);
    }
    // Reached only when form holds a value outside its three enumerators.
    return deviceValue;
}

int toDevice(const ValueMap &map, int sliderValue)
{
    // Copy returns before offset and rounding are looked at, so neither has an effect on such a
    // row.
    if (map.form == ValueMap::Form::Copy)
        return sliderValue;
    // Integer division drops the units: factor 37, offset 4650 and slider -1 give 4613, then 461,
    // then 4610. The form is not consulted here, so a row with this rounding must be a Divide one.
    if (map.rounding == ValueMap::Rounding::IntegerTens)
        return (static_cast<int>(map.factor) * sliderValue + map.offset) / 10 * 10;
    const float u = static_cast<float>(sliderValue);
    const float x = (map.form == ValueMap::Form::Divide ? u * map.factor : u / map.factor)
        + static_cast<float>(map.offset);
    switch (map.rounding) {
    case ValueMap::Rounding::Round:
        return roundHalfAway(x);
    case ValueMap::Rounding::Trunc:
        return static_cast<int>(x);
    case ValueMap::Rounding::FloatTens: {
        // The division and multiplication stay in float and do not drop the units; the cast then
        // cuts the fraction. Factor 99.99, offset 1 and slider 12 give 1200.88, device 1200.
        const float tens = x / 10.0f * 10.0f;
        return static_cast<int>(tens);
    }
    case ValueMap::Rounding::Hundreds:
        // With factor 20 and offset -1000, slider 53 gives 60, which becomes 100, while slider 52
        // gives 40, which becomes 0.
        return roundHalfAway(x / 100.0f) * 100;
    case ValueMap::Rounding::IntegerTens:
        break;
    }
    return roundHalfAway(x);
}

// Divides in float, so 0 to 255 over 100 steps gives 2.55 and not 2; steps must not be zero.
float getRate(int minimum, int maximum, float steps)
{
    return static_cast<float>(maximum - minimum) / steps;
}

namespace {

using F = ValueMap::Form;
using R = ValueMap::Rounding;

constexpr ValueMap copy()
{
    return { F::Copy, 1.0f, 0, R::Round };
}
constexpr ValueMap divide(float f, int offset = 0, R rounding = R::Round)
{
    return { F::Divide, f, offset, rounding };
}
constexpr ValueMap multiply(float f, int offset = 0)
{
    return { F::Multiply, f, offset, R::Round };
}

// Starts a row with slider range 0 to 100 and form value 50, which ranged() can replace, and looks
// up the widget names by id. An id without an entry in kNames keeps empty names, so a new
// ControlId needs an entry here too.
SliderControl general(
    ControlId id, Setting setting, int fallback, ValueMap map, std::optional<int> reset)
{
    static const struct
    {
        ControlId id;
        const char *slider;
        const char *label;
    } kNames[] = {
        { ControlId::Brightness, "sliderBrightness", "lblBrightnessValue" },
        { ControlId::Contrast, "sliderContrast", "lblContrastValue" },
        { ControlId::Hue, "sliderHue", "lblHueValue" },
        { ControlId::Saturation, "sliderSaturation", "lblSaturationValue" },
        { ControlId::Sharpness, "sliderSharpness", "lblSharpnessValue" },
        { ControlId::Exposure, "sliderExposure", "lblExposureValue" },
        { ControlId::Gain, "sliderGain", "lblGainValue" },
        { ControlId::FieldOfView, "sliderFieldView", "lblFieldViewValue" },
        { ControlId::Backlight, "sliderBacklight", "lblBacklightValue" },
        { ControlId::Gamma, "sliderGamma", "lblGammaValue" },
        { ControlId::WhiteBalance, "sliderWhiteBalance", "lblWhiteBalanceValue" },
    };
    SliderControl control { id, setting, "", "", 0, 100, 50, fallback, map, reset };
    for (const auto &entry : kNames) {
        if (entry.id == id) {
            control.slider = entry.slider;
            control.valueLabel = entry.label;
        }
    }
    return control;
}

SliderControl ranged(SliderControl control, int minimum, int maximum, int formValue)
{
    control.minimum = minimum;
    control.maximum = maximum;
    control.formValue = formValue;
    return control;
}

// Factor 1, fallback 0 and the missing reset are placeholders: rangeScaled makes
// WebcamPageCore::initSlider() replace them from the range the camera reports.
SliderControl scaledByRange(ControlId id, Setting setting)
{
    SliderControl control = general(id, setting, 0, divide(1.0f), std::nullopt);
    control.rangeScaled = true;
    return control;
}

// Exposure slider over 0..100 written as trunc(u * f + 3).
SliderControl exposure(float factor, int reset)
{
    // The fallback 2047 lands differently by factor: 2044 / 81.89 rounds to slider 25, while 2044
    // / 20.44 gives 100.
    return ranged(general(ControlId::Exposure, Exposure, 2047, divide(factor, 3, R::Trunc), reset),
        0, 100, 55);
}

// The slider runs 50 steps to either side of offset: factor 37 and offset 4650 span 2800 to 6500.
// The factor is an int because IntegerTens calculates in whole numbers.
SliderControl whiteBalance(int factor, int offset, int fallback, int reset)
{
    return ranged(general(ControlId::WhiteBalance, WhiteBalance, fallback,
                      divide(static_cast<float>(factor), offset, R::IntegerTens), reset),
        -50, 50, 0);
}

// Slider and device values are the same here, so minimum and maximum are device units. Mind the
// argument order: maximum comes first and minimum last.
SliderControl backlight(int maximum, int formValue, int reset, int minimum = 0)
{
    return ranged(
        general(ControlId::Backlight, Backlight, 0, copy(), reset), minimum, maximum, formValue);
}

// Slider 0 to 100 covers device 100 to 300 in steps of 2; a reset of 20 sends 20 / 0.5 + 100 =
// 140. Without a reset value the section reset leaves gamma alone.
SliderControl gamma(std::optional<int> reset)
{
    return general(ControlId::Gamma, Gamma, 0, multiply(0.5f, 100), reset);
}

// The row order must stay as it is, since buildGeneral() pairs rows with captions by index. Hue
// covers -2000 to 2000, and its fallback 0 gives 2000 / 40, slider 50.
QVector<SliderControl> darreskGeneral(ValueMap brightness, int brightnessReset, int contrastReset,
    int saturationReset, ValueMap sharpness, int sharpnessFallback, int sharpnessReset)
{
    return {
        general(ControlId::Brightness, Brightness, 10, brightness, brightnessReset),
        general(ControlId::Contrast, Contrast, 4, divide(0.95f), contrastReset),
        general(ControlId::Hue, Hue, 0, divide(40.0f, -2000), 50),
        general(ControlId::Saturation, Saturation, 50, copy(), saturationReset),
        general(ControlId::Sharpness, Sharpness, sharpnessFallback, sharpness, sharpnessReset),
    };
}

// resets needs five entries in the order of ids. Two parallel arrays are kept because Setting
// numbers Saturation before Hue, the reverse of the row order. The fallback 128 gives 128 / 2.55,
// slider 50.
QVector<SliderControl> uniformGeneral(QVector<int> resets)
{
    const ControlId ids[] = { ControlId::Brightness, ControlId::Contrast, ControlId::Hue,
        ControlId::Saturation, ControlId::Sharpness };
    const Setting settings[] = { Brightness, Contrast, Hue, Saturation, Sharpness };
    QVector<SliderControl> rows;
    for (int i = 0; i < 5; ++i)
        rows.append(general(ids[i], settings[i], 128, divide(2.55f), resets[i]));
    return rows;
}

// Some models start as a copy of an earlier one, so a change made above the copy reaches both, and
// a value meant for one of them must be set after it.
QVector<WebcamModel> buildModels()
{
    QVector<WebcamModel> models;

    WebcamModel darresk;
    darresk.type = CORV_DEVICE_DARRESK;
    darresk.className = "WidgetDarreskDevInfo";
    darresk.pid = "07ca313a";
    darresk.minHeight = 601;
    darresk.sections = { { "VideoGeneral", 216 }, { "VideoAdvance", 320 } };
    darresk.general = darreskGeneral(divide(2.55f), 50, 36, 40, divide(0.7f), 1, 7);
    darresk.advanced = {
        exposure(81.89f, 6),
        general(ControlId::Gain, Gain, 128, multiply(0.418f, 16), 0),
        backlight(200, 8, 64, 8),
        gamma(20),
        whiteBalance(37, 4650, 4650, -1),
    };
    models.append(darresk);

    // Keeps minHeight and the sections of the Darresk; the identity and both slider lists are
    // replaced below.
    WebcamModel fenesk = darresk;
    fenesk.type = CORV_DEVICE_FENESK;
    fenesk.className = "WidgetFeneskDevInfo";
    fenesk.pid = "07ca315a";
    fenesk.general = darreskGeneral(multiply(0.78f, -64), 28, 0, 64, multiply(16.49f, 1), 1, 16);
    fenesk.advanced = {
        exposure(20.44f, 7),
        general(ControlId::Gain, Gain, 128, multiply(0.39f), 0),
        backlight(1, 0, 1),
        gamma(0),
        whiteBalance(37, 4650, 4650, -1),
    };
    models.append(fenesk);

    WebcamModel holesk;
    holesk.type = CORV_DEVICE_HOLESK;
    holesk.className = "WidgetHoleskDevInfo";
    holesk.pid = "07ca513a";
    holesk.minHeight = 656;
    holesk.sections
        = { { "VideoGeneral", 218 }, { "VideoAdvance", 278 }, { "NoiseReduction", 46 } };
    holesk.general = {
        general(ControlId::Brightness, Brightness, 10, multiply(5.55f, 1), 50),
        general(ControlId::Contrast, Contrast, 4, multiply(12.5f), 50),
        general(ControlId::Hue, Hue, 0, divide(20.0f, -1000, R::Hundreds), 50),
        general(ControlId::Saturation, Saturation, 10, multiply(5.0f), 50),
        general(ControlId::Sharpness, Sharpness, 128, multiply(16.66f), 0),
    };
    holesk.advanced = {
        ranged(general(ControlId::Exposure, Exposure, 2047, divide(99.99f, 1, R::FloatTens), 12), 0,
            100, 55),
        general(ControlId::Gain, Gain, 128, multiply(0.66f), 0),
        backlight(1, 0, 0),
        whiteBalance(72, 6400, 6400, -19),
    };
    holesk.antiFlickerReset = 0;
    holesk.emptyExposureBeforeReset = true;
    holesk.noiseReduction = NoiseReduction::VideoLevels;
    holesk.makerController = true;
    models.append(holesk);

    WebcamModel bolesk;
    bolesk.type = CORV_DEVICE_BOLESK;
    bolesk.className = "WidgetBoleskDevInfo";
    bolesk.pid = "07ca310b";
    bolesk.minHeight = 700;
    bolesk.sections = { { "VideoGeneral", 218 }, { "VideoAdvance", 320 }, { "VideoFocus", 42 } };
    bolesk.general = uniformGeneral({ 52, 0, 45, 50, 60 });
    // Index 1 is the contrast row of uniformGeneral(), so the reset 0 given there goes with it;
    // the camera's default takes its place.
    bolesk.general[1] = scaledByRange(ControlId::Contrast, Contrast);
    bolesk.advanced = {
        exposure(20.44f, 7),
        general(ControlId::Gain, Gain, 128, divide(2.55f), 0),
        backlight(2, 1, 1),
        scaledByRange(ControlId::Gamma, Gamma),
        whiteBalance(37, 4650, 4650, -1),
    };
    bolesk.focus = FocusVariant::TwoModes;
    bolesk.focusMaximum = 511;
    bolesk.focusFormValue = 255;
    bolesk.focusFallback = 255;
    models.append(bolesk);

    WebcamModel right;
    right.type = CORV_DEVICE_DARRESKR;
    right.className = "WidgetDarreskRDevInfo";
    right.pid = "07ca313d";
    right.minHeight = 674;
    right.sections = { { "VideoGeneral", 218 }, { "VideoAdvance", 300 }, { "VideoFocus", 42 } };
    right.general = darreskGeneral(multiply(0.78f, -64), 50, 0, 64, multiply(16.49f, 1), 1, 16);
    // There is no Gain row, so the page has neither widgetGain nor sliderGain, and code that looks
    // them up must accept null.
    right.advanced = {
        exposure(20.44f, 7),
        backlight(1, 0, 0),
        gamma(std::nullopt),
        whiteBalance(37, 4650, 4650, -1),
    };
    right.gainRow = false;
    right.focus = FocusVariant::ChipModes;
    right.focusMaximum = 900;
    right.focusFormValue = 190;
    right.focusFallback = 450;
    models.append(right);

    // Inherits the sections, the advanced rows and the focus range; the identity, the general rows
    // and the focus variant are replaced.
    WebcamModel left = right;
    left.type = CORV_DEVICE_DARRESKL;
    left.className = "WidgetDarreskLDevInfo";
    left.pid = "07ca313e";
    left.general = darreskGeneral(multiply(0.78f, -64), 50, 0, 64, multiply(16.28f), 0, 0);
    left.focus = FocusVariant::TwoModes;
    models.append(left);

    WebcamModel mirresk;
    mirresk.type = CORV_DEVICE_MIRRESK;
    mirresk.className = "WidgetMirreskDevInfo";
    mirresk.pid = "07ca513d";
    mirresk.minHeight = 1064;
    mirresk.sections = { { "VideoGeneral", 218 }, { "VideoAdvance", 374 }, { "VideoFocus", 42 },
        { "AiFraming", 154 }, { "NoiseReduction", 72 } };
    mirresk.general = uniformGeneral({ 50, 50, 50, 50, 50 });
    // Field of view runs from 0 to 35, and 35 sends 35 * 2.54 + 100 = 188.9, device 189. The white
    // balance fallback 5000 gives -150 / 47, slider -3, which is also its reset.
    mirresk.advanced = {
        exposure(20.44f, 7),
        general(ControlId::Gain, Gain, 128, divide(2.55f), 0),
        ranged(general(ControlId::FieldOfView, Zoom, 100, divide(2.54f, 100), 0), 0, 35, 17),
        backlight(1, 0, 0),
        whiteBalance(47, 5150, 5000, -3),
    };
    mirresk.fourEffects = true;
    mirresk.nudgeOnManual = false;
    mirresk.antiFlickerOff = false;
    // This is a device value, 1 for 50 Hz, while antiFlickerReset is a combo index, where 1 is 60
    // Hz because the list has no Disable item.
    mirresk.antiFlickerFallback = 1;
    mirresk.antiFlickerReset = 1;
    mirresk.focus = FocusVariant::TwoModes;
    mirresk.focusMaximum = 380;
    mirresk.focusFormValue = 190;
    mirresk.focusFallback = 190;
    mirresk.noiseReduction = NoiseReduction::Microphone;
    mirresk.aiFraming = true;
    mirresk.makerController = true;
    models.append(mirresk);

    return models;
}

} // namespace

// The rows are built on the first call and not changed afterwards, so the returned pointer stays
// valid while the program runs.
const WebcamModel *webcamModel(int type)
{
    static const QVector<WebcamModel> models = buildModels();
    for (const auto &model : models) {
        if (model.type == type)
            return &model;
    }
    return nullptr;
}

// Searches general before advanced and points into model, so the result lasts while the model's
// vectors stay unchanged. Null means the model lacks the control, as with Gain on
// CORV_DEVICE_DARRESKR.
const SliderControl *findControl(const WebcamModel &model, ControlId id)
{
    for (const auto *rows : { &model.general, &model.advanced }) {
        for (const auto &row : *rows) {
            if (row.id == id)
                return &row;
        }
    }
    return nullptr;
}

// The Darresk with VideoGeneral collapsed gives 601 - (216 - 24) = 409. Names that match no
// section are ignored, and a name listed twice counts once because the loop runs over the
// sections.
int collapsedHeight(const WebcamModel &model, const QVector<QString> &collapsed)
{
    int height = model.minHeight;
    for (const auto &section : model.sections) {
        if (collapsed.contains(QLatin1String(section.name)))
            height -= section.contentHeight - 24;
    }
    return height;
}

} // namespace webcam
