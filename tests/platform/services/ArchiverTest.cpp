// Extraction through unzip without a shell; archives whose entries could leave the target
// folder are refused before anything is written.
#include "linux/InfoZipArchiver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <thread>

#include <sys/types.h>

using namespace wyb::platform;

namespace {

QString zipFixture(const char *name)
{
    return qEnvironmentVariable("TAVRIN_FIXTURES") + "/pluginlib/zip/" + name;
}

} // namespace

TEST(InfoZipArchiverTest, EntryNames)
{
    const struct
    {
        const char *name;
        bool inside;
    } cases[] = {
        {"a.txt", true},          {"dir/b.txt", true},       {"dir/../b.txt", false},
        {"../x", false},          {"/etc/passwd", false},    {"..\\x", false},
        {"C:/x", false},          {"a..b/c", true},          {"", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InfoZipArchiver::entryStaysInside(c.name), c.inside) << c.name;
}

TEST(InfoZipArchiverTest, ExtractsGoodArchive)
{
    QTemporaryDir temp;
    InfoZipArchiver archiver;
    const QString target = temp.filePath("out dir;x");
    ASSERT_EQ(archiver.unzip(zipFixture("good.zip"), target, 30000, {}), Archiver::Ok);
    QFile b(target + "/dir/b.txt");
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), "beta\n");
    EXPECT_EQ(archiver.entries(zipFixture("good.zip")), (QStringList{"a.txt", "dir/b.txt"}));
    // Extracting again over existing files never waits for an overwrite prompt.
    EXPECT_EQ(archiver.unzip(zipFixture("good.zip"), target, 30000, {}), Archiver::Ok);
}

TEST(InfoZipArchiverTest, RefusesUnsafeAndBrokenArchives)
{
    const struct
    {
        const char *fixture;
        int status;
    } cases[] = {
        {"escape.zip", Archiver::UnsafeEntry},
        {"absolute.zip", Archiver::UnsafeEntry},
        {"link.zip", Archiver::UnsafeEntry},
        {"corrupt.zip", Archiver::ToolFailed},
        {"missing.zip", Archiver::MissingArchive},
    };
    for (const auto &c : cases) {
        QTemporaryDir temp;
        const QString target = temp.filePath("target");
        InfoZipArchiver archiver;
        EXPECT_EQ(archiver.unzip(zipFixture(c.fixture), target, 30000, {}), c.status) << c.fixture;
        EXPECT_FALSE(QFile::exists(temp.filePath("escape.txt")));
        EXPECT_TRUE(QDir(target).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
            << c.fixture;
    }
    EXPECT_FALSE(QFile::exists("/tmp/tavrin-absolute.txt"));
}

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Paths reach zip as arguments, never through a shell, so quotes, dollars and back-quotes
// are just characters; excluded names are left out at any depth.
TEST(InfoZipArchiverTest, ZipsFolderContentsWithOddPathsAndExcludes)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath("log \"dir\" $HOME `id`");
    writeFile(folder + "/usb.txt", "tree\n");
    writeFile(folder + "/sub $x/a'b.txt", "a\n");
    writeFile(folder + "/.DS_Store", "x");
    writeFile(folder + "/sub $x/.DS_Store", "x");
    const QString archive = temp.filePath("out \"$(touch pwned)\" `x`.zip");

    InfoZipArchiver archiver;
    ASSERT_EQ(archiver.zip(folder, archive, { "*.DS_Store" }, 30000, {}), Archiver::Ok);
    QStringList names = archiver.entries(archive);
    names.sort();
    EXPECT_EQ(names, (QStringList { "sub $x/", "sub $x/a'b.txt", "usb.txt" }));
    EXPECT_FALSE(QFile::exists(temp.filePath("pwned")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
}

TEST(InfoZipArchiverTest, ZipFailuresAreReported)
{
    QTemporaryDir temp;
    InfoZipArchiver archiver;
    EXPECT_EQ(archiver.zip(temp.filePath("missing"), temp.filePath("a.zip"), {}, 30000, {}),
        Archiver::MissingFolder);
    // An empty folder: zip has nothing to do and says so with a non-zero exit code.
    QDir().mkpath(temp.filePath("empty"));
    EXPECT_EQ(archiver.zip(temp.filePath("empty"), temp.filePath("b.zip"), {}, 30000, {}),
        Archiver::ToolFailed);
    EXPECT_FALSE(QFile::exists(temp.filePath("b.zip")));
}

TEST(InfoZipArchiverTest, HungZipEndsByTimeOutOrCancel)
{
    QTemporaryDir temp;
    const QString hung = temp.filePath("hung-zip");
    writeFile(hung, "#!/bin/sh\nexec sleep 30\n");
    QFile::setPermissions(hung, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(temp.filePath("in"));
    InfoZipArchiver archiver(QStringLiteral("unzip"), hung);

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(
        archiver.zip(temp.filePath("in"), temp.filePath("a.zip"), {}, 300, {}), Archiver::TimedOut);
    EXPECT_LT(clock.elapsed(), 5000);

    int polls = 0;
    EXPECT_EQ(archiver.zip(temp.filePath("in"), temp.filePath("a.zip"), {}, 0,
                  [&polls] { return ++polls < 3; }),
        Archiver::Cancelled);
}

namespace {

// A process's state letter and parent from /proc; false once it is gone.
bool readProcess(pid_t pid, char *state, pid_t *parent)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) S ppid ...": the name may hold spaces and parentheses.
    const QByteArray stat = file.readAll();
    const qsizetype close = stat.lastIndexOf(')');
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (close < 0 || fields.size() < 2 || fields.at(0).isEmpty())
        return false;
    *state = fields.at(0).at(0);
    *parent = fields.at(1).toInt();
    return true;
}

// The process named `name` that `parent` started, or 0.
pid_t childNamed(pid_t parent, const QByteArray &name)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        if (!number || !comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        char state = 0;
        pid_t itsParent = 0;
        if (readProcess(pid, &state, &itsParent) && itsParent == parent)
            return pid;
    }
    return 0;
}

bool processEnded(pid_t pid)
{
    char state = 0;
    pid_t parent = 0;
    return !readProcess(pid, &state, &parent) || state == 'Z' || state == 'X';
}

} // namespace

