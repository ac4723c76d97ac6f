// The apply notice shown while an EDID or HDMI-version change is applied.
#include "dialogs/DlgWaitingMessageBox.h"

#include "dialogs/BoxRows.h"

DlgWaitingMessageBox::DlgWaitingMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::waiting(), parent)
{
    finishFrame();
}
