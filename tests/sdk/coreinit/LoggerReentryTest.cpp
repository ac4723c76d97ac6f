// A client's log sink, or an exit handler that the sink's exit() runs, or another thread during
// that exit, comes back into the SDK (LoggerReentryProgram.cpp): the program ends with its own
// status, no sink is entered from inside itself or once exit() began, and every record it wrote
// appears once, in order, through the sink or on standard error.
#include "ClientRun.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kStatus = 7;

// One record the program wrote, as it appeared.
struct Record
{
    std::string who;
    int n = 0;
    bool bySink = false;
};

std::vector<Record> recordsIn(const std::string &said)
{
    static const std::regex kRecord("rec:([a-z0-9-]+):([0-9]+)");
    std::vector<Record> records;
    std::istringstream stream(said);
    for (std::string line; std::getline(stream, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, kRecord))
            continue;
        records.push_back(
            { match[1].str(), std::stoi(match[2].str()), line.rfind("sink: ", 0) == 0 });
    }
    return records;
}

// How often each record of `who` appeared, by number.
std::map<int, int> timesOf(const std::vector<Record> &records, const std::string &who)
{
    std::map<int, int> times;
    for (const Record &r : records) {
        if (r.who == who)
            ++times[r.n];
    }
    return times;
}

int timesOf(const std::vector<Record> &records, const std::string &who, int n)
{
    const auto times = timesOf(records, who);
    const auto it = times.find(n);
    return it == times.end() ? 0 : it->second;
}

// Nothing twice, and each writer's records in the order it wrote them.
void expectEachOnceInOrder(const std::vector<Record> &records, const std::string &said)
{
    std::map<std::string, int> last;
    for (const Record &r : records) {
        const auto it = last.find(r.who);
        if (it != last.end())
            EXPECT_LT(it->second, r.n)
                << "rec:" << r.who << ":" << r.n << " twice or out of order in:\n"
                << said;
        last[r.who] = r.n;
    }
}

// A notice that must come exactly once.
void expectSaidOnce(const std::string &said, const std::string &notice)
{
    const std::size_t first = said.find(notice);
    EXPECT_NE(first, std::string::npos) << notice << " not in:\n" << said;
    if (first != std::string::npos)
        EXPECT_EQ(said.find(notice, first + 1), std::string::npos) << "said twice:\n" << said;
}

// What the program says only when a fault happened.
void expectNoFault(const std::string &said)
{
    for (const char *fault : { "SINK ENTERED AFTER EXIT", "SINK RE-ENTERED", "MADE NO PROGRESS",
             "MAIN NEVER FINISHED", "MAIN NEVER WAITED", "CALLBACK NEVER ENDED", "LOST A SYMBOL",
             "A WRITE RETURNED BEFORE", "A WRITE WAITED FOR", "THE STOP WAS HELD", "stuck",
             "has not ended", "has not returned" })
        EXPECT_EQ(said.find(fault), std::string::npos) << fault << " in:\n" << said;
}

const char *const kEntries[] = { "write", "write-text", "write-log", "start", "stop", "set-sink",
    "init", "uninit", "run-writer" };

// Every entry point in each of `contexts`, in both modes.
std::vector<QStringList> casesIn(std::initializer_list<const char *> contexts)
{
    std::vector<QStringList> cases;
    for (const char *entry : kEntries) {
        for (const char *context : contexts) {
            for (const char *mode : { "realtime", "delayed" })
                cases.push_back({ entry, context, mode });
        }
    }
    return cases;
}

bool writes(const QString &entry)
{
    return entry == "write" || entry == "write-text" || entry == "write-log";
}

} // namespace

