// The HDCP help popup: two paragraphs on HDCP detection; it fits its height to the text when
// shown and closes when the mouse leaves it.
#pragma once

#include <QDialog>

class QLabel;
class QSpacerItem;

// Thread-bound (GUI thread).
class DlgHdcpInfo : public QDialog
{
    Q_OBJECT

public:
    explicit DlgHdcpInfo(QWidget *parent = nullptr);

    void updateTranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_first = nullptr;
    QLabel *m_second = nullptr;
    QSpacerItem *m_bottomSpace = nullptr;
};
