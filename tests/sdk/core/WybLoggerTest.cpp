// Logger: line layout, level filtering, modes, file output and draining at stop.
#include "wybsdk/WybLogger.h"

#include "ScopedTimeScale.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

using namespace WYBSDK;
using namespace WYBSDK::Log;

namespace {

// Drives the static Logger through start, write and stop and checks the lines that come out. The
// logger is one session shared by the whole process, so each test that starts it first stops
// whatever ran before. The fixture installs a sink that gathers lines in m_lines. With REALTIME
// the lines can be read right after logging; with DELAYED a writer thread emits them, so tests
// wait for it, by polling or by stop(true). MODULE_NAME provides the module part of lines logged
// through the macros.
const char *const MODULE_NAME = "LoggerTest";

// Collects every output line of the logger for the test's lifetime.
class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A start is ignored while a session is running, so one left over would impose its own
        // level and mode on the test.
        Logger::stop(false);
        Logger::setOutputSink([this](const std::string &line) {
            // In delayed mode the sink is called from the writer thread while the test reads the
            // lines.
            std::lock_guard<std::mutex> guard(m_mutex);
            m_lines.push_back(line);
        });
    }

    void TearDown() override
    {
        Logger::stop(false);
        // The sink captures this, so it must not stay installed once the fixture is destroyed.
        Logger::setOutputSink(nullptr);
    }

    // Returns a copy made under the lock, so a test can walk through it while the writer goes on
    // appending.
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_lines;
    }

    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Gives an empty string when the file cannot be opened.
std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Context switches of this process's thread named `name` so far; -1 when there is none.
long contextSwitchesOf(const QString &name)
{
    // Linux lists each thread of the process as a directory here. Its comm file holds the name
    // followed by a newline, hence the trimming. The kernel keeps at most 15 characters of a name;
    // the 13 of wyb-logwriter fit.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name.toUtf8())
            continue;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        long switches = 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            // This matches two lines of the status file, the voluntary and the nonvoluntary
            // switches, and their sum is returned: 5 and 2 give 7.
            if (!line.contains("ctxt_switches:"))
                continue;
            switches += line.mid(line.indexOf(':') + 1).trimmed().toLong();
        }
        return switches;
    }
    return -1;
}

} // namespace

TEST(WybLogTextTest, LevelAndTypeTexts)
{
    struct Case {
        int level;
        const char *padded;
        const char *plain;
    };
    // The padded form is eight characters wide, the length of CRITICAL, so that columns line up.
    // NONE is -1 and has its own text, while 9 and -2 fall outside the known levels.
    const Case cases[] = {
        {-1, "NONE    ", "NONE"},     {0, "CRITICAL", "CRITICAL"}, {1, "ERROR   ", "ERROR"},
        {2, "WARNING ", "WARNING"},   {3, "INFO    ", "INFO"},     {4, "DEBUG   ", "DEBUG"},
        {5, "DEBUG2  ", "DEBUG2"},    {9, "UNKNOWN ", "UNKNOWN"},  {-2, "UNKNOWN ", "UNKNOWN"},
    };
    for (const Case &c : cases) {
        const auto level = static_cast<WybLogLevel>(c.level);
        EXPECT_EQ(Utility::toString(level, true), c.padded) << c.level;
        EXPECT_EQ(Utility::toString(level, false), c.plain) << c.level;
    }
    EXPECT_EQ(Utility::toString(WybLogType::DELAYED), "DELAYED");
    EXPECT_EQ(Utility::toString(WybLogType::REALTIME), "REALTIME");
    EXPECT_EQ(Utility::toString(static_cast<WybLogType>(7)), "UNKNOWN");
}

TEST(WybLogMessageTest, LineLayout)
{
    const Message message(WybLogLevel::WARNING, std::this_thread::get_id(), "WybModuleInfo",
                          "loadModule", 116, "Unloaded module");
    // WARNING is followed by two spaces, one from the padding to eight characters and one as
    // separator.
    const std::regex layout(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] WARNING  \[0x[0-9a-f]+\] )"
                            R"(WybModuleInfo:loadModule:116 Unloaded module)");
    EXPECT_TRUE(std::regex_match(message.getMessage(), layout)) << message.getMessage();
    EXPECT_EQ(message.getFormattedLevel(), "WARNING ");
    // Ten characters of date, a space and twelve of time with milliseconds make 23.
    EXPECT_EQ(message.getFormattedTime().size(), 23u);
}

