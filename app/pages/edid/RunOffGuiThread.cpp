// A card's slow calls off the GUI thread, their end handed back to it.
#include "pages/edid/RunOffGuiThread.h"

#include "ui/PageRetirement.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

void edid::runOffGuiThread(
    QObject *receiver, std::function<void()> work, std::function<void()> done)
{
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start(
        [guard, work = std::move(work), done = std::move(done)]() mutable {
            work();
            // Posted to the application, which outlives the pool's threads; the receiver, which
            // may go at any time, is looked at only on its own thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard = std::move(guard), done = std::move(done)] {
                    if (guard && !PageRetirement::isRetired(guard))
                        done();
                },
                Qt::QueuedConnection);
        });
}
