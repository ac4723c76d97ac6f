// The HDMI-version help popup: what the version choice is for and each version's maximum
// resolution. Its owner places, shows and hides it.
#pragma once

#include <QDialog>

// Thread-bound (GUI thread).
class DlgHdmiInfo : public QDialog
{
    Q_OBJECT

public:
    explicit DlgHdmiInfo(QWidget *parent = nullptr);
};
