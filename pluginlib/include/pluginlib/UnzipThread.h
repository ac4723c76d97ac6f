// Replaces a folder with the content of a zip archive on a thread of its own.
#pragma once

#include <QThread>

namespace Corvane {

class Logger;

// Started once by its owner; `processing()` arrives about once a second while the
// extraction runs, QThread::finished at the end. Destroying it interrupts the extraction
// and waits for run() to return.
class UnzipThread : public QThread
{
    Q_OBJECT
public:
    UnzipThread(const QString &archive, const QString &folder, Logger *logger,
                QObject *parent = nullptr);
    ~UnzipThread() override;

    // Outcome of the last run (0 success, negative failure; 1 before any run).
    int result() const { return m_result.loadAcquire(); }

signals:
    void processing();

protected:
    void run() override;

private:
    void log(const QString &line) const;

    QString m_archive;
    QString m_folder;
    Logger *m_logger = nullptr;
    QAtomicInt m_result{1};
};

} // namespace Corvane
