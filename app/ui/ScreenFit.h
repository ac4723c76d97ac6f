// Keeps a fixed-size frameless dialog usable on a screen shorter than the dialog: its form scrolls.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QScrollArea;
class QWidget;

// Thread-bound to the GUI thread; belongs to its dialog.
//
// The fixed forms cannot be resized or dragged, so a form taller than the screen's free room
// (laptop screens, panels of the desktop) would leave its bottom buttons out of reach. The dialog
// calls fit() each time it shows, and the screen it shows on is looked at: where the form fits
// the room the screen leaves free, nothing changes. Where it does not, the dialog's children move,
// at their places, into a scroll area as tall as that room, with a scroll bar beside them; the
// dialog is placed inside the room, and a control that takes the keyboard focus is scrolled into
// view. The wheel then scrolls the form also over its combo boxes, spin boxes and sliders without
// the focus, so that scrolling past them does not change them. The children keep their object
// names, geometry and look; windows the dialog owns (its boxes) stay its children.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // Fits `dialog`, a top-level dialog whose form places its children without a layout, to the
    // screen it shows on. Called from the dialog's showEvent() after the base class's, which has
    // placed the dialog: the window then appears at once in its final shape and place.
    static void fit(QWidget *dialog);
    // The scroll area `dialog`'s form went into; null while it has fitted its screens.
    static QScrollArea *scrollArea(const QWidget *dialog);

private:
    explicit ScreenFit(QWidget *dialog);
    void fitNow();
    void wrap(const QSize &formSize);
    void followFocus(QWidget *focused);

    QWidget *m_dialog;
    QPointer<QScrollArea> m_area;
    QSize m_formSize;
};