TEST(LoggerReentryTest, EntryPointsCalledBackFromASinkEndWithTheStatusAndEveryRecordOnce)
{
    const std::vector<QStringList> cases
        = casesIn({ "in-sink", "exit-handler", "other-thread", "joined-thread" });
    const std::vector<ChildRun> runs = runClients(WYB_REENTRY_PROGRAM, cases);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QStringList &c = cases[i];
        SCOPED_TRACE(c.join(' ').toStdString());
        const ChildRun &run = runs[i];
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        const bool inSink = c[1] == "in-sink";
        const bool delayed = c[2] == "delayed";
        const bool stops = c[0] == "stop" || c[0] == "uninit";
        std::string said = run.said;
        if ((c[1] == "joined-thread" || c[1] == "other-thread") && stops) {
            // Another thread's stop gives the exiting sink up after a while rather than wait for
            // it for good, so that an exit handler that joins its thread goes on: what the sink
            // did not get then goes to standard error.
            const std::string givenUp = "the log sink has not returned for 10 seconds at the stop";
            const std::size_t at = said.find(givenUp);
            if (at != std::string::npos)
                said.erase(at, givenUp.size());
        }
        expectNoFault(said);
        const std::vector<Record> records = recordsIn(said);
        expectEachOnceInOrder(records, said);

        // The trigger and what main wrote before it reached the sink.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(timesOf(records, "main", n), 1) << "rec:main:" << n << " in:\n" << said;
        for (const Record &r : records) {
            if (r.who == "main" && r.n == 3)
                EXPECT_TRUE(r.bySink) << said;
        }
        // What main wrote after it: written by a running logger (or still queued when the sink
        // called exit() on the writer thread), or never written (a real-time exit in the
        // trigger's own write), or dropped by the stopped logger.
        for (int n = 4; n <= 5; ++n) {
            const int times = timesOf(records, "main", n);
            if (inSink ? !stops : delayed)
                EXPECT_EQ(times, 1) << "rec:main:" << n << " in:\n" << said;
            else if (!inSink)
                EXPECT_EQ(times, 0) << "rec:main:" << n << " in:\n" << said;
        }
        if (inSink) {
            EXPECT_NE(said.find("sink: trigger handled"), std::string::npos) << said;
            if (writes(c[0]))
                EXPECT_EQ(timesOf(records, "nested", 1), 1) << said;
            // The sink replaced in its own call goes when that call has returned, and what its
            // capture writes then is written like any record.
            if (c[0] == "set-sink")
                EXPECT_EQ(timesOf(records, "sink-gone", 1), 1) << said;
        } else if (writes(c[0]) && c[1] == "joined-thread") {
            EXPECT_EQ(timesOf(records, "joined", 1), 1) << said;
        } else if (writes(c[0]) && c[1] == "exit-handler") {
            // From the exit handlers that run before the logger's own and after it.
            for (const char *who : { "handler-after", "handler-before" }) {
                const auto times = timesOf(records, who);
                ASSERT_EQ(times.size(), 1u) << who << " in:\n" << said;
                EXPECT_EQ(times.begin()->second, 1) << who << " in:\n" << said;
            }
        }
        if (c[1] == "other-thread" && !stops) {
            // Nothing the other thread wrote during the exit is lost between its first and last.
            const auto times = timesOf(records, "other");
            ASSERT_FALSE(times.empty()) << said;
            EXPECT_EQ(int(times.size()), times.rbegin()->first - times.begin()->first + 1)
                << "records of the other thread lost in:\n"
                << said;
        }
    }
}

// A sink that throws: the logger says so once and goes on; the records it threw on reach standard
// error, the others the sink, each once and in order. In real-time mode nothing comes out of the
// client's own write.
TEST(LoggerReentryTest, ASinkThatThrowsIsSaidOnceAndTheLoggerGoesOn)
{
    const std::vector<QStringList> cases = { { "throw", "realtime" }, { "throw", "delayed" } };
    const std::vector<ChildRun> runs = runClients(WYB_REENTRY_PROGRAM, cases);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].join(' ').toStdString());
        const ChildRun &run = runs[i];
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        const std::string &said = run.said;
        expectSaidOnce(said, "the log sink threw \"the sink failed\"");
        const std::vector<Record> records = recordsIn(said);
        expectEachOnceInOrder(records, said);
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE("rec:main:" + std::to_string(n));
            int seen = 0;
            for (const Record &r : records) {
                if (r.who != "main" || r.n != n)
                    continue;
                ++seen;
                EXPECT_EQ(r.bySink, n % 2 == 1) << said;
            }
            EXPECT_EQ(seen, 1) << said;
        }
    }
}

