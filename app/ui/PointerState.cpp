// The left mouse button's state as the X server has it now.
#include "ui/PointerState.h"

#include "ui/XcbConnection.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

bool PointerState::leftButtonUp()
{
    xcb_connection_t *c = XcbConnection::ofApplication();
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
