// The please-wait box shown while a device restarts or changes mode.
#include "dialogs/DlgDebugMessageBox.h"

#include "dialogs/BoxRows.h"

DlgDebugMessageBox::DlgDebugMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::debug(), parent)
{
    finishFrame();
}
