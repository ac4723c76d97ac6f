// The VRR section: the card's VRR follow mode and its suggestion.
#pragma once

#include "pages/devinfo/sections/DevInfoSection.h"

class QLabel;
class QRadioButton;

class VrrSection : public DevInfoSection
{
    Q_OBJECT

public:
    using DevInfoSection::DevInfoSection;

    void build(QWidget *body);
    // Reads the card's mode and wires the switch.
    void init();
    // The suggestion with its link; shown also on a page without its card.
    void update();

    void retranslate() override { update(); }

private:
    QRadioButton *m_on = nullptr;
    QRadioButton *m_off = nullptr;
    QLabel *m_info = nullptr;
};
