// The application's colours and the style sheets its forms share. The colours are string
// literals so that the sheets embedding them are joined at compile time, byte for byte as the
// forms have always set them.
#pragma once

// The accent of every form: the rule under a section title, scroll handles, warnings.
#define TAVRIN_ACCENT_RGB "220,34,38"
#define TAVRIN_ACCENT "rgb(" TAVRIN_ACCENT_RGB ")"
// The same colour as the debug-log buttons and the device strip's hover frame write it.
#define TAVRIN_ACCENT_SPELLED_OUT "rgba(220, 34, 38, 1)"
#define TAVRIN_ACCENT_HEX "#DC2226"
// The open list of a dark combo box: grey entries on near-black, the current one white on a
// lighter grey, so that the list reads as part of its dark form and never takes the platform's
// light colours.
#define TAVRIN_COMBO_LIST                                                                          \
    "QComboBox QAbstractItemView{background-color:rgb(30,30,30);color:#a1a1a1;outline:0;}"         \
    "QComboBox QAbstractItemView::item{height:22px;}"                                              \
    "QComboBox QAbstractItemView::item:selected{background-color:rgb(41,41,41);"                   \
    "color:#ffffff;}"

// Thread-agnostic constants; never instantiated.
class Palette
{
public:
    Palette() = delete;

    static constexpr char kAccent[] = TAVRIN_ACCENT;
    // The one-pixel rule under a section or window title.
    static constexpr char kAccentRule[] = "background-color:" TAVRIN_ACCENT ";";
    // The dark panel behind the dialogs and the lighting page.
    static constexpr char kPanel[] = "background-color:rgb(53,54,54);";
    static constexpr char kTransparent[] = "background:#00000000;";
    // The small square in front of a section title; the settings, webcam and lighting forms
    // write the sheet with a blank after the colon.
    static constexpr char kTopicIcon[] = "background-image:url(:/images/component_icon_topic.png);";
    static constexpr char kTopicIconSpaced[]
        = "background-image: url(:/images/component_icon_topic.png);";
    // Section titles and dialog titles.
    static constexpr char kTitle[] = "color:rgb(255,255,255);font-size:14px;";
    static constexpr char kDialogTitle[]
        = "color:rgb(255,255,255);\nfont-size:14px;\npadding-left:7px;";
    // Body text, and the grey of captions in front of a setting.
    static constexpr char kText[] = "color:rgba(255,255,255,180);font-size:13px;";
    static constexpr char kGreyText[] = "color:rgba(153,153,153,1);font-size:13px;";
    // For a dark form's combo boxes, after their own rules.
    static constexpr char kComboList[] = TAVRIN_COMBO_LIST;
};
