// The shared webcam page: form, camera reads, write-backs, resets and the mode interlocks.
#include "pages/webcam/WebcamPageCore.h"
#include "ui/AccessibleNames.h"

#include "camerachip/FixAutoFocusControllerMacOs.h"
#include "pages/webcam/WebcamStyles.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "ui/FormKit.h"
#include "ui/PageRetirement.h"
#include "ui/SliderUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace webcam;
using WYBSDK::Device::Controller::ControlFlag;
using WYBSDK::Device::Controller::WybAFSensitivity;
using WYBSDK::Device::Controller::WybAFStatus;
using WYBSDK::Device::Controller::WybAFStatusPaused;
using WYBSDK::Device::Controller::WybAFStatusRunning;
using WYBSDK::Device::Controller::WybDeviceControlRange;
using WYBSDK::Device::Controller::WybDeviceSetting;
using WYBSDK::Device::Controller::WybHoleskNR;
using WYBSDK::Device::Controller::WybHoleskNR0;

namespace {

// Height of the ckbExpandDown strip that replaces a collapsed content widget. Collapsing a 216
// high section therefore frees 192, the amount initUi() takes off the minimum height.
constexpr int kExpandLine = 24;
// The slider position of the value the camera last took (or reported when the page was built),
// kept on the slider.
constexpr char kTaken[] = "cameraPosition";

// Layouts of the forms have no spacing and no margins.
QHBoxLayout *flatRow(QWidget *owner)
{
    // Passing owner to the constructor installs the layout on it, so owner must not have a layout
    // yet.
    auto *layout = new QHBoxLayout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Installs itself on owner in the same way as flatRow(). addSection() and initUi() get the column
// of m_contents back through layout() and cast it to QVBoxLayout, so that widget must keep this
// type.
QVBoxLayout *flatColumn(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The number each row shows for a slider value: the value itself, except the field of view's
// angle, which narrows as the handle goes right.
SliderUnits shownUnits(const SliderControl &control)
{
    // sliderRow() and buildAdvance() hand the same units to AccessibleNames, so a change here
    // reaches the visible number and the accessible value together.
    return control.id == ControlId::FieldOfView ? SliderUnits(100, -1) : SliderUnits();
}

// Adds the degree sign (U+00B0) to the field of view alone. sliderValue may lie outside the
// slider's range and is converted as it is.
QString shownText(const SliderControl &control, int sliderValue)
{
    const QString number = QString::number(shownUnits(control).shown(sliderValue));
    return control.id == ControlId::FieldOfView ? number + QChar(0x00B0) : number;
}

// Names of the widgets of one section: widget<Name>, ckbExpand<Name>, ckbExpandDown<Name>.
QString part(const char *prefix, const Section &section)
{
    // With the prefix ckbExpand and the section VideoFocus this gives ckbExpandVideoFocus, the
    // name buildFocus() looks up. A renamed section changes its object names, so the literal
    // lookups must change with it.
    return QLatin1String(prefix) + QLatin1String(section.name);
}

} // namespace

// Takes the model row over and creates no widgets. The form waits for build(), because setupForm()
// and text() use metaObject(), which does not yet answer for the derived page while this
// constructor runs. The type must be one of those in buildModels(), since the row is read through
// the returned pointer. m_general and m_advanced are working lists that initSlider() updates with
// camera ranges.
WebcamPageCore::WebcamPageCore(QWidget *parent, const QString &deviceKey, int type)
    : DevicePage(parent)
    , m_model(*webcamModel(type))
    , m_deviceKey(deviceKey)
    , m_pid(QLatin1String(m_model.pid))
    , m_minHeight(m_model.minHeight)
    , m_general(m_model.general)
    , m_advanced(m_model.advanced)
{
}

WebcamPageCore::~WebcamPageCore() = default;

// Creates the form first, then fetches the controllers, then reads the camera into the widgets. AI
// framing comes before the advanced section and noise reduction because both look at m_framing to
// decide what is enabled. The init functions connect their write handlers after setting the state
// they read, so building the page does not send the readings back to the camera.
void WebcamPageCore::build()
{
    setupForm();
    auto *bridge = UtilityToolSdkManager::getInstance();
    // The Holesk and Mirresk rows ask for this second controller. It can be missing on the other
    // models, so code that uses m_wybController tests it first.
    if (m_model.makerController)
        m_wybController = bridge->getDeviceController(m_pid, m_deviceKey, QString());
    m_controller = bridge->getVeskDeviceController(m_pid, m_deviceKey, QString());
    // Cuts the id at the first "#{" after both controllers were requested with the uncut one. An
    // id without that mark comes through unchanged, since split() then returns it as the single
    // part.
    m_pid = m_pid.split(QStringLiteral("#{")).first();

    initUi();
    if (m_model.aiFraming)
        initAiFraming();
    initVideoGeneral();
    initVideoAdvance();
    if (m_model.focus != FocusVariant::None)
        initVideoFocus();
    if (m_model.noiseReduction != NoiseReduction::None)
        initNoiseReduction();
}

// The translation context is the class name of the actual page, so two pages can translate the
// same key differently. Without a translation Qt returns the key itself, which is how "50 Hz" can
// serve as key and text.
QString WebcamPageCore::text(const char *key) const
{
    return QCoreApplication::translate(metaObject()->className(), key);
}

// Searches the whole page by object name and gives null when the model has no such row. The names
// come from the control rows, so they must match what sliderRow() and buildAdvance() set.
QSlider *WebcamPageCore::slider(const char *name) const
{
    return findChild<QSlider *>(QLatin1String(name));
}

// Gives null for a row that was not built; showValue() tests for that.
QLabel *WebcamPageCore::label(const char *name) const
{
    return findChild<QLabel *>(QLatin1String(name));
}

// Finds a widget of whatever subclass, so it also serves for labels and check boxes such as
// lblAiFramingNotice. It gives null when the section or row is not part of this model, as with
// widgetGain on a model without gain.
QWidget *WebcamPageCore::widget(const char *name) const
{
    return findChild<QWidget *>(QLatin1String(name));
}

// ---- camera calls -------------------------------------------------------------------------

int WebcamPageCore::getValue(int setting, int &value)
{
    // Without a controller, value is left untouched. Callers load it with the model's fallback
    // beforehand, so the fallback then becomes the reading.
    if (!m_controller)
        return -12;
    return m_controller->getValue(static_cast<WybDeviceSetting>(setting), value);
}

// Returns 0 when the camera took the value and -12 without a controller. writeOrRevert() depends
// on that result; the anti-flicker handler ignores it.
int WebcamPageCore::setValue(int setting, int value)
{
    if (!m_controller)
        return -12;
    return m_controller->setValue(static_cast<WybDeviceSetting>(setting), value);
}

// Returns 0 when there is no controller or the read fails. Callers act on 1 for automatic and 2
// for manual, so in most places a 0 leaves the widgets as the form built them.
int WebcamPageCore::getMode(int setting)
{
    if (!m_controller)
        return 0;
    ControlFlag mode = static_cast<ControlFlag>(0);
    if (m_controller->getControlMode(static_cast<WybDeviceSetting>(setting), mode) != 0)
        return 0;
    return mode;
}

// The result of the call is dropped, and callers set their widgets without waiting for a
// confirmation. The modes are the numbers getMode() returns: 1 automatic, 2 manual.
void WebcamPageCore::setMode(int setting, int mode)
{
    if (m_controller)
        m_controller->setControlMode(
            static_cast<WybDeviceSetting>(setting), static_cast<ControlFlag>(mode));
}

// ---- form -------------------------------------------------------------------------------------

QLabel *WebcamPageCore::makeLabel(
    QWidget *parent, const char *name, const char *key, const char *style)
{
    // A null key keeps the label out of m_texts, so a language change does not overwrite it; the
    // number labels and the title icons need this. The key pointer is stored and not its text, so
    // it must outlive the page, as a string literal does.
    auto *lbl = new QLabel(parent);
    lbl->setObjectName(QLatin1String(name));
    lbl->setStyleSheet(QLatin1String(style));
    if (key)
        m_texts.append({ lbl, Text::Label, key });
    return lbl;
}

// The switch starts checked, before a handler is connected. The init functions replace that state
// with the camera's, so the initial check sends nothing.
QCheckBox *WebcamPageCore::makeSwitch(QWidget *parent, const char *name, const char *style)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->setMaximumSize(300, 24);
    box->setFocusPolicy(Qt::NoFocus);
    box->setIconSize(QSize(24, 24));
    box->setChecked(true);
    box->setStyleSheet(QLatin1String(style));
    return box;
}

// Adds one empty item for each key, and retranslateForm() fills in the texts by index. The order
// of keys is therefore the meaning of the index, which the handlers test as plain numbers. A
// maxWidth of 0 sets no limit.
QComboBox *WebcamPageCore::makeCombo(
    QWidget *parent, const char *name, QVector<const char *> keys, int minWidth, int maxWidth)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setMinimumSize(minWidth, 26);
    if (maxWidth > 0)
        combo->setMaximumWidth(maxWidth);
    QFont font = combo->font();
    font.setWeight(QFont::Normal);
    combo->setFont(font);
    combo->setFocusPolicy(Qt::NoFocus);
    combo->setFrame(false);
    combo->setAutoFillBackground(false);
    combo->setStyleSheet(QLatin1String(WebcamStyles::kComboStyle));
    for (int i = 0; i < keys.size(); ++i)
        combo->addItem(QString());
    m_comboTexts.append({ combo, keys });
    return combo;
}

