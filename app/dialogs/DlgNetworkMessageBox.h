// The shared information box of the version checks and of the device list.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). OK ends with 1; Cancel, the close button and Escape with 0. The show
// methods hide buttons and never show one again.
class DlgNetworkMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgNetworkMessageBox(QWidget *parent = nullptr);

    void showNoNetworkMessage();
    void showLastestVersionMessage();
    // No button at all: the caller shows the box and closes it itself.
    void showWaitingMessage();
    // A question with the new version appended to the message.
    void showNewVersionMessage(QString version);

private:
    void fill(const char *icon, const char *titleKey, const QString &message);
};