TEST(LoggerReentryTest, InitAndUninitOnTwoThreadsAtOnceNeverAbort)
{
    std::vector<QStringList> cases;
    for (int i = 0; i < 6; ++i) {
        cases.push_back({ "two-inits", "realtime" });
        cases.push_back({ "two-inits", "delayed" });
    }
    const std::vector<ChildRun> runs = runClients(WYB_REENTRY_PROGRAM, cases);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].join(' ').toStdString() + ", run " + std::to_string(i));
        const ChildRun &run = runs[i];
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        const std::string answer = "init answered 0\n";
        const std::size_t first = run.said.find(answer);
        ASSERT_NE(first, std::string::npos) << run.said;
        EXPECT_NE(run.said.find(answer, first + 1), std::string::npos) << run.said;
    }
}

// A hot-plug callback comes back into the SDK while main's uninit waits for the callback's thread
// to end: every entry point returns by itself, and what the callback writes is written once.
TEST(LoggerReentryTest, EntryPointsCalledBackFromAHotplugCallbackDuringUninitEnd)
{
    const std::vector<QStringList> cases = casesIn({ "hot-plug" });
    // A callback that keeps uninit waiting for the whole bound on one call is let go; this one
    // returns, and the scale leaves it the time to do so on a loaded machine.
    const std::vector<ChildRun> runs = runClients(WYB_REENTRY_PROGRAM, cases, "0.1");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QStringList &c = cases[i];
        SCOPED_TRACE(c.join(' ').toStdString());
        const ChildRun &run = runs[i];
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        const std::string &said = run.said;
        expectNoFault(said);
        const std::vector<Record> records = recordsIn(said);
        expectEachOnceInOrder(records, said);
        for (int n = 1; n <= 2; ++n)
            EXPECT_EQ(timesOf(records, "main", n), 1) << "rec:main:" << n << " in:\n" << said;
        if (writes(c[0]))
            EXPECT_EQ(timesOf(records, "hot-plug", 1), 1) << said;
        // Written by a running logger, except after the callback's own stop.
        EXPECT_EQ(timesOf(records, "hot-plug-after", 1), c[0] == "stop" ? 0 : 1) << said;
        if (c[0] == "init")
            EXPECT_NE(said.find("hot-plug: init answered -1"), std::string::npos) << said;
    }
}

// A sink writes while a stop drains the queue: that record is written by the stop, never by a
// later session (after its start) nor at the exit.
TEST(LoggerReentryTest, WhatASinkWritesDuringADrainingStopIsWrittenByThatStop)
{
    for (const char *then : { "again", "exit" }) {
        SCOPED_TRACE(then);
        // The writer's full period, so that only the stop's drain puts the marked record out.
        const ChildRun run = runClient(WYB_REENTRY_PROGRAM, { "drain", then }, "1");
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        const std::string &said = run.said;
        EXPECT_EQ(said.find("the process is exiting"), std::string::npos) << said;
        const std::size_t stopped = said.find("stop returned");
        ASSERT_NE(stopped, std::string::npos) << said;
        const std::size_t written = said.find("rec:in-drain:1");
        EXPECT_LT(written, stopped) << "the sink's record came after its stop:\n" << said;
        EXPECT_EQ(said.find("rec:in-drain:1", written + 1), std::string::npos) << said;
        expectEachOnceInOrder(recordsIn(said), said);
    }
}

// The writer is stuck in the sink when exit() comes while another thread goes on writing: the
// exit hook gives the output up and writes the rest to standard error, that thread's records in
// the order it wrote them, the queued ones before those written during the hook.
TEST(LoggerReentryTest, RecordsLeftAtTheExitComeOutInEachThreadsOrder)
{
    const ChildRun run = runClient(WYB_REENTRY_PROGRAM, { "exit-order" });
    if (!expectItsOwnStatus(run, kStatus))
        return;
    const std::string &said = run.said;
    EXPECT_NE(said.find("the log output has not returned for a second at exit"), std::string::npos)
        << said;
    const std::vector<Record> records = recordsIn(said);
    expectEachOnceInOrder(records, said);
    const auto times = timesOf(records, "other");
    ASSERT_FALSE(times.empty()) << said;
    EXPECT_EQ(times.begin()->first, 1) << said;
    EXPECT_EQ(int(times.size()), times.rbegin()->first) << "records of the other thread lost:\n"
                                                        << said;
}

