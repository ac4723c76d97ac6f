// Names for a screen reader, taken from what a sighted user reads beside each control.
#pragma once

class QString;
class QWidget;

// Thread-bound (GUI thread). Called at the end of a form's translation step, after its texts
// are set, so the names follow the language. A name set by the form itself is kept; the ones
// this class derives are derived again on every call:
// - a control with a tool tip is named by it (icon buttons, help and information buttons);
// - a check box or radio button whose caption starts or ends with blanks, by the trimmed text;
// - a section's collapse or expand toggle (ckbExpand<Name>, ckbExpandDown<Name>), by the title
//   of its section (the label in widget<Name>Title);
// - a slider, text field, spin box or combo box, by the caption of its row: the nearest label
//   before it in its row layout, or the sibling label left of it on the same line;
// - a window's glyph-only close or minimise button (btnClose, btnCloseDialog, btnQuit,
//   btnMinimum) and the device strip's arrows (btnPosBack, btnPosNext), by what they do;
// - any other button without caption or tool tip, and a check box whose caption is a label of
//   its own, by the label beside it on its line;
// - a window, by its title.
class AccessibleNames
{
public:
    static void refresh(QWidget *root);
    // From now on every window is refreshed when it is shown (once per application).
    static void refreshWindowsOnShow();
};