// Builds caption, slider and number label from the model row and leaves the slider unconnected;
// initSlider() later reads the camera and connects it. The slider's parent must be this row,
// because initSlider() disables the parent when the camera gives no usable range. The row is also
// kept in m_sliderRows so that retranslateForm() can fit it to new texts.
QWidget *WebcamPageCore::sliderRow(QWidget *parent, const SliderControl &control,
    const char *rowName, const char *nameLabel, const char *key, bool dimmable, int labelMax)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(rowName));
    row->setFixedSize(541, 30);
    auto *layout = flatRow(row);
    const char *labelStyle
        = dimmable ? WebcamStyles::kDimmableLabelStyle : WebcamStyles::kTextStyle;
    auto *name = makeLabel(row, nameLabel, key, labelStyle);
    name->setMinimumSize(150, 24);
    name->setMaximumSize(labelMax, 24);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *bar = new QSlider(Qt::Horizontal, row);
    bar->setObjectName(QLatin1String(control.slider));
    bar->setMinimumSize(250, 22);
    bar->setRange(control.minimum, control.maximum);
    // The field of view moves 17 per page step, about half of its range of 0 to 35; other sliders
    // move by 1.
    bar->setPageStep(control.id == ControlId::FieldOfView ? 17 : 1);
    bar->setValue(control.formValue);
    const bool advanced = control.id == ControlId::Exposure || control.id == ControlId::Gain
        || control.id == ControlId::FieldOfView;
    bar->setStyleSheet(QLatin1String(
        advanced ? WebcamStyles::kAdvancedSliderStyle : WebcamStyles::kGeneralSliderStyle));
    auto *value = makeLabel(row, control.valueLabel, nullptr, labelStyle);
    value->setFixedSize(50, 24);
    value->setAlignment(Qt::AlignCenter);
    // The texts the form shows before the camera is read.
    const bool fifty = control.id != ControlId::Backlight && control.id != ControlId::Gamma
        && control.id != ControlId::WhiteBalance;
    // This text is independent of the handle: the exposure slider starts at 55 while its label
    // says 50. initSlider() sets the label again from the slider position it settles on.
    value->setText(control.id == ControlId::FieldOfView ? shownText(control, 0)
                                                        : QString::number(fifty ? 50 : 0));
    AccessibleNames::showSliderValue(bar, value, shownUnits(control));
    layout->addWidget(name);
    layout->addWidget(bar);
    layout->addWidget(value);
    layout->addItem(new QSpacerItem(150, 24, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_sliderRows.append(row);
    return row;
}

// Appends three widgets to the page column, namely the title, the strip that expands the section
// again and the content, and returns the content for the caller to fill. m_contents must already
// have its column layout. The object names come from part(), and initUi() uses them to find the
// widgets again. A null restore name leaves the button out.
QWidget *WebcamPageCore::addSection(const Section &section, const char *titleLabel,
    const char *iconLabel, const char *line, const char *titleKey, const char *restore,
    bool breakVariant)
{
    auto *layout = static_cast<QVBoxLayout *>(m_contents->layout());
    auto *title = new QWidget(m_contents);
    title->setObjectName(part("widget", section) + QStringLiteral("Title"));
    title->setMinimumSize(566, 24);
    auto *icon = makeLabel(title, iconLabel, nullptr, WebcamStyles::kTitleIconStyle);
    icon->setGeometry(0, 0, 24, 24);
    auto *rule = new QFrame(title);
    rule->setObjectName(QLatin1String(line));
    // Lies on the last pixel row of the 24 high title: y 23 plus height 1.
    rule->setGeometry(0, 23, 566, 1);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setStyleSheet(QLatin1String(WebcamStyles::kTitleLineStyle));
    auto *caption = makeLabel(title, titleLabel, titleKey,
        breakVariant ? WebcamStyles::kTitleTextBreakStyle : WebcamStyles::kTitleTextStyle);
    caption->setGeometry(24, 0, breakVariant ? 471 : 501, 24);
    if (restore) {
        auto *button = new QPushButton(title);
        button->setObjectName(QLatin1String(restore));
        button->setGeometry(544, 0, 20, 20);
        button->setFixedSize(20, 20);
        button->setStyleSheet(QLatin1String(WebcamStyles::kRestoreButtonStyle));
        button->setProperty("cssClass", QStringLiteral("restorebtn00"));
        // The tooltip goes through m_texts like the other texts, so a language change updates it
        // as well.
        m_texts.append({ button, Text::ToolTip, "LAB_RESTORE_DEFAULT" });
    }
    // A separate widget outside the content, because the collapse box is a child of the content
    // and disappears with it. Something must remain to click on.
    auto *down = new QCheckBox(m_contents);
    down->setObjectName(part("ckbExpandDown", section));
    down->setMinimumSize(566, 24);
    down->setStyleSheet(QLatin1String(WebcamStyles::kExpandDownStyle));
    auto *content = new QWidget(m_contents);
    content->setObjectName(part("widget", section));
    content->setMinimumWidth(566);
    // The height is fixed because the rows inside are placed by coordinates. The model's
    // contentHeight must therefore cover the lowest row.
    content->setFixedHeight(section.contentHeight);
    content->setStyleSheet(QLatin1String(WebcamStyles::kContentStyle));
    auto *collapse = new QCheckBox(content);
    collapse->setObjectName(part("ckbExpand", section));
    collapse->setGeometry(542, 0, 24, 24);
    collapse->setChecked(true);
    collapse->setStyleSheet(QLatin1String(WebcamStyles::kCollapseStyle));
    layout->addWidget(title);
    layout->addWidget(down);
    layout->addWidget(content);
    return content;
}

void WebcamPageCore::setupForm()
{
    // A name given from outside is kept; otherwise the page takes the name of its actual class.
    if (objectName().isEmpty())
        setObjectName(QLatin1String(metaObject()->className()));
    resize(614, 432);
    setStyleSheet(QLatin1String(WebcamStyles::kPageScrollStyle));

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setGeometry(12, 12, 585, 408);
    scroll->setStyleSheet(QLatin1String(WebcamStyles::kScrollAreaStyle));
    // The contents follow the width of the viewport but not below their own minimum height. The
    // page scrolls once the minimum set in initUi() exceeds the visible height.
    scroll->setWidgetResizable(true);
    // Created without a parent; the scroll area takes ownership in setWidget() below.
    m_contents = new QWidget();
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *layout = flatColumn(m_contents);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    // Current Info: present for the section wiring, never shown.
    const Section info { "CurrentlUsedInfo", 42 };
    auto *infoContent = addSection(
        info, "label_8", "label_7", "lineCurrentUsedInfo", "LAB_CURRENT_INFO", nullptr, true);
    auto *occupied
        = makeLabel(infoContent, "lblOccupied", "LAB_NO_VIDEO_OCCUPIED", WebcamStyles::kTextStyle);
    occupied->setGeometry(212, 12, 200, 30);
    auto *occupiedBy
        = makeLabel(infoContent, "label_14", "LAB_VIDEO_OCCUPIED_AP_IFO", WebcamStyles::kTextStyle);
    occupiedBy->setGeometry(0, 12, 188, 30);
    occupiedBy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This spacer is item 3 of the column, behind the three widgets addSection() has just
    // appended. initUi() finds it by that index to shrink it, so nothing may be inserted ahead of
    // it.
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    // Sections appear in the order of the model row, and the name selects the builder. A name not
    // tested here ends in the last branch and is built as noise reduction, so a new kind of
    // section needs its own branch.
    for (const auto &section : m_model.sections) {
        const QString name = QLatin1String(section.name);
        QWidget *content = nullptr;
        if (name == QLatin1String("VideoGeneral")) {
            content = addSection(section, "label_18", "label_16", "lineVideoGeneral",
                "LAB_TAB_VIDEO_ADJUST_BASIC", "btnVideoGeneralRestore", false);
            buildGeneral(content);
        } else if (name == QLatin1String("VideoAdvance")) {
            content = addSection(section, "label_23", "label_22", "lineVideoAdvance",
                "LAB_TAB_VIDEO_ADJUST_ADVANCED", "btnVideoAdvanceRestore", false);
            buildAdvance(content);
        } else if (name == QLatin1String("VideoFocus")) {
            content = addSection(section, "label_31", "label_13", "lineVideoFocus", "LAB_TAB_FOCUS",
                "btnVideoFocusRestore", true);
            buildFocus(content);
        } else if (name == QLatin1String("AiFraming")) {
            content = addSection(
                section, "label_35", "label_34", "lineAiFraming", "LAB_AI_FRAMING", nullptr, true);
            buildAiFraming(content);
        } else {
            // The same section carries two different features: the video level on the Holesk and
            // the microphone switch on the Mirresk. The title follows the variant.
            const bool video = m_model.noiseReduction == NoiseReduction::VideoLevels;
            content = addSection(section, "label_42", "label_41", "lineNoiseReduction",
                video ? "LAB_VIDEO_NR" : "LAB_MIC", "btnNoiseReductionRestore", true);
            buildNoiseReduction(content);
        }
        // The gap is 15 after VideoAdvance when another section follows and 20 otherwise. The
        // comparison is by address, so the loop must bind section by reference and not copy it.
        const int gap
            = name == QLatin1String("VideoAdvance") && &section != &m_model.sections.last() ? 15
                                                                                            : 20;
        if (&section != &m_model.sections.last())
            layout->addItem(new QSpacerItem(20, gap, QSizePolicy::Minimum, QSizePolicy::Fixed));
    }
    // Takes up the height left over, so the sections stay together at the top.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scroll->setWidget(m_contents);
    // The camera's settings pass under the pointer as the page scrolls.
    FormKit::leaveWheelToPage(scroll);
    // Runs last because it fills the texts registered in m_texts and m_comboTexts while the
    // sections were built; until now the combo items are empty.
    retranslateForm();
}

// Pairs m_general with captions and positions by index. The model must list brightness, contrast,
// hue, saturation and sharpness in that order and not more than these five, as kRows and the
// position tables have no further entries.
void WebcamPageCore::buildGeneral(QWidget *content)
{
    static const struct
    {
        const char *row, *label, *key;
    } kRows[] = { { "widgetBrightness", "label_15", "LAB_ADJUST_BRIGHTNESS" },
        { "widgetContrast", "label_17", "LAB_ADJUST_CONTRAST" },
        { "widgetHue", "label_19", "LAB_ADJUST_HUE" },
        { "widgetSaturation", "label_20", "LAB_ADJUST_SATURATION" },
        { "widgetSharpness", "label_21", "LAB_ADJUST_SHARPNESS" } };
    // Selects the spacing that fits the section height. The Darresk and Fenesk use 216 and the
    // other models 218; the second test takes the height from the model, where VideoGeneral stands
    // first.
    const bool tall = content->height() == 218 || m_model.sections.first().contentHeight == 218;
    const int ys216[] = { 12, 54, 96, 138, 180 };
    const int ys218[] = { 12, 50, 94, 138, 182 };
    for (int i = 0; i < m_general.size(); ++i) {
        auto *row = sliderRow(
            content, m_general[i], kRows[i].row, kRows[i].label, kRows[i].key, false, 150);
        // The content has no layout, so rows are placed by hand. The last one ends at 180 + 30 =
        // 210 or 182 + 30 = 212, inside the section.
        row->move(24, tall ? ys218[i] : ys216[i]);
    }
}

// Puts the exposure effect row first and then the rows in the order of m_advanced, so the model
// row decides which controls exist and where they stand. The anti-flicker combo has no entry of
// its own and comes with the backlight row.
void WebcamPageCore::buildAdvance(QWidget *content)
{
    auto *inner = new QWidget(content);
    inner->setObjectName(QStringLiteral("widgetVideoAdv"));
    inner->setGeometry(24, 6, 541, content->height() - 6);
    inner->setFixedHeight(content->height() - 6);
    auto *layout = flatColumn(inner);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));

    // Exposure effect row (with the notice line on the Mirresk).
    auto *effect = new QWidget(inner);
    effect->setObjectName(QStringLiteral("widgetExposureEffect"));
    // The tall form holds the 30 high combo row and a notice from 32 to 64.
    effect->setFixedHeight(m_model.fourEffects ? 64 : 30);
    // On the Mirresk the row is a child of the taller widget, next to the notice. On the other
    // models the widget itself is the row, so the code below can fill effectRow in both cases.
    auto *effectRow = m_model.fourEffects ? new QWidget(effect) : effect;
    if (m_model.fourEffects) {
        effectRow->setObjectName(QStringLiteral("widgetExposureEffectMothod"));
        effectRow->setGeometry(0, 0, 541, 30);
        m_effectInfo = makeLabel(effect, "lblExposureEffectInfo", "LAB_FACE_AUTO_INFO",
            WebcamStyles::kDimmableLabelStyle);
        m_effectInfo->setGeometry(150, 32, 388, 32);
        m_effectInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_effectInfo->setWordWrap(true);
    }
    auto *effectLayout = flatRow(effectRow);
    auto *effectName
        = makeLabel(effectRow, "label_24", "LAB_EXPOSURE_EFFECT", WebcamStyles::kTextStyle);
    effectName->setFixedSize(150, 24);
    // The index is the contract with the handlers: 0 auto, 1 manual, 2 face, 3 HDR.
    // onExposureMode() and onExposureEffect() compare these numbers, so new items belong at the
    // end.
    QVector<const char *> effects { "LAB_AUTO_EXPOSURE", "LAB_MANUAL_EXPOSURE" };
    if (m_model.fourEffects)
        effects << "LAB_FACE_EXPOSURE"
                << "LAB_HDR";
    m_exposureEffect = makeCombo(effectRow, "cbExposureEffect", effects, 225, 0);
    auto *info = new QPushButton(effectRow);
    info->setObjectName(QStringLiteral("btnHdcpInfo"));
    info->setFixedSize(24, 24);
    info->setFocusPolicy(Qt::NoFocus);
    info->setStyleSheet(QLatin1String(WebcamStyles::kInfoButtonStyle));
    m_texts.append({ info, Text::ToolTip,
        m_model.fourEffects ? "LAB_EXPOSURE_Mirresk_INFO" : "LAB_EXPOSURE_INFO" });
    effectLayout->addWidget(effectName);
    effectLayout->addWidget(m_exposureEffect);
    effectLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    effectLayout->addWidget(info);
    effectLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(effect);

    // The focus section's title already uses label_31, so on models with focus the gamma caption
    // becomes label_32 and the object names stay distinct.
    const bool gammaAfterFocusTitle = m_model.focus != FocusVariant::None;
    for (const auto &control : m_advanced) {
        switch (control.id) {
        case ControlId::Exposure:
            layout->addWidget(
                sliderRow(inner, control, "widgetExposure", "label_25", "LAB_EXPOSURE", true, 150));
            break;
        case ControlId::Gain:
            layout->addWidget(
                sliderRow(inner, control, "widgetGain", "label_26", "LAB_ADJUST_GAIN", true, 150));
            break;
        case ControlId::FieldOfView: {
            auto *view = new QWidget(inner);
            // Holds the slider row and the notice under it, 30 + 32 = 62 high. The outer widget is
            // the one other handlers enable and disable, so slider and notice dim together.
            view->setObjectName(QStringLiteral("widgetFieldView"));
            view->setFixedSize(541, 62);
            auto *row = sliderRow(
                view, control, "widgetFieldViewMothod", "label_27", "LAB_FIELD_OF_VIEW", true, 250);
            row->move(0, 0);
            auto *notice = makeLabel(
                view, "label_32", "LAB_FIELD_OF_VIEW_NOTICE", WebcamStyles::kDimmableLabelStyle);
            notice->setGeometry(150, 30, 388, 32);
            notice->setWordWrap(true);
            layout->addWidget(view);
            break;
        }
        case ControlId::Backlight: {
            // The anti-flicker combo stands before the backlight row.
            auto *flicker = new QWidget(inner);
            // Built with the backlight row, so m_antiFlicker exists only on models that have one.
            // initVideoAdvance() and resetAdvance() handle it under the same control id for that
            // reason.
            flicker->setObjectName(QStringLiteral("widgetAntiFlicker"));
            flicker->setFixedHeight(30);
            auto *flickerLayout = flatRow(flicker);
            auto *flickerName
                = makeLabel(flicker, "label_28", "LAB_ADJUST_POWERLIGHT", WebcamStyles::kTextStyle);
            flickerName->setFixedSize(150, 24);
            // With LAB_OFF in front, the index equals the power-line value 0, 1 or 2. Without it,
            // index 0 means value 1, and the handler in initVideoAdvance() adds one.
            QVector<const char *> items;
            if (m_model.antiFlickerOff)
                items << "LAB_OFF";
            items << "50 Hz"
                  << "60 Hz";
            m_antiFlicker = makeCombo(flicker, "cbAntiFlicker", items, 225, 0);
            flickerLayout->addWidget(flickerName);
            flickerLayout->addWidget(m_antiFlicker);
            flickerLayout->addItem(
                new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
            layout->addWidget(flicker);
            layout->addWidget(sliderRow(inner, control, "widgetBacklight", "label_29",
                "LAB_ADJUST_BACKLIGHT_BALANCE", false, 200));
            break;
        }
        case ControlId::Gamma:
            layout->addWidget(sliderRow(inner, control, "widgetGamma",
                gammaAfterFocusTitle ? "label_32" : "label_31", "LAB_ADJUST_GAMMA", false, 200));
            break;
        case ControlId::WhiteBalance: {
            // Assembled here and not by sliderRow(), because the automatic switch sits between
            // caption and slider. The row is not added to m_sliderRows, so retranslateForm() does
            // not fit it.
            auto *row = new QWidget(inner);
            row->setObjectName(QStringLiteral("widgetWhiteBalance"));
            row->setFixedSize(541, 30);
            auto *rowLayout = flatRow(row);
            auto *name
                = makeLabel(row, "label_30", "LAB_ADJUST_WHITE_BALANCE", WebcamStyles::kTextStyle);
            name->setFixedSize(150, 24);
            m_whiteBalanceAuto = makeSwitch(row, "ckbWhiteBalance", WebcamStyles::kSwitchStyle);
            m_texts.append({ m_whiteBalanceAuto, Text::ButtonText, "LAB_AUTO" });
            // Slider and number have their own parent, so they can be disabled together while the
            // switch beside them stays usable.
            auto *valueRow = new QWidget(row);
            valueRow->setObjectName(QStringLiteral("widgetWhiteBalanceValue"));
            auto *valueLayout = flatRow(valueRow);
            auto *bar = new QSlider(Qt::Horizontal, valueRow);
            bar->setObjectName(QLatin1String(control.slider));
            bar->setFixedSize(150, 22);
            bar->setRange(control.minimum, control.maximum);
            bar->setPageStep(1);
            bar->setValue(control.formValue);
            bar->setStyleSheet(QLatin1String(WebcamStyles::kWhiteBalanceSliderStyle));
            auto *value = makeLabel(
                valueRow, control.valueLabel, nullptr, WebcamStyles::kDimmableLabelStyle);
            value->setFixedSize(50, 24);
            value->setAlignment(Qt::AlignCenter);
            value->setText(QStringLiteral("0"));
            AccessibleNames::showSliderValue(bar, value, shownUnits(control));
            valueLayout->addWidget(bar);
            valueLayout->addWidget(value);
            rowLayout->addWidget(name);
            rowLayout->addWidget(m_whiteBalanceAuto);
            rowLayout->addItem(new QSpacerItem(20, 24, QSizePolicy::Fixed, QSizePolicy::Minimum));
            rowLayout->addWidget(valueRow);
            rowLayout->addItem(
                new QSpacerItem(150, 24, QSizePolicy::Expanding, QSizePolicy::Minimum));
            layout->addWidget(row);
            break;
        }
        default:
            break;
        }
    }
}

