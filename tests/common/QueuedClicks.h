// Clicks that reach the application together, as the two halves of a double click do when the
// event loop is busy: every press and release is queued before the first is handled.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace testsupport {

// Queues `count` left clicks on the middle of `target` through its window, so each is delivered
// the way the window system's are: to whatever is under the pointer then, unless a modal box
// that came up meanwhile takes it. Answers false, queueing nothing, when the target's window has
// no handle yet or the target is not what lies under its middle (scrolled away, covered).
inline bool queueClicks(QWidget *target, int count)
{
    QWidget *top = target->window();
    QWindow *window = top->windowHandle();
    if (!window)
        return false;
    const QPoint centre = target->rect().center();
    const QPoint local = target->mapTo(top, centre);
    if (top->childAt(local) != target)
        return false;
    const QPointF global = target->mapToGlobal(centre);
    for (int i = 0; i < count; ++i) {
        QCoreApplication::postEvent(window,
            new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(window,
            new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier));
    }
    return true;
}

} // namespace testsupport
