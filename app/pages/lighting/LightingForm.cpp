/*
 * Builds the widgets of the lighting page from coordinates and style sheets and leaves pointers to
 * them in LightingForm for the page to use. The generation row picks one of two layouts, a taller
 * one with a control type row and a shorter one without, and supplies the effect buttons. Parents
 * are made before their children, and of overlapping siblings the later one lies on top, so the
 * order of creation matters. The captions are left empty here, and since the lists are only
 * appended to, build is meant to run once per form.
 */
#include "LightingForm.h"

#include "LightingGeneration.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>

namespace lighting {

// Also serves as a marker: LightingCore finds the add slot by comparing a button's style sheet
// with this text, so the string must be set unchanged, with nothing added.
const char *const kAddColourStyle
    = "QPushButton{background-image:url(:/images/btn_custom_color_add_n.svg);color:rgb(255,255,"
      "255);border:0px;\n}QPushButton:hover{background-image:url(:/images/"
      "btn_custom_color_add_h.svg);}QPushButton:disabled{background-image:url(:/images/"
      "btn_custom_color_add_d.svg);}QPushButton:pressed{background-image:url(:/images/"
      "btn_custom_color_add_p.svg);}QToolTip{background-color:rgb(38, 38, 38);color:rgba(153, "
      "153, 153, 1);font-size:13px;border: 1px solid #999999;}";
// The rule for checked and disabled together is more specific than the one for disabled alone, so
// the chosen colour keeps a dimmed frame while the other buttons lose their picture.
const char *const kColourButtonStyle
    = "QPushButton{background-color:rgba(0,0,0,0%);border: none;}QPushButton:hover{background-"
      "image:url(:/images/component_btn_color_select.png);}QPushButton:checked{background-image:"
      "url(:/images/component_btn_color_select.png);}QPushButton:checked:disabled{background-"
      "image:url(:/images/component_btn_color_unselect.png);}QPushButton:disabled{background-"
      "image: url();}";
const char *const kTickOn = "background-color:rgb(112,112,112)";
const char *const kTickOff = "background-color:rgb(51,51,51)";

QString filledSwatchStyle(int red, int green, int blue)
{
    // Turns the numbers into text and uses the overload below, so both give the same sheet.
    return filledSwatchStyle(QString::number(red), QString::number(green), QString::number(blue));
}

QString filledSwatchStyle(const QString &red, const QString &green, const QString &blue)
{
    // Takes the text as it stands, which lets field contents go in directly: "0", "152", "255"
    // give rgb(0, 152, 255). All three are filled in one pass.
    return QStringLiteral("background-color:rgb(%1, %2, %3); border:1px solid #666666;")
        .arg(red, green, blue);
}

QString emptySwatchStyle()
{
    // The same grey and border that build gives a custom swatch at the start.
    return QStringLiteral("background-color:rgb(51, 51, 51); border:1px solid #666666;");
}

QString previewStyle(const QString &red, const QString &green, const QString &blue)
{
    return QStringLiteral("border:1px solid #666666;\nbackground-color:rgb(%1,%2,%3);")
        .arg(red, green, blue);
}

namespace {

// Set on widgetLightEffect and passed down to the scroll area inside it. The bar is 8 px wide,
// which is the width the taller layout leaves free beside its contents.
const char *const kScrollStyle
    = "QScrollBar:vertical {\n  border-radius: 4px;\n  background-color: rgba(0, 0, 0,10%);\n  "
      "width: 8px;\n  margin: 0 0 0 0;\n}\n\nQScrollBar::handle:vertical {\n  "
      "background-color:rgba(131, 131, 131, 1);\n  min-height: 25px;\n border-radius: 4px;\n}\n\n"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {\n    background-color: "
      "rgba(0, 0, 0,0%);\n    height: 10px;\n}\n\nQScrollBar::add-page:vertical, "
      "QScrollBar::sub-page:vertical {\n    background: none;\n}\n\nQScrollBar QMenu {\n\t"
      "background-color:rgb(27,29,29);\n\tcolor:rgb(161,161,161);\n}";
const char *const kCaptionStyle
    = "QLabel{\ncolor:rgb(255,255,255);\nfont-size:12px;\n}\n\n"
      "QLabel:disabled\n{\ncolor:rgb(101, 101, 101);\nfont-size:13px;\n}";
const char *const kColourCaptionStyle
    = "QLabel{\ncolor:rgb(255,255,255);\nfont-size:13px;\n}\n\nQLabel:disabled\n{\n"
      "color:rgb(101, 101, 101);\nfont-size:12px;\n}";
// The groove has no height, so this slider shows only its arrow; the line under it is drawn by a
// second slider.
const char *const kHandleStyle
    = "QSlider {\n\theight:17px;\n\twidth:12px;\n\tbackground-color:rgba(0,0,0,0%);\n}\n\n"
      "QSlider::groove:horizontal {\n    height: 0px;\n    border-radius: 1.5px;\n}\n\n"
      "QSlider::handle:horizontal {\n\tbackground: url(:/images/ic_slider_arrow_n.svg);\n\t"
      "height:18px;\n\twidth:12px;\n\tmargin: -9px 0px -9px 0px;\n}\n\n"
      "QSlider::handle:horizontal:hover {\n\tbackground: "
      "url(:/images/ic_slider_arrow_h.svg);\n}\n\n"
      "QSlider::handle:horizontal:hover:pressed {\n\tbackground: "
      "url(:/images/ic_slider_arrow_c.svg);\n}\n\n"
      "QSlider::handle:horizontal:disabled {\n\tbackground: "
      "url(:/images/ic_slider_arrow_d.png);\n}\n";
// The track under the handle: red up to the value, faint red after it.
QString trackStyle(const char *disabledSub, const char *disabledAdd)
{
    // %1 colours the part up to the value and %2 the part after it, although %2 comes first in the
    // text. A percent sign before a bracket, as in 20%), is no placeholder and stays. The accent
    // names must expand to string literals, since they are joined at compile time.
    return QStringLiteral(
        "QSlider {\n    min-height: 22px;\n    max-height: 22px;\n\tpadding: 0 -7 0 -12px;\n\t"
        "background-color:rgba(0,0,0,0%);\n}\n\nQSlider::groove:horizontal {\n    height: 3px;\n"
        "    border-radius: 1.5px;\n}\n\nQSlider::handle:horizontal {\n\theight:22px;\n\t"
        "width:22px;\n\tmargin: -9px 0px -9px 0px;\n}\n\nQSlider::sub-page:horizontal {\n\t"
        "background:" TAVRIN_ACCENT ";\n\theight: 5px;\n}\n\nQSlider::add-page:horizontal {\n\t"
        "background:rgba(" TAVRIN_ACCENT_RGB ",20%);\n\theight: 5px;\n}\n\n"
        "QSlider::add-page:horizontal:disabled{\n\tbackground:%2;\n\tborder-radius: 2px;\n}\n\n"
        "QSlider::sub-page:horizontal:disabled {\n\tbackground:%1;\n\tborder-radius: 2px;\n}")
        .arg(QLatin1String(disabledSub), QLatin1String(disabledAdd));
}
const char *const kEditStyle
    = "QLineEdit{\n\tcolor:rgb(102,102,102);\n\tbackground-color:rgb(29,29,29);\n\tborder: 1px "
      " solid #777777;\n}\n\nQLineEdit:disabled{\n\tcolor:rgb(51,51,51);\n\tbackground-color:"
      "rgb(38,38,38);\n\tborder: 1px  solid #555555;\n}";
// Appended to the delete button's own sheet, because a tooltip takes its style from the widget it
// belongs to.
const char *const kTooltipLook = "QToolTip {\n    background-color: rgb(38, 38, 38);\n    "
                                 "color:rgba(153, 153, 153, 1);\n    font-size:13px;\n    "
                                 "border: 1px  solid #999999;\n}";

// Bare number lists, so that they fit into both rgb(...) and rgba(...). The position is the
// colour's id on the page and must match the order of the accessible names in LightingCore; number
// 5 is the default colour 0, 152, 255.
const char *const kPresetColours[10] = { "255, 0, 0", "255, 152, 0", "0, 255, 0", "0, 255, 140",
    "0, 242, 234", "0, 152, 255", "0, 0, 255", "150, 0, 255", "255, 0, 255", "255, 125, 255" };
// Disabled looks of the presets, in the same order. Each channel is 0.4 of the bright one plus 31,
// rounded: 152 gives 60.8 + 31 = 92, and 0 gives 31.
const char *const kPresetDimmed[10] = { "133, 31, 31", "133, 92, 31", "31, 133, 31", "31, 133, 87",
    "31, 128, 125", "31, 92, 133", "31, 31, 133", "91, 31, 133", "133, 31, 133", "133, 81, 133" };

template <class W> W *make(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    // Coordinates are relative to the parent, not to the page.
    return FormKit::make<W>(parent, name, QRect(x, y, w, h));
}

QLabel *label(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &style)
{
    return FormKit::make<QLabel>(parent, name, QRect(x, y, w, h), style);
}

QString numbered(const char *stem, int n)
{
    // Pads to two digits: "btnColor" with 3 gives "btnColor_03", and with 10 "btnColor_10".
    return QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(n, 2, 10, QLatin1Char('0'));
}

QString effectStyle(const Effect &e)
{
    // Fills in stem and extension but leaves %3 open for the state. A stem "abc" with "png" gives
    // ":/images/abc_%3.png", from which the calls below make abc_n, abc_h, abc_d and abc_p for
    // normal, hover, disabled and checked.
    const QString base = QStringLiteral(":/images/%1_%3.%2")
                             .arg(QLatin1String(e.stem), QLatin1String(e.extension));
    return QStringLiteral(
        "QPushButton {\nbackground-image: url(%1);\npadding-top:43px;\ncolor:rgb(161, 161, "
        "161);\nbackground-repeat:no-repeat;\nbackground-position:top;\nfont-size:13px;\n"
        "border:none;\n}\n\nQPushButton:hover{\nbackground-image: url(%2);\ncolor:rgb(255,255,"
        "255);\n}\n\nQPushButton:disabled{\nbackground-image: url(%3);\ncolor:rgb(161, 161, "
        "161);\n}\n\nQPushButton:checked{\nbackground-image: url(%4);\ncolor:rgb(255,255,255);\n}")
        .arg(base.arg(QLatin1String("n")), base.arg(QLatin1String("h")),
            base.arg(QLatin1String("d")), base.arg(QLatin1String("p")));
}

// A caption, a track slider, five ticks and the handle slider on top.
void buildSlider(QWidget *box, const char *caption, const char *handle, const char *track,
    const char *const tickNames[5], const QString &trackLook, int minimum, int maximum, int value,
    QLabel *&captionLabel, QSlider *&handleSlider, QSlider *&trackSlider, QList<QFrame *> &ticks)
{
    // Two sliders act as one: the lower draws the coloured track, the upper carries the arrow and
    // takes the input. They get the same range and start value here; later the page copies each
    // new position to the track. The results go back through the reference parameters.
    captionLabel = label(box, caption, 0, 0, 180, 16, QLatin1String(kCaptionStyle));
    trackSlider = make<QSlider>(box, track, 6, 30, 160, 22);
    trackSlider->setOrientation(Qt::Horizontal);
    trackSlider->setRange(minimum, maximum);
    // Qt's default page step is 10, which would jump across a range as short as 0 to 4.
    trackSlider->setPageStep(1);
    trackSlider->setValue(value);
    trackSlider->setTracking(false);
    trackSlider->setFocusPolicy(Qt::NoFocus);
    trackSlider->setMouseTracking(true);
    // Together with the missing focus this keeps the track a mere display; clicks on it are left
    // to the widgets around it.
    trackSlider->setAttribute(Qt::WA_TransparentForMouseEvents);
    trackSlider->setStyleSheet(trackLook);
    // Five marks evenly spread from 5 to 163: the step is 158 / 4 = 39.5, so the second stands at
    // 44.5, rounded to 45, and the fourth at 123.5, rounded to 124.
    const int xs[5] = { 5, 45, 84, 124, 163 };
    for (int i = 0; i < 5; ++i) {
        auto *tick = make<QFrame>(box, tickNames[i], xs[i], 44, 2, 10);
        tick->setFrameShape(QFrame::VLine);
        tick->setStyleSheet(QLatin1String(kTickOn));
        ticks.append(tick);
    }
    // Made last so that it lies above track and ticks. Its tracking stays on, so valueChanged also
    // comes while the arrow is being dragged.
    handleSlider = make<QSlider>(box, handle, 0, 19, 170, 30);
    handleSlider->setOrientation(Qt::Horizontal);
    handleSlider->setRange(minimum, maximum);
    handleSlider->setSingleStep(1);
    handleSlider->setPageStep(1);
    handleSlider->setValue(value);
    handleSlider->setStyleSheet(QLatin1String(kHandleStyle));
}

} // namespace

void LightingForm::build(QWidget *page, const Generation &g)
{
    // Chooses the layout for the whole method. Widgets made only when it is true stay unset
    // otherwise, so users of the form must check the row or the pointer first.
    const bool first = g.controlTypeRow;
    page->resize(614, 530);
    page->setWindowTitle(QStringLiteral("Form"));

    // The extra height, 97 instead of 25, holds the radio buttons at y 50.
    widgetLightContral = make<QWidget>(page, "widgetLightContral", 24, 39, 566, first ? 97 : 25);
    widgetLightContral->setStyleSheet(QStringLiteral("background:#00000000;"));
    label(widgetLightContral, "label", 0, 0, 24, 24,
        QStringLiteral("background-image: url(:/images/component_icon_topic.png);"));
    heading = label(widgetLightContral, g.headingName, 24, 0, 542, 24,
        QStringLiteral("color:rgb(255,255,255);font-size:14px;"));
    auto *rule = make<QFrame>(widgetLightContral, "line", 0, 24, 566, 1);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QLatin1String(Palette::kAccentRule));

