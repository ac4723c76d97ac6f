// The process leaving through exit() while the SDK is up or starting, without uninit (as Qt
// leaves when its X connection breaks): it ends with exit's status, from whichever thread exit()
// is called, and the SDK's log file holds every record queued by then, whole.
#include "ClientRun.h"
#include "SimCaptureCard.h"
#include "sim/SimUsbBus.h"
#include "wybplatform/Delays.h"
#include "wybsdk/WybCore.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

using namespace WYBSDK;
using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;
using namespace wyb::platform::sim;

namespace {

constexpr int kStatus = 7;
constexpr int kRecords = 50;

std::string record(int i)
{
    return "record " + std::to_string(i) + " of the run";
}

// Starts the SDK on a simulated card with its delayed log in `logPath`, so its loop thread, its
// log writer and the device registry's threads all run; queues records, then calls exit().
void startTheSdkAndExit(const std::string &logPath, bool fromAnotherThread)
{
    // The writer's own pace: at the suite's scale it would put the records out before exit()
    // is reached, and the exit would have nothing left to write.
    wyb::platform::Delays::setScale(1.0);
    auto bus = std::make_shared<SimUsbBus>();
    if (bus->add(simCaptureCard(1)) != 0)
        std::_Exit(90);
    SimUsbBus::install(bus);
    if (WybCore::init(Log::WybLogLevel::INFO, Log::WybLogType::DELAYED, logPath.c_str()) != 0)
        std::_Exit(91);
    WybList<WybVideoSourceDevice> videos;
    WybDeviceManager::getVideoSourceDeviceList(videos);
    if (videos.size() != 1)
        std::_Exit(92);
    // Queued: the writer puts them out up to 200 ms later, after exit() has been called.
    for (int i = 0; i < kRecords; ++i)
        Log::Logger::write(Log::WybLogLevel::INFO, std::this_thread::get_id(), "WybCoreExitTest",
            "exit", __LINE__, record(i));
    if (fromAnotherThread)
        std::thread([] { std::exit(kStatus); }).join();
    std::exit(kStatus);
}

// The log file of one case. The case's process is a fresh copy of the program, which names it
// by its parent, the test's own process.
std::string logPath(pid_t testProcess, int caseIndex)
{
    return QDir::temp()
        .filePath(QStringLiteral("wyb-exit-test-%1-%2.log").arg(testProcess).arg(caseIndex))
        .toStdString();
}

std::string contentsOf(const std::string &path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Where the start of exitWhileTheStartScans is. Never destroyed: the hook of the test reads it
// after the statics' destructors.
struct HeldStart
{
    std::mutex lock;
    std::condition_variable changed;
    bool held = false; // the start has reached the scan's first device
    bool inHold = false; // the start is held there now
};

HeldStart &heldStart()
{
    static HeldStart *const instance = new HeldStart;
    return *instance;
}

constexpr int kExitWentOn = 95;

// Starts the SDK on a helper thread as the application does (init, then the first device list,
// which builds the device registry) and calls exit() on the main thread while that start is in
// the registry's scan, held there in the log line of the first device it found. A hook of this
// test runs right after the SDK's own: when the start is still held then, exit() went on under
// it (to the finalisers and the destructors registered before the start), and the process ends
// with a status of its own. The hook is registered after the logger's, which would otherwise
// run first and wait for the lock that the held start's log line keeps.
void exitWhileTheStartScans()
{
    auto bus = std::make_shared<SimUsbBus>();
    if (bus->add(simCaptureCard(1)) != 0 || bus->add(simCaptureCard(2)) != 0)
        std::_Exit(90);
    SimUsbBus::install(bus);
    Log::Logger::start(Log::WybLogLevel::DEBUG, Log::WybLogType::REALTIME, std::string());
    std::atexit([] {
        HeldStart &h = heldStart();
        std::lock_guard<std::mutex> guard(h.lock);
        if (h.inHold) {
            std::fputs("exit() went on while the start was held in its scan\n", stderr);
            std::_Exit(kExitWentOn);
        }
    });
    Log::Logger::setOutputSink([](const std::string &line) {
        if (line.find("Display Name: ") == std::string::npos)
            return;
        HeldStart &h = heldStart();
        std::unique_lock<std::mutex> lock(h.lock);
        if (h.held)
            return;
        h.held = true;
        h.inHold = true;
        h.changed.notify_all();
        // Long enough for exit() to reach its hooks, well inside the SDK's bound on its wait.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        lock.lock();
        h.inHold = false;
    });
    std::thread([] {
        if (WybCore::init(Log::WybLogLevel::DEBUG, Log::WybLogType::REALTIME, nullptr) != 0)
            std::_Exit(91);
        WybList<WybVideoSourceDevice> videos;
        WybDeviceManager::getVideoSourceDeviceList(videos);
        // Parked, not ended: the leak check that ends exit() under the sanitizer takes the C
        // library's per-thread error text of a thread ending beside it for a leak.
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }).detach();
    HeldStart &h = heldStart();
    {
        std::unique_lock<std::mutex> lock(h.lock);
        if (!h.changed.wait_for(lock, std::chrono::seconds(30), [&h] { return h.held; }))
            std::_Exit(92);
    }
    std::exit(kStatus);
}

constexpr int kStuckRecords = 5;
std::atomic<bool> gWriterStuck { false };

// Queues records for a log writer that gets stuck in its output (a pipe nobody reads, a sink
// that waits) with the first of them, then calls exit().
void exitWithTheLogWriterStuck()
{
    wyb::platform::Delays::setScale(1.0);
    Log::Logger::setOutputSink([](const std::string &) {
        gWriterStuck.store(true);
        std::this_thread::sleep_for(std::chrono::hours(1));
    });
    Log::Logger::start(Log::WybLogLevel::INFO, Log::WybLogType::DELAYED, std::string());
    for (int i = 0; i < kStuckRecords; ++i)
        Log::Logger::write(Log::WybLogLevel::INFO, std::this_thread::get_id(), "WybCoreExitTest",
            "exit", __LINE__, record(i));
    for (int waited = 0; !gWriterStuck.load(); ++waited) {
        if (waited == 30000)
            std::_Exit(93);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::exit(kStatus);
}

// How many lines of `text` hold `part`, and how many of those the program's sink wrote.
struct Lines
{
    int all = 0;
    int bySink = 0;
};

Lines linesHolding(const std::string &text, const std::string &part)
{
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(part) == std::string::npos)
            continue;
        ++lines.all;
        if (line.rfind("sink: ", 0) == 0)
            ++lines.bySink;
    }
    return lines;
}

} // namespace

