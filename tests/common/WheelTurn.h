// A mouse-wheel turn as a user makes it, for widget tests.
#pragma once

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

// The wheel a user turns arrives as a spontaneous event, which the application offers to the
// widget's parents while no one accepts it; Qt lets a function of this name send one.
inline bool qt_sendSpontaneousEvent(QObject *receiver, QEvent *event)
{
    return QCoreApplication::sendSpontaneousEvent(receiver, event);
}

// One notch of the wheel with the pointer over `widget`: away from the user (down the page) or
// towards the user (up the page).
inline void turnWheel(QWidget *widget, bool down)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    qt_sendSpontaneousEvent(widget, &wheel);
}

inline void turnWheelDown(QWidget *widget)
{
    turnWheel(widget, true);
}
