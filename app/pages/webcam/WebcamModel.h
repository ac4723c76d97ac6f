// What differs between the seven webcam pages, as data: which controls a model has, each
// control's slider range, fallback, device <-> slider mapping and reset value, the exposure and
// anti-flicker items, the focus and noise-reduction variants and the section heights. The page
// core (WebcamPageCore) and the tests read the same rows.
#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace webcam {

// The camera settings the pages use (the SDK's WybDeviceSetting numbering).
enum Setting {
    Brightness = 0,
    Contrast = 1,
    Saturation = 2,
    Hue = 3,
    Gamma = 4,
    Sharpness = 5,
    WhiteBalance = 6,
    Gain = 7,
    PowerLine = 8,
    Backlight = 9,
    Exposure = 10,
    Focus = 11,
    Zoom = 13,
};

// How the device value v becomes the slider value u and back. All arithmetic is single
// precision; round() is half away from zero.
//   Copy:     u = v,                          v = u
//   Divide:   u = round((v - offset) / f),    v = R(u * f + offset)
//   Multiply: u = round((v - offset) * f),    v = R(u / f + offset)
// R is the device rounding below.
struct ValueMap
{
    enum class Form { Copy, Divide, Multiply };
    enum class Rounding {
        Round, // round()
        Trunc, // truncation toward zero
        FloatTens, // trunc((x) / 10 * 10), kept in single precision
        IntegerTens, // (f * u + offset) / 10 * 10 in integer arithmetic (f a whole number)
        Hundreds, // round(x / 100) * 100: the multiple of 100 nearest to x
    };
    Form form = Form::Copy;
    float factor = 1.0f;
    int offset = 0;
    Rounding rounding = Rounding::Round;
};

int roundHalfAway(float x);
int toSlider(const ValueMap &map, int deviceValue);
int toDevice(const ValueMap &map, int sliderValue);
// The device units one slider step stands for on a range spread over `steps` positions.
float getRate(int minimum, int maximum, float steps);

enum class ControlId {
    Brightness,
    Contrast,
    Hue,
    Saturation,
    Sharpness,
    Exposure,
    Gain,
    FieldOfView,
    Backlight,
    Gamma,
    WhiteBalance,
};

struct SliderControl
{
    ControlId id;
    Setting setting;
    const char *slider; // object name of the slider
    const char *valueLabel; // object name of its number label
    int minimum;
    int maximum;
    int formValue; // the slider's value in the form, before the camera is read
    int fallback; // device value standing when the read leaves it untouched
    ValueMap map;
    std::optional<int> reset; // slider value of the section reset; none: not reset
    // The scale comes from the camera's range (maximum - minimum) / 100; fallback and reset
    // then come from the range's default.
    bool rangeScaled = false;
};

enum class FocusVariant {
    None,
    TwoModes, // manual / auto through the UVC focus control
    ChipModes, // manual / continuous auto / one-shot auto, the latter two also in the chip
};

enum class NoiseReduction {
    None,
    VideoLevels, // four levels through the maker's controller (Holesk)
    Microphone, // the microphone's active noise reduction switch (Mirresk)
};

struct Section
{
    const char *name; // "VideoGeneral": widgetVideoGeneral, ckbExpandVideoGeneral, ...
    int contentHeight; // the content widget's height; the section height is this minus 24
};

struct WebcamModel
{
    int type = -1;
    const char *className = "";
    const char *pid = "";
    int minHeight = 0;
    QVector<Section> sections; // the visible sections, in page order (Current Info is hidden)
    QVector<SliderControl> general; // Video General, form order
    QVector<SliderControl> advanced; // Video Advance sliders, form order
    bool fourEffects = false; // Auto, Manual, Face, HDR (Mirresk) instead of Auto, Manual
    bool gainRow = true;
    bool nudgeOnManual = true; // re-send exposure (and gain) when switching to manual
    bool emptyExposureBeforeReset = false; // the reset always sends auto exposure
    bool antiFlickerOff = true; // items Disable, 50 Hz, 60 Hz; false: 50 Hz, 60 Hz
    int antiFlickerFallback = 0;
    int antiFlickerReset = 2; // combo index
    FocusVariant focus = FocusVariant::None;
    int focusMaximum = 0;
    int focusFormValue = 0;
    int focusFallback = 0;
    NoiseReduction noiseReduction = NoiseReduction::None;
    bool aiFraming = false;
    bool makerController = false; // the page also holds the maker-specific controller
};

// The row of a webcam model, or null for any other device type.
const WebcamModel *webcamModel(int type);
const SliderControl *findControl(const WebcamModel &model, ControlId id);
// The minimum height of the contents with the given sections collapsed.
int collapsedHeight(const WebcamModel &model, const QVector<QString> &collapsed);

} // namespace webcam
