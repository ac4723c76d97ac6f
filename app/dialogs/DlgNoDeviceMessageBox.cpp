// The no-device box.
#include "dialogs/DlgNoDeviceMessageBox.h"

#include "dialogs/BoxRows.h"

#include <QLabel>

// Builds the box from its row; setContentMessage() later overwrites the message that finishFrame()
// wrote.
DlgNoDeviceMessageBox::DlgNoDeviceMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::noDevice(), parent)
{
    finishFrame();
}

void DlgNoDeviceMessageBox::setContentMessage(QString message)
{
    messageLabel()->setText(message);
}
