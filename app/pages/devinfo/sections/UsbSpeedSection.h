// The USB speed section (an experiment of the 10 Gbit/s cards) and the reminder that makes the
// user leave on the oldest firmware.
#pragma once

#include "pages/devinfo/sections/DevInfoSection.h"

class QRadioButton;

class UsbSpeedSection : public DevInfoSection
{
    Q_OBJECT

public:
    using DevInfoSection::DevInfoSection;

    void build(QWidget *body);
    // Reads the forced speed and wires the switch.
    void init();
    // Reminds the user, a moment after the page opened, that this firmware must be updated.
    void checkOldVersion(const QString &version);
    // Fits the row's captions to it in the current language.
    void resetTexts() override;

signals:
    void speedChanged();
    void exitApp();

private:
    void change(int speed);
    void showOldFirmwareReminder();

    QRadioButton *m_usb5G = nullptr;
    QRadioButton *m_usb10G = nullptr;
};
