// What the accessible interfaces read off a form by the naming rules of AccessibleNames.
#pragma once

#include <QString>

#include <optional>

class QAbstractButton;
class QWidget;

// Thread-bound (GUI thread). Defined in AccessibleNames.cpp, with the rules they share.
namespace AccessibleNameRules {

// `text` as one line, without rich-text tags or line breaks.
QString plain(QString text);
// The text of a label as one line; empty for any other widget.
QString labelText(const QWidget *w);
// A caption as it is drawn: an accelerator mark "&" is not shown, "&&" shows one.
QString withoutAccelerators(const QString &text);
// A slider that takes neither the mouse nor the keyboard only draws (the filled track under a
// handle slider): it is no control, and it has no name.
bool isInertSlider(const QWidget *w);
// A button without caption, tool tip or icon that nothing listens to only paints its
// background picture (a section marker): it is no control, and it has no name.
bool isPicture(const QAbstractButton *button);
// Whether the section of a fold toggle is open: whether the widget holding the section's
// ckbExpand<Name>, its content, is shown. Empty for a widget that is no fold toggle.
std::optional<bool> sectionOpen(const QWidget *toggle);
// The name a screen reader hears when it asks: the form's own, else the one derived now.
QString liveName(QWidget *w);

} // namespace AccessibleNameRules
