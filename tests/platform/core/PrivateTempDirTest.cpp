// Private temporary folders and the sweep of those whose process has gone: folders of processes
// that were killed go, a folder of a process that still runs stays whole, and the sweep keeps to
// real folders of its own kind.
#include "wybplatform/PrivateTempDir.h"

#include "core/FolderAt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using wyb::platform::PrivateTempDir;

namespace {

constexpr char kOwnerVariable[] = "TAVRIN_PRIVATE_DIR_OWNER";
// The folder a child binds inside a leftover under the root kOwnerVariable names.
constexpr char kBindVariable[] = "TAVRIN_PRIVATE_DIR_BIND";
// A child's exit status when it may not mount.
constexpr int kCannotMount = 77;
constexpr char kArchive[] = "UsbTree.zip";
// A bound on what is due (a child's start under a sanitizer), not a measure of speed.
constexpr int kDueWaitMs = 60000;

// A child of this program that made its private folder under `root`, put an archive in it and
// keeps running until it is ended.
struct Owner
{
    Owner() = default;
    Owner(Owner &&) = default;
    // However the test ends, no child outlives it.
    ~Owner()
    {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString folder;
};

constexpr char kFolderLine[] = "folder: ";

Owner startOwner(const QString &root)
{
    Owner owner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kOwnerVariable), root);
    // No private home folders, which an ended child would leave behind.
    for (const char *name :
        { "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        environment.remove(QString::fromLatin1(name));
    owner.process->setProcessEnvironment(environment);
    owner.process->start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=PrivateTempDirTest.SweepTakesWhatEndedProcessesLeft") });
    if (!owner.process->waitForStarted())
        return owner;
    // The child names its folder once the archive is in it; a folder left empty tells the
    // caller it never did.
    [[maybe_unused]] const bool named = QTest::qWaitFor(
        [&] {
            while (owner.process->canReadLine()) {
                const QString line = QString::fromLocal8Bit(owner.process->readLine()).trimmed();
                if (line.startsWith(QLatin1String(kFolderLine)))
                    owner.folder = line.mid(int(sizeof(kFolderLine)) - 1);
            }
            return !owner.folder.isEmpty() || owner.process->state() != QProcess::Running;
        },
        kDueWaitMs);
    return owner;
}

void endOwner(Owner &owner, int signal)
{
    ::kill(static_cast<pid_t>(owner.process->processId()), signal);
    owner.process->waitForFinished(kDueWaitMs);
}

bool isWhole(const QString &folder)
{
    return QFileInfo(folder + "/" + PrivateTempDir::kLockFileName).isFile()
        && QFileInfo(folder + "/" + kArchive).size() > 0;
}

// Sets a path's modification time `seconds` back, not following a link.
bool age(const QString &path, qint64 seconds)
{
    const timespec when { std::time(nullptr) - seconds, 0 };
    const timespec times[2] = { when, when };
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW)
        == 0;
}

bool writeFile(const QString &path, const QByteArray &content = "PK\x05\x06")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The archives a folder that `makeArchives` filled holds: one at its top, one a level below.
QStringList archivesIn(const QString &folder)
{
    return { folder + "/" + kArchive, folder + "/in/" + kArchive };
}

bool makeArchives(const QString &folder)
{
    if (!QDir().mkpath(folder + "/in"))
        return false;
    for (const QString &path : archivesIn(folder)) {
        if (!writeFile(path))
            return false;
    }
    return true;
}

} // namespace

