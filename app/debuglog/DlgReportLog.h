// Lists the recorded debug logs of one device, newest first, to view or delete them.
#pragma once

#include <QDialog>
#include <QString>

class QListWidget;

// Thread-bound (GUI thread). Lists the "*.log" files of the application data folder's
// "<modelPrefix>_<logId>" folder; nothing when either part is empty or the name is not a
// plain folder name.
class DlgReportLog : public QDialog
{
    Q_OBJECT

public:
    DlgReportLog(QWidget *parent, QString modelPrefix, QString logId);
    ~DlgReportLog() override;

    void initData();
    QString getLogFolderName();

private slots:
    void eventDeleteLog();

private:
    QString m_modelPrefix;
    QString m_logId;
    QListWidget *m_list = nullptr;
};
