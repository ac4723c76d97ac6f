// The headphone section of the Jasorn card: one level slider and its mute box, written by a
// task thread.
#pragma once

#include "pages/devinfo/sections/DevInfoSection.h"

class JasornTaskThread;
class QCheckBox;
class QSlider;

class HeadphoneSection : public DevInfoSection
{
    Q_OBJECT

public:
    explicit HeadphoneSection(DevInfoContext &context);

    void build(QWidget *body);
    // Reads the range, the level and the mute and wires the controls.
    void init();
    void stop();
    JasornTaskThread *thread() const { return m_thread; }
    QSlider *slider() const { return m_slider; }

    void showState(const StateInfo &state) override;

private:
    void onVolume(int value);
    void onMute(bool mute);

    JasornTaskThread *m_thread = nullptr;
    QCheckBox *m_mute = nullptr;
    QSlider *m_slider = nullptr;
};
