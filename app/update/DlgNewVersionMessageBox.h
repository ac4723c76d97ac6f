// Asks whether to update to a newer version and shows its release notes as plain text.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Thread-bound (GUI thread). exec(): 1 for OK, 0 for Cancel or the close button.
class DlgNewVersionMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit DlgNewVersionMessageBox(QWidget *parent = nullptr);
    ~DlgNewVersionMessageBox() override;

    // description is the service's HTML; only its text is shown, in its lines.
    void showNewVersionMessage(QString version, QString description);

private:
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_descriptionTitle = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
