// Style sheets shared by the update and support dialogs: the dark frame, the title-bar close
// button and the small black buttons.
#pragma once

#include "ui/Palette.h"

namespace UpdateStyle {

// Holds the style sheet strings as compile-time constants that dialogs share, with kPanel being a
// reference to the palette's own object and not a copy.
inline constexpr const auto &kPanel = Palette::kPanel;
// Adjacent literals are joined at compile time, so TAVRIN_ACCENT has to be a string literal macro.
inline constexpr char kRedRule[] = "background-color:" TAVRIN_ACCENT ";border:none;";
inline constexpr char kTitle[]
    = "color:rgba(255,255,255,180);font-size:14px;background:transparent;";
inline constexpr char kText[]
    = "color:rgba(255,255,255,180);font-size:13px;background:transparent;";
inline constexpr char kGrey[] = "color:rgb(161,161,161);font-size:13px;background:transparent;";
// Rule order matters: when several states match, the later rule wins, so pressed must follow
// hover.
inline constexpr char kCloseButton[]
    = "QPushButton{border:none;background-image:url(:/images/component_btn_window_close_n.png);}"
      "QPushButton:hover{background-image:url(:/images/component_btn_window_close_m.png);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_window_close_c.png);}"
      "QPushButton:disabled{background-image:url(:/images/component_btn_window_close_d.png);}";
// border-image stretches the picture to the button's size, whereas the close button's
// background-image is drawn unscaled.
inline constexpr char kBlackButton[]
    = "QPushButton{border:none;color:rgba(255,255,255,180);font-size:13px;"
      "border-image:url(:/images/component_btn_black_small_c.png);}"
      "QPushButton:hover{border-image:url(:/images/component_btn_black_small_m.png);}"
      "QPushButton:pressed{border-image:url(:/images/component_btn_black_small_c.png);}"
      "QPushButton:disabled{border-image:url(:/images/component_btn_black_small_d.png);}";

} // namespace UpdateStyle