// A hot-plug callback that throws is said once; the other callbacks and later events still come.
TEST(LoggerReentryTest, AHotplugCallbackThatThrowsIsSaidOnce)
{
    const ChildRun run = runClient(WYB_REENTRY_PROGRAM, { "hot-plug-throws" });
    if (!expectItsOwnStatus(run, kStatus))
        return;
    const std::string &said = run.said;
    expectSaidOnce(said, "A hot-plug callback threw an exception");
    const std::vector<Record> records = recordsIn(said);
    EXPECT_GE(timesOf(records, "removed", 1), 1) << said;
    EXPECT_GE(timesOf(records, "arrived", 1), 1) << said;
}

// Writer threads log into a slow sink until main stops the logger, uninits or leaves through
// _exit. A real-time write returns once its record is out and waits only for the lines handed out
// before it; a stop puts out what came before it and is not held by the writers that go on; main's
// last record before _exit reaches the sink. The writers' records go to the sink, each once and
// in order.
TEST(LoggerReentryTest, ASlowSinkHoldsEachWriteAndStopOnlyForWhatCameBeforeIt)
{
    std::vector<QStringList> cases;
    for (const char *mode : { "realtime", "delayed" }) {
        for (const char *end : { "stop", "uninit", "exit" })
            cases.push_back({ "slow", mode, end });
    }
    // The sink's 10 ms a record stays well inside the scaled bound on one sink call.
    const std::vector<ChildRun> runs = runClients(WYB_REENTRY_PROGRAM, cases, "0.1");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QStringList &c = cases[i];
        SCOPED_TRACE(c.join(' ').toStdString());
        const ChildRun &run = runs[i];
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        const std::string &said = run.said;
        expectNoFault(said);
        const std::vector<Record> records = recordsIn(said);
        expectEachOnceInOrder(records, said);
        for (const Record &r : records)
            EXPECT_TRUE(r.bySink) << "rec:" << r.who << ":" << r.n << " in:\n" << said;
        for (const char *writer : { "w1", "w2", "w3" })
            EXPECT_GE(timesOf(records, writer).size(), 5u) << writer << " in:\n" << said;
        if (c[1] == "realtime" && c[2] == "exit")
            EXPECT_EQ(timesOf(records, "main", 1), 1) << "main's last record in:\n" << said;
    }
}

// A replaced sink still runs on another thread while main logs; its capture stops the logger (or
// uninits the SDK) as that thread drops it: main's record goes to the new sink, and nothing waits
// for the stopping thread's own output.
TEST(LoggerReentryTest, AStopOnTheWayOutOfASinkWaitsForNoOutputOfItsOwnThread)
{
    const std::vector<QStringList> cases = { { "own-stop", "stop" }, { "own-stop", "uninit" } };
    const std::vector<ChildRun> runs = runClients(WYB_REENTRY_PROGRAM, cases);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].join(' ').toStdString());
        const ChildRun &run = runs[i];
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        const std::string &said = run.said;
        expectNoFault(said);
        EXPECT_NE(said.find("first sink: "), std::string::npos) << said;
        const std::size_t main = said.find("rec:main:1");
        ASSERT_NE(main, std::string::npos) << said;
        const std::size_t line = said.rfind('\n', main) + 1; // npos + 1 is the first line
        EXPECT_EQ(said.compare(line, 13, "second sink: "), 0) << said;
        EXPECT_EQ(said.find("rec:main:1", main + 1), std::string::npos) << said;
    }
}

// A sink that takes a second and a half for a record is slow, not stuck: uninit waits for it, and
// every record reaches it.
TEST(LoggerReentryTest, AStopWaitsForASlowSinkThatReturns)
{
    // Real time: the sink's slowness is what is tried.
    const ChildRun run = runClient(WYB_REENTRY_PROGRAM, { "slow-stop" }, "1");
    if (!expectItsOwnStatus(run, kStatus))
        return;
    const std::string &said = run.said;
    expectNoFault(said);
    const std::vector<Record> records = recordsIn(said);
    expectEachOnceInOrder(records, said);
    for (const char *who : { "main", "worker" }) {
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(timesOf(records, who, n), 1) << who << ":" << n << " in:\n" << said;
    }
    for (const Record &r : records)
        EXPECT_TRUE(r.bySink) << "rec:" << r.who << ":" << r.n << " in:\n" << said;
}
