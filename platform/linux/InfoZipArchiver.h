// Archiver over Info-ZIP's unzip, run with an argument list (no shell).
#pragma once

#include "wybplatform/Archiver.h"

namespace wyb::platform {

// Reentrant: each call runs its own unzip process.
class InfoZipArchiver : public Archiver
{
public:
    explicit InfoZipArchiver(QString unzipProgram = QStringLiteral("unzip"));
    int unzip(const QString &archive, const QString &folder, int timeoutMs,
              const KeepGoing &keepGoing) override;
    QStringList entries(const QString &archive) override;
    // Whether an entry name stays inside the folder it is extracted to.
    static bool entryStaysInside(const QString &name);

private:
    bool hasLinkEntries(const QString &archive);
    QString m_program;
};

} // namespace wyb::platform
