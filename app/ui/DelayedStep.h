// A step run once after a delay, bound to an object, on a timer that is a child of that object.
#pragma once

#include <QObject>
#include <QTimer>

#include <utility>

// Thread-bound. QTimer::singleShot(ms, context, step), except that the timer is a child of
// `context`: a page's delayed steps are timers of the page, so its retirement stops them with its
// other timers (QTimer::singleShot's own timer belongs to no page). The timer goes once the step
// has run, or with `context`.
template <class Step>
void runAfter(int ms, QObject *context, Step &&step, Qt::TimerType type = Qt::CoarseTimer)
{
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(type);
    QObject::connect(
        timer, &QTimer::timeout, context, [timer, step = std::forward<Step>(step)]() mutable {
            timer->deleteLater();
            step();
        });
    timer->start(ms);
}
