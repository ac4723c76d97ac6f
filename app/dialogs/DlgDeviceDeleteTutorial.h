// The tutorial for removing the card's device entries that still carry old names.
#pragma once

#include "dialogs/DeviceTutorialCore.h"

class QTimer;

// Thread-bound (GUI thread). After "Uninstall Device" it watches the clean-up marker file every
// 1500 ms while the window is open.
class DlgDeviceDeleteTutorial : public DeviceTutorialCore
{
    Q_OBJECT

public:
    DlgDeviceDeleteTutorial(QWidget *parent, QString pid);

    // The uninstall button enabled and the result line empty.
    void resetCurrentStack();

    // The marker file the clean-up writes when it is done ("" before the first uninstall).
    QString markerPath() const { return m_markerPath; }
    bool isPolling() const;

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void onNotifyCleanup();

private:
    void startUninstall();

    QString m_markerPath;
    QTimer *m_poll = nullptr;
};