TEST(WybCoreExitTest, ExitWhileTheStartScansEndsWithItsStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileTheStartScans(), ::testing::ExitedWithCode(kStatus), "");
}

// The writer is stuck in the sink with the first record: the exit gives it its second, then says
// how many records the sink did not get, exactly, and puts those on standard error in order.
TEST(WybCoreExitTest, ExitWithTheLogWriterStuckPutsTheRecordsItDidNotGetOnStandardError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string expected = "the " + std::to_string(kStuckRecords - 1)
        + " records it did not get follow\n";
    for (int i = 1; i < kStuckRecords; ++i)
        expected += "[^\n]*" + record(i) + "\n";
    EXPECT_EXIT(exitWithTheLogWriterStuck(), ::testing::ExitedWithCode(kStatus), expected);
}

TEST(WybCoreExitTest, ExitWithTheSdkUpEndsWithItsStatusAndTheWholeLog)
{
    // A fresh copy of the program runs each case: this one has threads of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct
    {
        const char *thread;
        bool fromAnotherThread;
    } cases[] = { { "the main thread", false }, { "another thread", true } };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].thread);
        const std::string log = logPath(::getpid(), i);
        std::remove(log.c_str());
        EXPECT_EXIT(startTheSdkAndExit(logPath(::getppid(), i), cases[i].fromAnotherThread),
            ::testing::ExitedWithCode(kStatus), "");
        const std::string text = contentsOf(log);
        std::remove(log.c_str());
        // No assertion that returns: the copy that runs a later case passes through here.
        if (text.empty()) {
            ADD_FAILURE() << "no log written";
            continue;
        }
        EXPECT_EQ(text.back(), '\n') << "the log ends in the middle of a record";
        std::string lost;
        for (int r = 0; r < kRecords; ++r) {
            if (text.find(record(r) + "\n") == std::string::npos)
                lost += " " + std::to_string(r);
        }
        EXPECT_EQ(lost, "") << "records lost";
    }
}

// A client of the public headers (WybCoreExitProgram.cpp) on the capture-card scenario, leaving
// through exit() on the thread of the SDK's start, or with a start asked for once its exit is
// under way: it ends with exit's status, its exit handlers run, and the SDK reports nothing.
TEST(WybCoreExitTest, ExitAtTheEdgesOfTheStartEndsWithItsStatusAndNoFalseReport)
{
    const struct
    {
        QStringList arguments;
        const char *said; // what the program saw of the SDK's answers
    } cases[] = {
        { { "exit-in-output", "WybCore: v" }, "WybCore: v" },
        { { "exit-in-output", "Display Name: " }, "Display Name: " },
        { { "start-after-exit", "registry" },
            "listed 0 video devices; a lookup answered -4\n"
            "the pool joined its worker\n" },
        { { "start-after-exit", "init" },
            "init answered -1\n"
            "listed 0 video devices; a lookup answered -4\n"
            "the pool joined its worker\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ChildRun run = runClient(WYB_EXIT_PROGRAM, c.arguments);
        const std::string &said = run.said;
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("the exit ran its handlers\n"), std::string::npos) << said;
        for (const char *fault : { "has not ended", "stuck" })
            EXPECT_EQ(said.find(fault), std::string::npos) << fault << " in:\n" << said;
    }
}

