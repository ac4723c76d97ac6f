// Style sheets of the webcam pages, by role; every form of the family uses the same sheets.
// The slider handles and the information icon are smaller than the areas they are drawn in,
// so their backgrounds are centred once instead of tiled.
#pragma once

#include "ui/Palette.h"

// The four handle pictures every slider of the page shares.
#define TAVRIN_WEBCAM_SLIDER_HANDLES                                                               \
    "QSlider::handle:horizontal {\n"                                                               \
    "\tbackground: url(:/images/component_btn_progress_hor_n.svg);\n"                              \
    "\tbackground-repeat: no-repeat;\n\tbackground-position: center;\n\theight:22px;\n"            \
    "\twidth:22px;\n\tmargin: -10px 0px -10px 0px;\n}\n\nQSlider::handle:horizontal:hover {\n"     \
    "\tbackground: url(:/images/component_btn_progress_hor_m.svg);\n"                              \
    "\tbackground-repeat: no-repeat;\n\tbackground-position: center;\n\theight:22px;\n"            \
    "\twidth:22px;\n\tmargin: -10px 0px -10px 0px;\n}\n\n"                                         \
    "QSlider::handle:horizontal:hover:pressed {\n"                                                 \
    "\tbackground: url(:/images/component_btn_progress_hor_c.svg);\n"                              \
    "\tbackground-repeat: no-repeat;\n\tbackground-position: center;\n\theight:22px;\n"            \
    "\twidth:22px;\n\tmargin: -10px 0px -10px 0px;\n}\n\n"                                         \
    "QSlider::handle:horizontal:disabled {\n"                                                      \
    "\tbackground: url(:/images/component_btn_progress_hor_d.svg);\n"                              \
    "\tbackground-repeat: no-repeat;\n\tbackground-position: center;\n\theight:22px;\n"            \
    "\twidth:22px;\n\tmargin: -10px 0px -10px 0px;\n}\n\n"
// A red slider whose groove dims to the given colours when disabled.
#define TAVRIN_WEBCAM_RED_SLIDER(disabledAdd, disabledSub)                                         \
    "QSlider {\n    min-height: 22px;\n    max-height: 22px;\n\tpadding: 0 -4 0 -6px;\n"           \
    "\tbackground-color:rgba(0,0,0,0%);\n}\n\nQSlider::groove:horizontal {\n"                      \
    "    height: 3px;\n    border-radius: 1.5px;\n}\n\n" TAVRIN_WEBCAM_SLIDER_HANDLES              \
    "QSlider::sub-page:horizontal {  \n\tbackground:rgb(248,0,43);  \n}  \n   \n"                  \
    "QSlider::add-page:horizontal {  \n\tbackground:rgba(248,0,43,20%);  \n}\n\n"                  \
    "QSlider::sub-page:horizontal {\n\theight: 5px;\n}\n\nQSlider::add-page:horizontal {\n"        \
    "\theight: 5px;\n}\n\nQSlider::add-page:horizontal:disabled{  \n\tbackground:" disabledAdd     \
    ";\n\tborder-radius: 2px;   \n}  \n   \nQSlider::sub-page:horizontal:disabled {  \n"           \
    "\tbackground:" disabledSub ";  \n\tborder-radius: 2px; \n}"