TEST(WybLogMessageTest, ThreadTextIsStablePerThreadAndDistinctBetweenThreads)
{
    const std::string mine = Message::threadIdText(std::this_thread::get_id());
    EXPECT_EQ(mine, Message::threadIdText(std::this_thread::get_id()));
    std::string other;
    std::string otherSeenHere;
    std::thread worker([&] { other = Message::threadIdText(std::this_thread::get_id()); });
    // The id is taken before join(), because a joined thread object no longer reports the id of
    // its thread.
    const std::thread::id workerId = worker.get_id();
    otherSeenHere = Message::threadIdText(workerId);
    worker.join();
    // The worker writes other, so it is read only after join().
    EXPECT_NE(mine, other);
    EXPECT_EQ(other, otherSeenHere);
    EXPECT_EQ(mine.rfind("0x", 0), 0u);
}

TEST_F(LoggerTest, LevelFiltering)
{
    // More severe levels have smaller numbers. With WARNING (2) as the limit, CRITICAL (0) and
    // ERROR (1) pass, while INFO (3) and DEBUG (4) are dropped.
    Logger::start(WybLogLevel::WARNING, WybLogType::REALTIME, "");
    WYB_LOG_DEBUG("dropped debug");
    WYB_LOG_INFO("dropped info");
    WYB_LOG_CRITICAL("kept critical");
    WYB_LOG_ERROR("kept error");
    WYB_LOG_WARNING("kept %s %d", "warning", 3);
    const auto out = lines();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NE(out[0].find("] CRITICAL ["), std::string::npos);
    EXPECT_NE(out[1].find("] ERROR    ["), std::string::npos);
    EXPECT_NE(out[2].find("] WARNING  ["), std::string::npos);
    // TestBody is the name GoogleTest gives to the function that holds a test's code.
    EXPECT_NE(out[2].find("LoggerTest:TestBody:"), std::string::npos) << out[2];
    EXPECT_NE(out[2].find(" kept warning 3"), std::string::npos);
}

TEST_F(LoggerTest, LevelNoneWritesOnlyBareText)
{
    Logger::start(WybLogLevel::NONE, WybLogType::REALTIME, "");
    WYB_LOG_CRITICAL("never");
    // The filter also applies to direct calls of write(), not just to the macros.
    Logger::write(WybLogLevel::CRITICAL, std::this_thread::get_id(), "M", "f", 1, "never either");
    // The overload without a level bypasses the filter. Its line has a timestamp without brackets
    // and neither level, thread nor place.
    Logger::write("WybCore: v1 Log Level: NONE");
    const auto out = lines();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(std::regex_match(
            out[0], std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} WybCore: v1 Log Level: NONE)")))
            << out[0];
}

TEST_F(LoggerTest, UnknownLevelAndTypeWriteAtOnce)
{
    // A limit of 9 lets a record of level 9 through. The unknown type behaves like REALTIME, since
    // the line is there without a stop or a wait.
    Logger::start(static_cast<WybLogLevel>(9), static_cast<WybLogType>(7), "");
    Logger::write(static_cast<WybLogLevel>(9), std::this_thread::get_id(), "M", "f", 12, "odd");
    const auto out = lines();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("] UNKNOWN  [0x"), std::string::npos) << out[0];
    EXPECT_NE(out[0].find("] M:f:12 odd"), std::string::npos) << out[0];
}

TEST_F(LoggerTest, LongTextIsCut)
{
    Logger::start(WybLogLevel::DEBUG, WybLogType::REALTIME, "");
    const std::string longText(3000, 'x');
    WYB_LOG_DEBUG("%s", longText.c_str());
    const auto out = lines();
    ASSERT_EQ(out.size(), 1u);
    // The text contains no space, so the last space of the line is the one right before it. Of the
    // 3000 characters, 1022 remain.
    const std::size_t textStart = out[0].rfind(' ') + 1;
    EXPECT_EQ(out[0].size() - textStart, 1022u);
}

