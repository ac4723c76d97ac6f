// Takes a device's page away without pulling it from under an event loop that runs over it.
#pragma once

class QObject;
class QWidget;

// Thread-bound (GUI thread).
//
// A page (with its dialogs, their choosers, boxes and menus) is taken away when its device goes,
// and that can happen while a window of the page runs an event loop of its own: one of the
// application's boxes, but also a loop that Qt runs inside its own widgets, with a box made on its
// own stack (a file chooser's replace, not-found or delete question, a spin box's or scroll bar's
// context menu, any static QMessageBox or QInputDialog). Deleting the page there destroys that box
// under Qt's frame, which destroys it a second time when the frame returns.
//
// So a retired page is:
//  - marked at once: isRetired() answers true for it and everything beneath it, and a box run
//    through runModal() or ModalBox over it answers gone(), so its caller returns touching nothing
//    and sending nothing to the device;
//  - hidden, and every window of it that shows is ended too, innermost first, as the user
//    declining it would: a message box answers its escape button (whatever Qt makes it: its
//    Cancel or No where it has one, else its only button; no box of the application has a
//    destructive one), any other dialog is rejected, a menu hidden. Whatever runs the loop does
//    what it does on "No" (the chooser keeps the file it asked to replace or delete, a menu runs
//    no action), so nothing is deleted, written or sent on the way out;
//  - deleted only once every loop that ran above its windows has returned: when the thread's loop
//    level is back at the level its first window was shown from. A page with no window showing is
//    deleted by the next turn of the loop it was retired in, as any deleteLater().
//
// The page stops at once, though: its deletion may wait, its work does not. Every QTimer under it
// is stopped, and until it is deleted no timer event and no queued call reaches anything of it, so
// a timer started again, a delayed step (see DelayedStep.h) or a worker's queued result does
// nothing; then every object under it that runs work of its own (the page, a dialog, a section)
// is told to stop through PageWork. So it reads no device again, not even its own plugged back.
//
// The level a window was shown from is recorded for every window of the application, from its
// start (a QCoreApplication start-up function installs the watch).
class PageRetirement
{
public:
    // Retires `page`: see above. Calling it again for a retired page does nothing more.
    static void retire(QWidget *page);

    // `object` or one of its ancestors has been retired.
    static bool isRetired(const QObject *object);

    // The application's end, once its event loop has returned (no loop runs over any page then)
    // and before the SDK shuts down: every retired page that still waits is deleted.
    static void deleteWaitingPages();
};

// What a page, or an object under it, runs on its own besides its QTimers: workers, task
// threads, recordings. The retirement calls stopWork() once, at once, on each object of the page
// that implements it, innermost first: it ends (joins, or tells to stop and waits for) every
// worker, so none reaches the device afterwards. The object stays usable for its destructor,
// which may call the same stops again.
class PageWork
{
public:
    virtual void stopWork() = 0;

protected:
    ~PageWork() = default;
};
