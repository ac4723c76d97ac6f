// A card's slow calls, run while the dialog over it goes on being drawn and answering.
#pragma once

#include <functional>

namespace edid {

// Runs `work` on a thread of its own and returns once it has ended. Meanwhile the GUI thread
// turns its event loop, leaving user input until after (as a busy call would): the dialog and
// its waiting box are drawn, their timers run and a screen reader's questions are answered
// while a card takes seconds. `work` touches no widget, and whatever it uses must outlive the
// dialog, which may go meanwhile: the caller checks a QPointer to it afterwards.
// Thread-bound: called on the GUI thread.
void runOffGuiThread(const std::function<void()> &work);

} // namespace edid
