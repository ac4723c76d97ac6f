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
    virtual QString report() const = 0;
};

} // namespace wyb::platform
