// Carries one audio channel's level and mute to a capture card: writes them, waits, reads them
// back and repeats until the card has reported them three times.
#pragma once

#include "pages/devinfo/VolumeTaskThread.h"

// A request is stored whole under one lock and each pass copies it, so a pass never mixes two
// requests. Every request bumps a generation; the run ends only when the last three passes
// matched the newest request, so a request made while the run was ending is never lost.
// The controller is borrowed: the SDK bridge keeps every controller it handed out alive.
class LamornTaskThread : public VolumeTaskThread
{
public:
    // Channel codes of a request (`taskType`).
    enum TaskType { None = 0, Hdmi = 1, Linein = 2, Mic = 4, Headphone = 32 };

    explicit LamornTaskThread(QObject *parent = nullptr);
    // Interrupts the pause between passes, so this returns within one pass.
    ~LamornTaskThread() override;

    void updateHdmiVolume(int level);
    void updateHdmiMute(bool mute);
    void updateLineinVolume(int level);
    void updateLineinMute(bool mute, bool removeFromComputer);
    void updateHeadphoneVolume(int level);
    void updateHeadphoneMute(bool mute);
    void updateMicVolume(int level);
    void updateMicMute(bool mute);

    int taskType() const;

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

    Request m_request;
    int m_matchCount = 0; // of the current request; reset by every request
};
