// The look shared by the help popups: a dark grey window with a thin grey border and grey text.
#pragma once

#include <QRect>

class QLabel;
class QWidget;

namespace InfoPopupStyle {
inline constexpr char kWindow[]
    = "background-color: rgb(38, 38, 38);\nborder: 1px  solid #999999;\n";
inline constexpr char kText[] = "color:rgba(153, 153, 153, 1);font-size:13px;border:0px;";
// A word-wrapped label that opens links and lets the user select its text.
QLabel *addText(QWidget *parent, const char *name, const QRect &geometry, const char *style,
    Qt::Alignment alignment);
} // namespace InfoPopupStyle