// Places the mode box and the focus slider in one row. The one-shot item and the refocus button
// are added for the ChipModes variant, so m_refocus exists on that variant alone and shared code
// must test it.
void WebcamPageCore::buildFocus(QWidget *content)
{
    auto *row = new QWidget(content);
    row->setObjectName(QStringLiteral("widgetVideoFocusMothod"));
    row->setGeometry(24, 12, 541, 30);
    auto *layout = flatRow(row);
    layout->setObjectName(QStringLiteral("horizontalLayout_23"));
    auto *name = makeLabel(row, "label_40", "LAB_FOCUS_MODE", WebcamStyles::kTextStyle);
    name->setFixedSize(150, 24);
    // onFocusMode() depends on these positions: 0 is manual, 1 is automatic, and 2, where present,
    // is one-shot focusing through the chip.
    QVector<const char *> items { "LAB_MANUAL_FOCUS", "LAB_AUTO_FOCUS" };
    if (m_model.focus == FocusVariant::ChipModes)
        items << "LAB_FIXED_FOCUS";
    m_focusMode = makeCombo(row, "cbVideoFocus", items, 200, 200);
    m_focus = new QSlider(Qt::Horizontal, row);
    m_focus->setObjectName(QStringLiteral("sliderVideoFocus"));
    m_focus->setFixedSize(m_model.focus == FocusVariant::ChipModes ? 120 : 150, 22);
    m_focus->setRange(0, m_model.focusMaximum);
    m_focus->setPageStep(1);
    m_focus->setValue(m_model.focusFormValue);
    m_focus->setStyleSheet(QLatin1String(WebcamStyles::kAdvancedSliderStyle));
    // The slider sets the manual focus; the row's caption names the mode box before it.
    m_texts.append({ m_focus, Text::AccessibleName, "LAB_MANUAL_FOCUS" });
    layout->addWidget(name);
    layout->addWidget(m_focusMode);
    layout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(m_focus);
    if (m_model.focus == FocusVariant::ChipModes) {
        m_refocus = new QPushButton(row);
        m_refocus->setObjectName(QStringLiteral("btnReautoFocus"));
        m_refocus->setMinimumSize(120, 28);
        m_refocus->setMaximumSize(130, 28);
        m_refocus->setFocusPolicy(Qt::NoFocus);
        m_refocus->setStyleSheet(QLatin1String(WebcamStyles::kRefocusButtonStyle));
        m_texts.append({ m_refocus, Text::ButtonText, "LAB_REFOUCS" });
        layout->addWidget(m_refocus);
    }
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The collapse box lies on top where the two overlap.
    content->findChild<QWidget *>(QStringLiteral("ckbExpandVideoFocus"))->raise();
}

