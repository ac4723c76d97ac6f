// The reminder box.
#include "dialogs/DlgTipMessageBox.h"

#include "dialogs/BoxRows.h"

#include <QLabel>

// Shows one of three reminders: each show method replaces the title and message that finishFrame()
// took from the row.
DlgTipMessageBox::DlgTipMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::tip(), parent)
{
    finishFrame();
}

void DlgTipMessageBox::showUpdateFWMessage()
{
    titleLabel()->setText(text("LAB_REMINDER"));
    messageLabel()->setText(text("LAB_UPDATE_FE_TO_LATEST_V"));
}

void DlgTipMessageBox::showCloseTelvaroMessage(QString name)
{
    titleLabel()->setText(text("LAB_REMINDER"));
    // arg() puts the name in the translated text's place marker, so every translation must keep
    // that marker.
    messageLabel()->setText(text("LAB_CLOSE_TRY_AGAIN").arg(name));
}

void DlgTipMessageBox::showCloseApplicationsMessage(QString message)
{
    titleLabel()->setText(text("LAB_REMINDER"));
    messageLabel()->setText(message);
}
