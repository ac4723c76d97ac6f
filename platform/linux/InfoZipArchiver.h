// Archiver over Info-ZIP's zip and unzip, run with argument lists (no shell).
#pragma once

#include "wybplatform/Archiver.h"

namespace wyb::platform {

// Reentrant: each call runs its own unzip process.
class InfoZipArchiver : public Archiver
{
public:
    explicit InfoZipArchiver(
        QString unzipProgram = QStringLiteral("unzip"), QString zipProgram = QStringLiteral("zip"));
    int unzip(const QString &archive, const QString &folder, int timeoutMs,
              const KeepGoing &keepGoing) override;
    QStringList entries(const QString &archive) override;
    int zip(const QString &folder, const QString &archive, const QStringList &excludes,
        int timeoutMs, const KeepGoing &keepGoing) override;
    // Whether an entry name stays inside the folder it is extracted to.
    static bool entryStaysInside(const QString &name);

private:
    bool hasLinkEntries(const QString &archive);
    QString m_program;
    QString m_zipProgram;
};

} // namespace wyb::platform
