// One row of the device log list: the file name, View and Delete.
#pragma once

#include <QWidget>

class QLabel;

// Thread-bound (GUI thread).
class WidgetReportLogCell : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetReportLogCell(QWidget *parent = nullptr);
    ~WidgetReportLogCell() override;

    void setupReport(QString name, QString path);
    QString filePath() const { return m_filePath; }

signals:
    // After the row tried to delete its file, whether or not that worked.
    void notifyDeleteLog();

private:
    QLabel *m_name = nullptr;
    QString m_filePath;
};