// As the feedback form's process ends at a log-out (SIGTERM) or a kill (SIGKILL) after its
// archive was packed: the sweep of the next start removes those folders, and leaves the folder
// of a process that still runs whole, however the sweep is timed against it.
TEST(PrivateTempDirTest, SweepTakesWhatEndedProcessesLeft)
{
    if (qEnvironmentVariableIsSet(kOwnerVariable)) {
        PrivateTempDir folder(qEnvironmentVariable(kOwnerVariable));
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(writeFile(folder.filePath(kArchive)));
        std::printf("%s%s\n", kFolderLine, QFile::encodeName(folder.path()).constData());
        std::fflush(stdout);
        // Until ended from outside, as a form waits for its user.
        for (;;)
            ::pause();
    }
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    Owner killed = startOwner(root.path());
    Owner terminated = startOwner(root.path());
    Owner live = startOwner(root.path());
    for (const Owner *owner : { &killed, &terminated, &live })
        ASSERT_TRUE(isWhole(owner->folder))
            << "no folder from a child: " << owner->folder.toStdString();
    endOwner(killed, SIGKILL);
    endOwner(terminated, SIGTERM);

    // The live process's folder is not taken by a sweep in its own process either.
    PrivateTempDir own(root.path());
    ASSERT_TRUE(own.isValid());
    ASSERT_TRUE(writeFile(own.filePath(kArchive)));

    EXPECT_EQ(PrivateTempDir::sweepLeftovers(root.path()), 2);
    EXPECT_FALSE(QFileInfo::exists(killed.folder)) << "a killed process's folder stayed";
    EXPECT_FALSE(QFileInfo::exists(terminated.folder)) << "a terminated process's folder stayed";
    EXPECT_TRUE(isWhole(live.folder)) << "the folder of a process that runs was swept";
    EXPECT_TRUE(isWhole(own.path())) << "the sweeping process's own folder was swept";
    EXPECT_EQ(PrivateTempDir::sweepLeftovers(root.path()), 0);

    endOwner(live, SIGKILL);
    EXPECT_EQ(PrivateTempDir::sweepLeftovers(root.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(live.folder));
}

// The folder is the owner's alone and goes with it.
TEST(PrivateTempDirTest, FolderIsPrivateAndGoesWithItsOwner)
{
    QTemporaryDir root;
    QString path;
    {
        PrivateTempDir folder(root.path());
        ASSERT_TRUE(folder.isValid());
        path = folder.path();
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(PrivateTempDir::kPrefix));
        struct stat info
        {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        ASSERT_TRUE(writeFile(folder.filePath(kArchive)));
        ASSERT_TRUE(QDir().mkpath(folder.filePath("in/deeper")));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(PrivateTempDir(root.path() + "/missing").isValid());
}

// What a sweep finds in a shared temporary folder besides its own kind: links, folders without a
// lock (this release's own, made a moment ago or long ago, and the earlier release's), and
// folders of other programs. Outside the root, what a link leads to is never touched.
TEST(PrivateTempDirTest, SweepKeepsToRealFoldersOfItsOwnKind)
{
    QTemporaryDir root;
    QTemporaryDir outside;
    ASSERT_TRUE(root.isValid() && outside.isValid());
    const QString precious = outside.filePath("precious.zip");
    ASSERT_TRUE(writeFile(precious));
    const qint64 stale = PrivateTempDir::kUnlockedStaleSeconds + 60;
    const qint64 fresh = 0;

    enum class Make {
        Ended,
        NoLock,
        Link,
        EarlierLink,
        EndedWithLinks,
        Earlier,
        EarlierWithFolder,
        File
    };
    const struct
    {
        const char *name;
        Make make;
        qint64 age;
        bool goes;
    } cases[] = {
        // An ended owner: an unlocked lock file, whatever its age.
        { "tavrin-private-ended1", Make::Ended, fresh, true },
        // Links inside are removed as links: what they lead to stays.
        { "tavrin-private-ended2", Make::EndedWithLinks, fresh, true },
        // A link of the prefix's name to a folder holding an unlocked lock file: not followed.
        { "tavrin-private-link01", Make::Link, stale, false },
        // A link of the earlier release's kind to a long untouched folder of archives.
        { "tavrin-Lk4Lk4", Make::EarlierLink, stale, false },
        // No lock file yet: its maker may be between the folder and its lock.
        { "tavrin-private-nolck1", Make::NoLock, fresh, false },
        { "tavrin-private-nolck2", Make::NoLock, stale, true },
        // The earlier release's folders: archives only, and long untouched.
        { "tavrin-Ab3xZ9", Make::Earlier, stale, true },
        { "tavrin-Qq7Rt2", Make::Earlier, fresh, false },
        { "tavrin-Mk2Lp8", Make::EarlierWithFolder, stale, false },
        { "tavrin-Xy9Lp", Make::Earlier, stale, false },
        { "tavrin-settings", Make::Earlier, stale, false },
        { "tavrin-private-file01", Make::File, stale, false },
    };
    const QString target = outside.filePath("target");
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(writeFile(target + "/" + PrivateTempDir::kLockFileName, {}));
    ASSERT_TRUE(writeFile(target + "/" + kArchive));
    const QString archives = outside.filePath("archives");
    ASSERT_TRUE(QDir().mkpath(archives));
    ASSERT_TRUE(writeFile(archives + "/" + kArchive));
    ASSERT_TRUE(age(archives, stale));
    for (const auto &c : cases) {
        const QString path = root.filePath(c.name);
        switch (c.make) {
        case Make::Link:
            ASSERT_TRUE(QFile::link(target, path));
            break;
        case Make::EarlierLink:
            ASSERT_TRUE(QFile::link(archives, path));
            break;
        case Make::File:
            ASSERT_TRUE(writeFile(path));
            break;
        default:
            ASSERT_TRUE(QDir().mkpath(path));
            ASSERT_TRUE(writeFile(path + "/" + kArchive));
            break;
        }
        if (c.make == Make::Ended || c.make == Make::EndedWithLinks) {
            ASSERT_TRUE(writeFile(path + "/" + PrivateTempDir::kLockFileName, {}));
        }
        if (c.make == Make::EndedWithLinks) {
            ASSERT_TRUE(QFile::link(outside.path(), path + "/folder-link"));
            ASSERT_TRUE(QFile::link(precious, path + "/file-link"));
        }
        if (c.make == Make::EarlierWithFolder) {
            ASSERT_TRUE(QDir().mkpath(path + "/sub"));
        }
        ASSERT_TRUE(age(path, c.age));
    }

    PrivateTempDir::sweepLeftovers(root.path());
    for (const auto &c : cases) {
        const QFileInfo entry(root.filePath(c.name));
        EXPECT_EQ(!entry.exists() && !entry.isSymLink(), c.goes) << c.name;
    }
    EXPECT_TRUE(QFileInfo(precious).isFile()) << "a link was followed out of a swept folder";
    for (const QString &linked : { target, archives })
        EXPECT_TRUE(QFileInfo(linked + "/" + kArchive).isFile()) << "a linked folder was swept";
}

// A leftover is removed through the folder the sweep opened and judged: a link inside goes as a
// link, and when its name is swapped for a link to another folder after that open (the moment
// between a sweep's look and its removal), what the link leads to stays whole and the link
// stays; only the judged folder's contents go.
TEST(PrivateTempDirTest, RemovalKeepsToTheFolderItOpened)
{
    for (const bool swapped : { false, true }) {
        SCOPED_TRACE(swapped ? "name swapped for a link after the open" : "name kept");
        QTemporaryDir root;
        QTemporaryDir outside;
        ASSERT_TRUE(root.isValid() && outside.isValid());
        const QString target = outside.filePath("target");
        const QString precious = outside.filePath("precious.zip");
        ASSERT_TRUE(QDir().mkpath(target + "/in"));
        ASSERT_TRUE(writeFile(target + "/" + kArchive));
        ASSERT_TRUE(writeFile(target + "/in/" + kArchive));
        ASSERT_TRUE(writeFile(precious));

        const char name[] = "tavrin-private-left01";
        const QString leftover = root.filePath(name);
        ASSERT_TRUE(QDir().mkpath(leftover + "/in/deeper"));
        ASSERT_TRUE(writeFile(leftover + "/" + PrivateTempDir::kLockFileName, {}));
        ASSERT_TRUE(writeFile(leftover + "/" + kArchive));
        ASSERT_TRUE(writeFile(leftover + "/in/deeper/" + kArchive));
        ASSERT_TRUE(QFile::link(outside.path(), leftover + "/folder-link"));
        ASSERT_TRUE(QFile::link(precious, leftover + "/in/file-link"));

        const int parent = ::open(
            QFile::encodeName(root.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int folder = ::open(QFile::encodeName(leftover).constData(),
            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ASSERT_GE(parent, 0);
        ASSERT_GE(folder, 0);
        const QString aside = root.filePath("aside");
        if (swapped) {
            ASSERT_EQ(::rename(QFile::encodeName(leftover).constData(),
                          QFile::encodeName(aside).constData()),
                0);
            ASSERT_TRUE(QFile::link(target, leftover));
        }
        const int result = wyb::platform::removeFolderAt(parent, name, folder);
        ::close(folder);
        ::close(parent);

        for (const QString &kept :
            { target + "/" + kArchive, target + "/in/" + kArchive, precious })
            EXPECT_TRUE(QFileInfo(kept).isFile()) << "a link was followed: " << kept.toStdString();
        if (swapped) {
            EXPECT_EQ(result, -ESTALE);
            EXPECT_TRUE(QFileInfo(leftover).isSymLink()) << "the link in the name's place went";
            EXPECT_TRUE(QDir(aside).isEmpty(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                << "the opened folder was not emptied";
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_FALSE(QFileInfo::exists(leftover) || QFileInfo(leftover).isSymLink());
        }
    }
}

// The sweep removes a leftover through the folder it judged, whatever its name leads to by
// then. Its lock file here is a named pipe: the sweep's open of it waits for a writer, so the
// name is swapped for a link to another folder after the sweep opened the folder and before it
// can remove anything, however the two are timed.
TEST(PrivateTempDirTest, SweepRemovesTheFolderItJudged)
{
    QTemporaryDir root;
    QTemporaryDir outside;
    ASSERT_TRUE(root.isValid() && outside.isValid());
    const QString victim = outside.filePath("victim");
    ASSERT_TRUE(makeArchives(victim));
    const QString leftover = root.filePath("tavrin-private-swap01");
    ASSERT_TRUE(makeArchives(leftover));
    const QByteArray lock = QFile::encodeName(leftover + "/" + PrivateTempDir::kLockFileName);
    ASSERT_EQ(::mkfifo(lock.constData(), 0600), 0) << std::strerror(errno);

    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0) << std::strerror(errno);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(leftover).constData(), IN_OPEN), 0);
    std::atomic<bool> done { false };
    int removed = -1;
    std::thread sweep([&] {
        removed = PrivateTempDir::sweepLeftovers(root.path());
        done = true;
    });
    // The sweep has opened the leftover once the watch hears it.
    pollfd heard { watch, POLLIN, 0 };
    const bool opened = ::poll(&heard, 1, kDueWaitMs) == 1;
    const QString aside = outside.filePath("aside");
    bool swapped = false;
    if (opened) {
        swapped = ::rename(
                      QFile::encodeName(leftover).constData(), QFile::encodeName(aside).constData())
                == 0
            && QFile::link(victim, leftover);
    }
    // Lets the sweep's open of the lock through, once it waits there.
    const QByteArray moved = QFile::encodeName(aside + "/" + PrivateTempDir::kLockFileName);
    int writer = -1;
    QTest::qWaitFor(
        [&] {
            const QByteArray &path = swapped ? moved : lock;
            writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            return writer >= 0 || done;
        },
        kDueWaitMs);
    sweep.join();
    if (writer >= 0)
        ::close(writer);
    ::close(watch);
    ASSERT_TRUE(opened) << "the sweep never opened the leftover";
    ASSERT_TRUE(swapped) << "the leftover's name could not be swapped for a link";

    for (const QString &kept : archivesIn(victim))
        EXPECT_TRUE(QFileInfo(kept).isFile())
            << "the link's folder was swept: " << kept.toStdString();
    EXPECT_TRUE(QFileInfo(leftover).isSymLink()) << "the link in the name's place went";
    EXPECT_TRUE(
        QDir(aside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        << "the judged folder was not emptied";
    EXPECT_EQ(removed, 0) << "a folder whose name led elsewhere was counted as removed";
}

// A folder bound inside a leftover lies elsewhere: the sweep keeps to the leftover's own mount,
// leaving the mount point and the folders around it, and what is mounted there whole. The sweep
// runs in a child of its own mount namespace, so the mount ends with it whatever happens.
TEST(PrivateTempDirTest, SweepStaysOnTheLeftoversMount)
{
    constexpr char kMountPoint[] = "tavrin-private-mount1/in/mounted";
    if (qEnvironmentVariableIsSet(kBindVariable)) {
        const QByteArray source = qgetenv(kBindVariable);
        const QString root = qEnvironmentVariable(kOwnerVariable);
        const QByteArray target = QFile::encodeName(root + "/" + kMountPoint);
        if (::mount(source.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0) {
            std::printf("bind mount refused: %s\n", std::strerror(errno));
            std::fflush(stdout);
            ::_exit(kCannotMount);
        }
        PrivateTempDir::sweepLeftovers(root);
        EXPECT_EQ(::umount2(target.constData(), 0), 0)
            << "the mount point went: " << std::strerror(errno);
        return;
    }
    QTemporaryDir root;
    QTemporaryDir outside;
    ASSERT_TRUE(root.isValid() && outside.isValid());
    const QString source = outside.filePath("source");
    ASSERT_TRUE(makeArchives(source));
    const QString leftover = root.filePath("tavrin-private-mount1");
    ASSERT_TRUE(makeArchives(leftover));
    ASSERT_TRUE(QDir().mkpath(root.filePath(kMountPoint)));
    ASSERT_TRUE(writeFile(leftover + "/" + PrivateTempDir::kLockFileName, {}));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kBindVariable), source);
    environment.insert(QString::fromLatin1(kOwnerVariable), root.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        if (::unshare(CLONE_NEWNS) != 0
            || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(kCannotMount);
    });
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=PrivateTempDirTest.SweepStaysOnTheLeftoversMount") });
    ASSERT_TRUE(child.waitForFinished(kDueWaitMs));
    const std::string output = child.readAll().toStdString();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kCannotMount)
        GTEST_SKIP() << "no bind mount in a mount namespace of its own here (needs root): "
                     << output;
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    ASSERT_EQ(child.exitCode(), 0) << output;

    for (const QString &kept : archivesIn(source))
        EXPECT_TRUE(QFileInfo(kept).isFile())
            << "the mounted folder was swept: " << kept.toStdString();
    EXPECT_TRUE(QFileInfo(root.filePath(kMountPoint)).isDir()) << "the mount point went";
    for (const QString &gone : archivesIn(leftover))
        EXPECT_FALSE(QFileInfo::exists(gone))
            << "the leftover was not swept: " << gone.toStdString();
}
