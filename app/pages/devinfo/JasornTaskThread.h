// Carries the Jasorn card's headphone volume and mute to the card: writes both, waits, reads
// them back and repeats until the card reports the newest targets.
#pragma once

#include "wybsdk/WybWYBDeviceController.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Thread-safe: the page (GUI thread) sets the targets and the controller while a pass may run.
// The targets are atomics read at the start and the end of each pass, so a change made during a
// pass is written in the next one. A run is bounded: a card that never reports the targets ends
// the run after `kMaxPasses` passes with a warning in the log and `lastRunConfirmed()` false;
// the next change starts a new run. The controller is borrowed from the SDK bridge.
class JasornTaskThread : public QThread
{
public:
    using Controller = WYBSDK::Device::Controller::WybWYBDeviceController;

    // 200 ms each: a card that has not taken the values in ten seconds will not take them.
    static constexpr int kMaxPasses = 50;

    explicit JasornTaskThread(QObject *parent = nullptr);
    // Interrupts the pause between passes, so this returns within one pass.
    ~JasornTaskThread() override;

    void setupController(Controller *controller);
    void updateHeadphoneVolume(const int &volume);
    void updateHeadphoneVolumeMute(bool mute);

    // Starts a run, or leaves the change to the run in progress, which is guaranteed to see it.
    void startRequest();
    void stop();

    // Whether the last finished run saw the card report its targets.
    bool lastRunConfirmed() const { return m_confirmed.load(); }
    int passCount() const { return m_passes.load(); }

protected:
    void run() override;

private:
    bool pause(int ms);

    mutable QMutex m_lock;
    QWaitCondition m_wake;
    bool m_running = false;
    std::atomic<Controller *> m_controller { nullptr };
    std::atomic<int> m_volume { 0 };
    std::atomic<bool> m_mute { false };
    std::atomic<quint64> m_generation { 0 };
    std::atomic<bool> m_confirmed { true };
    std::atomic<int> m_passes { 0 };
};
