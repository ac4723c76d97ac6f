// The look shared by the help popups.
#include "dialogs/InfoPopupStyle.h"

#include "dialogs/DesktopOpen.h"
#include "dialogs/MessageBoxFrame.h"

#include <QLabel>

namespace InfoPopupStyle {
// Makes a wrapped label with MessageBoxFrame::addLabel(), then enables text selection and links
// before passing it to DesktopOpen::takeLinks(). The parent owns the label.
QLabel *addText(QWidget *parent, const char *name, const QRect &geometry, const char *style,
    Qt::Alignment alignment)
{
    QLabel *label = MessageBoxFrame::addLabel(parent, name, geometry, style, alignment, true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    DesktopOpen::takeLinks(label);
    return label;
}
} // namespace InfoPopupStyle
