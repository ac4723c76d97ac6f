// Folder archiving on the worker thread, with awkward path characters and exclusions.
#include "support/ZipThread.h"

#include "wybplatform/Platform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
}

TEST(ZipThread, ArchivesAwkwardPathsAndLeavesOutFolderNotes)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.filePath(R"(logs "q" $HOME `id` 100%)");
    writeFile(folder + R"(/a "b" $x `y`.log)");
    writeFile(folder + "/sub/usb.txt");
    writeFile(folder + "/.DS_Store");
    writeFile(folder + "/sub/deeper/.DS_Store");
    const QString archive = temp.filePath(R"(out $(id) "z".zip)");

    ZipThread thread(folder, archive);
    thread.start();
    ASSERT_TRUE(thread.wait(20000));
    EXPECT_EQ(thread.result(), wyb::platform::Archiver::Ok);
    QStringList entries = wyb::platform::Platform::archiver().entries(archive);
    entries.removeIf([](const QString &e) { return e.endsWith('/'); });
    entries.sort();
    EXPECT_EQ(entries, QStringList({ R"(a "b" $x `y`.log)", "sub/usb.txt" }));
}

TEST(ZipThread, MissingFolderWritesNoArchive)
{
    QTemporaryDir temp;
    const QString archive = temp.filePath("none.zip");
    ZipThread thread(temp.filePath("absent"), archive);
    thread.start();
    ASSERT_TRUE(thread.wait(20000));
    EXPECT_NE(thread.result(), wyb::platform::Archiver::Ok);
    EXPECT_FALSE(QFile::exists(archive));
}

// A zip program that never ends: the thread must still end, bounded, and say it failed.
class HungZipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        const QString script = temp.filePath("hung-zip.sh");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexec sleep 120\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TAVRIN_ZIP_PROGRAM", script.toUtf8());
        writeFile(temp.filePath("logs/a.log"));
    }
    void TearDown() override { qunsetenv("TAVRIN_ZIP_PROGRAM"); }

    QTemporaryDir temp;
};

TEST_F(HungZipTest, TimeOutEndsTheThreadAsFailed)
{
    ZipThread thread(temp.filePath("logs"), temp.filePath("out.zip"));
    thread.setTimeoutMs(500);
    thread.start();
    ASSERT_TRUE(thread.wait(30000));
    EXPECT_EQ(thread.result(), wyb::platform::Archiver::TimedOut);
}

TEST_F(HungZipTest, InterruptionStopsTheArchiverBeforeItsTimeOut)
{
    ZipThread thread(temp.filePath("logs"), temp.filePath("out.zip"));
    QSignalSpy processing(&thread, &ZipThread::processing);
    thread.start();
    // The spy hears the thread at once; a signal already heard would never end a spy's wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !processing.isEmpty(); }, 30000));
    // The destructor does this; the default time-out (a minute) is far beyond the wait.
    thread.requestInterruption();
    ASSERT_TRUE(thread.wait(30000));
    EXPECT_EQ(thread.result(), wyb::platform::Archiver::Cancelled);
}

} // namespace
