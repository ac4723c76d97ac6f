// The box that says a link or a file could not be handed to the desktop, and shows it to copy.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). OK and Escape close the box (exec() gives 0). The address or path
// stands apart from the sentence and can be selected with the mouse or the keyboard, so the
// user can copy it into a browser or file manager of their own.
class DlgOpenFailedMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgOpenFailedMessageBox(QWidget *parent = nullptr);

    // No browser took the web address.
    void showLinkFailed(const QString &address);
    // No application opened the file.
    void showFileFailed(const QString &path);
    // No file manager showed the file.
    void showRevealFailed(const QString &path);

    QLabel *targetLabel() const { return m_target; }

private:
    void fill(const char *messageKey, const QString &target);

    QLabel *m_target = nullptr;
};
