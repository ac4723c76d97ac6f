// The frame of the update and support dialogs: a black 2-pixel border, a dark 38-pixel title
// bar with the title, a red rule and the close button, and a dark content area below it.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace DialogFrame {

struct TitleBar
{
    QWidget *bar = nullptr;
    QLabel *title = nullptr;
    QPushButton *close = nullptr;
};

// Call after the dialog's fixed size is set; both parts span its width inside the border.
// The close button is named closeName and left unconnected.
TitleBar addTitleBar(QDialog *dialog, const QString &title, const char *closeName = "btnClose");
// The area below the title bar down to the bottom border, named "widgetCotent".
QWidget *addContent(QDialog *dialog);

} // namespace DialogFrame
