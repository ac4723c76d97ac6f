// The multi-port card's sections: the four function rows, the source mode and the hidden
// occupied-program rows; its second function's controller and worker; the notice shown while
// two such cards are attached.
#pragma once

#include "pages/devinfo/sections/DevInfoSection.h"

#include <QPointer>

#include <array>

class DeviceStateWorker;
class DlgMultiDeviceMessageBox;
class QLabel;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;

class MultiPortSection : public DevInfoSection
{
    Q_OBJECT

public:
    MultiPortSection(DevInfoContext &context, QString secondKey);

    void buildInput(QWidget *body);
    void buildSourceMode(QWidget *body);
    void buildOccupy(QWidget *body);
    // Looks both functions' controllers up (the first into the context).
    void lookUp();
    // Hides the occupied-program section, whose spacer is the last item of `layout`.
    void initOccupancy(QVBoxLayout *layout, QSpacerItem *spacer);
    void initSourceMode();
    // Starts the second function's worker.
    void startSecondWorker();
    void poll();
    void queryOccupyNameByPid(const QString &pid);
    // Closes the notice and waits for the second worker's poll.
    void stop();

    void resetTexts() override;
    void retranslate() override;

private:
    void setupSourceMode(int mode);

    std::array<QLabel *, 4> m_hdmi {};
    std::array<QLabel *, 4> m_videos {};
    std::array<QLabel *, 4> m_audios {};
    std::array<QRadioButton *, 3> m_sourceModes {};

    Controller *m_controllerB = nullptr;
    DeviceStateWorker *m_workerB = nullptr;
    QString m_keyB;
    QString m_modelId;
    QString m_modelIdB;
    QPointer<DlgMultiDeviceMessageBox> m_notice;
    bool m_sourceModeChanged = false;
};
