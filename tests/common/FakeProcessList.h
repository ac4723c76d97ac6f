// A ProcessList for tests: lists only the programs the test says are running, so a test sees
// neither the machine's processes nor the stand-ins of another test program running beside it.
// Constructing one installs it as Platform::processList(); destroying it restores the real list.
#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include "wybplatform/Platform.h"
#include "wybplatform/ProcessList.h"

// Thread-safe.
class FakeProcessList : public wyb::platform::ProcessList
{
public:
    FakeProcessList() { wyb::platform::Platform::installProcessList(this); }
    ~FakeProcessList() override { wyb::platform::Platform::installProcessList(nullptr); }
    FakeProcessList(const FakeProcessList &) = delete;
    FakeProcessList &operator=(const FakeProcessList &) = delete;

    // Lists a program started with these arguments (the program first); returns its pid.
    qint64 start(const QStringList &arguments)
    {
        QMutexLocker lock(&m_mutex);
        m_processes.append({ m_nextPid, arguments });
        return m_nextPid++;
    }
    void stop(qint64 pid)
    {
        QMutexLocker lock(&m_mutex);
        m_processes.removeIf(
            [pid](const wyb::platform::ProcessEntry &entry) { return entry.pid == pid; });
    }

    QList<wyb::platform::ProcessEntry> processes() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_processes;
    }

private:
    mutable QMutex m_mutex;
    QList<wyb::platform::ProcessEntry> m_processes;
    qint64 m_nextPid = 1000;
};
