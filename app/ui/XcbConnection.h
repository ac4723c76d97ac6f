// Reaches the connection to the X server that Qt's X11 platform holds.
#pragma once

struct xcb_connection_t;

// Thread-bound to the GUI thread, whose event handling the connection belongs to.
//
// Requests made on Qt's own connection are ordered with Qt's: a property written here reaches
// the server after the window it names was created, and an event sent here comes back through
// Qt's event handling (and its native event filters) like any other.
class XcbConnection
{
public:
    // Qt's connection, or null where there is none: no QGuiApplication yet (or only a
    // QCoreApplication), or a platform other than X11 (offscreen, Wayland).
    static xcb_connection_t *ofApplication();
};
