// The input section: the video and audio signal lines and the occupied-program row.
#pragma once

#include "pages/devinfo/sections/DevInfoSection.h"

class QLabel;
class QPushButton;

class InputSection : public DevInfoSection
{
    Q_OBJECT

public:
    using DevInfoSection::DevInfoSection;

    // The lines from `top` in `body`.
    void build(QWidget *body, int top);
    // The block forms: the row's occupancy, a help button hidden and a refresh with nothing to do.
    void initBlocks();
    // The sectioned forms: the same, and the audio pages name the occupant.
    void initSections();
    void queryOccupyName();
    void hideOccupancyRow();

    void resetTexts() override;
    void retranslate() override;
    void showState(const StateInfo &state) override;

private:
    void initHelp();

    QLabel *m_video = nullptr;
    QLabel *m_audio = nullptr;
    QLabel *m_occupyCaption = nullptr;
    QWidget *m_occupy = nullptr;
    QLabel *m_occupied = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_refresh = nullptr;
};
