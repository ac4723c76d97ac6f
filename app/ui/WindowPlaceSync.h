// Keeps the application's idea of where each top-level window stands equal to the X server's.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSet>

// Thread-bound to the GUI thread. One per application, installed as the application starts
// (every program that links the application's widgets has it); it acts only on X11.
//
// Qt's X11 platform takes a top-level window's place from the X server at the moment it handles
// a real ConfigureNotify of the window, which may be a while after the event was sent. A window
// shown at a place of its choosing (every dialog and box here: centred, or fitted to the screen)
// gets such an event for that place just before it is mapped. A reparenting window manager then
// puts the window into a new frame that starts at the screen's corner, and only after that moves
// the frame where the window asked to be. Read in between, the window stands at the frame's
// corner, and nothing corrects it: the window manager's own (synthetic) ConfigureNotify comes only
// when it puts the window somewhere other than where it asked to be, and the frame's moves are
// told to the window manager alone. Qt would then map every point of the window by that wrong
// place for as long as the window is open: combo lists, popups placed at their controls and the
// places accessibility tools are given all land off by the window's whole offset.
//
// So once a top-level window has come on the screen after it was mapped or reparented (its first
// Expose; a window manager places a frame before it shows it, and tells the window of any move
// after that), the window is sent the synthetic ConfigureNotify that a window manager sends,
// whose place Qt takes as given, to this client alone. The place it carries is read from the X
// server when the notice is handled, so a move the window manager makes meanwhile is not undone.
// After each such notice, ours or the window manager's, the top-level widget is brought to where
// its window stands, in case Qt left it at the place it had asked for.
//
// Windows that bypass the window manager (override-redirect: combo lists, menus, tooltips) stand
// where Qt puts them and are neither framed nor moved, so they are left alone: asking the X
// server for their place would cost each of them two round trips as it shows.
class WindowPlaceSync : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Installs the filter on the running application, once.
    static void install();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    explicit WindowPlaceSync(QObject *parent);

    static bool isTopLevel(quint32 window);
    // Brings the top-level widget of `window` to the place its window has.
    static void widgetFollows(quint32 window);
    void sendNotice(quint32 window);

    QSet<quint32> m_notShownYet; // mapped or reparented top-level windows not exposed since
    QSet<quint32> m_followPending; // windows whose widget is to follow their latest notice
};
