// The download manager against the loopback server: the part file, failures, the texts.
#include "update/DownloadManager.h"

#include "LoopbackHttpServer.h"
#include "pluginlib/ServiceConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs a real DownloadManager against a server inside the test process and judges it by its
// signals and by the files in a temporary folder. A test sets the routes it needs, attaches its
// spies, calls execute() and then lets the event loop run, since the transfer moves only there.
// The manager is a local of the test, so it is gone before the folder and the server are.
class DownloadManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The loopback server counts as a configured host while it serves as content server.
        ASSERT_TRUE(Corvane::ServiceConfig::setContentBaseUrl(server.baseUrl() + "/"));
    }
    // The content address is set through a static call and would outlast this fixture, so reload()
    // runs after each test.
    void TearDown() override { Corvane::ServiceConfig::reload(); }

    std::unique_ptr<DownloadManager> manager()
    {
        auto m = std::make_unique<DownloadManager>();
        m->setFolderPath(folder.path() + "/");
        return m;
    }
    // Bare names of regular files, so a part file and a finished file show up as separate entries.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }
    // The path must start with a slash, because the server's base address ends without one.
    QUrl url(const char *path) const { return QUrl(server.baseUrl() + path); }

    LoopbackHttpServer server;
    QTemporaryDir folder;
};

TEST_F(DownloadManagerTest, WritesPartFileAndRenamesWhenComplete)
{
    LoopbackHttpServer::Route slow;
    slow.body = QByteArray(4000, 'x');
    slow.contentType = "application/zip";
    // Four chunks of 1000 bytes with pauses between them keep the transfer open long enough for
    // the wait below to catch the part file.
    slow.chunkBytes = 1000;
    slow.chunkDelayMs = 150;
    server.setRoute("/cdn/setup.zip", slow);

    auto m = manager();
    QSignalSpy done(m.get(), &DownloadManager::dloadFinished);
    QSignalSpy fail(m.get(), &DownloadManager::dloadFail);
    QSignalSpy info(m.get(), &DownloadManager::dloadInfo);
    m->execute(url("/cdn/setup.zip"));
    // While the body arrives only the part file exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !files().isEmpty(); }, 5000));
    EXPECT_EQ(files(), QStringList("setup.zip.part"));
    // wait() only counts a signal that arrives while it is waiting. The slow body makes sure the
    // end is still ahead at this point.
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(fail.size(), 0);
    EXPECT_EQ(files(), QStringList("setup.zip"));
    EXPECT_EQ(QFileInfo(folder.filePath("setup.zip")).size(), 4000);
    ASSERT_FALSE(info.isEmpty());
    EXPECT_EQ(info.last()[0].toInt(), 100);
    // Sizes step by 1000, so 4000 bytes read as 4.0 Kb.
    EXPECT_EQ(info.last()[4].toString(), "4.0 Kb");
    EXPECT_TRUE(DownloadManager::completedThisRun(folder.filePath("setup.zip")));
}

TEST_F(DownloadManagerTest, FailuresLeaveNothingBehind)
{
    LoopbackHttpServer::Route truncated;
    truncated.body = QByteArray(5000, 'y');
    truncated.truncate = true;
    server.setRoute("/cdn/truncated.zip", truncated);
    LoopbackHttpServer::Route missing;
    missing.status = 404;
    // The error page has a body, which must not end up on disk as missing.zip.
    missing.body = "<html>not here</html>";
    server.setRoute("/cdn/missing.zip", missing);
    LoopbackHttpServer::Route redirect;
    redirect.status = 302;
    redirect.body = "moved";
    redirect.location = "/cdn/elsewhere.zip";
    server.setRoute("/cdn/redirect.zip", redirect);
    LoopbackHttpServer::Route silent;
    silent.silent = true;
    server.setRoute("/cdn/silent.zip", silent);

    // The first four cases fail at the server; the others are about the address itself.
    // "a%2F..%2Fb.zip" decodes to a/../b.zip, a name with separators in it, and "/cdn/" leaves an
    // empty name.
    const struct
    {
        QUrl url;
        const char *what;
    } cases[] = {
        { url("/cdn/truncated.zip"), "truncated" },
        { url("/cdn/missing.zip"), "404" },
        { url("/cdn/redirect.zip"), "redirect" },
        { url("/cdn/silent.zip"), "silent server" },
        { QUrl("https://downloads.example.net/setup.zip"), "host not configured" },
        { QUrl("http://software.corvane.com/setup.zip"), "plain http" },
        { QUrl("ftp://127.0.0.1/setup.zip"), "other scheme" },
        { url("/cdn/.."), "dot-dot name" },
        { url("/cdn/a%2F..%2Fb.zip"), "encoded slash" },
        { url("/cdn/"), "no name" },
    };
    for (const auto &c : cases) {
        auto m = manager();
        // Ends the silent case well within the five seconds allowed for the failure signal.
        m->setTransferTimeoutMs(500);
        QSignalSpy done(m.get(), &DownloadManager::dloadFinished);
        QSignalSpy fail(m.get(), &DownloadManager::dloadFail);
        m->execute(c.url);
        // The failure has to arrive after execute() has returned, even for an address that is
        // refused outright: a signal sent from inside execute() would be in the spy already and
        // wait() would time out.
        EXPECT_TRUE(fail.wait(5000)) << c.what;
        // Leaves time for a second failure or a late finish, which the counts below would reveal.
        QTest::qWait(50);
        EXPECT_EQ(fail.size(), 1) << c.what;
        EXPECT_EQ(done.size(), 0) << c.what;
        EXPECT_TRUE(files().isEmpty()) << c.what << files().join(",").toStdString();
    }
}

