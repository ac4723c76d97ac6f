// The shared information box of the version checks and of the device list.
#include "dialogs/DlgNetworkMessageBox.h"

#include "dialogs/BoxRows.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Turns one frame into four different notices. Each show method calls fill() to replace the icon
// and the texts finishFrame() wrote, then hides the buttons its case does not offer. A show method
// only prepares the box; showing it is left to the caller.
constexpr char kInfoIcon[] = ":/images/component_ic_info.png";
}

DlgNetworkMessageBox::DlgNetworkMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::network(), parent)
{
    finishFrame();
}

// The title comes as a key and is translated here, while the message must arrive ready to show.
void DlgNetworkMessageBox::fill(const char *icon, const char *titleKey, const QString &message)
{
    setPicture(iconLabel(), QString::fromLatin1(icon));
    titleLabel()->setText(text(titleKey));
    messageLabel()->setText(message);
}

void DlgNetworkMessageBox::showNoNetworkMessage()
{
    fill(":/images/component_ic_warning.png", "LAB_NETWORK_ERROR", text("LAB_NETWORK_ERROR_MSG"));
    button("btnCancle")->hide();
}

void DlgNetworkMessageBox::showLastestVersionMessage()
{
    fill(kInfoIcon, "LAB_NO_UPDATE_REQUIRED", text("LAB_LASTEST_VER_MSG"));
    button("btnCancle")->hide();
}

void DlgNetworkMessageBox::showWaitingMessage()
{
    fill(kInfoIcon, "LAB_INFO", text("LAB_WAITING_MSG"));
    closeButton()->hide();
    button("btnOk")->hide();
    button("btnCancle")->hide();
}

void DlgNetworkMessageBox::showNewVersionMessage(QString version)
{
    // Version "1.2" gives the question, a blank line, then the version label followed directly by
    // 1.2.
    fill(kInfoIcon, "LAB_UPDATE_CONFIRMATION",
        text("LAB_UPDATE_CONFIRMATION_MSG") + QStringLiteral("\n\n") + text("LAB_VERSION")
            + version);
}