    if (first) {
        widgetRgbContral = make<QWidget>(widgetLightContral, "widgetRgbContral", 24, 50, 542, 24);
        auto *row = new QHBoxLayout(widgetRgbContral);
        row->setContentsMargins(0, 0, 0, 0);
        const QString radioStyle = QStringLiteral(
            "QRadioButton{color:rgb(161,161,161);font-size:13px;}"
            "QRadioButton::indicator:checked{image:url(:/images/component_radio_on.png);}"
            "QRadioButton::indicator:unchecked{image:url(:/images/component_radio_off.png);}");
        // Walks over the addresses of the three members, so each pointer is filled in place. The
        // buttons share one parent, which makes them exclusive without a group.
        for (QRadioButton **radio : { &rbRgbThirdParty, &rbRgbAuto, &rbRgbOff }) {
            *radio = new QRadioButton(widgetRgbContral);
            (*radio)->setFocusPolicy(Qt::NoFocus);
            (*radio)->setStyleSheet(radioStyle);
            row->addWidget(*radio);
            // An expanding spacer after each button shares out the free width evenly, whatever the
            // length of the translated texts.
            row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        }
        rbRgbThirdParty->setObjectName(QStringLiteral("rbRgbThirdParty"));
        rbRgbAuto->setObjectName(QStringLiteral("rbRgbAuto"));
        rbRgbOff->setObjectName(QStringLiteral("rbRgbOff"));
        // A starting state only, replaced once the page has read the control type from the card.
        // Nothing is connected yet, so no handler runs.
        rbRgbThirdParty->setChecked(true);
        infoIcon = label(widgetLightContral, "label_6", 542, 0, 24, 24,
            QStringLiteral("QLabel{background-image:url(:/images/ic_info_n.svg);"
                           "background-repeat:no-repeat;background-position:center;}"
                           "QToolTip{background-color:rgb(38, 38, 38);color:rgb(153,153,153);"
                           "font-size:13px;border:1px solid #999999;padding:10px;}"));
    }

