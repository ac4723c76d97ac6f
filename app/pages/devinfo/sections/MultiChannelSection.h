// The multi-channel section: the switch for the card's multi-channel (Dolby) audio and the
// firmware and HDMI requirements it is gated on.
#pragma once

#include "pages/devinfo/sections/DevInfoSection.h"

class QCheckBox;
class QLabel;

class MultiChannelSection : public DevInfoSection
{
    Q_OBJECT

public:
    using DevInfoSection::DevInfoSection;

    void build(QWidget *body);
    // Applies the gate and wires the switch.
    void init();
    // The worker gate, from the worker's last poll.
    void update();

    // Fits the requirement notes to their boxes in the current language.
    void resetTexts() override;
    void retranslate() override;
    // The worker gate follows every poll.
    void showState(const StateInfo &state) override;

signals:
    void changed();

private:
    void onClicked(bool checked);
    void fitNotes();

    QWidget *m_method = nullptr;
    QCheckBox *m_switch = nullptr;
    QLabel *m_firmwareIcon = nullptr;
    QLabel *m_firmwareNote = nullptr;
    QLabel *m_hdmiIcon = nullptr;
    QLabel *m_hdmiNote = nullptr;
    const char *m_noteKey = nullptr; // the region's firmware note (region gate)
    bool m_changing = false; // from the click until the card is back
    bool m_written = false; // the change's write was taken
};
