// Private temporary folders kept by an flock of their process, and the sweep of those whose
// process has gone.
#include "wybplatform/PrivateTempDir.h"

#include "core/FolderAt.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace wyb::platform {

namespace {

// A sweep may take a new folder's lock in the moment between the lock file's creation and its
// lock; the maker then starts over with another folder, which that sweep did not see.
constexpr int kMakeAttempts = 4;
constexpr char kEarlierPrefix[] = "tavrin-";
constexpr int kEarlierRandomLength = 6;

// Takes the lock of an open lock file without waiting. False when another open file
// description holds it, or when the file is no longer linked: a sweep that held the lock
// before has removed the folder, and the lock guards nothing any more.
bool takeLock(int fd)
{
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    struct stat info
    {
    };
    return rc == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0;
}

int openFolder(const QByteArray &path)
{
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool isStale(const struct stat &folder)
{
    return std::time(nullptr) - folder.st_mtime >= PrivateTempDir::kUnlockedStaleSeconds;
}

// "tavrin-" and six letters or digits, as the earlier release's QTemporaryDir named its folders;
// never the named locks' fallback folder "tavrin-<uid>".
bool isEarlierReleaseName(const QString &name)
{
    const QString random = name.mid(int(sizeof(kEarlierPrefix)) - 1);
    if (!name.startsWith(QLatin1String(kEarlierPrefix)) || random.size() != kEarlierRandomLength
        || random == QString::number(::getuid()))
        return false;
    for (const QChar c : random) {
        if (!(c.isDigit() || (c.toLatin1() >= 'a' && c.toLatin1() <= 'z')
                || (c.toLatin1() >= 'A' && c.toLatin1() <= 'Z')))
            return false;
    }
    return true;
}

// What the earlier release's feedback form left in the open folder `dir`: archives and zip's
// temporary files, nothing else (no folder, no link), so a folder of another program that
// happens to share the name pattern is not taken for one.
bool holdsOnlyArchives(int dir)
{
    std::vector<QByteArray> names;
    if (listFolderAt(dir, names) != 0)
        return false;
    for (const QByteArray &name : names) {
        struct stat entry
        {
        };
        if (::fstatat(dir, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(entry.st_mode) || !(name.endsWith(".zip") || name.startsWith("zi")))
            return false;
    }
    return true;
}

// The leftover verdict on the open folder `dir`, entry `name` of the root, whose status is
// `folder`. Answers the descriptor of its lock, held, when the folder may go (-2 for a stale
// folder that has no lock file), -1 when it stays.
int claim(int dir, const QString &name, const struct stat &folder)
{
    constexpr int kStaleWithoutLock = -2;
    if (name.startsWith(QLatin1String(PrivateTempDir::kPrefix))) {
        const int lock
            = ::openat(dir, PrivateTempDir::kLockFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lock >= 0) {
            if (takeLock(lock))
                return lock;
            ::close(lock);
            return -1;
        }
        return errno == ENOENT && isStale(folder) ? kStaleWithoutLock : -1;
    }
    if (isEarlierReleaseName(name) && isStale(folder) && holdsOnlyArchives(dir))
        return kStaleWithoutLock;
    return -1;
}

} // namespace

PrivateTempDir::PrivateTempDir(const QString &root)
{
    for (int attempt = 0; attempt < kMakeAttempts && m_lockFd < 0; ++attempt) {
        QByteArray pattern
            = QFile::encodeName(root + QLatin1Char('/') + QLatin1String(kPrefix) + "XXXXXX");
        // mkdtemp makes the folder 0700, under a name nobody else can have taken.
        if (!::mkdtemp(pattern.data()))
            return;
        const int dir = openFolder(pattern);
        const int lock = dir >= 0
            ? ::openat(dir, kLockFileName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
            : -1;
        if (dir >= 0)
            ::close(dir);
        if (lock < 0) {
            // No lock file could be made: the folder is still empty and nobody else's.
            ::rmdir(pattern.constData());
            return;
        }
        if (takeLock(lock)) {
            m_lockFd = lock;
            m_path = QFile::decodeName(pattern);
        } else {
            ::close(lock);
        }
    }
}

PrivateTempDir::~PrivateTempDir()
{
    if (m_lockFd < 0)
        return;
    // Removed while still locked, so no sweep meets it half removed and unlocked. A folder
    // that cannot be removed (a read-only folder put inside it) is left to the next sweep.
    QDir(m_path).removeRecursively();
    ::close(m_lockFd);
}

QString PrivateTempDir::filePath(const QString &name) const
{
    return m_path.isEmpty() ? QString() : m_path + QLatin1Char('/') + name;
}

int PrivateTempDir::sweepLeftovers(const QString &root)
{
    const int rootDir
        = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootDir < 0)
        return 0;
    int removed = 0;
    const QStringList names = QDir(root).entryList({ QLatin1String(kEarlierPrefix) + "*" },
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QByteArray entry = QFile::encodeName(name);
        struct stat folder
        {
        };
        // Only real folders of this user: a link is never followed, and in a shared temporary
        // folder another user's folder is never ours to judge.
        if (::fstatat(rootDir, entry.constData(), &folder, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISDIR(folder.st_mode) || folder.st_uid != ::getuid())
            continue;
        const int dir
            = ::openat(rootDir, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dir < 0)
            continue;
        struct stat opened
        {
        };
        // The name must still lead to the folder that was looked at, not to one put in its place.
        // From here on the folder is judged and removed through this descriptor alone: a name
        // swapped for a link in the meantime leads the removal nowhere.
        const bool same = ::fstat(dir, &opened) == 0 && opened.st_dev == folder.st_dev
            && opened.st_ino == folder.st_ino;
        const int lock = same ? claim(dir, name, folder) : -1;
        if (lock != -1 && removeFolderAt(rootDir, entry.constData(), dir) == 0)
            ++removed;
        if (lock >= 0)
            ::close(lock);
        ::close(dir);
    }
    ::close(rootDir);
    return removed;
}

} // namespace wyb::platform
