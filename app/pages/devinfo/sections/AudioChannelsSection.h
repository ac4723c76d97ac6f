// The audio section of the four-channel cards: the ports' status, the HDMI or line-in level
// (one slider, whichever source is live), the headset's headphone and microphone levels, each
// with its mute box and written by its own task thread.
#pragma once

#include "pages/devinfo/sections/DevInfoSection.h"

#include <array>

class LamornTaskThread;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

class AudioChannelsSection : public DevInfoSection
{
    Q_OBJECT

public:
    explicit AudioChannelsSection(DevInfoContext &context);

    void build(QWidget *body);
    // Reads every channel's level and mute and wires the controls; the page has shown one
    // poll's record first.
    void init();
    void handController();
    void stop();
    bool anySliderDown() const;
    std::array<QSlider *, 3> sliders() const { return m_sliders; }

    void showState(const StateInfo &state) override;
    void retranslate() override;

private:
    // The channels, in the order of their task threads.
    enum Channel { Hdmi, Linein, Headphone, Mic, ChannelCount };
    // The form's three level rows; the first shows HDMI or line-in.
    enum Row { SourceRow, HeadphoneRow, MicRow, RowCount };

    void readChannel(int channel);
    Channel channelOf(int row) const;
    void onSliderMoved(int row, int position);
    void onSourceMuteToggled(bool mute);
    void updateConnectedState();
    void updateMuteStatus();
    void updateVolumeStatus();

    std::array<LamornTaskThread *, ChannelCount> m_threads {};
    std::array<int, ChannelCount> m_position { 20, 20, 20, 6 };
    std::array<bool, ChannelCount> m_mute {};
    std::array<int, ChannelCount> m_reported {};
    std::array<QCheckBox *, RowCount> m_muteBoxes {};
    std::array<QSlider *, RowCount> m_sliders {};
    QLabel *m_hdmiStatus = nullptr;
    QLabel *m_headsetStatus = nullptr;
    QLabel *m_lineinStatus = nullptr;
    QCheckBox *m_closeLineinBox = nullptr;
    QLabel *m_closeLineinText = nullptr;
    QPushButton *m_closeLineinTip = nullptr;
    QLabel *m_sourceCaption = nullptr;
    QLabel *m_multiChannelNote = nullptr;

    bool m_videoPresent = false;
    bool m_controllerConnected = false;
    bool m_headsetConnected = false;
    bool m_closeLinein = false;
    bool m_multiChannelSource = false;
    bool m_stateShown = false; // a poll's record has been shown
};
