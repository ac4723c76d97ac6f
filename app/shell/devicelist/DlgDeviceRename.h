// The dialog in which the user gives a device a short name suffix.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Thread-bound to the GUI thread. Created once per list entry and reused for every rename.
class DlgDeviceRename : public QDialog
{
    Q_OBJECT

public:
    explicit DlgDeviceRename(QWidget *parent = nullptr);

    // Prepares the dialog before it is shown: current-language texts, the model text and the
    // suffix in the box (cut to the box's four characters).
    void setupDeviceInfo(QString modelText, QString suffix);

signals:
    void notifyNewDeviceName(QString suffix);

private:
    void setupUi();
    void retranslateUi();

    QLabel *m_lblTitle = nullptr;
    QLabel *m_lblDeviceType = nullptr;
    QLineEdit *m_edDeviceName = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