    // Starts below the header, at 160 or 90, and ends at 506 or 490, within the page height of
    // 530.
    widgetLightEffect
        = make<QWidget>(page, "widgetLightEffect", 24, first ? 160 : 90, 580, first ? 346 : 400);
    widgetLightEffect->setStyleSheet(QLatin1String(kScrollStyle));
    if (first) {
        effectHeading = label(widgetLightEffect, "label_5", 24, 0, 542, 24,
            QStringLiteral("color:rgb(255,255,255);font-size:14px;"));
        for (int i = 0; i < 2; ++i) {
            auto *line
                = make<QFrame>(widgetLightEffect, i ? "line_9" : "line_8", 24, 24 + 4 * i, 520, 1);
            line->setFrameShape(QFrame::HLine);
            line->setStyleSheet(QStringLiteral("background-color:#813032"));
        }
    }
    // In the taller layout the top 48 px belong to the heading and its double rule, which
    // therefore do not scroll.
    scrollArea = make<QScrollArea>(
        widgetLightEffect, "scrollArea", 0, first ? 48 : 0, 580, first ? 298 : 400);
    scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{margin:0px;padding:0px;border:0px;background:transparent;}"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    // Needs no parent: setWidget hands it to the scroll area, which then owns it.
    contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, first ? 572 : 580, first ? 600 : 400);
    // The scroll area resizes its contents to the viewport, so only this minimum keeps the full
    // height. 600 in a viewport of 298 scrolls, while 400 in 400 just fits.
    contents->setMinimumHeight(first ? 600 : 400);
    scrollArea->setWidget(contents);
    // The page's own dark background shows through the scrolled area.
    scrollArea->viewport()->setStyleSheet(QStringLiteral("background:transparent;"));
    // The name selector limits the rule to this widget; a bare background would be passed on to
    // the children.
    contents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background:transparent;}"));

    // Areas: y offsets of the first generation's taller layout.
    const int colourY = first ? 250 : 120;
    const int editY = first ? 248 : 118;
    const int customY = first ? 322 : 192;
    const int speedY = first ? 400 : 270;
    const int brightY = first ? 468 : 338;

    widgetEffectType = make<QWidget>(contents, "widgetEffectType", 0, 0, 567, first ? 181 : 91);
    // The order of the row's effects becomes the order of effectButtons; LightingCore joins the
    // two lists by index.
    for (const Effect &e : g.effects) {
        auto *button = make<QPushButton>(widgetEffectType, e.button, e.x, e.y, 70, 80);
        button->setMinimumSize(40, 40);
        button->setMaximumSize(70, 80);
        // Checkable only; that a single effect is chosen at a time comes from the button group the
        // page adds later.
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(effectStyle(e));
        effectButtons.append(button);
    }

    widgetColorEdit = make<QWidget>(contents, "widgetColorEdit", 0, editY, 180, 275);
    // The 180 x 180 size belongs to the centre (90, 90) and radius 90 that LightingCore uses for
    // picking; changing one means changing the other.
    imgColorEditPalette = label(widgetColorEdit, "imgColorEditPalette", 0, 0, 180, 180,
        QStringLiteral("QLabel { \n\tbackground-image: url(:/images/color_edit_palette_n.png);\n"
                       "    border: none;\n}\n\nQLabel:disabled{ \n\tbackground-image: "
                       "url(:/images/color_edit_palette_d.png);\n}"));
    // Made after the palette so that it lies on top of it. A reset in LightingCore moves the
    // dropper back to this same place.
    imgColorDroper = make<QLabel>(widgetColorEdit, "imgColorDroper", 50, 145, 17, 17);
    FormKit::setPicture(imgColorDroper, QStringLiteral(":/images/color_edit_dropper_n.svg"));
    // Starts with the default colour, which is also what updateTranslate writes into the fields.
    imgCustomDroperColor = label(widgetColorEdit, "imgCustomDroperColor", 0, 218, 180, 24,
        previewStyle(QStringLiteral("0"), QStringLiteral("152"), QStringLiteral("255")));
    imgCustomDroperColor->setScaledContents(true);
    const char *captionNames[3] = { "label_15", "label_14", "label_16" };
    const int captionX[3] = { 0, 63, 125 };
    const char *editNames[3] = { "edR", "edG", "edB" };
    const int editX[3] = { 15, 79, 140 };
    QLineEdit *edits[3] = {};
    // Index 0, 1 and 2 are red, green and blue for captions and fields alike.
    for (int i = 0; i < 3; ++i) {
        rgbCaptions[i] = label(widgetColorEdit, captionNames[i], captionX[i], 250, 14, 24,
            QStringLiteral("QLabel{\ncolor:rgb(255,255,255);\nfont-size:14px;\n}\n\n"
                           "QLabel:disabled\n{\ncolor:rgb(101, 101, 101);\n}"));
        rgbCaptions[i]->setAlignment(Qt::AlignCenter);
        edits[i] = make<QLineEdit>(widgetColorEdit, editNames[i], editX[i], 250, 40, 24);
        edits[i]->setAlignment(Qt::AlignCenter);
        // The fields must take the keyboard, by click or by Tab, while the buttons of this page
        // are kept out of the focus chain with NoFocus or take clicks only as usual.
        edits[i]->setFocusPolicy(Qt::StrongFocus);
        edits[i]->setStyleSheet(QLatin1String(kEditStyle));
    }
    edR = edits[0];
    edG = edits[1];
    edB = edits[2];
    hideColorEdit = label(widgetColorEdit, "hideColorEdit", 0, 0, 0, 275,
        QStringLiteral("background-color:rgba(50,50,50,60%)"));
    hideColorEdit->setVisible(false);
    // Lies over the preview and is invisible while enabled; when the area is disabled it darkens
    // the colour by 70%. The preview itself cannot do this, because its sheet is rewritten with
    // each colour and has no disabled rule.
    imgCustomDroperColorMask = label(widgetColorEdit, "imgCustomDroperColorMask", 0, 218, 180, 24,
        QStringLiteral("QLabel{\nbackground-color:rgba(0,0,0,0%);\n}\n\nQLabel:disabled\n{\n"
                       "background-color:rgba(0,0,0,70%);\n}"));
    imgCustomDroperColorMask->setScaledContents(true);
    imgCustomDroperColorMask->setAttribute(Qt::WA_TransparentForMouseEvents);

    widgetColor = make<QWidget>(contents, "widgetColor", 218, colourY, 340, 58);
    lblColor = label(widgetColor, "lblColor", 0, 0, 300, 14, QLatin1String(kColourCaptionStyle));
    widgetCustomColor = make<QWidget>(contents, "widgetCustomColor", 218, customY, 340, 58);
    lblCustomColor
        = label(widgetCustomColor, "lblCustomColor", 0, 0, 281, 14, QLatin1String(kCaptionStyle));
    btnDeleteCustomColor
        = make<QPushButton>(widgetCustomColor, "btnDeleteCustomColor", 311, 0, 22, 22);
    btnDeleteCustomColor->setFocusPolicy(Qt::NoFocus);
    btnDeleteCustomColor->setStyleSheet(
        QStringLiteral(
            "QPushButton {\n    background-image: url(:/images/scene_btn_delete_n.svg);\n"
            "\tborder:0px;\n}\n\nQPushButton:hover{\n\tbackground-image: "
            "url(:/images/scene_btn_delete_m.svg);\n}\n\nQPushButton:disabled{\n\t"
            "background-image: url(:/images/scene_btn_delete_d.svg);\n}\n\n"
            "QPushButton:pressed{\n    background-image: "
            "url(:/images/scene_btn_delete_c.svg);\n}\n\n")
        + QLatin1String(kTooltipLook));

    // Swatch, then (custom) mask, then the button that takes the clicks.
    QList<QPushButton *> customButtons;
    // Each pass makes one preset and one custom column, counting from 1 for the object names and
    // from 0 for the tables. Columns are 34 px apart, so the tenth button starts at 2 + 34 * 9 =
    // 308 and ends at 338, inside the 340 px wide area.
    for (int n = 1; n <= 10; ++n) {
        // The 22 px swatch sits in the middle of its 30 px button: in the first column it spans 6
        // to 28 and the button 2 to 32, which leaves 4 px on each side for the selection frame.
        const int swatchX = 6 + 34 * (n - 1);
        const int buttonX = 2 + 34 * (n - 1);
        const QString preset = QLatin1String(kPresetColours[n - 1]);
        auto *swatch = make<QLabel>(widgetColor, "", swatchX, 30, 22, 22);
        swatch->setObjectName(numbered("imgColor", n));
        swatch->setStyleSheet(
            QStringLiteral("QLabel{\nbackground-color:rgb(%1)\n}\n\n"
                           "QLabel:disabled\n{\nbackground-color:rgba(%2,50%)\n}\n")
                .arg(preset, QLatin1String(kPresetDimmed[n - 1])));
        presetSwatches.append(swatch);
        auto *button = make<QPushButton>(widgetColor, "", buttonX, 26, 30, 30);
        button->setObjectName(numbered("btnColor", n));
        button->setCheckable(true);
        button->setStyleSheet(QLatin1String(kColourButtonStyle));
        colourButtons.append(button);

        auto *custom = make<QLabel>(widgetCustomColor, "", swatchX, 30, 22, 22);
        custom->setObjectName(numbered("imgCustomColor", n));
        custom->setStyleSheet(
            QStringLiteral("background-color:rgb(51, 51, 51);\nborder:1px solid #666666;"));
        customSwatches.append(custom);
        // Dims the custom swatch when disabled, since the swatch's sheet holds nothing but its
        // current colour.
        auto *mask = make<QLabel>(widgetCustomColor, "", swatchX, 30, 22, 22);
        mask->setObjectName(numbered("imgCustomColoMask", n));
        mask->setScaledContents(true);
        mask->setStyleSheet(
            QStringLiteral("QLabel{\nbackground-color:rgba(0,0,0,0%);\n}\n\n"
                           "QLabel:disabled\n{\nbackground-color:rgba(51,51,51,80%);\n}"));
        customMasks.append(mask);
        auto *customButton = make<QPushButton>(widgetCustomColor, "", buttonX, 26, 30, 30);
        customButton->setObjectName(numbered("btnCustomColor", n));
        customButton->setCheckable(true);
        // With no custom colour stored, the first slot is the one that offers to add; the page
        // moves this look on as slots fill up.
        customButton->setStyleSheet(QLatin1String(n == 1 ? kAddColourStyle : kColourButtonStyle));
        customButtons.append(customButton);
    }
    // Appended only after the loop, so that colourButtons holds the presets at 0 to 9 and the
    // custom slots at 10 to 19. Adding them inside the loop would mix the two and break the ids
    // used by the page.
    colourButtons.append(customButtons);
    // Number 5 is the preset 0, 152, 255, in line with the colour the fields and the preview start
    // with.
    colourButtons[5]->setChecked(true);

    widgetSpeed = make<QWidget>(contents, "widgetSpeed", 222, speedY, 200, 50);
    // Listed from left to right by position; the numbers in the names do not follow that order.
    const char *speedTickNames[5] = { "line_3", "line_4", "line_5", "line_7", "line_6" };
    // The range comes from the row, as the speed steps differ between rows; the start value holds
    // only until the record is shown.
    buildSlider(widgetSpeed, "lblSpeed", "sliderSpeed", "bgSliderSpeed", speedTickNames,
        trackStyle("rgb(18,18,18)", "rgb(51,51,51)"), g.speedMinimum(), g.speedMaximum(),
        first ? 0 : 2, lblSpeed, sliderSpeed, bgSliderSpeed, speedTicks);
    widgetBrightness = make<QWidget>(contents, "widgetBrightness", 222, brightY, 200, 50);
    // Brightness has the same five positions on both layouts, 0 to 4, one for each tick, and
    // starts in the middle.
    const char *brightTickNames[5] = { "line_18", "line_19", "line_20", "line_22", "line_21" };
    buildSlider(widgetBrightness, "lblBrightness", "sliderBrightness", "bgSliderBrightness",
        brightTickNames, trackStyle("rgb(2,2,2)", "rgb(41,41,41)"), 0, 4, 2, lblBrightness,
        sliderBrightness, bgSliderBrightness, brightnessTicks);

    // The reset button, the cover and the overlay belong to the taller layout alone.
    if (!first)
        return;
    // Ends at 566 + 34 = 600, exactly the minimum height of the scrolled contents.
    btnResetDefault = make<QPushButton>(contents, "btnResetDefault", 410, 566, 142, 34);
    btnResetDefault->setFocusPolicy(Qt::NoFocus);
    btnResetDefault->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/images/component_btn_red_medium_n.png);color:rgb(255,255,"
        "255);font-size:13px;}QPushButton:hover{border-image:url(:/images/"
        "component_btn_red_medium_m.png);}QPushButton:disabled{border-image:url(:/images/"
        "component_btn_red_medium_d.png);}QPushButton:pressed{border-image:url(:/images/"
        "component_btn_red_medium_c.png);}"));
    // Spans both colour areas, from 250 down to 380, which is where the custom colours end (322 +
    // 58). It stays hidden until an effect without colour asks for it.
    bgDisable = label(contents, "bgDisable", 218, 250, 340, 130, QString());
    bgDisable->hide();

    // A child of the page made after the other areas, so when visible it covers the header and the
    // effects, down to 39 + 467 = 506.
    widgetDL = make<QWidget>(page, "widgetDL", 24, 39, 580, 467);
    widgetDL->setStyleSheet(QStringLiteral("#widgetDL{background-color:rgba(20,20,20,80%);}"));
    // Title bar and body leave a 2 px edge around them: 2 + 471 + 2 = 475 across and 2 + 38 + 226
    // + 2 = 268 down.
    auto *box = make<QWidget>(widgetDL, "widgetDlMsg", 54, 100, 475, 268);
    auto *titleBar = make<QWidget>(box, "widgetTitleBar", 2, 2, 471, 38);
    titleBar->setStyleSheet(QStringLiteral("background-color:rgb(53,54,54);"));
    lblTitle = label(titleBar, "lblTitle", 20, 7, 441, 24,
        QStringLiteral("color:rgba(255,255,255,180);font-size:14px;"));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *titleRule = make<QFrame>(titleBar, "line_10", 0, 37, 522, 1);
    titleRule->setFrameShape(QFrame::HLine);
    titleRule->setStyleSheet(QLatin1String(Palette::kAccentRule));
    auto *body = make<QWidget>(box, "widgetCotent", 2, 40, 471, 226);
    body->setStyleSheet(QStringLiteral("background-color:rgb(53,54,54);"));
    labelDownloadFileName = label(body, "labelDownloadFileName", 20, 27, 431, 131,
        QStringLiteral("color:rgb(161,161,161);font-size:13px;"));
    labelDownloadFileName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets a long translation break into lines within the 431 px of the label.
    labelDownloadFileName->setWordWrap(true);
    btnDlSetting = make<QPushButton>(body, "btnDlSetting", 330, 184, 120, 24);
    btnDlSetting->setFocusPolicy(Qt::NoFocus);
    btnDlSetting->setStyleSheet(QStringLiteral(
        "QPushButton{background-color:rgb(41,41,41);color:rgb(255,255,255);border-radius:4px;"
        "font-size:13px;}QPushButton:hover{background-color:rgb(61,61,61);}"));
    widgetDL->hide();
}

} // namespace lighting
