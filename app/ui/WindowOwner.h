// Tells the window system which window a secondary window belongs to, also after it was mapped.
#pragma once

class QWindow;

// Thread-bound to the GUI thread.
//
// A window manager keeps a window above the one named in its WM_TRANSIENT_FOR for as long as
// it shows. Qt takes that owner from the parent widget's window when the secondary window is
// created, and writes it to the X server only as the window is mapped: a box created or shown
// while the window it belongs to had no native window yet names another window (or none), and
// goes behind its owner as soon as the owner is clicked.
class WindowOwner
{
public:
    // Makes `window` belong to `owner`: for Qt at once, and, when `window` is already mapped on
    // X11, for the window manager too (which reads a changed WM_TRANSIENT_FOR as it changes).
    static void set(QWindow *window, QWindow *owner);
};
