// The left mouse button's state as the X server has it now.
#include "ui/PointerState.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

bool PointerState::leftButtonUp()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return false;
    // The button mask is the pointer's, whichever window it is asked on. X numbers buttons after
    // the user's mapping, so button 1 is the left button as Qt reports it.
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr), &std::free);
    return pointer && !(pointer->mask & XCB_BUTTON_MASK_1);
}
