// Reads every numeric /proc entry's cmdline (NUL-separated argv); kernel threads, which
// have none, are listed by their bracketed comm name as a process table shows them.
#include "linux/ProcProcessList.h"

#include <QDir>
#include <QFile>

namespace wyb::platform {

namespace {

constexpr qint64 kMaxCommandLine = 128 * 1024;

} // namespace

ProcProcessList::ProcProcessList(QString procRoot)
    : m_procRoot(std::move(procRoot))
{
}

QList<ProcessEntry> ProcProcessList::processes() const
{
    QList<ProcessEntry> result;
    const QDir proc(m_procRoot);
    for (const QString &name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        bool numeric = false;
        const qint64 pid = name.toLongLong(&numeric);
        if (!numeric || pid <= 0)
            continue;
        QFile cmdline(proc.filePath(name + QLatin1String("/cmdline")));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue; // the process ended while we listed
        QByteArray raw = cmdline.read(kMaxCommandLine);
        ProcessEntry entry;
        entry.pid = pid;
        while (raw.endsWith('\0'))
            raw.chop(1);
        if (!raw.isEmpty()) {
            for (const QByteArray &argument : raw.split('\0'))
                entry.arguments.append(QString::fromUtf8(argument));
        } else {
            QFile comm(proc.filePath(name + QLatin1String("/comm")));
            if (comm.open(QIODevice::ReadOnly))
                entry.arguments.append(QLatin1Char('[')
                    + QString::fromUtf8(comm.read(256)).trimmed() + QLatin1Char(']'));
        }
        result.append(entry);
    }
    std::sort(result.begin(), result.end(),
        [](const ProcessEntry &a, const ProcessEntry &b) { return a.pid < b.pid; });
    return result;
}

} // namespace wyb::platform