namespace WebcamStyles {
// The 4px radius is half of the 8px width, which gives the bar and its handle round ends. The 25px
// minimum keeps the handle large enough to grab when the contents are much longer than the view.
// The areas above and below the handle have no background of their own, so the bar's translucent
// black shows there. The QMenu rules style the bar's context menu, which is reached through the
// bar's sheet.
inline constexpr const char *kPageScrollStyle
    = "QScrollBar:vertical {\n  border-radius: 4px;\n  background-color: rgba(0, 0, 0,10%);\n  "
      "width: 8px;\n  margin: 0 0 0 0;\n}\n\nQScrollBar::handle:vertical {\n  "
      "background-color:rgba(131, 131, 131, 1);\n  min-height: 25px;\n border-radius: 4px;\n}\n\n "
      "QScrollBar::add-line:vertical {\n    background-color: rgba(0, 0, 0,0%);\n    height: "
      "10px;\n    subcontrol-position: bottom;\n    subcontrol-origin: "
      "margin;\n}\n\nQScrollBar::sub-line:vertical {\n    background-color: rgba(0, 0, 0,0%);\n    "
      "height: 10px;\n    subcontrol-position: top;\n    subcontrol-origin: "
      "margin;\n}\n\nQScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {\n    "
      "background: none;\n}\n\nQScrollBar QMenu "
      "{\n\tbackground-color:rgb(27,29,29);\n\tcolor:rgb(161,161,161);\n}\nQScrollBar "
      "QMenu::item:selected:!disabled{\n\tcolor: #ffaa00;\n \tbackground-color: "
      "rgb(41,41,41);\n}\n\nQScrollBar QMenu::item:disabled{\n    "
      "color:rgb(161,161,161);\n}\n\nQScrollBar QMenu::item:!disabled{\n    color:#FFFFFF;\n}";
// Declarations without a selector apply to the widget and to its descendants as well, so the
// contents also start with no margin, padding or border. A child that needs one must set it in its
// own sheet, which takes precedence over an ancestor's.
inline constexpr const char *kScrollAreaStyle = "margin:0px; \npadding:0px; \nborder:0px;";
// An alias, not a copy: a change in Palette shows up here too. The Palette constant has to stay
// usable in a constant expression, or this constexpr no longer compiles.
inline constexpr const char *kTitleIconStyle = Palette::kTopicIconSpaced;
inline constexpr const char *kTitleLineStyle = Palette::kAccentRule;
inline constexpr const char *kTitleTextStyle = Palette::kTitle;
// Both states name the same picture, so the arrow does not change when the box is toggled. The
// left padding pushes the indicator 542px to the right; the widget must be wider than that plus
// the indicator, and a change of the page width means adjusting this number. Colours with eight
// hex digits put alpha first in Qt, so #00000000 is fully transparent.
inline constexpr const char *kExpandDownStyle
    = "QCheckBox{\ncolor:rgba(255,255,255,180);\nborder:0px;\nbackground-color:#00000000;\npadding-"
      "left:542px;\n}\n\nQCheckBox::indicator:checked{\n    image: "
      "url(:/images/component_btn_dropdown_c.png);\n}\n\nQCheckBox::indicator:unchecked{\n    "
      "image: url(:/images/component_btn_dropdown_c.png);\n}\n\nQToolTip {\n    "
      "background-color:#232222;\n    color:rgb(161,161,161);\n    font-size:13px;\n    border:1px "
      "solid #000000;\n}";
inline constexpr const char *kContentStyle = Palette::kTransparent;
// Differs from kExpandDownStyle in the picture and in having no left padding, so the indicator is
// not pushed to the right and the widget can be narrow. Here too the two states share one picture.
inline constexpr const char *kCollapseStyle
    = "QCheckBox{\ncolor:rgba(255,255,255,180);\nborder:0px;\nbackground-color:#00000000;\n}"
      "\n\nQCheckBox::indicator:checked{\n    image: "
      "url(:/images/component_btn_dropdown_back_c.png);\n}\n\nQCheckBox::indicator:unchecked{\n    "
      "image: url(:/images/component_btn_dropdown_back_c.png);\n}\n\nQToolTip {\n    "
      "background-color:#232222;\n    color:rgb(161,161,161);\n    font-size:13px;\n    border:1px "
      "solid #000000;\n}";
inline constexpr const char *kTextStyle = Palette::kText;
// The :disabled rule reacts to the label's own enabled state, which Qt also clears when a parent
// is disabled. Disabling only the slider beside it leaves the text bright. The alpha then falls
// from 180 to 80 of 255, from about 71% to 31%.
inline constexpr const char *kDimmableLabelStyle
    = "QLabel{\n\tcolor:rgba(255,255,255,180);\n\tfont-size:13px;\n}\n\nQLabel:disabled{\n\tcolor:"
      "rgba(255,255,255,80);\n}";
// The macro joins its arguments to the neighbouring literals, so they must be string literals and
// not constants. The commas inside the quotes do not split them. The first colour is for the part
// after the handle, the second for the part before it.
inline constexpr const char *kGeneralSliderStyle
    = TAVRIN_WEBCAM_RED_SLIDER("rgba(255,153,0,10%)", "rgba(255,153,0,30%)");
// The gradient belongs to the groove, so it spans the full width whatever the value: blue on the
// left, white in the middle, orange on the right. The sub-page and add-page rules therefore set
// only a height; a background there would cover the gradient. With no :disabled rule for the
// groove, only the handle picture shows that the slider is disabled.
inline constexpr const char *kWhiteBalanceSliderStyle
    = "QSlider {\n    min-height: 22px;\n    max-height: 22px;\n\tpadding: 0 -4 0 -6px;\n}\n\n"
      "QSlider::groove:horizontal {\n\tborder: none;\n    height: 3px;\n"
      "    border-radius: 1.5px;\n"
      "\tbackground: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5,\n"
      "                stop:0 rgba(0, 170, 255, 255),\n"
      "                stop:0.5 rgba(255, 255, 255, 255),\n"
      "                stop:1 rgba(255, 170, 0, 255));\n}\n\n" TAVRIN_WEBCAM_SLIDER_HANDLES
      "QSlider::sub-page:horizontal {\n\theight: 5px;\n}\n\nQSlider::add-page:horizontal {\n"
      "\theight: 5px;\n}\n\n";
// The sheet also reaches the popup list, which is a child of the combo box. The final rule matches
// QListView, the kind of view a combo box creates by default; with a view of another class the
// selected row would lose these colours. The :!enabled rule greys single entries that the model
// has disabled while the box itself stays usable.
inline constexpr const char *kComboStyle
    = "QComboBox{\n\tbackground-color: "
      "rgb(29,29,29);\n\tcolor:rgb(161,161,161);\n\tfont-size:13px;\n\tborder: 1px  solid "
      "#777777;\n\tpadding-left:9px;\n\tborder-radius:3px;\n}\n\nQComboBox::disabled "
      "{\n\tcolor:#5E5E5E;\n}\n\nQComboBox::down-arrow "
      "{\n\tpadding-top:0px;\n\tpadding-right:0px;\n\timage: "
      "url(:/images/component_btn_dropdown_n.png);\n}\n\nQComboBox::drop-down {\n    "
      "subcontrol-origin: padding;\n    subcontrol-position: top right;\n    width: "
      "22px;\n\theight:22px;\n    border-left-width: 1px;\n    border-left-color: 1F1F1F;\n    "
      "border-left-style: solid; /* just a single line */\n    border-top-right-radius: 3px; /* "
      "same radius as the QComboBox */\n    border-bottom-right-radius: 3px;\n}\n\nQComboBox "
      "QAbstractItemView::item { \n\tcolor:#a1a1a1;\n\tborder: 0px;\n   "
      "\toutline:0px;\n\tpadding-left:6px;\n\theight: 22px;\n}\n\nQComboBox "
      "QAbstractItemView::item:!enabled  { \n\tcolor:#5E5E5E;\n}\n\nQComboBox QAbstractItemView "
      "{\n\tfont-size:13px;\n    background-color: rgb(30,30,30);\n\tborder: 0px;\n\toutline: 0px; "
      " /*deletes dotted border*/\n\theight: 22px;\n}\n\nQListView::item:selected {\n\tcolor: "
      "#ffffff;\n \tbackground-color: rgb(41,41,41);\n\theight: 22px;\n}";
// The indicator is drawn entirely from the picture, at 40 by 24px, so the widget must be at least
// 24px high. The checked state uses the picture ending in _p, the unchecked one the picture ending
// in _n.
inline constexpr const char *kSwitchStyle
    = "QCheckBox {\n\tbackground-color:#00000000;\n    color:#a1a1a1;\n}\n\nQCheckBox::indicator "
      "{\n    width: 40px;\n    height: 24px;\n}\n\nQCheckBox::indicator:unchecked {\n\timage: "
      "url(:/images/switch_off_n.svg);\n}\n\nQCheckBox::indicator:checked {\n   image: "
      "url(:/images/switch_off_p.svg);\n} \n";
// Order matters: the state rules have equal weight and the later one wins. A pressed button is
// usually hovered too, so :pressed must come after :hover or its picture would not show. The sheet
// sets no size, so the button gets its size elsewhere, and the picture stays centred in it. Qt
// styles a tool tip from the sheet of the widget it belongs to, which is why the QToolTip rule is
// here.
inline constexpr const char *kRestoreButtonStyle
    = "QPushButton {   \n    background-image: "
      "url(:/images/ic_reset_n.svg);\n\tbackground-color:none;\n    border:0px;\n    "
      "background-repeat: no-repeat; \n    background-position: center;  "
      "\n}\n\nQPushButton:hover{\n    background-image: "
      "url(:/images/ic_reset_h.svg);\n}\n\nQPushButton:pressed{\n    background-image: "
      "url(:/images/ic_reset_p.svg);\n}\n\nQPushButton:disabled{\n    background-image: "
      "url(:/images/ic_reset_d.svg);\n}\n\nQToolTip {\n    background-color: rgb(38, 38, 38);\n    "
      "color:rgba(153, 153, 153, 1);\n    font-size:13px;\n    border: 1px  solid "
      "#999999;\n\tpadding:10px;\n}";
// There are no state rules, so the icon looks the same when hovered, pressed or disabled.
inline constexpr const char *kInfoButtonStyle
    = "QPushButton {   \n    background-image: "
      "url(:/images/ic_info_n.svg);\n\tbackground-repeat: no-repeat;\n\tbackground-position: "
      "center;\n\tcolor:rgb(255,255,255);\n\tborder:0px;\n}\n\nQToolTip {\n   "
      " background-color: rgb(38, 38, 38);\n    color:rgba(153, 153, 153, 1);\n    "
      "font-size:13px;\n    border: 1px  solid #999999;\n\tpadding:10px;\n}";
// Unlike kInfoButtonStyle, this sets neither no-repeat nor a position, so the picture starts at
// the top left and tiles. The button must not be larger than the picture.
inline constexpr const char *kHelpButtonStyle
    = "QPushButton {   \n    background-image: "
      "url(:/images/"
      "ic_help_n.svg);\n\tcolor:rgb(255,255,255);\n\tborder:0px;\n}\n\nQPushButton:hover{"
      "\n\tbackground-image: "
      "url(:/images/ic_help_h.svg);\n}\n\nQPushButton:disabled{\n\tbackground-image: "
      "url(:/images/ic_help_d.svg);\n}\n\nQPushButton:pressed{  \n    background-image: "
      "url(:/images/ic_help_p.svg);\n}\n\nQToolTip {\n    background-color: rgb(38, 38, 38);\n    "
      "color:rgba(153, 153, 153, 1);\n    font-size:13px;\n    border: 1px  solid #999999;\n}\n";
// Built like kRestoreButtonStyle, with the same dependence on :pressed following :hover, but with
// its own pictures and tool tip colours.
inline constexpr const char *kRefreshButtonStyle
    = "QPushButton {   \n    background-image: "
      "url(:/images/component_btn_refresh_n.svg);\n\tbackground-color:none;\n    border:0px;\n    "
      "background-repeat: no-repeat; \n    background-position: center;  "
      "\n}\n\nQPushButton:hover{\n    background-image: "
      "url(:/images/component_btn_refresh_m.svg);\n}\n\nQPushButton:pressed{\n    "
      "background-image: url(:/images/component_btn_refresh_c.svg);\n}\n\nQPushButton:disabled{\n  "
      "  background-image: url(:/images/component_btn_refresh_d.svg);\n}\n\nQToolTip { \n    "
      "color: #FFFFFF; \n    background-color: #1E1E1E; \n    border: 1px  solid #000000;\n}\n";
// The indicator rules repeat those of kSwitchStyle; a new switch picture or size has to be entered
// in both.
inline constexpr const char *kReminderSwitchStyle
    = "QCheckBox {\n\tbackground-color:#00000000;\n    "
      "color:#a1a1a1;\n}\n\nQCheckBox::disabled{\n\tcolor:rgba(255,255,255,80);\n}\n\nQCheckBox::"
      "indicator {\n    width: 40px;\n    height: 24px;\n}\n\nQCheckBox::indicator:unchecked "
      "{\n\timage: url(:/images/switch_off_n.svg);\n}\n\nQCheckBox::indicator:checked {\n   image: "
      "url(:/images/switch_off_p.svg);\n} \n";
// The 13px padding on each side adds 26px to the caption's width, so the size hint follows the
// text after a language change. A fixed width set elsewhere would lose that.
inline constexpr const char *kDetectionButtonStyle
    = "QPushButton {   "
      "\n\tbackground-color:rgb(0,0,0);\n\tcolor:rgba(255,255,255,180);\n\tborder:0px;\n\tfont-"
      "size:13px;\n\tpadding-right:13px;\n\tpadding-left:13px;\n\tborder-radius: "
      "4px;\n}\n\nQPushButton:hover{\n\tbackground-color:rgb(80,80,80);\n}\n\nQPushButton:pressed{ "
      " \n\tbackground-color:rgb(40,40,40);\n}\n\nQPushButton:disabled{  "
      "\n\tcolor:rgba(255,255,255,80);\n\tbackground-color:rgb(100,100,100);\n}\n";
// Holds its own values instead of a Palette alias, so a change to Palette::kTitle does not reach
// it.
inline constexpr const char *kTitleTextBreakStyle = "color:rgb(255,255,255);\nfont-size:14px;";
// Shares the detection button's sheet, so editing that one changes both buttons. To style them
// apart, give this constant a literal of its own.
inline constexpr const char *kRefocusButtonStyle = kDetectionButtonStyle;
// Both parts keep the red when disabled and lose only opacity: from solid to 30% before the
// handle, from 20% to 10% after it. The part before the handle stays the stronger one, so the
// position can still be read.
inline constexpr const char *kAdvancedSliderStyle
    = TAVRIN_WEBCAM_RED_SLIDER("rgba(248,0,43,10%)", "rgba(248,0,43,30%)");
} // namespace WebcamStyles
