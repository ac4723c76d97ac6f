// The accessible interfaces our factory makes for the forms' widgets.
#pragma once

#include "ui/SliderUnits.h"

class QAccessibleInterface;
class QLabel;
class QObject;
class QSlider;
class QString;

// Thread-bound (GUI thread). What a screen reader is told of the widgets this factory answers:
// - buttons and dialogs are named when it asks, by the rules of AccessibleNames, so a caption or
//   title set after the last refresh is what it hears;
// - a slider whose form shows its value beside it (showSliderValue) is told in the shown units:
//   its value is the number shown, its bounds the numbers its ends show (widened to take in a
//   shown reading its handle cannot reach) and its step what one step of the handle changes; a
//   value a screen reader sets moves the handle to the nearest position, as a user would. Any
//   other slider is told in handle positions;
// - the entries of an ItemWidgetList are list items with their widgets' controls inside them;
// - a combo box is told as the toolkit tells it on Linux: a reader hears it by the entry it
//   shows;
// - a button, label or frame of no width or height is not announced;
// - a section's fold toggle is announced as a button that opens or closes its section, expanded
//   while the section is open and collapsed while it is folded.
// Every interface it makes ignores a screen reader's actions while a modal window blocks its
// widget (ModalBlocking.h); the widgets it leaves to the toolkit are not covered by that.
namespace AccessibleInterfaces {

// The factory to install with QAccessible::installFactory.
QAccessibleInterface *widgetInterface(const QString &className, QObject *object);
// `label` shows `slider`'s value in `units` (both of one form; kept until the slider goes).
void showSliderValue(QSlider *slider, const QLabel *label, SliderUnits units);

} // namespace AccessibleInterfaces
