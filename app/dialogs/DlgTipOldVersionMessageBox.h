// The old-firmware reminder: the firmware must be updated; OK opens the download page.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). exec() gives 1 after OK (the download page was asked for), 0 after
// Cancel or Escape. The box has no close button.
class DlgTipOldVersionMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgTipOldVersionMessageBox(QWidget *parent = nullptr);
};
