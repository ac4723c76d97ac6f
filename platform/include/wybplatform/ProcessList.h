// Lists the running processes of the machine with their command lines.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace wyb::platform {

struct ProcessEntry
{
    qint64 pid = 0;
    QStringList arguments; // argv, the program first
};

// Reentrant.
class ProcessList
{
public:
    virtual ~ProcessList() = default;
    virtual QList<ProcessEntry> processes() const = 0;
    // One line per process: "<pid> <argv joined by blanks>", as a process table prints it.
    QString report() const
    {
        QString text;
        for (const ProcessEntry &entry : processes())
            text += QString::number(entry.pid) + QLatin1Char(' ')
                + entry.arguments.join(QLatin1Char(' ')) + QLatin1Char('\n');
        return text;
    }
};

} // namespace wyb::platform
