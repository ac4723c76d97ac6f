// Extraction through unzip without a shell; archives whose entries could leave the target
// folder are refused before anything is written.
#include "linux/InfoZipArchiver.h"

#include <QDir>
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
