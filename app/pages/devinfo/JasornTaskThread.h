// Carries the Jasorn card's headphone volume and mute to the card: writes both, waits, reads
// them back and repeats until the card reports the newest targets.
#pragma once

#include "pages/devinfo/VolumeTaskThread.h"

#include <atomic>

// The targets are atomics read at the start and the end of each pass, so a change made during a
// pass is written in the next one. A run is bounded: a card that never reports the targets ends
// the run after `kMaxPasses` passes with a warning in the log and `lastRunConfirmed()` false;
// the next change starts a new run. The controller is borrowed from the SDK bridge.
class JasornTaskThread : public VolumeTaskThread
{
public:
    // 200 ms each: a card that has not taken the values in ten seconds will not take them.
    static constexpr int kMaxPasses = 50;

    explicit JasornTaskThread(QObject *parent = nullptr);
    // Interrupts the pause between passes, so this returns within one pass.
    ~JasornTaskThread() override;

    void updateHeadphoneVolume(const int &volume);
    void updateHeadphoneVolumeMute(bool mute);

    // Whether the last finished run saw the card report its targets.
    bool lastRunConfirmed() const { return m_confirmed.load(); }

protected:
    void run() override;

private:
    std::atomic<int> m_volume { 0 };
    std::atomic<bool> m_mute { false };
    std::atomic<quint64> m_generation { 0 };
    std::atomic<bool> m_confirmed { true };
};
