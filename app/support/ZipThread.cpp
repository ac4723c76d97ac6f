// The worker thread of the folder archiving.
#include "support/ZipThread.h"

#include <QDebug>

ZipThread::ZipThread(const QString &folder, const QString &archive, QObject *parent)
    : QThread(parent)
    , m_tool(folder, archive)
{
}

ZipThread::~ZipThread()
{
    requestInterruption();
    quit();
    wait();
}

void ZipThread::run()
{
    int polls = 0;
    // The archiver polls about every 100 ms: report every tenth poll, and stop on request.
    const auto keepGoing = [this, &polls]() {
        if (isInterruptionRequested())
            return false;
        if (polls % 10 == 0)
            emit processing();
        ++polls;
        return true;
    };
    const int status = m_tool.execute(m_timeoutMs, keepGoing);
    m_result.store(status);
    qDebug() << "[ZipThread] done" << status;
}