TEST_F(LoggerTest, DelayedModeKeepsOrderAndDrainsOnStopWithWait)
{
    Logger::start(WybLogLevel::DEBUG, WybLogType::DELAYED, "");
    std::vector<std::thread> writers;
    for (int t = 0; t < 3; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                WYB_LOG_INFO("t%d n%d", t, i);
        });
    }
    for (std::thread &writer : writers)
        writer.join();
    // Queued after all writers were joined, so this record must come out last.
    WYB_LOG_INFO("last before stop");
    Logger::stop(true);

    const auto out = lines();
    // Three threads with 200 records each, plus the last one.
    ASSERT_EQ(out.size(), 601u);
    EXPECT_NE(out.back().find("last before stop"), std::string::npos);
    // Each thread's records come out in the order they were queued.
    for (int t = 0; t < 3; ++t) {
        int expected = 0;
        // A line ending in " t1 n37" belongs to thread 1, and the number after the prefix is 37.
        // Lines of different threads may interleave freely, so the order is checked for each
        // thread alone.
        const std::string prefix = " t" + std::to_string(t) + " n";
        for (const std::string &line : out) {
            const auto at = line.find(prefix);
            if (at == std::string::npos)
                continue;
            EXPECT_EQ(std::stoi(line.substr(at + prefix.size())), expected);
            ++expected;
        }
        EXPECT_EQ(expected, 200);
    }
}

