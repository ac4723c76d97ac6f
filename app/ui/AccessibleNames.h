// Names for a screen reader, taken from what a sighted user reads beside each control.
#pragma once

#include "ui/SliderUnits.h"

class QLabel;
class QSlider;
class QString;
class QWidget;

// Thread-bound (GUI thread). Called at the end of a form's translation step, after its texts
// are set, so the names follow the language. A name set by the form itself is kept; the ones
// this class derives are derived again on every call:
// - a control with a caption of its own is named by the part of it a user sees, on one line
//   (blanks, line breaks and a caption's hidden tail left out), whatever else is near it;
// - a window's glyph-only close or minimise button (btnClose, btnCloseDialog, btnQuit,
//   btnMinimum) and the device strip's arrows (btnPosBack, btnPosNext), by what they do;
// - the device strip's list (listWidgetDeviceList), which has no caption, by what it lists;
// - a button without caption, tool tip or icon that nothing listens to paints a picture: no
//   name, and no button for a screen reader;
// - a section's collapse or expand toggle (ckbExpand<Name>, ckbExpandDown<Name>), by the title
//   of its section (the label in widget<Name>Title);
// - a control with a tool tip is named by it (icon buttons, help and information buttons);
// - a slider, text field, spin box or combo box, by the caption of its row: the nearest label
//   before it in its row layout (or before the box holding it there), or the sibling label
//   left of it on the same line, else the caption above it (one starting left of it where none
//   lies over it); a caption has a word in it, so a value ("50") or a dash names nothing;
// - a slider that takes neither the mouse nor the keyboard only draws (a track under a handle):
//   it is a picture, with no name;
// - any other button without caption or tool tip, and a check box whose caption is a label of
//   its own, by the label drawn over it or beside it on its line;
// - a window, by the title the user reads: the one drawn in its own title bar when it has no
//   system frame, else its window title (never the title of a box it opened).
// How a screen reader is then told each widget is in AccessibleInterfaces.h, and when a modal
// window keeps its actions from the controls in ModalBlocking.h.
class AccessibleNames
{
public:
    static void refresh(QWidget *root);
    // From now on widgets are told by our accessible interfaces (AccessibleInterfaces.h) and
    // every window is refreshed when it is shown (once per application, before the first window
    // is built).
    static void install();
    // `label` shows `slider`'s value in `units` (both of one form; kept until the slider goes):
    // a screen reader is told the slider in those units.
    static void showSliderValue(QSlider *slider, const QLabel *label, SliderUnits units);
};