// Places three blocks by fixed coordinates: the switch with its notice from 10 to 76, the
// sensitivity row from 76 to 106 and the reminder row from 124 to 154. The last edge equals the
// model's contentHeight, so moving a block down needs a taller section.
void WebcamPageCore::buildAiFraming(QWidget *content)
{
    auto *enable = new QWidget(content);
    enable->setObjectName(QStringLiteral("widgetAiFramingEnable"));
    enable->setGeometry(24, 10, 541, 66);
    auto *enableRow = new QWidget(enable);
    enableRow->setObjectName(QStringLiteral("widgetAiFramingEnableMethod"));
    enableRow->setGeometry(0, 0, 541, 30);
    auto *enableLayout = flatRow(enableRow);
    auto *enableName = makeLabel(enableRow, "label_46", "LAB_AI_FRAMING", WebcamStyles::kTextStyle);
    enableName->setFixedSize(150, 24);
    m_framing = makeSwitch(enableRow, "ckbAiFraming", WebcamStyles::kSwitchStyle);
    m_texts.append({ m_framing, Text::ButtonText, "LAB_ENABLE" });
    enableLayout->addWidget(enableName);
    enableLayout->addWidget(m_framing);
    enableLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *notice = makeLabel(
        enable, "lblAiFramingNotice", "LAB_AI_FRAMING_NOTICE", WebcamStyles::kDimmableLabelStyle);
    notice->setGeometry(150, 30, 388, 36);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *method = new QWidget(content);
    method->setObjectName(QStringLiteral("widgetAiFramingMothod"));
    method->setGeometry(24, 76, 541, 30);
    auto *methodLayout = flatRow(method);
    auto *sensitivityName
        = makeLabel(method, "label_36", "LAB_SENSITIVITY", WebcamStyles::kDimmableLabelStyle);
    sensitivityName->setFixedSize(150, 24);
    // Listed from low to high, while the SDK values run the other way. initAiFraming() converts
    // with 2 - value in both directions.
    m_sensitivity
        = makeCombo(method, "cbSensitivity", { "LAB_LOW", "LAB_MEDIUM", "LAB_HIGH" }, 150, 150);
    m_detect = new QPushButton(method);
    m_detect->setObjectName(QStringLiteral("btnAiFramingDetect"));
    m_detect->setFixedHeight(28);
    m_detect->setMaximumWidth(200);
    m_detect->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_detect->setFocusPolicy(Qt::NoFocus);
    m_detect->setStyleSheet(QLatin1String(WebcamStyles::kDetectionButtonStyle));
    m_texts.append({ m_detect, Text::ButtonText, "LAB_START_DETECTION" });
    methodLayout->addWidget(sensitivityName);
    methodLayout->addWidget(m_sensitivity);
    methodLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    methodLayout->addWidget(m_detect);
    methodLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *reminder = new QWidget(content);
    reminder->setObjectName(QStringLiteral("widgetAiReminder"));
    reminder->setGeometry(24, 124, 541, 30);
    auto *reminderLayout = flatRow(reminder);
    auto *reminderName = makeLabel(
        reminder, "label_38", "LAB_AI_REMINDER_ICON", WebcamStyles::kDimmableLabelStyle);
    reminderName->setFixedSize(150, 24);
    m_reminder = makeSwitch(reminder, "ckbAiReminder", WebcamStyles::kReminderSwitchStyle);
    m_texts.append({ m_reminder, Text::ButtonText, "LAB_ENABLE" });
    reminderLayout->addWidget(reminderName);
    reminderLayout->addWidget(m_reminder);
    reminderLayout->addItem(new QSpacerItem(150, 24, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Fills the section for one of two variants and sets the member that goes with it, m_noiseLevel or
// m_audioNoise. The row is created up front because both variants use it, and the caption's size
// and the closing spacer are shared at the end.
void WebcamPageCore::buildNoiseReduction(QWidget *content)
{
    auto *row = new QWidget(content);
    auto *layout = flatRow(row);
    layout->setObjectName(QStringLiteral("horizontalLayout_24"));
    QLabel *name = nullptr;
    if (m_model.noiseReduction == NoiseReduction::VideoLevels) {
        row->setObjectName(QStringLiteral("widgetVideoNoiseMethod"));
        // Ends at 16 + 30 = 46, the contentHeight of the Holesk section.
        row->setGeometry(24, 16, 541, 30);
        name = makeLabel(row, "label_43", "LAB_NOISE_REDUCTION_LEVEL", WebcamStyles::kTextStyle);
        // The index is cast straight to WybHoleskNR when written, so the items must stay in the
        // order of that type's values.
        m_noiseLevel = makeCombo(
            row, "cbVideoNRLevel", { "LAB_OFF", "LAB_LOW", "LAB_MEDIUM", "LAB_HIGH" }, 225, 0);
        layout->addWidget(name);
        layout->addWidget(m_noiseLevel);
    } else {
        auto *block = new QWidget(content);
        block->setObjectName(QStringLiteral("widgetAudioNoise"));
        block->setGeometry(24, 10, 541, 62);
        // The row was created under content and moves into the block here, so its coordinates
        // below count from the block's corner.
        row->setParent(block);
        row->setObjectName(QStringLiteral("widgetAudioNoiseMethod"));
        row->setGeometry(0, 0, 541, 30);
        name = makeLabel(row, "label_43", "LAB_AUDIO_NR", WebcamStyles::kTextStyle);
        m_audioNoise = makeSwitch(row, "ckbAudioNoiseReduction", WebcamStyles::kSwitchStyle);
        m_texts.append({ m_audioNoise, Text::ButtonText, "LAB_ENABLE" });
        layout->addWidget(name);
        layout->addWidget(m_audioNoise);
        auto *notice = makeLabel(block, "lblAudioNRInfo", "LAB_VIDEO_AUDIO_NR_NOTICE",
            WebcamStyles::kDimmableLabelStyle);
        notice->setGeometry(150, 30, 388, 32);
        notice->setWordWrap(true);
    }
    name->setFixedSize(150, 24);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Turns the key into a text of the current language and puts it where the entry's kind says. A
// null key gives an empty text, which is how showText() clears the effect notice.
void WebcamPageCore::applyText(const Text &entry)
{
    const QString value = entry.key ? text(entry.key) : QString();
    // Tested before the target's type, because the focus slider is neither a label nor a button
    // and would match none of the later branches.
    if (entry.kind == Text::AccessibleName) {
        static_cast<QWidget *>(entry.target)->setAccessibleName(value);
    } else if (auto *lbl = qobject_cast<QLabel *>(entry.target)) {
        lbl->setText(value);
    } else if (auto *button = qobject_cast<QAbstractButton *>(entry.target)) {
        if (entry.kind == Text::ToolTip)
            button->setToolTip(value);
        else
            button->setText(value);
    }
}

// Stores the new key in m_texts and does not just set the text, so a later language change
// translates what is currently shown. Tooltip and accessible-name entries of the same target stay
// as they are. A target that is not in m_texts is ignored.
void WebcamPageCore::showText(QObject *target, const char *key)
{
    for (auto &entry : m_texts) {
        if (entry.target == target
            && (entry.kind == Text::Label || entry.kind == Text::ButtonText)) {
            entry.key = key;
            applyText(entry);
        }
    }
}

// Only texts change: the values, indexes and check states are the camera's, and the number
// labels show its readings, also those beyond a slider's end.
void WebcamPageCore::retranslateForm()
{
    setWindowTitle(text("Form"));
    for (const auto &entry : std::as_const(m_texts))
        applyText(entry);
    for (const auto &entry : std::as_const(m_comboTexts)) {
        // setItemText() leaves the current index alone, so the handlers that write to the camera
        // do not run. The items exist already, and their number matches the keys.
        for (int i = 0; i < entry.keys.size(); ++i)
            entry.combo->setItemText(i, text(entry.keys[i]));
    }
    // Follows the text updates so that the rows are fitted to the strings of the new language; the
    // accessible names are refreshed after that.
    for (QWidget *row : std::as_const(m_sliderRows))
        FormKit::fitRow(row);
    AccessibleNames::refresh(this);
}

// ---- build-time reads and handlers -------------------------------------------------------

void WebcamPageCore::initUi()
{
    // Starts from the model's height with its sections open. The handlers below adjust
    // m_minHeight, so sections can be collapsed and expanded in whatever order and the value still
    // matches webcam::collapsedHeight().
    m_contents->setMinimumHeight(m_minHeight);
    QVector<Section> sections { { "CurrentlUsedInfo", 42 } };
    sections += m_model.sections;
    for (const auto &section : sections) {
        auto *content = findChild<QWidget *>(part("widget", section));
        auto *collapse = findChild<QCheckBox *>(part("ckbExpand", section));
        auto *down = findChild<QCheckBox *>(part("ckbExpandDown", section));
        // The net change when the content is exchanged for the strip. For the 320 high
        // VideoAdvance it is 296, so the Darresk goes from 601 to 305 and back.
        const int height = section.contentHeight - kExpandLine;
        // Listens to clicked and ignores the check state, so a click on the collapse box hides the
        // content whatever state the box is in, and code that sets the state does not trigger it.
        connect(collapse, &QCheckBox::clicked, this, [this, content, down, height] {
            content->hide();
            down->show();
            m_minHeight -= height;
            m_contents->setMinimumHeight(m_minHeight);
        });
        // Sections start expanded, so the strip is hidden before the first display.
        down->hide();
        connect(down, &QCheckBox::clicked, this, [this, content, down, height] {
            content->show();
            down->hide();
            m_minHeight += height;
            m_contents->setMinimumHeight(m_minHeight);
        });
    }
    // The three Current Info widgets are hidden for good. They went through the loop above like
    // the others, but their height is not taken off m_minHeight.
    widget("widgetCurrentlUsedInfoTitle")->hide();
    widget("ckbExpandDownCurrentlUsedInfo")->hide();
    widget("widgetCurrentlUsedInfo")->hide();
    auto *layout = static_cast<QVBoxLayout *>(m_contents->layout());
    // Item 3 is the gap after Current Info, which would otherwise remain as an empty band. Qt
    // notices a changed spacer size only after the layout is invalidated.
    if (auto *spacer = layout->itemAt(3)->spacerItem()) {
        spacer->changeSize(20, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        layout->invalidate();
    }
}

// Takes the number from the argument and not from the slider. A reading beyond the slider's end
// therefore appears as it is, while the handle stops at the end.
void WebcamPageCore::showValue(const SliderControl &control, int sliderValue)
{
    auto *lbl = label(control.valueLabel);
    if (!lbl)
        return;
    lbl->setText(shownText(control, sliderValue));
}

// Brings one slider in line with the camera and then connects it. Range-scaled rows first get
// their factor, fallback and reset from the camera; after that the read, the label and the
// remembered position work the same for both kinds. The parameter is copied because those fields
// may change.
void WebcamPageCore::initSlider(const SliderControl &row)
{
    SliderControl control = row;
    auto *bar = slider(control.slider);
    if (control.rangeScaled) {
        WybDeviceControlRange range;
        const int status = m_controller
            ? m_controller->getRange(static_cast<WybDeviceSetting>(control.setting), range)
            : -12;
        // An empty or reversed range would make the factor zero or negative, so it is treated like
        // a failed read.
        if (status != 0 || range.max <= range.min) {
            // No usable range: the control keeps the form's value, disabled, and writes nothing.
            m_unscaled.append(control.id);
            bar->parentWidget()->setEnabled(false);
            showValue(control, bar->value());
            return;
        }
        // A range of 0 to 255 gives the factor 2.55, and a default of 128 then gives 128 / 2.55 =
        // 50.2, a reset position of 50.
        control.map.factor = getRate(range.min, range.max, 100.0f);
        control.fallback = range.defaultValue;
        control.reset = roundHalfAway(static_cast<float>(range.defaultValue) / control.map.factor);
        // Writes the completed row back for the reset handlers, which read m_general and
        // m_advanced. The callers loop over the lists of m_model, so this does not disturb their
        // iteration.
        for (auto *rows : { &m_general, &m_advanced }) {
            for (auto &stored : *rows) {
                if (stored.id == control.id)
                    stored = control;
            }
        }
    }
    // The fallback stays in value when the read leaves it untouched.
    int value = control.fallback;
    getValue(control.setting, value);
    const int sliderValue = toSlider(control.map, value);
    {
        // Keeps the programmatic move from emitting valueChanged; the label is therefore set by
        // hand.
        const QSignalBlocker blocker(bar);
        bar->setValue(sliderValue);
        showValue(control, sliderValue);
    }
    // Stores the position before clamping, so a refused write can bring back the original number
    // on the label even if the handle cannot reach it.
    bar->setProperty(kTaken, sliderValue);
    // Captures control by value, since the local copy ends with this call and carries the camera's
    // factor for range-scaled rows.
    connect(bar, &QSlider::valueChanged, this, [this, control](int u) { writeSlider(control, u); });
}

// Shows the position the slider ended up with: the new one when it was accepted, the earlier one
// when the camera refused it.
void WebcamPageCore::writeSlider(const SliderControl &control, int sliderValue)
{
    showValue(
        control, writeOrRevert(slider(control.slider), control.setting, control.map, sliderValue));
}

// Converts the position, sends it and returns the one that now holds. bar must carry the kTaken
// property, which initSlider() and initVideoFocus() set before connecting. It does not touch the
// number label, so the focus slider, which has none, can use it too.
int WebcamPageCore::writeOrRevert(QSlider *bar, int setting, const ValueMap &map, int sliderValue)
{
    if (!m_controller)
        return sliderValue; // no camera to take or refuse it
    if (setValue(setting, toDevice(map, sliderValue)) == 0) {
        // Recorded on success only, so kTaken remains the last position the camera accepted.
        bar->setProperty(kTaken, sliderValue);
        return sliderValue;
    }
    // A refused value leaves the camera at the one it took last: the slider goes back there. (A
    // read-back cannot tell: a camera that does not answer reads as -1 with success.)
    const int kept = bar->property(kTaken).toInt();
    {
        // Without the blocker, moving the slider back would emit valueChanged and start another
        // write.
        const QSignalBlocker blocker(bar);
        bar->setValue(kept);
    }
    return kept;
}

// Makes the slider send its present value again. QSlider emits nothing when set to the value it
// already has, so it goes one step down and back: from 7 it writes 6 and then 7. Models without
// gain pass null, which is ignored.
void WebcamPageCore::nudge(QSlider *bar)
{
    if (!bar)
        return;
    const int value = bar->value();
    bar->setValue(value - 1);
    bar->setValue(value);
}

void WebcamPageCore::initVideoGeneral()
{
    // Loops over the model's list while initSlider() may change m_general.
    for (const auto &control : m_model.general)
        initSlider(control);
    // Connected once the range-scaled reset values are known.
    connect(findChild<QPushButton *>(QStringLiteral("btnVideoGeneralRestore")),
        &QPushButton::clicked, this, [this] {
            // The reset moves the sliders, and their valueChanged handlers do the writing. A
            // slider that already stands at its reset position emits nothing and sends nothing.
            for (const auto &control : std::as_const(m_general)) {
                if (control.reset && !m_unscaled.contains(control.id))
                    slider(control.slider)->setValue(*control.reset);
            }
        });
}

void WebcamPageCore::initVideoAdvance()
{
    m_exposureEffect->setView(new QListView(m_exposureEffect));
    auto *exposureRow = widget("widgetExposure");
    auto *gainRow = widget("widgetGain");
    // Exposure and gain can be set by hand in manual mode only, so both rows switch together. The
    // gain row is null on models without one.
    auto setExposureRows = [exposureRow, gainRow](bool enabled) {
        exposureRow->setEnabled(enabled);
        if (gainRow)
            gainRow->setEnabled(enabled);
    };

    // Read once and compared below: 1 is automatic, 2 is manual. Another result, such as 0 after a
    // failed read, matches no branch and leaves the form's selection.
    const int mode = getMode(Exposure);
    if (m_model.fourEffects) {
        // Both flags stay false without the maker's controller, and the effect then falls back to
        // plain auto or manual.
        bool face = false;
        bool hdr = false;
        if (m_wybController) {
            m_wybController->getFaceAutoFocusMode(face);
            m_wybController->getHDRMode(hdr);
        }
        auto *view = widget("widgetFieldView");
        // Face and HDR run in automatic mode as well, so they are tested before the plain mode 1
        // case at the end. If both flags are set, face wins.
        if (mode == 1 && face) {
            m_exposureEffect->setCurrentIndex(2);
            // AI framing and HDR each lock the field of view. The framing switch already shows the
            // camera's state, because build() runs initAiFraming() earlier.
            view->setEnabled(!m_framing->isChecked());
            showText(m_effectInfo, "LAB_FACE_AUTO_INFO");
            setExposureRows(false);
        } else if (mode == 1 && hdr) {
            m_exposureEffect->setCurrentIndex(3);
            view->setEnabled(false);
            showText(m_effectInfo, "LAB_HDR_NOTICE");
            setExposureRows(false);
        } else if (mode == 2) {
            m_exposureEffect->setCurrentIndex(1);
            // A null key empties the notice, as manual and plain auto have nothing to explain.
            showText(m_effectInfo, nullptr);
            setExposureRows(true);
        } else if (mode == 1) {
            m_exposureEffect->setCurrentIndex(0);
            showText(m_effectInfo, nullptr);
            setExposureRows(false);
        }
        // Connected after the selection was set, so showing the camera's mode does not write it
        // back.
        connect(m_exposureEffect, &QComboBox::currentIndexChanged, this,
            &WebcamPageCore::onExposureEffect);
    } else {
        if (mode == 1) {
            m_exposureEffect->setCurrentIndex(0);
            setExposureRows(false);
        } else if (mode == 2) {
            m_exposureEffect->setCurrentIndex(1);
            setExposureRows(true);
        }
        connect(m_exposureEffect, &QComboBox::currentIndexChanged, this,
            &WebcamPageCore::onExposureMode);
    }

    // Follows the row order of the model and handles the extra widgets of a row, the anti-flicker
    // combo and the white balance switch, before its slider.
    for (const auto &control : m_model.advanced) {
        if (control.id == ControlId::Backlight) {
            // Anti-flicker before the backlight row, as the form shows them.
            m_antiFlicker->setView(new QListView(m_antiFlicker));
            // The fallback is a device value, not an index; it stands if the read fails.
            int value = m_model.antiFlickerFallback;
            getValue(PowerLine, value);
            if (m_model.antiFlickerOff) {
                const QSignalBlocker blocker(m_antiFlicker);
                m_antiFlicker->setCurrentIndex(value);
            } else if (value == 1 || value == 2) {
                // Value 1 is index 0 and value 2 is index 1. Other values have no item here, so
                // the selection stays as it is.
                m_antiFlicker->setCurrentIndex(value - 1);
            }
            const bool offItem = m_model.antiFlickerOff;
            connect(
                m_antiFlicker, &QComboBox::currentIndexChanged, this, [this, offItem](int index) {
                    // Translates the index back in the same way as the read above. In the list
                    // without Disable, an index other than 0 or 1, such as -1 for no selection,
                    // writes nothing.
                    if (offItem)
                        setValue(PowerLine, index);
                    else if (index == 0 || index == 1)
                        setValue(PowerLine, index + 1);
                });
        }
        if (control.id == ControlId::WhiteBalance) {
            const int wbMode = getMode(WhiteBalance);
            auto *valueRow = widget("widgetWhiteBalanceValue");
            {
                // The read state goes into the switch without signals. A mode other than 1 or 2
                // leaves the switch and the value row as the form made them.
                const QSignalBlocker blocker(m_whiteBalanceAuto);
                if (wbMode == 1) {
                    m_whiteBalanceAuto->setChecked(true);
                    valueRow->setEnabled(false);
                } else if (wbMode == 2) {
                    m_whiteBalanceAuto->setChecked(false);
                    valueRow->setEnabled(true);
                }
            }
            // toggled also fires when code changes the switch, so the section reset switches the
            // camera to automatic through this handler.
            connect(m_whiteBalanceAuto, &QCheckBox::toggled, this, [this, valueRow](bool checked) {
                setMode(WhiteBalance, checked ? 1 : 2);
                valueRow->setEnabled(!checked);
            });
        }
        initSlider(control);
    }
    connect(findChild<QPushButton *>(QStringLiteral("btnVideoAdvanceRestore")),
        &QPushButton::clicked, this, &WebcamPageCore::resetAdvance);
}

// Goes through the advanced rows in page order and resets each by changing its widget, so the
// connected handlers write to the camera and adjust the enabled rows. Controls without a reset
// value and those without a usable range keep their setting.
void WebcamPageCore::resetAdvance()
{
    // Clears the selection unnoticed by the handler. The later change to index 0 is then a real
    // change even if auto was selected already, so the automatic mode is sent again.
    if (m_model.emptyExposureBeforeReset) {
        const QSignalBlocker blocker(m_exposureEffect);
        m_exposureEffect->setCurrentIndex(-1);
    }
    auto resetSlider = [this](const SliderControl &control) {
        if (!control.reset || m_unscaled.contains(control.id))
            return;
        // While AI framing is on, the field of view is locked for the user, and the reset leaves
        // it alone too.
        if (control.id == ControlId::FieldOfView && m_framing && m_framing->isChecked())
            return;
        slider(control.slider)->setValue(*control.reset);
    };
    for (const auto &control : std::as_const(m_advanced)) {
        switch (control.id) {
        case ControlId::Exposure:
            // The value goes out before the switch to auto, so a page in manual mode still sends
            // it in manual and ends in automatic.
            resetSlider(control);
            m_exposureEffect->setCurrentIndex(0);
            break;
        case ControlId::Backlight:
            // The reset is a combo index: 2 is 60 Hz in the three-item list, 1 is 60 Hz on the
            // Mirresk, and 0 is Disable on the Holesk.
            m_antiFlicker->setCurrentIndex(m_model.antiFlickerReset);
            resetSlider(control);
            break;
        case ControlId::WhiteBalance:
            // Switching to automatic disables the value row, but that stops the user only:
            // setValue() still moves the slider and sends the value.
            m_whiteBalanceAuto->setChecked(true);
            resetSlider(control);
            break;
        default:
            resetSlider(control);
            break;
        }
    }
}

// Handler for the models with two effects: 1 is manual, 0 is automatic. The empty selection -1
// matches neither branch and sends nothing.
void WebcamPageCore::onExposureMode(int index)
{
    auto *exposureRow = widget("widgetExposure");
    auto *gainRow = widget("widgetGain");
    if (index == 1) {
        setMode(Exposure, 2);
        exposureRow->setEnabled(true);
        if (gainRow)
            gainRow->setEnabled(true);
        // The sliders have not moved, so the switch alone would not send their values. The nudges
        // follow setMode() so that they reach the camera in manual mode.
        if (m_model.nudgeOnManual) {
            nudge(slider("sliderExposure"));
            nudge(slider("sliderGain"));
        }
    } else if (index == 0) {
        setMode(Exposure, 1);
        exposureRow->setEnabled(false);
        if (gainRow)
            gainRow->setEnabled(false);
    }
}

// Handler for the Mirresk's four effects. Face and HDR are flags on top of automatic exposure, so
// it sets the exposure mode, then both flags, and then brings notice and rows in line. An index
// outside 0 to 3 is ignored.
void WebcamPageCore::onExposureEffect(int index)
{
    if (index < 0 || index > 3)
        return;
    // HDR and AI framing exclude each other. setChecked(false) runs onFraming() at once, which
    // enables the field of view again, so this must come before the line below that disables it
    // for HDR.
    if (index == 3 && m_framing->isChecked())
        m_framing->setChecked(false);
    setMode(Exposure, index == 1 ? 2 : 1);
    if (m_wybController) {
        // Both flags are written on each change, so leaving face or HDR turns the old one off
        // without knowing the previous index.
        m_wybController->setFaceAutoFocusMode(index == 2);
        m_wybController->setHDRMode(index == 3);
    }
    const char *info = nullptr;
    if (index == 2)
        info = "LAB_FACE_AUTO_INFO";
    else if (index == 3)
        info = "LAB_HDR_NOTICE";
    showText(m_effectInfo, info);
    // The field of view is free only when neither HDR nor AI framing is active.
    widget("widgetFieldView")->setEnabled(index != 3 && !m_framing->isChecked());
    widget("widgetExposure")->setEnabled(index == 1);
    widget("widgetGain")->setEnabled(index == 1);
}

// Selects the mode the camera reports, then reads the focus position, and connects each handler
// after its widget is set. On ChipModes the UVC mode alone cannot tell continuous from one-shot
// focusing, so the chip's state is read as well.
void WebcamPageCore::initVideoFocus()
{
    auto *restore = findChild<QPushButton *>(QStringLiteral("btnVideoFocusRestore"));
    // The reset selects automatic focus through the combo, so onFocusMode() does the work; it has
    // no effect if that item is already selected.
    connect(restore, &QPushButton::clicked, this, [this] { m_focusMode->setCurrentIndex(1); });
    m_focusMode->setView(new QListView(m_focusMode));

    if (m_model.focus == FocusVariant::ChipModes) {
        // Stays -1 if the read does not fill it, which matches none of the states below.
        int chip = -1;
        FixAutoFocusControllerMacOs::singleton()->getCurrentState(chip);
        const int mode = getMode(Focus);
        // Automatic mode with chip state 0x20 is the continuous item, and with 0x00 or 0x10 the
        // one-shot item. Manual is taken from mode 2, or from chip state 0x00 when the UVC mode is
        // not automatic, for example 0 after a failed read. Other combinations leave the form as
        // built.
        if (mode == 1 && chip == 0x20) {
            m_focusMode->setCurrentIndex(1);
            m_focus->setEnabled(false);
            m_refocus->hide();
        } else if (mode == 1 && (chip == 0x00 || chip == 0x10)) {
            m_focusMode->setCurrentIndex(2);
            // One-shot focusing offers the refocus button in place of the slider.
            m_focus->hide();
            m_refocus->show();
        } else if (mode == 2 || (mode != 1 && chip == 0x00)) {
            m_focusMode->setCurrentIndex(0);
            m_focus->setEnabled(true);
            m_refocus->hide();
        }
    } else {
        const int mode = getMode(Focus);
        if (mode == 1) {
            m_focusMode->setCurrentIndex(1);
            m_focus->setEnabled(false);
        } else if (mode == 2) {
            m_focusMode->setCurrentIndex(0);
            m_focus->setEnabled(true);
        }
    }
    connect(m_focusMode, &QComboBox::currentIndexChanged, this, &WebcamPageCore::onFocusMode);

    int value = m_model.focusFallback;
    getValue(Focus, value);
    {
        // The reading is shown without a write; it is also remembered below as the position to
        // return to after a refused write.
        const QSignalBlocker blocker(m_focus);
        m_focus->setValue(value);
    }
    m_focus->setProperty(kTaken, value);
    // The default ValueMap copies, so slider positions are device units, up to the model's
    // focusMaximum.
    connect(m_focus, &QSlider::valueChanged, this,
        [this](int u) { writeOrRevert(m_focus, Focus, ValueMap {}, u); });
    if (m_refocus) {
        connect(m_refocus, &QPushButton::clicked, this, [this] {
            // Locks the focus controls until the chip has answered. The callback unlocks them
            // unless the page was retired in the meantime, when its widgets must not be touched.
            setChipBusy(true);
            FixAutoFocusControllerMacOs::singleton()->setOnceAutoFocusModeAsync(this, [this](int) {
                if (!PageRetirement::isRetired(this))
                    setChipBusy(false);
            });
        });
    }
}

// Manual takes effect at once on both variants. Automatic on TwoModes is a single UVC write, while
// on ChipModes the chip is set first, in the background, and the rest follows in the callback.
void WebcamPageCore::onFocusMode(int index)
{
    if (index == 0) {
        setMode(Focus, 2);
        // The slider may have been hidden by one-shot mode, so it must be shown as well as
        // enabled.
        m_focus->show();
        m_focus->setEnabled(true);
        if (m_refocus)
            m_refocus->hide();
        return;
    }
    if (m_model.focus != FocusVariant::ChipModes) {
        if (index == 1) {
            setMode(Focus, 1);
            m_focus->setEnabled(false);
        }
        return;
    }
    // Ignores the empty selection -1; the chip has a command for items 1 and 2 only.
    if (index != 1 && index != 2)
        return;
    // The chip may still be focusing and the controller then waits for it: that wait runs on a
    // worker, and the UVC mode and the widgets follow once the chip has been written, unless the
    // page has been retired meanwhile.
    auto after = [this, index](int) {
        if (PageRetirement::isRetired(this))
            return;
        setMode(Focus, 1);
        // Continuous mode keeps the slider visible but disabled; one-shot mode hides it and shows
        // the refocus button instead.
        m_focus->setVisible(index == 1);
        m_focus->setEnabled(false);
        m_refocus->setVisible(index == 2);
        setChipBusy(false);
    };
    // Set before the request goes out, so no second one can be started from the page until the
    // callback clears it.
    setChipBusy(true);
    if (index == 1)
        FixAutoFocusControllerMacOs::singleton()->setContinueAutoFocusModeAsync(this, after);
    else
        FixAutoFocusControllerMacOs::singleton()->setOnceAutoFocusModeAsync(this, after);
}

// Disables the three widgets that can start a chip command: the mode box, the refocus button and
// the section reset, which changes the mode box. It uses m_refocus without a test, so it may be
// called on ChipModes models only.
void WebcamPageCore::setChipBusy(bool busy)
{
    m_chipBusy = busy;
    m_focusMode->setEnabled(!busy);
    m_refocus->setEnabled(!busy);
    if (auto *restore = findChild<QPushButton *>(QStringLiteral("btnVideoFocusRestore")))
        restore->setEnabled(!busy);
}

// Reads framing, sensitivity, detection state and reminder in turn and connects each control after
// setting it. Without the maker's controller the locals keep their starting values, so framing and
// reminder show off. It must run before initVideoAdvance() and initNoiseReduction(), which use the
// framing switch.
void WebcamPageCore::initAiFraming()
{
    bool on = false;
    if (m_wybController)
        m_wybController->getAutoFramingMode(on);
    {
        const QSignalBlocker blocker(m_framing);
        m_framing->setChecked(on);
    }
    widget("widgetAiFramingMothod")->setEnabled(on);
    widget("lblAiFramingNotice")->setEnabled(on);
    // Framing locks the field of view; initVideoAdvance() keeps that when the face effect is
    // active.
    if (on)
        widget("widgetFieldView")->setEnabled(false);
    connect(m_framing, &QCheckBox::toggled, this, &WebcamPageCore::onFraming);

    // Starts at -1, which is not a valid level. As unsigned it becomes a very large number, so the
    // single comparison with 2 below rejects it along with levels that are too high.
    WybAFSensitivity level = static_cast<WybAFSensitivity>(-1);
    if (m_wybController)
        m_wybController->getAutoFramingSensitivity(level);
    // The SDK counts down while the list goes up: level 0 is High at index 2, and level 2 is Low
    // at index 0.
    if (static_cast<unsigned>(level) <= 2u)
        m_sensitivity->setCurrentIndex(2 - level);
    m_sensitivity->setView(new QListView(m_sensitivity));
    connect(m_sensitivity, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index <= 2 && m_wybController)
            m_wybController->setAutoFramingSensitivity(static_cast<WybAFSensitivity>(2 - index));
    });

    showDetectionStatus();
    connect(m_detect, &QPushButton::clicked, this, &WebcamPageCore::onDetect);

    bool osd = false;
    if (m_wybController)
        m_wybController->getAutoFramingOSDMode(osd);
    {
        const QSignalBlocker blocker(m_reminder);
        widget("widgetAiReminder")->setEnabled(m_framing->isChecked());
        // The reminder depends on framing, so it shows on only when both are on, even if the
        // camera reports the reminder alone as on.
        m_reminder->setChecked(m_framing->isChecked() && osd);
    }
    connect(m_reminder, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_wybController)
            m_wybController->setAutoFramingOSDMode(checked);
    });
}

// The button names what the next click will do and not the current state, so a running detection
// shows the pause text. A failed read leaves the status at -1 and the text as it was.
void WebcamPageCore::showDetectionStatus()
{
    WybAFStatus status = static_cast<WybAFStatus>(-1);
    if (m_wybController)
        m_wybController->getAutoFramingStatus(status);
    if (status == WybAFStatusRunning)
        showText(m_detect, "LAB_PAUSE_DETECTION");
    else if (status == WybAFStatusPaused)
        showText(m_detect, "LAB_START_DETECTION");
}

// Asks the camera for the present state and does not rely on the button text, so a state changed
// elsewhere still leads to the right action. If the read fails, nothing is sent and the text
// stays.
void WebcamPageCore::onDetect()
{
    if (!m_wybController)
        return;
    WybAFStatus status = static_cast<WybAFStatus>(-1);
    if (m_wybController->getAutoFramingStatus(status) != 0)
        return;
    if (status == WybAFStatusRunning) {
        m_wybController->setAutoFramingStatus(WybAFStatusPaused);
        showText(m_detect, "LAB_START_DETECTION");
    } else if (status == WybAFStatusPaused) {
        m_wybController->setAutoFramingStatus(WybAFStatusRunning);
        showText(m_detect, "LAB_PAUSE_DETECTION");
    }
}

// Keeps AI framing apart from HDR and from the microphone's noise reduction. Switching those off
// runs their own handlers at once, and these do not switch framing on or off in return, so the
// chain ends there. Switching framing on locks the field of view, and switching it off releases
// it.
void WebcamPageCore::onFraming(bool checked)
{
    if (checked) {
        // HDR has to go before framing is sent. The change to index 0 runs onExposureEffect(),
        // which clears the HDR flag and leaves HDR's notice.
        if (m_exposureEffect->currentIndex() == 3)
            m_exposureEffect->setCurrentIndex(0);
        if (m_wybController)
            m_wybController->setAutoFramingMode(true);
        widget("widgetAiFramingMothod")->setEnabled(true);
        widget("lblAiFramingNotice")->setEnabled(true);
        widget("widgetAiReminder")->setEnabled(true);
        widget("widgetFieldView")->setEnabled(false);
        m_audioNoise->setChecked(false);
    } else {
        if (m_wybController)
            m_wybController->setAutoFramingMode(false);
        widget("widgetAiFramingMothod")->setEnabled(false);
        widget("lblAiFramingNotice")->setEnabled(false);
        // Switched off while framing ends, so the reminder's handler also turns it off in the
        // camera; disabling the widget alone would leave it on there.
        m_reminder->setChecked(false);
        widget("widgetAiReminder")->setEnabled(false);
        widget("widgetFieldView")->setEnabled(true);
    }
}

// Sets up one of the two variants and returns early after the video level. The microphone variant
// uses m_framing, so the model must have AI framing too, as the Mirresk does.
void WebcamPageCore::initNoiseReduction()
{
    auto *restore = findChild<QPushButton *>(QStringLiteral("btnNoiseReductionRestore"));
    if (m_model.noiseReduction == NoiseReduction::VideoLevels) {
        connect(restore, &QPushButton::clicked, this, [this] { m_noiseLevel->setCurrentIndex(0); });
        // A failed read leaves the form's first item (Disable).
        WybHoleskNR mode = WybHoleskNR0;
        if (m_wybController && m_wybController->getHoleskNoiseReductionMode(mode) == 0) {
            // The handler is connected further down and the blocker holds back signals as well, so
            // the reading is not written back.
            const QSignalBlocker blocker(m_noiseLevel);
            m_noiseLevel->setCurrentIndex(mode);
        }
        m_noiseLevel->setView(new QListView(m_noiseLevel));
        // The list follows the SDK's levels, so the index is written without conversion.
        connect(m_noiseLevel, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (m_wybController)
                m_wybController->setHoleskNoiseReductionMode(static_cast<WybHoleskNR>(index));
        });
        return;
    }
    connect(restore, &QPushButton::clicked, this, [this] { m_audioNoise->setChecked(false); });
    bool on = false;
    if (m_wybController)
        m_wybController->getActiveNoiseReductionMode(on);
    auto *notice = widget("lblAudioNRInfo");
    {
        const QSignalBlocker blocker(m_audioNoise);
        // Framing wins if the camera reports both as on: noise reduction is then switched off in
        // the camera directly, because the switch has no handler yet that would do it.
        if (m_framing->isChecked()) {
            if (on && m_wybController)
                m_wybController->setActiveNoiseReductionMode(false);
            m_audioNoise->setChecked(false);
            notice->setEnabled(false);
        } else {
            m_audioNoise->setChecked(on);
            // The notice is dimmed while noise reduction is off, as the handler does later.
            notice->setEnabled(on);
        }
    }
    connect(m_audioNoise, &QCheckBox::toggled, this, &WebcamPageCore::onNoiseReductionSwitch);
}

// Switching noise reduction on ends AI framing. onFraming() leaves this switch alone when framing
// goes off, so the two handlers do not call each other in a circle.
void WebcamPageCore::onNoiseReductionSwitch(bool checked)
{
    if (m_wybController)
        m_wybController->setActiveNoiseReductionMode(checked);
    if (checked)
        m_framing->setChecked(false);
    widget("lblAudioNRInfo")->setEnabled(checked);
}

// ---- language ---------------------------------------------------------------------------------

void WebcamPageCore::updateTranslate()
{
    // The keys swapped in by showText() are kept in m_texts, so a language change keeps the
    // current notices and button texts without asking the camera again.
    retranslateForm();
}

void WebcamPageCore::queryOccupyName() { }
