// The welcome and usage-data consent box: the one place where consent becomes true.
#pragma once

#include "dialogs/MessageBoxFrame.h"

class QCheckBox;
class QPushButton;

// Thread-bound (GUI thread). Opening it withdraws consent; each click on the agreement stores
// the box's new state; OK closes it (exec() gives 0) and writes nothing.
class DlgUEImproveMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgUEImproveMessageBox(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCheckBox *m_agree = nullptr;
    QPushButton *m_learnMore = nullptr;
};
