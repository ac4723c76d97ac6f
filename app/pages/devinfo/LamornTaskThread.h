// Carries one audio channel's level and mute to a capture card: writes them, waits, reads them
// back and repeats until the card has reported them three times.
#pragma once

#include "wybsdk/WybWYBDeviceController.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Thread-safe: the page (GUI thread) sets requests and the controller while a pass may run.
// A request is stored whole under one lock and each pass copies it, so a pass never mixes two
// requests. Every request bumps a generation; the run ends only when the last three passes
// matched the newest request, so a request made while the run was ending is never lost.
// The controller is borrowed: the SDK bridge keeps every controller it handed out alive.
class LamornTaskThread : public QThread
{
public:
    using Controller = WYBSDK::Device::Controller::WybWYBDeviceController;

    // Channel codes of a request (`taskType`).
    enum TaskType { None = 0, Hdmi = 1, Linein = 2, Mic = 4, Headphone = 32 };

    explicit LamornTaskThread(QObject *parent = nullptr);
    // Interrupts the pause between passes, so this returns within one pass.
    ~LamornTaskThread() override;

    void setupController(Controller *controller);

    void updateHdmiVolume(int level);
    void updateHdmiMute(bool mute);
    void updateLineinVolume(int level);
    void updateLineinMute(bool mute, bool removeFromComputer);
    void updateHeadphoneVolume(int level);
    void updateHeadphoneMute(bool mute);
    void updateMicVolume(int level);
    void updateMicMute(bool mute);

    // Starts a run for the stored request, or leaves it to the run in progress, which is
    // guaranteed to see it. Plain QThread::start() would drop a request made while a finished
    // run is still winding down.
    void startRequest();
    // Interrupts a run and waits for it.
    void stop();

    int taskType() const;
    // Completed passes of the runs so far (for tests and the debug trace).
    int passCount() const { return m_passes.load(); }

protected:
    void run() override;

private:
    struct Request
    {
        int taskType = None;
        int hdmiVolume = 0, lineinVolume = 0, headphoneVolume = 0, micVolume = 0;
        bool hdmiMute = false, lineinMute = false, closeLinein = false;
        bool headphoneMute = false, micMute = false;
        quint64 generation = 0;
    };
    template <class F> void change(int type, F &&apply);
    // Sleeps `ms` (scaled) unless an interruption comes first; false when interrupted.
    bool pause(int ms);

    mutable QMutex m_lock;
    QWaitCondition m_wake;
    Request m_request;
    int m_matchCount = 0; // of the current request; reset by every request
    bool m_running = false; // a run holds the request and will see the next one
    std::atomic<Controller *> m_controller { nullptr };
    std::atomic<int> m_passes { 0 };
};
