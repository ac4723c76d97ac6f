// The widget tree of a lighting page: both generations share the colour, palette and slider
// areas; the first adds the control-type row, the reset button and the system-lighting
// overlay. Widgets are children of the page and reached by object name as well.
#pragma once

#include <QList>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QWidget;

namespace lighting {

struct Generation;

struct LightingForm
{
    QWidget *widgetLightContral = nullptr;
    QLabel *heading = nullptr;
    QWidget *widgetRgbContral = nullptr; // first generation only (and the three below)
    QRadioButton *rbRgbThirdParty = nullptr;
    QRadioButton *rbRgbAuto = nullptr;
    QRadioButton *rbRgbOff = nullptr;
    QLabel *infoIcon = nullptr; // label_6
    QWidget *widgetLightEffect = nullptr;
    QLabel *effectHeading = nullptr; // label_5, first generation
    QScrollArea *scrollArea = nullptr;
    QWidget *contents = nullptr;
    QWidget *widgetEffectType = nullptr;
    QList<QPushButton *> effectButtons; // in the order of the generation's table

    QWidget *widgetColorEdit = nullptr;
    QLabel *imgColorEditPalette = nullptr;
    QLabel *imgColorDroper = nullptr;
    QLabel *hideColorEdit = nullptr;
    QLabel *imgCustomDroperColor = nullptr;
    QLabel *imgCustomDroperColorMask = nullptr;
    QLabel *rgbCaptions[3] = {}; // label_15, label_14, label_16
    QLineEdit *edR = nullptr;
    QLineEdit *edG = nullptr;
    QLineEdit *edB = nullptr;

    QWidget *widgetColor = nullptr;
    QLabel *lblColor = nullptr;
    QList<QPushButton *> colourButtons; // btnColor_01..10 then btnCustomColor_01..10
    QList<QLabel *> presetSwatches;
    QWidget *widgetCustomColor = nullptr;
    QLabel *lblCustomColor = nullptr;
    QPushButton *btnDeleteCustomColor = nullptr;
    QList<QLabel *> customSwatches; // imgCustomColor_01..10
    QList<QLabel *> customMasks;

    QWidget *widgetSpeed = nullptr;
    QLabel *lblSpeed = nullptr;
    QSlider *sliderSpeed = nullptr;
    QSlider *bgSliderSpeed = nullptr;
    QList<QFrame *> speedTicks;
    QWidget *widgetBrightness = nullptr;
    QLabel *lblBrightness = nullptr;
    QSlider *sliderBrightness = nullptr;
    QSlider *bgSliderBrightness = nullptr;
    QList<QFrame *> brightnessTicks;

    QPushButton *btnResetDefault = nullptr; // first generation only (and the rest)
    QLabel *bgDisable = nullptr;
    QWidget *widgetDL = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *labelDownloadFileName = nullptr;
    QPushButton *btnDlSetting = nullptr;

    void build(QWidget *page, const Generation &generation);
};

// Style texts the page compares against: a custom button is the add slot exactly while its
// style sheet equals the add style.
extern const char *const kAddColourStyle;
extern const char *const kColourButtonStyle;
QString filledSwatchStyle(int red, int green, int blue);
QString filledSwatchStyle(const QString &red, const QString &green, const QString &blue);
QString emptySwatchStyle();
QString previewStyle(const QString &red, const QString &green, const QString &blue);
extern const char *const kTickOn;
extern const char *const kTickOff;

} // namespace lighting
