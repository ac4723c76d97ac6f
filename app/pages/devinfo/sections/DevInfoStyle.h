// The style sheets of the information pages' forms.
#pragma once

#include "ui/Palette.h"

#include <QString>

namespace DevInfoStyle {

// Holds the Qt style sheets of the forms as compile-time strings, with a list of pictures to
// decode ahead and a builder for the mute boxes' sheets. Sections set a constant on a widget
// directly or hand it to a FormKit maker. Qt parses the sheets at run time, so a typing error in
// one still compiles. When a picture path changes here, its entry in kFirstShownPictures has to
// change with it, or the warm-up decodes a picture the form no longer uses.
inline constexpr char kTitle[] = "color:#ffffff;font-size:14px;";
inline constexpr char kWhiteText[] = "color:#ffffff;font-size:13px;";
// Both alphas count to 255: the text is about 71 % white and the background about 31 % black, so
// the row darkens whatever lies behind it.
inline constexpr char kShaded[]
    = "color:rgba(255,255,255,180);font-size:13px;background-color:rgba(0,0,0,80);";
// choiceRow() sets this on the row's widget, not on the buttons, so each rule names QRadioButton;
// a bare rule would also reach the caption inside the row.
inline constexpr char kRadio[]
    = "QRadioButton{color:rgba(255,255,255,180);font-size:13px;}"
      "QRadioButton::indicator{width:16px;height:16px;}"
      "QRadioButton::indicator:checked{image:url(:/images/component_radio_on.png);}"
      "QRadioButton::indicator:unchecked{image:url(:/images/component_radio_off.png);}";
// The padding pushes the 24 px arrow to the far right: 542 + 24 = 566, the same right edge as the
// information button of the HDCP section.
inline constexpr char kExpandBar[] = "QCheckBox{background:transparent;padding-left:542px;}"
                                     "QCheckBox::indicator{width:24px;height:24px;"
                                     "image:url(:/images/component_btn_dropdown_c.png);}";
inline constexpr char kCollapse[] = "QCheckBox::indicator{width:24px;height:24px;"
                                    "image:url(:/images/component_btn_dropdown_back_c.png);}";
// TAVRIN_COMBO_LIST is joined on by literal concatenation, so it has to remain a macro that
// expands to a string literal; a constant array in its place would not compile.
inline constexpr char kCombo[]
    = "QComboBox{background-color:rgb(29,29,29);color:rgb(161,161,161);font-size:13px;"
      "border:1px solid #777777;border-radius:3px;padding-left:9px;}"
      "QComboBox:disabled{color:#5E5E5E;}"
      "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;"
      "width:22px;height:22px;border:none;}"
      "QComboBox::down-arrow{image:url(:/images/component_btn_dropdown_n.png);}" TAVRIN_COMBO_LIST;
// The 20 x 20 pictures sit once in the middle of their 24 x 24 button.
inline constexpr char kHelpButton[]
    = "QPushButton{border:none;background-position:center;background-repeat:no-repeat;"
      "background-image:url(:/images/ic_help_n.svg);}"
      "QPushButton:hover{background-image:url(:/images/ic_help_h.svg);}"
      "QPushButton:disabled{background-image:url(:/images/ic_help_d.svg);}"
      "QPushButton:pressed{background-image:url(:/images/ic_help_p.svg);}";
// These state rules weigh the same, so the last one that matches wins. A button held down is also
// hovered, hence pressed stands after hover; the other way round, the press would not show.
inline constexpr char kRefreshButton[]
    = "QPushButton{border:none;background-position:center;background-repeat:no-repeat;"
      "background-image:url(:/images/component_btn_refresh_n.svg);}"
      "QPushButton:hover{background-image:url(:/images/component_btn_refresh_m.svg);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_refresh_c.svg);}"
      "QPushButton:disabled{background-image:url(:/images/component_btn_refresh_d.svg);}";
// The QToolTip rule belongs in the button's own sheet because Qt styles a tooltip with the sheet
// of the widget that shows it.
inline constexpr char kInfoButton[]
    = "QPushButton{border:none;background-image:url(:/images/ic_info_n.svg);"
      "background-repeat:no-repeat;background-position:center;}"
      "QToolTip{background-color:rgb(38,38,38);color:rgba(153,153,153,1);font-size:13px;"
      "border:1px solid #999999;padding:10px;}";
// The groove is transparent because the track is a separate picture label beneath the slider. The
// handle's margin of -2 px lets it stand out above and below the groove: 14 + 2 + 2 = 18 px, its
// full height.
inline constexpr char kSlider[]
    = "QSlider::groove:horizontal{height:14px;background:transparent;}"
      "QSlider::handle:horizontal{width:12px;height:18px;margin:-2px 0;"
      "image:url(:/images/ic_slider_arrow_n.svg);}"
      "QSlider::handle:horizontal:hover{image:url(:/images/ic_slider_arrow_h.svg);}"
      "QSlider::handle:horizontal:pressed{image:url(:/images/ic_slider_arrow_c.svg);}"
      "QSlider::handle:horizontal:disabled{image:url(:/images/ic_slider_arrow_d.png);}";
// The unchecked box shows the switch_on picture and the checked box switch_off, so read the box's
// state, not the picture's name, when wiring it. The disabled rule comes last and covers both
// states with a single picture.
inline constexpr char kSwitch[]
    = "QCheckBox{color:#a1a1a1;font-size:13px;}"
      "QCheckBox:disabled{color:rgba(255,255,255,80);}"
      "QCheckBox::indicator{width:40px;height:24px;}"
      "QCheckBox::indicator:unchecked{image:url(:/images/switch_on_p.svg);}"
      "QCheckBox::indicator:checked{image:url(:/images/switch_off_p.svg);}"
      "QCheckBox::indicator:disabled{image:url(:/images/switch_off_n.svg);}";
inline constexpr char kMultiText[] = "QLabel{color:rgba(255,255,255,180);font-size:13px;}"
                                     "QLabel:disabled{color:rgba(255,255,255,80);}";
// The checked rule follows the hover rule, so a checked box keeps its picture under the pointer.
inline constexpr char kRemoveBox[]
    = "QCheckBox::indicator{width:22px;height:22px;"
      "image:url(:/images/component_checkbox_unselect_n.png);}"
      "QCheckBox::indicator:hover{image:url(:/images/component_checkbox_unselect_m.png);}"
      "QCheckBox::indicator:checked{image:url(:/images/component_checkbox_selected_n.png);}";
inline constexpr char kPageStyle[]
    = "QScrollBar:vertical{width:8px;background:rgba(0,0,0,10%);border-radius:4px;margin:0;}"
      "QScrollBar::handle:vertical{background:rgba(131,131,131,1);min-height:25px;"
      "border-radius:4px;}"
      "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:10px;"
      "background:transparent;}"
      "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"
      "QMenu{background-color:rgb(27,29,29);color:rgb(161,161,161);}"
      "QMenu::item:enabled{color:#FFFFFF;}"
      "QMenu::item:enabled:selected{color:#ffaa00;background-color:rgb(41,41,41);}";

// The pictures above in the states an information page shows when it first appears, which the
// window decodes while the SDK settles so the first paint finds them in the pixmap cache.
inline constexpr const char *kFirstShownPictures[] = {
    ":/images/component_radio_on.png",
    ":/images/component_radio_off.png",
    ":/images/component_btn_dropdown_c.png",
    ":/images/component_btn_dropdown_n.png",
    ":/images/ic_help_n.svg",
    ":/images/component_btn_refresh_n.svg",
    ":/images/ic_info_n.svg",
    ":/images/ic_slider_arrow_n.svg",
    ":/images/switch_on_p.svg",
    ":/images/switch_off_p.svg",
    ":/images/component_checkbox_unselect_n.png",
};

// A mute box's pictures: the channel's speaker in three states, crossed out when checked.
inline QString muteStyle(const char *picture)
{
    // A single arg() call replaces every %1, so one base name yields six paths: ic_headsetphones
    // gives ic_headsetphones_p.svg when unchecked and ic_headsetphones_mute_p.svg when checked. A
    // new channel needs all six pictures under that naming.
    return QStringLiteral(
        "QCheckBox::indicator{width:30px;height:30px;}"
        "QCheckBox::indicator:unchecked{image:url(:/images/%1_p.svg);}"
        "QCheckBox::indicator:unchecked:hover{image:url(:/images/%1_h.svg);}"
        "QCheckBox::indicator:unchecked:disabled{image:url(:/images/%1_d.svg);}"
        "QCheckBox::indicator:checked{image:url(:/images/%1_mute_p.svg);}"
        "QCheckBox::indicator:checked:hover{image:url(:/images/%1_mute_h.svg);}"
        "QCheckBox::indicator:checked:disabled{image:url(:/images/%1_mute_d.svg);}")
        .arg(QLatin1String(picture));
}

} // namespace DevInfoStyle
