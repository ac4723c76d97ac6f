// Runs one folder archiving on a worker thread so that the window stays responsive.
#pragma once

#include "support/ZipTool.h"

#include <QThread>
#include <atomic>

// The object is thread-bound to its creator; run() executes on the worker thread and touches
// only the tool (immutable) and the result. processing() comes about once a second while the
// archiver runs; finished() follows every run. Deleting a running thread interrupts the
// archiver and waits for run() to return.
class ZipThread : public QThread
{
    Q_OBJECT

public:
    // An archive of a few log files takes seconds; a minute means the archiver hangs.
    static constexpr int kDefaultTimeoutMs = 60000;

    ZipThread(const QString &folder, const QString &archive, QObject *parent = nullptr);
    ~ZipThread() override;

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // The archiver's status after finished(); Archiver::Ok when the archive is complete.
    int result() const { return m_result.load(); }

signals:
    void processing();

protected:
    void run() override;

private:
    ZipTool m_tool;
    int m_timeoutMs = kDefaultTimeoutMs;
    std::atomic<int> m_result { wyb::platform::Archiver::ToolFailed };
};
