// Makes and extracts zip archives without a shell; extraction refuses entries that would
// leave the target folder.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace wyb::platform {

// Reentrant: each call runs its own child process.
class Archiver
{
public:
    enum Status {
        Ok = 0,
        MissingArchive = -1,
        UnsafeEntry = -2, // an entry would land outside the target folder
        ToolFailed = -3, // the extractor could not start or exited with an error
        Cancelled = -4,
        TimedOut = -5,
        MissingFolder = -6, // the folder to archive does not exist
    };

    // Polled about every 100 ms while the extractor runs; returning false stops it.
    using KeepGoing = std::function<bool()>;

    virtual ~Archiver() = default;
    // Extracts archive into folder (created when missing). timeoutMs <= 0: no limit.
    virtual int unzip(const QString &archive, const QString &folder, int timeoutMs,
                      const KeepGoing &keepGoing) = 0;
    // Names of the archive's entries, or an empty list when it cannot be read.
    virtual QStringList entries(const QString &archive) = 0;
    // Packs the contents of folder (paths relative to it, recursively) into archive, leaving
    // out every file whose path matches one of the wildcard patterns in excludes ("*" also
    // crosses folders: "*.DS_Store" matches at any depth). An existing archive is updated.
    // timeoutMs <= 0: no limit; keepGoing is polled as in unzip.
    virtual int zip(const QString &folder, const QString &archive, const QStringList &excludes,
        int timeoutMs, const KeepGoing &keepGoing)
        = 0;
};

} // namespace wyb::platform