TEST_F(DownloadManagerTest, StopRemovesThePartFileWithoutSignal)
{
    LoopbackHttpServer::Route slow;
    slow.body = QByteArray(10000, 'z');
    // Twenty chunks of 500 bytes at 100 ms take about two seconds, so the stop after the first
    // progress report lands in the middle of the transfer.
    slow.chunkBytes = 500;
    slow.chunkDelayMs = 100;
    server.setRoute("/cdn/big.zip", slow);
    QFile old(folder.filePath("big.zip"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file of that name");
    old.close();

    auto m = manager();
    QSignalSpy done(m.get(), &DownloadManager::dloadFinished);
    QSignalSpy fail(m.get(), &DownloadManager::dloadFail);
    QSignalSpy info(m.get(), &DownloadManager::dloadInfo);
    m->execute(url("/cdn/big.zip"));
    ASSERT_TRUE(info.wait(5000));
    m->downloadStop();
    // Long enough for several more chunks to fall due, so a transfer still running would show
    // itself.
    QTest::qWait(300);
    EXPECT_EQ(done.size(), 0);
    EXPECT_EQ(fail.size(), 0);
    // The earlier file stays as it was; it was never counted as this run's download.
    EXPECT_EQ(files(), QStringList("big.zip"));
    EXPECT_FALSE(DownloadManager::completedThisRun(folder.filePath("big.zip")));
}

TEST_F(DownloadManagerTest, StartsOneSecondAfterExecute)
{
    server.setRoute("/cdn/x.zip", {});
    auto m = manager();
    m->execute(url("/cdn/x.zip"));
    // Under the test time scale the second shrinks, but it is not zero.
    EXPECT_TRUE(server.requests().isEmpty());
    QSignalSpy done(m.get(), &DownloadManager::dloadFinished);
    EXPECT_TRUE(done.wait(5000));
}

TEST(DownloadManagerTexts, SizesSpeedsAndTimes)
{
    // Sizes step by 1000 and speeds by 1024, with one decimal. The unit is chosen before rounding:
    // 999999 is below a million, so it stays in Kb as 999.999 and prints as 1000.0.
    DownloadManager m;
    const struct
    {
        qint64 bytes;
        const char *text;
    } sizes[]
        = { { 512, "512.0 bytes" }, { 999, "999.0 bytes" }, { 1000, "1.0 Kb" }, { 1536, "1.5 Kb" },
              { 999999, "1000.0 Kb" }, { 1000000, "1.0 Mb" }, { 2500000000LL, "2.5 Gb" } };
    for (const auto &c : sizes)
        EXPECT_EQ(m.fileSizeFormat(c.bytes), c.text);

    // Expected texts go through the same tr() lookup as the code, so they hold with or without a
    // loaded translation.
    const QString s = DownloadManager::tr("LAB_UNIT_SECOND");
    EXPECT_EQ(m.speedUnitFormat(1023.9), "1023.9 bytes / " + s);
    EXPECT_EQ(m.speedUnitFormat(1024), "1.0 KB / " + s);
    EXPECT_EQ(m.speedUnitFormat(1536), "1.5 KB / " + s);
    EXPECT_EQ(m.speedUnitFormat(1048576), "1.0 MB / " + s);

    const QString r = DownloadManager::tr("LAB_REAMIN");
    const QString h = DownloadManager::tr("LAB_UNIT_HOUR");
    const QString mi = DownloadManager::tr("LAB_UNIT_MIMUTE");
    // Parts that are zero are left out: 3605 is one hour and 5 seconds with no minutes, while 3725
    // is 3600 + 120 + 5 and shows all three. Zero seconds gives the completion text instead of a
    // remaining time.
    const struct
    {
        int seconds;
        QString text;
    } times[] = {
        { 0, DownloadManager::tr("LAB_UPLOAD_COMPLETE") },
        { 45, r + " 45 " + s },
        { 60, r + " 1 " + mi },
        { 120, r + " 2 " + mi },
        { 3600, r + " 1 " + h },
        { 3605, r + " 1 " + h + " 5 " + s },
        { 3725, r + " 1 " + h + " 2 " + mi + " 5 " + s },
    };
    for (const auto &c : times)
        EXPECT_EQ(m.timeFormat(c.seconds), c.text) << c.seconds;
}

} // namespace
