// The please-wait box shown while a device restarts or changes mode; no buttons.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). Its caller closes it (close() gives 0).
class DlgDebugMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgDebugMessageBox(QWidget *parent = nullptr);
};
