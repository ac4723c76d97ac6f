// A card's slow calls off the GUI thread, their end handed back to it, so a window over the card
// goes on being drawn and answering while the card takes seconds.
#pragma once

#include <functional>

class QObject;

namespace edid {

// Starts `work` on a thread of the application's pool and returns at once; when it has ended,
// `done` runs on the GUI thread, unless `receiver` has gone or been retired with its page
// meanwhile, in which case the result is dropped. `work` touches no widget and owns (or shares)
// everything it uses, since the receiver may go while it runs; the application waits for the pool
// before the SDK shuts down. Thread-bound: called on the GUI thread.
void runOffGuiThread(QObject *receiver, std::function<void()> work, std::function<void()> done);

} // namespace edid
