// ProcessList over /proc/<pid>/cmdline below an injectable root.
#pragma once

#include "wybplatform/ProcessList.h"

namespace wyb::platform {

// Reentrant.
class ProcProcessList : public ProcessList
{
public:
    explicit ProcProcessList(QString procRoot = QStringLiteral("/proc"));
    QList<ProcessEntry> processes() const override;

private:
    QString m_procRoot;
};

} // namespace wyb::platform
