// Run control shared by the cards' volume task threads.
#include "pages/devinfo/VolumeTaskThread.h"

#include "wybplatform/Delays.h"

#include <QDeadlineTimer>
#include <QDebug>

namespace {
// A run that has decided to end only has to return; waiting longer means something is wrong.
constexpr int kWindDownMs = 2000;
} // namespace

VolumeTaskThread::VolumeTaskThread(const char *name, QObject *parent)
    : QThread(parent)
    , m_name(name)
{
}

VolumeTaskThread::~VolumeTaskThread()
{
    stop();
}

void VolumeTaskThread::setupController(Controller *controller)
{
    m_controller.store(controller);
}

void VolumeTaskThread::startRequest()
{
    {
        QMutexLocker locker(&m_lock);
        if (m_running)
            return; // the run in progress compares against the newest request before it ends
        m_running = true;
    }
    if (!wait(kWindDownMs)) {
        qWarning().noquote() << m_name << "task thread did not end; request deferred";
        QMutexLocker locker(&m_lock);
        m_running = false;
        return;
    }
    start(QThread::InheritPriority);
}

void VolumeTaskThread::stop()
{
    requestInterruption();
    {
        QMutexLocker locker(&m_lock);
        m_wake.wakeAll();
    }
    wait();
}

bool VolumeTaskThread::pause(int ms)
{
    QMutexLocker locker(&m_lock);
    QDeadlineTimer deadline(wyb::platform::Delays::scaledMs(ms));
    while (!isInterruptionRequested()) {
        if (!m_wake.wait(&m_lock, deadline))
            return !isInterruptionRequested();
    }
    return false;
}
