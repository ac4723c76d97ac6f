// A card's slow calls off the GUI thread, with the event loop turning until they end.
#include "pages/edid/RunOffGuiThread.h"

#include <QEventLoop>
#include <QMetaObject>

#include <thread>

void edid::runOffGuiThread(const std::function<void()> &work)
{
    QEventLoop loop;
    std::thread worker([&work, &loop] {
        work();
        // Posted, so a loop not yet turning still sees it.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Returns early only when the application quits; the work is waited for all the same.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
}
