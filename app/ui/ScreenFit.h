// Keeps a fixed-size frameless dialog usable on a screen shorter than the dialog: its form scrolls.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// Thread-bound to the GUI thread; belongs to its dialog.
//
// The fixed forms cannot be resized or dragged, so a form taller than the screen's free room
// (laptop screens, panels of the desktop) would leave its bottom buttons out of reach. The dialog
// calls fit() each time it shows, and the screen it shows on is looked at: where the form fits the
// room the screen leaves free, nothing changes. Where it does not, the dialog's children move, at
// their places, into a scroll area as tall as that room, with a scroll bar beside them; the dialog
// is placed inside the room, and a control that takes the keyboard focus is scrolled into view. The
// scroll area is the last stop of the tab chain and scrolls by the keyboard there. The wheel then
// scrolls the form also over its combo boxes, spin boxes and sliders without the focus, so that
// scrolling past them does not change them. The children keep their object names, geometry and
// look; windows the dialog owns (its boxes) stay its children.
//
// A form that already scrolls a part of itself (a scroll area that is a child of the dialog) is not
// wrapped: a second scroll area would stand a second scroll bar beside the first, the inner one's
// end out of sight until the outer one is scrolled. Its own area gives up the height the room lacks
// instead: the dialog becomes as tall as the room, the area and what spans it (the form's
// background) shorter by as much, and what stands below the area moves up; that area too scrolls by
// the keyboard. Only where the area would be left too short to work in, or something beside it
// would be cut off, is the form wrapped as above.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // Fits `dialog`, a top-level dialog whose form places its children without a layout, to the
    // screen it shows on. Called from the dialog's showEvent() after the base class's, which has
    // placed the dialog: the window then appears at once in its final shape and place.
    static void fit(QWidget *dialog);
    // The scroll area that scrolls `dialog`'s form on a screen too short for it: the one the
    // form went into, or the form's own when that one gave up the height; null while the form
    // has fitted its screens as it is.
    static QScrollArea *scrollArea(const QWidget *dialog);

private:
    explicit ScreenFit(QWidget *dialog);
    void fitNow();
    QScrollArea *ownArea() const;
    bool shrinkOwnArea(QScrollArea *own, int by);
    void keepInRoom(const QRect &room);
    void wrap(const QSize &formSize);
    void followFocus(QWidget *focused);

    QWidget *m_dialog;
    QPointer<QScrollArea> m_area;
    QSize m_formSize;
    // The form's own scroll area while it is `m_shrunk` pixels shorter than the form made it.
    QPointer<QScrollArea> m_ownArea;
    int m_shrunk = 0;
};
