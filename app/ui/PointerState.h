// Asks the window system for the mouse buttons held at this moment.
#pragma once

// Thread-bound to the GUI thread.
//
// A mouse event carries the buttons of the moment it was made. An application that handles its
// input late (busy building a page, or stopped) still sees a press and the moves after it with
// the button down when the user has long let go. A window manager asked to move the window then
// keeps moving it with the pointer until the next click: only the window system can tell whether
// the button is still down.
class PointerState
{
public:
    // True when the window system has the left button up now (on X11, asked from the server);
    // false while it is down, and where the window system is not asked.
    static bool leftButtonUp();
};
