// Process-wide logger: real-time output on the caller's thread, or a queue drained by a
// writer thread at most 200 ms after a record was queued.
#include "wybsdk/WybLogger.h"

#include "LoggerReentry.h"
#include "wybsdk/TimeHelper.h"
#include "wybplatform/Delays.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <utility>

namespace WYBSDK {
namespace Log {

namespace {

const char *const MODULE_NAME = "Logger";
// The longest a queued record waits before the writer puts it out.
constexpr std::chrono::milliseconds kWriterPeriod(200);
// Texts longer than the buffer less its last two bytes are cut, as every SDK log statement does.
constexpr std::size_t kFormatBuffer = 1024;
constexpr std::size_t kFormatLimit = 1023;
// How long the process's exit waits for an output in progress on another thread; one stuck there
// (standard output into a pipe nobody reads, a sink that waits) must not hold the exit.
constexpr std::chrono::milliseconds kExitOutputBound(1000);
// How long a write or a stop waits for one sink call on another thread that has not returned: a
// sink may be slow, and is waited for however many calls it takes, but one call that keeps the
// output this long is taken for one that never returns (a sink inside exit(), whose handlers wait
// for the waiting thread).
constexpr std::chrono::milliseconds kSinkCallBound = wyb::platform::kClientCallbackBound;

using Sink = std::function<void(const std::string &)>;

// What the logger's threads share. Never destroyed: a process that leaves through exit() with the
// logger started still has the writer running, and the statics' destructors would take its
// queue, file and condition from under it (a condition destroyed with a waiter hangs the exit,
// a joinable thread handle ends it in std::terminate). The exit hook below writes the queue
// out instead.
//
// The lock guards everything here but is only ever held for short steps that call nothing of a
// client's and wait for nothing else: the output itself (a sink, the file, standard output) runs
// without it, by one thread at a time, the output's owner. A record is handed to the output by
// appending its line to `lines` with the next ticket; lines go out in ticket order, and whoever
// waits for a line finds the output free becomes its owner and puts out the lines up to its own,
// never one handed out after it. So a write waits for the lines before its own and no longer,
// and producers faster than the output are slowed by their own writes instead of piling lines
// up. A wait for another thread's output gives up on one sink call that has not returned for
// kSinkCallBound (it may never return), so no entry point waits for good on a client's code.
struct State
{
    struct Line
    {
        std::string text;
        std::uint64_t ticket = 0;
    };

