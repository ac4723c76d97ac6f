// The box through which the NevornPro EDID dialog leads the mobile/tablet resolution procedure:
// consent, the check of three timings, the manual write and the outcome.
#pragma once

#include "dialogs/MessageBoxFrame.h"

class QLabel;
class QWidget;

// Thread-bound (GUI thread). exec() gives 1 for OK, 0 for Cancel and Escape. Stop never closes
// the box: it disables itself and reports notifyStop() once until showEDIDStop() re-arms it.
class DlgCustomEDIDMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgCustomEDIDMessageBox(QWidget *parent = nullptr);

    void showEDIDChanged();
    void showEDIDLocked();
    void showEDIDManual();
    void showEDIDRelpy();
    void showEDIDFail();
    void showEDIDLockedWarning();
    void hideEDIDLockedWarning();
    void showEDIDStop();
    void showEDIDStopping();
    // The result of 1920x1080 at 120 Hz, 1920x1080 at 144 Hz and 2560x1440 at 120 Hz.
    void showEDIDState_1(QString state);
    void showEDIDState_2(QString state);
    void showEDIDState_3(QString state);
    void clearEDIDState();

signals:
    void notifyStop();

private:
    // A step: title and message keys (null leaves them), whether the state area shows and which
    // of OK and Cancel show. Stop is hidden in every step.
    void step(const char *titleKey, const char *messageKey, bool stateArea, bool ok, bool cancel);
    void showState(int row, const QString &state);

    QWidget *m_state = nullptr;
    QLabel *m_warning = nullptr;
    QLabel *m_rows[3] = {};
};
