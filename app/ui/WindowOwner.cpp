// Names the window a secondary window belongs to, to Qt and to an X11 window manager.
#include "ui/WindowOwner.h"

#include "ui/XcbConnection.h"

#include <QWindow>

#include <xcb/xcb.h>

void WindowOwner::set(QWindow *window, QWindow *owner)
{
    if (!window || !owner || window == owner)
        return;
    window->setTransientParent(owner);
    // Unmapped, Qt writes the owner itself as it maps the window; without a native owner there
    // is nothing to name.
    if (!window->isVisible() || !window->handle() || !owner->handle())
        return;
    xcb_connection_t *c = XcbConnection::ofApplication();
    if (!c)
        return;
    const auto ownerId = static_cast<xcb_window_t>(owner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(c);
}
