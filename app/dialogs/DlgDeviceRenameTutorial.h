// The tutorial after a rename: the card must be unplugged and reconnected to take its new name.
#pragma once

#include "dialogs/DeviceTutorialCore.h"

// Thread-bound (GUI thread). Shows the re-plug page whenever it is reset.
class DlgDeviceRenameTutorial : public DeviceTutorialCore
{
    Q_OBJECT

public:
    DlgDeviceRenameTutorial(QWidget *parent, QString pid);

    // Previous disabled, Next and the uninstall button enabled, the last page current.
    void resetCurrentStack();
};
