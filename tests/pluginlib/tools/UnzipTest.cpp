// Unzip tool and thread: extraction, replacing the target only on success, progress
// signals and interruption (with a stand-in extractor for slow runs).
#include "pluginlib/Logger.h"
#include "pluginlib/UnzipThread.h"
#include "pluginlib/UnzipTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

using namespace Corvane;

namespace {

class RecordingLogger : public Logger
{
public:
    void message(const char *line) override
    {
        std::lock_guard<std::mutex> guard(lock);
        lines.emplace_back(line);
    }
    std::vector<std::string> snapshot()
    {
        std::lock_guard<std::mutex> guard(lock);
        return lines;
    }
    std::mutex lock;
    std::vector<std::string> lines;
};

QString zipFixture(const char *name)
{
    return qEnvironmentVariable("TAVRIN_FIXTURES") + "/pluginlib/zip/" + name;
}

void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A stand-in extractor: lists one harmless entry, then takes `seconds` to "extract".
// A stand-in extractor that lists one entry and then runs `extraction` (shell) in place
// of extracting.
class SlowExtractor
{
public:
    explicit SlowExtractor(const QByteArray &extraction)
    {
        const QString script = dir.filePath("unzip");
        write(script,
            QByteArray("#!/bin/sh\ncase \"$1\" in -Z1) echo a.txt; exit 0;; -Z) exit 0;; "
                       "esac\n")
                + extraction + "\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TAVRIN_UNZIP_PROGRAM", script.toUtf8());
    }
    ~SlowExtractor() { qunsetenv("TAVRIN_UNZIP_PROGRAM"); }
    QTemporaryDir dir;
};

} // namespace

TEST(UnzipToolTest, ExtractsAndLogs)
{
    QTemporaryDir temp;
    RecordingLogger logger;
    UnzipTool tool(zipFixture("good.zip"), temp.filePath("out"), &logger);
    EXPECT_EQ(tool.execute(), 0);
    EXPECT_TRUE(QFile::exists(temp.filePath("out/dir/b.txt")));
    const auto lines = logger.snapshot();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.at(1), "[UnzipTool] ENTER");
    EXPECT_EQ(lines.at(2), "[UnzipTool] LEAVE");

    UnzipTool unsafe(zipFixture("escape.zip"), temp.filePath("evil"), nullptr);
    EXPECT_LT(unsafe.execute(), 0);
    EXPECT_FALSE(QFile::exists(temp.filePath("escape.txt")));
}

TEST(UnzipThreadTest, ReplacesOldContentOnlyOnSuccess)
{
    QTemporaryDir temp;
    const QString target = temp.filePath("plugin");
    write(target + "/old.txt", "old");
    {
        UnzipThread thread(zipFixture("corrupt.zip"), target, nullptr);
        thread.start();
        ASSERT_TRUE(thread.wait(30000));
        EXPECT_LT(thread.result(), 0);
    }
    // A failed extraction keeps the old folder and leaves no staging folder behind.
    EXPECT_TRUE(QFile::exists(target + "/old.txt"));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"plugin"});

    RecordingLogger logger;
    {
        UnzipThread thread(zipFixture("good.zip"), target, &logger);
        thread.start();
        ASSERT_TRUE(thread.wait(30000));
        EXPECT_EQ(thread.result(), 0);
    }
    EXPECT_FALSE(QFile::exists(target + "/old.txt"));
    EXPECT_TRUE(QFile::exists(target + "/a.txt"));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"plugin"});
    const auto lines = logger.snapshot();
    EXPECT_EQ(lines.back(), "UnzipThread::~UnzipThread()");
    EXPECT_EQ(lines.at(lines.size() - 2), "[UnzipThread] done");
}

TEST(UnzipThreadTest, MissingArchiveIsOnlyLogged)
{
    QTemporaryDir temp;
    write(temp.filePath("keep/x"), "x");
    RecordingLogger logger;
    {
        UnzipThread thread(temp.filePath("none.zip"), temp.filePath("keep"), &logger);
        thread.start();
        ASSERT_TRUE(thread.wait(10000));
    }
    EXPECT_TRUE(QFile::exists(temp.filePath("keep/x")));
    EXPECT_EQ(logger.snapshot().at(1),
              ("[UnzipThread][File not exists] " + temp.filePath("none.zip")).toStdString());
}

TEST(UnzipThreadTest, ProgressAboutOnceASecond)
{
    // The stand-in extractor runs until the test lets it end, so how many signals arrive
    // does not depend on the machine's speed. Progress comes on the first unfinished 100 ms
    // wait and then on every tenth one; a wait never ends early while the tool runs, so two
    // signals are at least about a second apart however loaded the machine is.
    QTemporaryDir temp;
    const QString go = temp.filePath("go");
    SlowExtractor extractor("while [ ! -e '" + go.toUtf8() + "' ]; do sleep 0.05; done");
    UnzipThread thread(zipFixture("good.zip"), temp.filePath("out"), nullptr);
    std::mutex lock;
    std::vector<qint64> at;
    QElapsedTimer clock;
    QObject::connect(
        &thread, &UnzipThread::processing, &thread,
        [&] {
            std::lock_guard<std::mutex> guard(lock);
            at.push_back(clock.elapsed());
        },
        Qt::DirectConnection);
    const auto seen = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return at.size();
    };
    clock.start();
    thread.start();
    for (int waited = 0; seen() < 3 && waited < 20000; waited += 20)
        QTest::qWait(20);
    write(go, "");
    ASSERT_TRUE(thread.wait(20000));
    EXPECT_EQ(thread.result(), 0);

    std::lock_guard<std::mutex> guard(lock);
    ASSERT_GE(at.size(), 3u) << "progress stopped while the extraction ran";
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 950) << "signals " << i - 1 << " and " << i;
}

TEST(UnzipThreadTest, DestroyingInterruptsExtraction)
{
    SlowExtractor extractor("sleep 30");
    QTemporaryDir temp;
    write(temp.filePath("out/old.txt"), "old");
    QElapsedTimer clock;
    {
        UnzipThread thread(zipFixture("good.zip"), temp.filePath("out"), nullptr);
        thread.start();
        QTest::qWait(300);
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(QFile::exists(temp.filePath("out/old.txt")));
}
