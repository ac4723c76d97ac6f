// The shared title bar and content area of the update and support dialogs.
#include "update/DialogFrame.h"

#include "update/UpdateStyle.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace DialogFrame {

namespace {

// Builds the two dark parts of a dialog, bar and content, as absolutely placed children, leaving a
// strip of the bare dialog around them as the border. Both functions work from the dialog's size
// at the moment of the call and share the border and bar height, so the content starts exactly
// where the bar ends.
constexpr int kBorder = 2;
constexpr int kBarHeight = 38;
constexpr int kButtonSize = 24;
constexpr int kTitleWidth = 461;

QWidget *darkArea(QDialog *dialog, const char *name, const QRect &geometry)
{
    auto *area = new QWidget(dialog);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(geometry);
    area->setAttribute(Qt::WA_StyledBackground);
    area->setStyleSheet(UpdateStyle::kPanel);
    return area;
}

} // namespace

TitleBar addTitleBar(QDialog *dialog, const QString &title, const char *closeName)
{
    const int width = dialog->width() - 2 * kBorder;
    TitleBar parts;
    parts.bar = darkArea(dialog, "widgetTitleBar", { kBorder, kBorder, width, kBarHeight });
    parts.title = new QLabel(title, parts.bar);
    parts.title->setObjectName(QStringLiteral("lblTitle"));
    parts.title->setGeometry(20, 7, kTitleWidth, kButtonSize);
    parts.title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    parts.title->setStyleSheet(UpdateStyle::kTitle);
    auto *line = new QFrame(parts.bar);
    line->setObjectName(QStringLiteral("line_6"));
    line->setGeometry(0, kBarHeight - 1, width, 1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(UpdateStyle::kRedRule);
    parts.close = new QPushButton(parts.bar);
    parts.close->setObjectName(QLatin1String(closeName));
    // In a dialog 526 wide the bar is 522, so the button starts at 490, 9 pixels after the title's
    // end at 481.
    parts.close->setGeometry(width - 32, 7, kButtonSize, kButtonSize);
    parts.close->setFocusPolicy(Qt::NoFocus);
    parts.close->setStyleSheet(UpdateStyle::kCloseButton);
    return parts;
}

QWidget *addContent(QDialog *dialog)
{
    // The top is 40, so a dialog 268 high leaves 268 - 40 - 2 = 226 for the content.
    const int top = kBorder + kBarHeight;
    return darkArea(dialog, "widgetCotent",
        { kBorder, top, dialog->width() - 2 * kBorder, dialog->height() - top - kBorder });
}

} // namespace DialogFrame