TEST_F(LoggerTest, DelayedModeWritesWithoutStop)
{
    // Keep the writer asleep while checking that nothing is written yet: at the tests' scale
    // its interval is 2 ms, which a busy machine lets pass before the check.
    {
        const ScopedTimeScale asleep(1.0);
        Logger::start(WybLogLevel::DEBUG, WybLogType::DELAYED, "");
        WYB_LOG_INFO("queued");
        EXPECT_TRUE(lines().empty());
    }
    // Polls for about 2.5 seconds at most, 500 times 5 ms, and ends as soon as a line arrives.
    for (int i = 0; i < 500 && lines().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(lines().size(), 1u);
}

TEST_F(LoggerTest, DelayedRecordsReachOutputWithoutStop)
{
    const ScopedTimeScale scale(0.01);
    // Returns the count it last saw, so a failed assertion shows how many lines did arrive. The
    // counts passed in are totals since the start of the test, not the size of a batch.
    const auto waitForLines = [this](std::size_t count) {
        for (int i = 0; i < 500 && lines().size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return lines().size();
    };
    // Queued at once after start, most likely before the writer thread first waits: no
    // notification reaches a thread that is not waiting yet, and the record must not be
    // left behind.
    Logger::start(WybLogLevel::DEBUG, WybLogType::DELAYED, "");
    WYB_LOG_INFO("before the writer waits");
    ASSERT_EQ(waitForLines(1), 1u);

    // Queued while the writer sleeps with nothing pending, then a second batch after that.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WYB_LOG_INFO("into an idle writer");
    WYB_LOG_INFO("same batch");
    ASSERT_EQ(waitForLines(3), 3u);
    WYB_LOG_INFO("next batch");
    ASSERT_EQ(waitForLines(4), 4u);
    const auto out = lines();
    EXPECT_NE(out[0].find("before the writer waits"), std::string::npos);
    EXPECT_NE(out[3].find("next batch"), std::string::npos);
}

TEST_F(LoggerTest, IdleWriterDoesNotWakeUp)
{
    const ScopedTimeScale scale(0.01); // a 2 ms writing interval
    Logger::start(WybLogLevel::DEBUG, WybLogType::DELAYED, "");
    WYB_LOG_INFO("one record, then silence");
    for (int i = 0; i < 500 && lines().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(lines().size(), 1u);
    // Gives the writer time to finish its round and go to sleep, so that those switches are not
    // counted below.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const long before = contextSwitchesOf(QStringLiteral("wyb-logwriter"));
    ASSERT_GE(before, 0) << "no writer thread";
    // Fifty writing intervals pass with nothing logged.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long after = contextSwitchesOf(QStringLiteral("wyb-logwriter"));
    // One switch is tolerated for a writer that settles late. A writer waking at each interval
    // would add about fifty.
    EXPECT_LE(after - before, 1);
}

TEST_F(LoggerTest, StopWithoutWaitDropsQueuedRecords)
{
    {
        const ScopedTimeScale asleep(1.0); // keep the writer asleep while the record is queued
        Logger::start(WybLogLevel::DEBUG, WybLogType::DELAYED, "");
        WYB_LOG_INFO("never written");
        // Stopped inside the scope, while the slow time scale still applies and the writer has not
        // yet reached the record.
        Logger::stop(false);
    }
    EXPECT_TRUE(lines().empty());

    // Nothing from the dropped session surfaces in the next one.
    Logger::start(WybLogLevel::DEBUG, WybLogType::REALTIME, "");
    WYB_LOG_INFO("fresh");
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_NE(lines()[0].find("fresh"), std::string::npos);
}

TEST_F(LoggerTest, StopKeepsLevelAndDropsLaterRecords)
{
    Logger::start(WybLogLevel::INFO, WybLogType::REALTIME, "");
    Logger::stop(true);
    EXPECT_EQ(Logger::getLogLevel(), WybLogLevel::INFO);
    // The level is still INFO, which would let a CRITICAL record pass, so it is the stopped state
    // that drops it.
    WYB_LOG_CRITICAL("after stop");
    Logger::write("bare after stop");
    EXPECT_TRUE(lines().empty());
}

TEST_F(LoggerTest, SecondStartChangesNothing)
{
    Logger::start(WybLogLevel::WARNING, WybLogType::REALTIME, "");
    // If this call took effect, it would show as level DEBUG2, as output that is late, or as a
    // warning about the path that cannot be opened.
    Logger::start(WybLogLevel::DEBUG2, WybLogType::DELAYED, "/nonexistent/x.log");
    EXPECT_EQ(Logger::getLogLevel(), WybLogLevel::WARNING);
    WYB_LOG_DEBUG("dropped");
    WYB_LOG_WARNING("written at once");
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(LoggerTest, UnopenableFileFallsBackToStandardOutput)
{
    // The notice about the failed open is itself a WARNING record, so this level just lets it
    // through, ahead of the test's own line.
    Logger::start(WybLogLevel::WARNING, WybLogType::REALTIME, "/nonexistent-dir/sdk.log");
    WYB_LOG_WARNING("after fallback");
    const auto out = lines();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0].find("] WARNING  [0x"), std::string::npos);
    EXPECT_NE(out[0].find("] Logger:start:"), std::string::npos) << out[0];
    EXPECT_NE(out[0].find(" Failed to open \"/nonexistent-dir/sdk.log\"! Logs will be output to stdout."),
              std::string::npos)
            << out[0];
    EXPECT_NE(out[1].find("after fallback"), std::string::npos);
}

TEST(LoggerFileTest, FileOutputTruncatesAndReceivesEveryLine)
{
    // These tests do without the fixture and its sink, so they have to stop an earlier session
    // themselves.
    Logger::stop(false);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("sdk.log").toStdString();
    {
        // Leaves old content behind, closed before the logger opens the same path, to show that
        // start() empties the file.
        std::ofstream old(path);
        old << "stale line\n";
    }
    Logger::start(WybLogLevel::DEBUG, WybLogType::DELAYED, path);
    WYB_LOG_DEBUG("first");
    Logger::write("bare");
    WYB_LOG_ERROR("second");
    // Waits until the queue has been written, so the file is complete when it is read.
    Logger::stop(true);

    const std::string content = readFile(path);
    EXPECT_EQ(content.find("stale line"), std::string::npos);
    EXPECT_NE(content.find("LoggerTest:TestBody:"), std::string::npos);
    EXPECT_NE(content.find(" first\n"), std::string::npos);
    EXPECT_NE(content.find(" bare\n"), std::string::npos);
    EXPECT_NE(content.find(" second\n"), std::string::npos);
    // One line per call, the bare one included, and nothing else.
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 3);
}

TEST(LoggerFileTest, StandardOutputWithoutPath)
{
    Logger::stop(false);
    // The capture begins before start() and is read after stop(), so it covers the whole session.
    testing::internal::CaptureStdout();
    Logger::start(WybLogLevel::INFO, WybLogType::REALTIME, "");
    WYB_LOG_INFO("to stdout");
    Logger::stop(true);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" to stdout\n"), std::string::npos) << out;
}