    std::mutex lock;
    std::condition_variable wake;
    // Signalled whenever a line has gone out and whenever the output changes hands.
    std::condition_variable outputFree;
    // The delayed-mode queue, oldest first.
    std::vector<Message> queue;
    // When the oldest record now in the queue was queued; only meaningful while it is not empty.
    std::chrono::steady_clock::time_point oldestQueued;
    // Lines handed to the output and not put out yet, in ticket order.
    std::deque<Line> lines;
    // Lines the owner's own thread handed out while putting lines out (from inside the sink, or
    // on its way out of it): nobody waits for them, and they go out before the next line.
    std::deque<std::string> reentered;
    std::uint64_t nextTicket = 1;
    // Every line up to this ticket is out, or was given up (dropped by a stop, taken by the exit).
    std::uint64_t doneTicket = 0;
    bool outputting = false;
    std::thread::id outputOwner;
    // Set while the owner is inside a sink's call, where it does not use the file, and since when.
    bool ownerInSink = false;
    std::chrono::steady_clock::time_point sinkCallSince;
    std::ofstream file;
    // Shared, so a sink replaced while it runs lives until its call returns.
    std::shared_ptr<const Sink> sink;
    std::thread writer;
    // Set by the writer thread as it ends (under the lock), one flag per writer.
    std::shared_ptr<bool> writerEnded;
    // Each start makes a new session; a writer left by an earlier one ends as soon as it wakes.
    unsigned session = 0;
    // Set by the exit hook as it begins, for the rest of the process: from then on no sink is
    // entered, and the hook puts out what is left.
    bool exiting = false;
    // Set once the exit hook has run on a started logger: later records go to standard error.
    bool afterExit = false;
    // Set once the exit hook has run, started logger or not: no sink is entered after it.
    bool exitDone = false;
    std::atomic<bool> hookRan { false };
    std::atomic<bool> sinkThrowSaid { false };
};

// How deep this thread is in a sink's call: a sink that logs, stops the logger or calls exit()
// (whose handlers run on this thread) must never be entered again from inside itself, nor wait
// for the output it is part of.
thread_local int t_inSink = 0;

struct InSink
{
    InSink() { ++t_inSink; }
    ~InSink() { --t_inSink; }
    InSink(const InSink &) = delete;
    InSink &operator=(const InSink &) = delete;
};

State &state()
{
    static State *const instance = new State;
    return *instance;
}

bool ownsOutput(const State &s)
{
    return s.outputting && s.outputOwner == std::this_thread::get_id();
}

// Whole lines, each with one call, so that a line is never split by another thread's.
void toStandardError(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Moves what is left for the output (lines handed out, then the delayed queue) to `rest`; nobody
// waits for those lines any more. Under the lock.
void takeTheRest(State &s, std::vector<std::string> &rest)
{
    for (std::string &line : s.reentered)
        rest.push_back(std::move(line));
    s.reentered.clear();
    for (State::Line &line : s.lines)
        rest.push_back(std::move(line.text));
    s.lines.clear();
    for (const Message &message : s.queue)
        rest.push_back(message.getMessage());
    s.queue.clear();
    s.doneTicket = s.nextTicket - 1;
    s.outputFree.notify_all();
}

// Lines that could not go to the regular output, after one line that says why.
void restToStandardError(const std::vector<std::string> &rest, const char *why)
{
    if (rest.empty())
        return;
    std::fprintf(stderr, "Logger: %s; the %zu records it did not get follow\n", why,
                 rest.size());
    for (const std::string &line : rest)
        toStandardError(line);
}

// The output primitive behind writeLog: the sink when one is set, else the file when open, else
// standard output. Takes no lock: only the output's owner (or the exit hook, once nobody else
// puts anything out) calls it.
void putLine(State &s, const std::string &text, const Sink *sink)
{
    if (sink) {
        try {
            const InSink inside;
            (*sink)(text);
        } catch (...) {
            // The sink's failure is the client's to fix, and said once; the logger goes on
            // with the next record. The record it failed on is not lost: it follows here.
            if (!s.sinkThrowSaid.exchange(true)) {
                std::string what = "an exception";
                try {
                    throw;
                } catch (const std::exception &error) {
                    what = std::string("\"") + error.what() + "\"";
                } catch (...) {
                }
                std::fprintf(stderr,
                    "Logger: the log sink threw %s; the records it throws on go to standard "
                    "error\n",
                    what.c_str());
            }
            toStandardError(text);
        }
        return;
    }
    // Stream errors are not reported and do not stop logging.
    if (s.file.is_open()) {
        s.file << text << std::endl;
        return;
    }
    std::cout << text << std::endl;
}

// Puts out, as the output's owner, the re-entered lines and the lines up to `target`, in order,
// until none of those is left or the exit hook takes over. Takes the output when it is free;
// called by its owner (a stop in a sink's capture as the owner leaves the sink), it goes on from
// where that one is and leaves the output to it. Called and returns with the lock held.
void putOut(State &s, std::unique_lock<std::mutex> &lock, std::uint64_t target)
{
    const bool took = !s.outputting;
    if (took) {
        s.outputting = true;
        s.outputOwner = std::this_thread::get_id();
    }
    while (!s.exiting) {
        std::string line;
        std::uint64_t ticket = 0;
        if (!s.reentered.empty()) {
            line = std::move(s.reentered.front());
            s.reentered.pop_front();
        } else if (!s.lines.empty() && s.doneTicket < target) {
            line = std::move(s.lines.front().text);
            ticket = s.lines.front().ticket;
            s.lines.pop_front();
        } else {
            break;
        }
        std::shared_ptr<const Sink> sink = s.sink;
        s.ownerInSink = sink != nullptr;
        s.sinkCallSince = std::chrono::steady_clock::now();
        lock.unlock();
        putLine(s, line, sink.get());
        // Let go before the lock is taken again: a sink replaced meanwhile has its last owner
        // here, and its captures' destructors are the client's code, which may log.
        sink.reset();
        lock.lock();
        s.ownerInSink = false;
        s.doneTicket = std::max(s.doneTicket, ticket);
        s.outputFree.notify_all();
    }
    if (took && ownsOutput(s)) {
        s.outputting = false;
        s.outputOwner = std::thread::id();
        s.outputFree.notify_all();
    }
}

// Waits until another thread's output has moved on (a line out, the output free, the exit hook
// begun). False at once when its owner has sat in one sink call for the bound: that is the
// client's code, which may never return (a sink whose exit() runs handlers that wait for this
// thread), and every entry point must end by itself.
bool waitForTheOwner(State &s, std::unique_lock<std::mutex> &lock)
{
    if (!s.ownerInSink || ownsOutput(s)) {
        // The file or standard output, which returns, or a thread about to take the output; or
        // this thread's own output further up, which goes on once the awaited thread has ended.
        s.outputFree.wait(lock);
        return true;
    }
    const auto giveUpAt
        = s.sinkCallSince + wyb::platform::Delays::scaled(kSinkCallBound);
    if (std::chrono::steady_clock::now() >= giveUpAt)
        return false;
    s.outputFree.wait_until(lock, giveUpAt);
    return true;
}

// Returns once every line up to `ticket` is out: puts them out itself whenever the output is free
// (or its own, further up), else waits for the thread putting lines out. False when it gave up on
// a sink call that has not returned for the bound: the lines stay for whoever puts lines out next,
// the exit hook at the latest. Returns at once once the exit hook has begun, and once `abandon`
// holds (asked whenever the output moves on). Never called inside a sink.
bool putOutThrough(State &s, std::unique_lock<std::mutex> &lock, std::uint64_t ticket,
    const std::function<bool()> &abandon = nullptr)
{
    while (s.doneTicket < ticket && !s.exiting && !(abandon && abandon())) {
        if (!s.outputting || ownsOutput(s))
            putOut(s, lock, ticket);
        else if (!waitForTheOwner(s, lock))
            return false;
    }
    return true;
}

// Waits for `done` while another thread may be putting lines out, with the same give-up.
template <typename Done> bool waitWhileOutput(State &s, std::unique_lock<std::mutex> &lock, Done done)
{
    while (!done() && !s.exiting) {
        if (!waitForTheOwner(s, lock))
            return false;
    }
    return true;
}

// Hands the delayed queue to the output, oldest first. Under the lock.
void queueToLines(State &s)
{
    for (const Message &message : s.queue)
        s.lines.push_back({ message.getMessage(), s.nextTicket++ });
    s.queue.clear();
}

// Hands a line to the output and returns its ticket, 0 when nobody may wait for it. The delayed
// queue goes first: every record in it is older than the line, so each thread's records keep the
// order it wrote them in, whoever puts them out (the exit hook too).
std::uint64_t handOut(State &s, std::string line)
{
    if (ownsOutput(s)) {
        // This thread is putting lines out, further up: inside the sink, or on its way out of it
        // (a sink's capture that logs as it goes). It cannot wait for itself; its line goes out
        // right after the current one.
        for (const Message &message : s.queue)
            s.reentered.push_back(message.getMessage());
        s.queue.clear();
        s.reentered.push_back(std::move(line));
        return 0;
    }
    queueToLines(s);
    const std::uint64_t ticket = s.nextTicket++;
    s.lines.push_back({ std::move(line), ticket });
    return ticket;
}

// A line handed out by a write, which returns once it is out, waiting only for the lines handed
// out before it. Inside a sink (whose thread owns the output, further up) or once the exit hook
// has begun, nothing is waited for: the line goes out after the current one, or with the rest.
void writeThrough(State &s, std::unique_lock<std::mutex> &lock, std::string line)
{
    const std::uint64_t ticket = handOut(s, std::move(line));
    if (ticket != 0 && t_inSink == 0)
        putOutThrough(s, lock, ticket);
}

} // namespace

bool isInsideLogSink()
{
    return t_inSink > 0;
}

std::atomic<bool> Logger::mInit{false};
std::atomic<bool> Logger::mRunning{false};
std::atomic<int32_t> Logger::mWybLogLevel{static_cast<int32_t>(WybLogLevel::NONE)};
std::atomic<int32_t> Logger::mWybLogType { static_cast<int32_t>(WybLogType::DELAYED) };
std::ofstream &Logger::mLogFile = state().file;
std::mutex &Logger::mLock = state().lock;
std::condition_variable &Logger::mWake = state().wake;
std::vector<Message> &Logger::mMessageList = state().queue;
std::thread &Logger::mWriteThread = state().writer;

void Logger::start(WybLogLevel level, WybLogType type, const std::string &path)
{
    State &s = state();
    std::unique_lock<std::mutex> lock(mLock);
    if (mInit.load() || s.hookRan.load())
        return;
    // A stop from inside a sink leaves the output to that sink's caller, which may still be
    // putting lines out: the file is the output's, so only a free output opens it.
    if (s.outputting && s.outputOwner != std::this_thread::get_id())
        s.outputFree.wait(lock, [&s] { return !s.outputting || s.exiting || s.ownerInSink; });
    if (s.hookRan.load())
        return;
    bool unopened = false;
    if (!path.empty()) {
        mLogFile.clear();
        mLogFile.open(path, std::ios::out | std::ios::trunc);
        unopened = !mLogFile.is_open();
        if (unopened)
            mLogFile.clear();
    }
    mWybLogLevel.store(static_cast<int32_t>(level));
    mWybLogType.store(static_cast<int32_t>(type));
    ++s.session;
    mInit.store(true);
    mRunning.store(true);
    if (type == WybLogType::DELAYED)
        startWriter();
    // Said once the logger is up, so that a sink that logs or starts it from inside this line
    // finds it started.
    if (unopened) {
        const Message failure(WybLogLevel::WARNING, std::this_thread::get_id(), MODULE_NAME,
                              "start", __LINE__,
                              "Failed to open \"" + path + "\"! Logs will be output to stdout.");
        writeThrough(s, lock, failure.getMessage());
    }
    lock.unlock();
    static std::once_flag hooked;
    std::call_once(hooked, [] {
        // Registered after the standard streams exist, so it runs while they still work. A
        // hook that cannot be registered leaves the queue unwritten at exit, nothing worse.
        if (std::atexit(&Logger::stopAtExit) != 0)
            std::fputs("Logger: no exit hook, records queued at exit are lost\n", stderr);
    });
}

void Logger::stop(bool wait)
{
    State &s = state();
    std::unique_lock<std::mutex> lock(mLock);
    if (!mInit.load())
        return;
    // From here on records are handed to the output directly (write() sees the logger no
    // longer running), never left in the queue for a later session or the exit.
    mRunning.store(false);
    if (!wait)
        s.queue.clear();
    mWake.notify_all();
    s.outputFree.notify_all();
    // Set when the output's owner has sat in one sink call for the bound: what is left goes to
    // standard error instead.
    bool gaveUp = false;
    // Taken out under the lock, so that of two stops only one waits for it.
    std::thread writer = std::move(mWriteThread);
    const std::shared_ptr<bool> writerEnded = std::move(s.writerEnded);
    if (writer.joinable()) {
        // A sink on the writer thread that stops the logger (itself, or through exit()'s
        // handlers) cannot wait for its own thread; nor does a stop wait for a writer whose
        // output the exit has given up. Either ends by itself, since its session is over.
        if (writer.get_id() != std::this_thread::get_id())
            gaveUp = !waitWhileOutput(s, lock, [&] { return *writerEnded; });
        if (*writerEnded) {
            lock.unlock();
            writer.join();
            lock.lock();
        } else {
            writer.detach();
        }
    }
    if (!mInit.load() || s.exiting)
        return;
    if (isInsideLogSink()) {
        // This thread is inside the sink, which cannot be entered again from inside itself: what
        // is left goes to standard error, so that a wait still loses nothing.
        std::vector<std::string> rest;
        takeTheRest(s, rest);
        if (wait)
            restToStandardError(rest, "stopped from inside its sink");
    } else {
        // What was queued or handed out before the stop began is put out, by this thread or the
        // one putting lines out; so is what this thread's sink writes meanwhile. What other
        // threads write now comes after it and does not hold the stop.
        if (!gaveUp) {
            queueToLines(s);
            gaveUp = !putOutThrough(s, lock, s.nextTicket - 1);
        }
        if (s.exiting || !mInit.load())
            return; // the exit hook puts out the rest and ends the logger
        std::vector<std::string> rest;
        takeTheRest(s, rest);
        if (gaveUp) {
            // The owner stays inside the sink, which is not entered on another thread; nor
            // does it use the file there, so the file can be closed under it.
            restToStandardError(rest, "the log sink has not returned for 10 seconds at the stop");
        }
        // The file belongs to the output: a line another thread is writing to it is waited for.
        // An owner inside a sink does not use it, and one on this thread is further up.
        s.outputFree.wait(lock, [&s] {
            return !s.outputting || s.ownerInSink || ownsOutput(s) || s.exiting;
        });
        if (s.exiting || !mInit.load())
            return;
    }
    mInit.store(false);
    // Nobody else puts anything out now: lines handed out later find the logger stopped.
    if (mLogFile.is_open())
        mLogFile.close(); // A failed close only marks the stream; there is nobody to tell.
    mLogFile.clear();
}

void Logger::stopAtExit()
{
    State &s = state();
    // Once per process: the logger stays stopped after it, and an output given up once is not
    // waited for again. Marked under the lock, so that a line handed out meanwhile is either
    // taken here or finds the exit over.
    std::unique_lock<std::mutex> lock(mLock);
    if (s.hookRan.exchange(true))
        return;
    const bool started = mInit.load();
    if (!started && s.lines.empty() && s.reentered.empty() && s.queue.empty()) {
        s.exitDone = true;
        return;
    }
    // From here on no sink is entered: an owner's loop stops handing lines out and leaves them
    // here, and records that come while this hook runs are appended for it.
    s.exiting = true;
    mRunning.store(false);
    mWake.notify_all();
    s.outputFree.notify_all();
    // A sink that called exit() is on this thread, inside its output, which never resumes.
    const bool ownOutput = s.outputting && s.outputOwner == std::this_thread::get_id();
    // Another thread's output in progress is given its bound to finish the line it has, so that
    // its lines come before the rest.
    const bool stuck = !ownOutput && s.outputting
        && !s.outputFree.wait_for(lock, kExitOutputBound, [&s] { return !s.outputting; });
    std::vector<std::string> rest;
    takeTheRest(s, rest);
    if (ownOutput && s.sink) {
        restToStandardError(rest, "the log sink ended the process");
    } else if (stuck) {
        restToStandardError(rest, "the log output has not returned for a second at exit");
    } else if (s.sink) {
        restToStandardError(rest, "the process is exiting, the log sink is no longer called");
    } else {
        // The file or standard output, which nothing else uses now.
        for (const std::string &line : rest)
            putLine(s, line, nullptr);
    }
    // Whole records only: the file is closed, and later records go to standard error, so the
    // writer never starts another one as the process ends. It is not joined (it may be asleep in
    // its wait, which nothing ends now, or in an output that never returns) but let go.
    if (!stuck && !ownOutput && mLogFile.is_open())
        mLogFile.close();
    mInit.store(false);
    s.afterExit = started;
    s.exitDone = true;
    if (mWriteThread.joinable())
        mWriteThread.detach();
    s.outputFree.notify_all();
}

WybLogLevel Logger::getLogLevel()
{
    return static_cast<WybLogLevel>(mWybLogLevel.load());
}

void Logger::write(WybLogLevel level, std::thread::id threadId, const std::string &module,
                   const std::string &function, int line, const std::string &text)
{
    State &s = state();
    if ((!mInit.load() && !s.hookRan.load()) || static_cast<int32_t>(level) > mWybLogLevel.load())
        return;
    Message message(level, threadId, module, function, line, text);
    std::unique_lock<std::mutex> lock(mLock);
    if (s.afterExit) {
        toStandardError(message.getMessage());
        return;
    }
    // Checked again under the lock: stop() may have drained the queue meanwhile, and a
    // record appended after that would surface in the next session.
    if (!mInit.load())
        return;
    // Queued only while the writer runs: a stop or the exit hook under way takes it at once.
    if (mWybLogType.load() != static_cast<int32_t>(WybLogType::DELAYED) || s.exiting
        || !mRunning.load()) {
        writeThrough(s, lock, message.getMessage());
        return;
    }
    const bool firstPending = s.queue.empty();
    s.queue.push_back(std::move(message));
    if (firstPending) {
        // Only the first record of a batch wakes the writer: it then sleeps until the batch
        // is due, and later records of the batch ride along without waking it again.
        s.oldestQueued = std::chrono::steady_clock::now();
        mWake.notify_one();
    }
}

void Logger::write(const std::string &text)
{
    State &s = state();
    if (!mInit.load() && !s.hookRan.load())
        return;
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now());
    std::string line = Utility::TimeHelper::getFormattedTime(now) + " " + text;
    std::unique_lock<std::mutex> lock(mLock);
    if (s.afterExit) {
        toStandardError(line);
        return;
    }
    // Under the lock, like the levelled write: a stop or the exit hook may have ended the
    // logger since the test above.
    if (!mInit.load())
        return;
    writeThrough(s, lock, std::move(line));
}

void Logger::writeLog(const Message &message)
{
    writeLog(message.getMessage());
}

void Logger::writeLog(const std::string &text)
{
    State &s = state();
    std::unique_lock<std::mutex> lock(mLock);
    if (s.exitDone) {
        toStandardError(text);
        return;
    }
    writeThrough(s, lock, text);
}

void Logger::runDelayedModeThread()
{
    // Kept for programs built when it was public: it starts nothing that runs already.
    std::lock_guard<std::mutex> guard(mLock);
    if (mInit.load() && mRunning.load() && !mWriteThread.joinable()
        && mWybLogType.load() == static_cast<int32_t>(WybLogType::DELAYED))
        startWriter();
}

void Logger::startWriter()
{
    // Under the lock, by start() or runDelayedModeThread().
    const unsigned session = state().session;
    auto ended = std::make_shared<bool>(false);
    state().writerEnded = ended;
    mWriteThread = std::thread([session, ended] {
        pthread_setname_np(pthread_self(), "wyb-logwriter");
        State &s = state();
        const std::function<bool()> current
            = [&s, session] { return mRunning.load() && s.session == session; };
        std::unique_lock<std::mutex> lock(mLock);
        while (current()) {
            // Asleep while nothing is queued, so an idle logger costs no wake-ups. The
            // predicate also sees records queued before this thread first got the lock, which
            // no notification announced.
            mWake.wait(lock, [&] { return !current() || !s.queue.empty(); });
            if (!current())
                break;
            // Records are batched for the writing interval counted from the oldest one, so
            // none waits longer than that and a burst costs one wake-up.
            const auto due = s.oldestQueued + wyb::platform::Delays::scaled(kWriterPeriod);
            mWake.wait_until(lock, due, [&] { return !current(); });
            if (!current())
                break;
            // The batch goes out in turn with the lines handed out before it. Once its session is
            // over the stop puts out what is left, so the writer no longer waits for another
            // thread's output then (that thread may be the stop's, waiting for the writer); nor
            // behind a sink call that does not return: whoever comes next puts the batch out.
            queueToLines(s);
            putOutThrough(s, lock, s.nextTicket - 1, [&] { return !current(); });
        }
        *ended = true;
        s.outputFree.notify_all();
    });
}

void Logger::writeFormatted(WybLogLevel level, const char *module, const char *function, int line,
                            const char *format, ...)
{
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, kFormatLimit, format, args);
    va_end(args);
    if (length < 0)
        buffer[0] = '\0';
    write(level, std::this_thread::get_id(), module, function, line, buffer);
}

void Logger::setOutputSink(std::function<void(const std::string &)> sink)
{
    State &s = state();
    auto shared = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    std::shared_ptr<const Sink> old;
    {
        std::lock_guard<std::mutex> guard(mLock);
        old = std::exchange(s.sink, std::move(shared));
    }
    // The old sink is released here, outside the lock: its captures' destructors are the
    // client's code too.
}

} // namespace Log
} // namespace WYBSDK
