// What the cards' volume task threads share: a borrowed controller, runs started on request
// and stopped on demand, and pauses that an interruption ends at once.
#pragma once

#include "wybsdk/WybWYBDeviceController.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Thread-safe: the page (GUI thread) starts and stops runs and sets the controller while a pass
// may run. `m_running` is true from a request until the run decides, under `m_lock`, to end;
// a run that ends must clear it under the same lock after its last look at the request, so a
// request made meanwhile is either seen by the run or starts a new one.
class VolumeTaskThread : public QThread
{
public:
    using Controller = WYBSDK::Device::Controller::WybWYBDeviceController;

    // Derived classes call stop() in their own destructor, while their run() still exists.
    ~VolumeTaskThread() override;

    void setupController(Controller *controller);

    // Starts a run, or leaves the request to the run in progress, which is guaranteed to see
    // it. Plain QThread::start() would drop a request made while a finished run is still
    // winding down.
    void startRequest();
    // Interrupts a run and waits for it.
    void stop();

    // Completed passes of the runs so far (for tests and the debug trace).
    int passCount() const { return m_passes.load(); }

protected:
    // `name` heads the warning when an earlier run does not wind down.
    VolumeTaskThread(const char *name, QObject *parent);

    // Sleeps `ms` (scaled) unless an interruption comes first; false when interrupted.
    bool pause(int ms);

    mutable QMutex m_lock;
    QWaitCondition m_wake;
    bool m_running = false;
    std::atomic<Controller *> m_controller { nullptr };
    std::atomic<int> m_passes { 0 };

private:
    const char *m_name;
};
