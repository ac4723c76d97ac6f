// Extraction through unzip without a shell; archives whose entries could leave the target
// folder are refused before anything is written.
#include "linux/InfoZipArchiver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
