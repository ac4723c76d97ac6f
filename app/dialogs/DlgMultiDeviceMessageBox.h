// The multi-device notice of the Yadorn page: only one card may be attached; no buttons.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). Its owner shows, closes and deletes it.
class DlgMultiDeviceMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgMultiDeviceMessageBox(QWidget *parent = nullptr);

    void updateTranslate();
};
