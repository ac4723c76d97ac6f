// Which widgets an open modal window keeps a screen reader's actions from.
#pragma once

class QWidget;

// Thread-bound (GUI thread).
//
// While a modal window blocks a window, as it blocks the user's mouse and keyboard there, a
// screen reader's actions do nothing on the controls there that our accessible factory tells
// (AccessibleInterfaces.h). They are still listed: a blocked control stays what it is, and a
// reader hears of no change when a modal window opens. The widgets that stay on the toolkit's
// own interfaces are not covered: line edits, plain text edits, scroll bars and plain list
// views, and the plain panels, scroll areas and main window, whose one action takes the focus.
// A screen reader can still act on those behind a modal window; in these forms each only
// changes what is shown (a text set that way updates a preview or an OK button's state, never
// the device).
namespace ModalBlocking {

// Whether an open modal window keeps the user's mouse and keyboard from `widget`, by the rule
// the toolkit applies to them: a screen reader's actions there do nothing either, as a click
// would not. Popups and tool tips are never blocked. The toolkit asks the open modal windows
// newest first, and the first that holds or blocks the window decides. It tells only which is
// the newest; of the others, one that holds the window keeps it free.
bool blockedByModal(const QWidget *widget);

} // namespace ModalBlocking