// A log sink that serialises its output with a lock of its own and calls exit() on a FATAL record,
// with two more records queued behind it: the process ends with exit's status, the sink is not
// entered again (it would wait on its own lock for good), the records it did not get reach
// standard error, and no record is written twice.
TEST(WybCoreExitTest, ASinkThatCallsExitIsNotEnteredAgainAndNoRecordIsWrittenTwice)
{
    const struct
    {
        const char *where; // who hands the sink its records
        const char *timeScale;
    } cases[] = {
        // The suite's own pace: the sink waits until all five are queued before it exits.
        { "batch", nullptr },
        // The writer's own pace, so that the five are normally still queued when the stop
        // drains them; should the writer take some first, the sink still exits among them and
        // every check below holds.
        { "stop", "1" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        const ChildRun run = runClient(WYB_EXIT_PROGRAM, { "sink-exits", c.where },
            c.timeScale ? QString(c.timeScale) : QString());
        const std::string &said = run.said;
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        for (const char *given : { "record one", "record two", "record three FATAL" }) {
            const Lines lines = linesHolding(said, given);
            EXPECT_EQ(lines.all, 1) << given << " in:\n" << said;
            EXPECT_EQ(lines.bySink, 1) << given << " in:\n" << said;
        }
        for (const char *left : { "record four", "record five" }) {
            const Lines lines = linesHolding(said, left);
            EXPECT_EQ(lines.all, 1) << left << " in:\n" << said;
            EXPECT_EQ(lines.bySink, 0) << "the sink was entered again:\n" << said;
        }
        EXPECT_NE(said.find("the exit ran its handlers\n"), std::string::npos) << said;
        for (const char *fault : { "stuck", "never all queued" })
            EXPECT_EQ(said.find(fault), std::string::npos) << fault << " in:\n" << said;
    }
}

constexpr int kDuringStartStatus = 3;

// A client whose process leaves while the SDK's start (init, then the device registry's first
// build) runs on a thread of its own: every static that start reads or fills is still there
// until the exit hook has waited for it. The early moments fall before the hook is registered
// a second time, after the logger's, where only the one registered at the library's load
// guards the start. Each moment runs several times: where the start is when exit() comes
// varies from run to run.
TEST(WybCoreExitTest, LeavingDuringTheStartEndsWithItsStatus)
{
    const struct
    {
        QStringList arguments;
        int runs;
    } cases[] = {
        { { "exit-during-start", "0" }, 4 },
        { { "exit-during-start", "1" }, 4 },
        { { "exit-during-start", "2" }, 4 },
        { { "exit-during-start", "3" }, 4 },
        { { "exit-during-start", "5" }, 4 },
        { { "exit-during-start", "10" }, 2 },
        { { "exit-during-start", "20" }, 2 },
        { { "exit-during-start", "50" }, 2 },
        { { "return-during-start" }, 4 },
    };
    int started = 0;
    for (const auto &c : cases) {
        for (int i = 0; i < c.runs; ++i) {
            SCOPED_TRACE(c.arguments.join(' ').toStdString() + ", run " + std::to_string(i));
            const ChildRun run = runClient(WYB_EXIT_PROGRAM, c.arguments);
            expectItsOwnStatus(run, kDuringStartStatus);
            if (run.out.find("WybCore: v") != std::string::npos)
                ++started;
        }
    }
    // Not every run is left early enough to find the start refused.
    EXPECT_GT(started, 0) << "no run began the start before its exit";
}

// A client that registered an exit handler before it loaded the SDK library: the handler runs
// after the library's exit hook and the destructors of its statics, and the start it makes
// there (init, then the registry's first build, which finds the card) still finds what it
// reads.
TEST(WybCoreExitTest, StartInAnExitHandlerOlderThanTheLibraryEndsWithItsStatus)
{
    for (const char *leave : { "exit", "return" }) {
        SCOPED_TRACE(leave);
        const ChildRun run = runClient(WYB_EXIT_LOAD_PROGRAM, { leave });
        expectItsOwnStatus(run, kDuringStartStatus);
        EXPECT_NE(run.said.find("init answered 0\nthe registry answered 0\n"), std::string::npos)
            << run.said;
    }
}