// A program that ends while its archiver packs (a log-out's SIGTERM, a kill) takes zip with
// it: zip stops and removes its temporary file, and no archive of a folder that nobody waits
// for is left to grow in the temporary folder. The folder is one large sparse file, which zip
// would pack for minutes.
TEST(InfoZipArchiverTest, ZipEndsWithTheProgramThatStartedIt)
{
    const char *const callerVariable = "TAVRIN_ZIP_CALLER";
    if (qEnvironmentVariableIsSet(callerVariable)) {
        // As the feedback form packs: on a worker thread, until the program is ended from
        // outside.
        const QString folder = qEnvironmentVariable(callerVariable);
        std::thread worker(
            [folder] { InfoZipArchiver().zip(folder + "/in", folder + "/out/a.zip", {}, 0, {}); });
        worker.join();
        return;
    }
    for (const int signal : { SIGTERM, SIGKILL }) {
        SCOPED_TRACE(strsignal(signal));
        QTemporaryDir temp;
        ASSERT_TRUE(QDir().mkpath(temp.filePath("in")) && QDir().mkpath(temp.filePath("out")));
        QFile big(temp.filePath("in/big"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(64) << 30));
        big.close();

        QProcess caller;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(callerVariable), temp.path());
        // No private folders, which a killed test program would leave behind.
        for (const char *name :
            { "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
            environment.remove(QString::fromLatin1(name));
        caller.setProcessEnvironment(environment);
        caller.setProcessChannelMode(QProcess::MergedChannels);
        caller.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral(
                "--gtest_filter=InfoZipArchiverTest.ZipEndsWithTheProgramThatStartedIt") });
        ASSERT_TRUE(caller.waitForStarted());

        // Packing: zip runs and has begun to write its temporary file beside the archive.
        const QDir out(temp.filePath("out"));
        pid_t zip = 0;
        const bool packing = QTest::qWaitFor(
            [&] {
                zip = zip ? zip : childNamed(static_cast<pid_t>(caller.processId()), "zip");
                const QFileInfoList files = out.entryInfoList(QDir::Files);
                return zip != 0 && !files.isEmpty() && files.first().size() > 0;
            },
            60000);
        if (!packing) {
            caller.kill();
            caller.waitForFinished();
        }
        ASSERT_TRUE(packing) << caller.readAll().toStdString();

        ::kill(static_cast<pid_t>(caller.processId()), signal);
        EXPECT_TRUE(caller.waitForFinished(30000));
        // A bound for a zip that packs on; the one that ends with its caller goes at once.
        const bool zipEnded = QTest::qWaitFor([zip] { return processEnded(zip); }, 30000);
        if (!zipEnded)
            ::kill(zip, SIGKILL);
        EXPECT_TRUE(zipEnded) << "zip went on packing after the program that started it ended";
        const QStringList left
            = out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(left.isEmpty())
            << "left in the archive's folder: " << left.join(QStringLiteral(", ")).toStdString();
    }
}
