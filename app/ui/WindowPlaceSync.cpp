// Tells each top-level window its place as the X server has it once the window manager has
// placed it.
#include "ui/WindowPlaceSync.h"

#include "ui/XcbConnection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Set in the response type of an event that a client sent (XSendEvent), as window managers send
// their ConfigureNotify.
constexpr quint8 kSentEvent = 0x80;

// Whether `configure` is a notice of ours, still blank: an X window is never 0 x 0, so no window
// manager's notice looks like this.
bool isBlankNotice(const xcb_configure_notify_event_t &configure)
{
    return configure.event == configure.window && configure.width == 0 && configure.height == 0;
}

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Writes the window's place and size as the X server has them now into `notice`; false when
// the window is gone.
bool fill(xcb_configure_notify_event_t *notice)
{
    xcb_connection_t *c = XcbConnection::ofApplication();
    if (!c)
        return false;
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, notice->window), nullptr), &std::free);
    if (!geometry)
        return false;
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, notice->window, geometry->root, 0, 0), nullptr),
        &std::free);
    if (!origin)
        return false;
    notice->x = origin->dst_x;
    notice->y = origin->dst_y;
    notice->width = geometry->width;
    notice->height = geometry->height;
    notice->border_width = geometry->border_width;
    return true;
}

void installWithApplication()
{
    WindowPlaceSync::install();
}

} // namespace

// Each application the widgets run in gets it as it is built, before any window exists.
Q_COREAPP_STARTUP_FUNCTION(installWithApplication)

WindowPlaceSync::WindowPlaceSync(QObject *parent)
    : QObject(parent)
{
}

void WindowPlaceSync::install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->findChild<WindowPlaceSync *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // Owned by the application; its destructor takes the filter out again.
    app->installNativeEventFilter(new WindowPlaceSync(app));
}

bool WindowPlaceSync::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    switch (event->response_type & ~kSentEvent) {
    case XCB_MAP_NOTIFY: {
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
        if (map->event == map->window && !map->override_redirect && isTopLevel(map->window))
            m_notShownYet.insert(map->window);
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto *reparent = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
        if (reparent->event == reparent->window && !reparent->override_redirect
            && isTopLevel(reparent->window))
            m_notShownYet.insert(reparent->window);
        break;
    }
    case XCB_EXPOSE: {
        const auto *expose = reinterpret_cast<const xcb_expose_event_t *>(event);
        if (m_notShownYet.remove(expose->window))
            sendNotice(expose->window);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        auto *configure = reinterpret_cast<xcb_configure_notify_event_t *>(event);
        if (!(event->response_type & kSentEvent) || configure->event != configure->window)
            break;
        if (isBlankNotice(*configure) && !fill(configure))
            return true; // the window is gone: nothing to tell
        // After this notice or the window manager's (which may stand in for ours), once Qt has
        // taken the place; once for all the notices a drag sends meanwhile.
        const quint32 window = configure->window;
        if (!m_followPending.contains(window)) {
            m_followPending.insert(window);
            QTimer::singleShot(0, this, [this, window] {
                m_followPending.remove(window);
                widgetFollows(window);
            });
        }
        break;
    }
    case XCB_UNMAP_NOTIFY: {
        const auto *unmap = reinterpret_cast<const xcb_unmap_notify_event_t *>(event);
        if (unmap->event == unmap->window)
            m_notShownYet.remove(unmap->window);
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto *destroy = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        m_notShownYet.remove(destroy->window);
        break;
    }
    default:
        break;
    }
    return false;
}

bool WindowPlaceSync::isTopLevel(quint32 window)
{
    // Windows inside others are placed in their parent, which Qt reads from the event itself.
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if (w->handle() && w->winId() == window)
            return true;
    }
    return false;
}

void WindowPlaceSync::widgetFollows(quint32 window)
{
    // Qt moves a top-level widget only when its window's reported place changes from the one
    // reported before. A window placed by the window manager at that earlier place rather than
    // where the widget was moved to meanwhile (some managers place a dialog by their own rule)
    // would leave the widget's geometry at the place it asked for while its window, and all that
    // maps through it, stands elsewhere.
    QWidget *widget = QWidget::find(window);
    QWindow *handle = widget && widget->isWindow() ? widget->windowHandle() : nullptr;
    if (!handle || !handle->handle())
        return;
    const QPoint place = handle->position();
    if (widget->geometry().topLeft() != place) {
        // The window is already there, so this tells the widget only; and it is no place of the
        // widget's own choosing.
        const bool moved = widget->testAttribute(Qt::WA_Moved);
        widget->move(place + widget->pos() - widget->geometry().topLeft());
        widget->setAttribute(Qt::WA_Moved, moved);
    }
}

void WindowPlaceSync::sendNotice(quint32 window)
{
    xcb_connection_t *c = XcbConnection::ofApplication();
    if (!c)
        return;
    xcb_configure_notify_event_t notice {};
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = window;
    notice.window = window;
    notice.above_sibling = XCB_NONE;
    // Sent blank, with no size (which no window has), and filled in as it is handled.
    // The request carries 32 bytes of event, more than this event's structure has.
    char wire[32] = {};
    static_assert(sizeof(notice) <= sizeof(wire));
    std::memcpy(wire, &notice, sizeof(notice));
    // With no event mask the server hands the event only to the client that created the window,
    // this one: the window manager and other clients never see it.
    xcb_send_event(c, false, window, XCB_EVENT_MASK_NO_EVENT, wire);
    xcb_flush(c);
}
