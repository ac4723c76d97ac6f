// A private folder under the temporary root that its process owns while it lives, and the sweep
// that removes the folders of processes that have gone.
#pragma once

#include <QDir>
#include <QString>

namespace wyb::platform {

// Thread-bound to its owner; sweepLeftovers() is reentrant. The folder is made 0700 as
// "<root>/tavrin-private-XXXXXX" and holds the file "owner.lock", on which the folder's process
// keeps an exclusive flock until the folder is removed. The kernel drops that lock however the
// process ends (a kill, a log-out's signal, a lost display that exits without destructors), so a
// folder whose lock can be taken belongs to nobody any more, and no pid is ever guessed from a
// name.
class PrivateTempDir
{
public:
    static constexpr char kPrefix[] = "tavrin-private-";
    static constexpr char kLockFileName[] = "owner.lock";
    // A folder without a lock file (its process ended in the moment between making it and
    // making its lock, or it is an earlier release's) is left alone until untouched this long:
    // the lock file follows the folder within microseconds.
    static constexpr qint64 kUnlockedStaleSeconds = 3600;

    // Makes the folder under `root` (the system's temporary folder by default) and locks it.
    explicit PrivateTempDir(const QString &root = QDir::tempPath());
    // Removes the folder and everything in it, then lets go of the lock.
    ~PrivateTempDir();
    PrivateTempDir(const PrivateTempDir &) = delete;
    PrivateTempDir &operator=(const PrivateTempDir &) = delete;

    bool isValid() const { return m_lockFd >= 0; }
    // Empty when not valid.
    QString path() const { return m_path; }
    QString filePath(const QString &name) const;

    // Removes from `root` what processes that have gone left there: each folder of this prefix
    // whose lock it can take, and folders without a lock once stale (this prefix, and the
    // earlier release's "tavrin-XXXXXX" holding nothing but archives). Only real folders of the
    // current user, never followed through a symbolic link nor into a folder mounted inside
    // one (which stays, and so do the folders around it); a folder whose lock is held stays
    // whole. Answers how many folders it removed.
    static int sweepLeftovers(const QString &root = QDir::tempPath());

private:
    QString m_path;
    int m_lockFd = -1;
};

} // namespace wyb::platform
