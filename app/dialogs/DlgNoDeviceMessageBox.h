// The no-device box: no supported device was found; close the application or detect again.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). exec() gives 1 for Detect; 0 for Close, the close button, Escape
// or a close() from the main window once a device has turned up.
class DlgNoDeviceMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgNoDeviceMessageBox(QWidget *parent = nullptr);

    // Replaces the message; the last text set stays.
    void setContentMessage(QString message);
};
