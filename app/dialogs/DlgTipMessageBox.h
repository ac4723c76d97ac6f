// The reminder box: a title, one message and OK, for actions that cannot go ahead.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). OK closes the box, so exec() gives 0.
class DlgTipMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgTipMessageBox(QWidget *parent = nullptr);

    // "Reminder": update the firmware to the latest version.
    void showUpdateFWMessage();
    // "Reminder": close the named application and try again.
    void showCloseTelvaroMessage(QString name);
    // "Reminder" with the caller's own (already translated) text.
    void showCloseApplicationsMessage(QString message);
};
