// The HDCP section: the source device, its suggestion and the software HDCP switch.
#pragma once

#include "pages/devinfo/sections/DevInfoSection.h"

class QComboBox;
class QLabel;
class QRadioButton;

class HdcpSection : public DevInfoSection
{
    Q_OBJECT

public:
    using DevInfoSection::DevInfoSection;

    // The rows from `top` in `body`; the block forms also carry the information button there.
    void build(QWidget *body, int top, const char *captionName, const char *rowLayoutName);
    // The information button with the function's tooltip.
    void addInfoButton(QWidget *parent);
    // Reads the card's mode and wires the switch and the source choice.
    void init();
    QComboBox *sourceCombo() const { return m_source; }

    void resetTexts() override;
    void retranslate() override;

private:
    // A source chosen: its advice, and the usage events that report the choice.
    void update(int index);
    // The chosen source's advice and the switch's captions, in the current language.
    void showAdvice(int index);

    QComboBox *m_source = nullptr;
    QLabel *m_info = nullptr;
    QRadioButton *m_on = nullptr;
    QRadioButton *m_off = nullptr;
};
