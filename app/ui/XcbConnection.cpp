// Qt's connection to the X server, where the application runs on X11.
#include "ui/XcbConnection.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

xcb_connection_t *XcbConnection::ofApplication()
{
    // qGuiApp casts whatever application there is; a QCoreApplication has no platform.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
