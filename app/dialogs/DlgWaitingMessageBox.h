// The apply notice shown while an EDID or HDMI-version change is applied; no buttons.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). Its caller closes it (close() gives 0).
class DlgWaitingMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgWaitingMessageBox(QWidget *parent = nullptr);
};
