// Process-wide logger: real-time output on the caller's thread, or a queue drained by a
// writer thread at most 200 ms after a record was queued.
#include "wybsdk/WybLogger.h"

#include "LoggerReentry.h"
#include "wybsdk/TimeHelper.h"
#include "wybplatform/Delays.h"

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
// (standard output into a pipe nobody reads, a sink that waits) must not hold the exit. A stop
// gives a sink's call as long.
constexpr std::chrono::milliseconds kExitOutputBound(1000);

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
// appending its line to `lines`; whoever finds no owner becomes it and puts the lines out in
// order until none is left. Nobody waits for an owner but a stop (which needs the file) and the
// exit hook (within its bound), so a sink may block, throw, log, stop the logger or call exit()
// without holding up a thread that logs.
struct State
{
    std::mutex lock;
    std::condition_variable wake;
    // Signalled whenever the output changes hands.
    std::condition_variable outputFree;
    // The delayed-mode queue, oldest first.
    std::vector<Message> queue;
    // When the oldest record now in the queue was queued; only meaningful while it is not empty.
    std::chrono::steady_clock::time_point oldestQueued;
    // Lines handed to the output and not put out yet, oldest first.
    std::deque<std::string> lines;
    bool outputting = false;
    std::thread::id outputOwner;
    // Set while the owner is inside a sink's call, where it does not use the file.
    bool ownerInSink = false;
    // Lines put out so far, to tell an owner that goes on from one stuck in a call.
    std::uint64_t linesOut = 0;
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

// Whole lines, each with one call, so that a line is never split by another thread's.
void toStandardError(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Moves what is left for the output (handed-out lines, then the delayed queue) to `rest`.
// Under the lock.
void takeTheRest(State &s, std::vector<std::string> &rest)
{
    for (std::string &line : s.lines)
        rest.push_back(std::move(line));
    s.lines.clear();
    for (const Message &message : s.queue)
        rest.push_back(message.getMessage());
    s.queue.clear();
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

// The current owner's loop: puts out the handed-out lines in order until none is left, or until
// the exit hook takes over. Called with the lock held and the output owned; returns with the
// lock held and the output given up.
void putOut(State &s, std::unique_lock<std::mutex> &lock)
{
    while (!s.lines.empty() && !s.exiting) {
        const std::string line = std::move(s.lines.front());
        s.lines.pop_front();
        std::shared_ptr<const Sink> sink = s.sink;
        s.ownerInSink = sink != nullptr;
        lock.unlock();
        putLine(s, line, sink.get());
        // Let go before the lock is taken again: a sink replaced meanwhile has its last owner
        // here, and its captures' destructors are the client's code, which may log.
        sink.reset();
        lock.lock();
        s.ownerInSink = false;
        ++s.linesOut;
    }
    s.outputting = false;
    s.outputOwner = std::thread::id();
    s.outputFree.notify_all();
}

// Hands a line to the output and puts it out at once unless another thread is putting lines out
// (or this thread is, further up, in a sink): that one puts it out right after its own. The
// delayed queue goes first: every record in it is older than the line, so each thread's records
// keep the order it wrote them in, whoever puts them out (the exit hook too).
void handOut(State &s, std::unique_lock<std::mutex> &lock, std::string line)
{
    for (const Message &message : s.queue)
        s.lines.push_back(message.getMessage());
    s.queue.clear();
    s.lines.push_back(std::move(line));
    if (s.outputting || s.exiting)
        return;
    s.outputting = true;
    s.outputOwner = std::this_thread::get_id();
    putOut(s, lock);
}

// Waits for `done`, or for the exit hook to begin. False, without `done`, once the output's owner
// has sat in one sink call for the bound: that is the client's code, which may never return (a
// sink whose exit() runs handlers that wait for this thread), and a stop must end by itself.
template <typename Done> bool waitForOutput(State &s, std::unique_lock<std::mutex> &lock, Done done)
{
    for (;;) {
        const std::uint64_t seen = s.linesOut;
        if (s.outputFree.wait_for(lock, kExitOutputBound, [&] { return done() || s.exiting; }))
            return true;
        if (s.ownerInSink && s.linesOut == seen)
            return false;
    }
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
        handOut(s, lock, failure.getMessage());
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
    // longer running): what a sink or another thread writes during the stop is put out by it,
    // never left in the queue for a later session or the exit.
    mRunning.store(false);
    if (!wait)
        s.queue.clear();
    mWake.notify_all();
    // Set when the output's owner has sat in one sink call too long: its records go to standard
    // error instead.
    bool gaveUp = false;
    // Taken out under the lock, so that of two stops only one waits for it.
    std::thread writer = std::move(mWriteThread);
    const std::shared_ptr<bool> writerEnded = std::move(s.writerEnded);
    if (writer.joinable()) {
        // A sink on the writer thread that stops the logger (itself, or through exit()'s
        // handlers) cannot wait for its own thread; nor does a stop wait for a writer whose
        // output the exit has given up. Either ends by itself, since its session is over.
        if (writer.get_id() != std::this_thread::get_id())
            gaveUp = !waitForOutput(s, lock, [&] { return *writerEnded; });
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
        // The file belongs to the output: a stop waits for an output in progress on another
        // thread (which puts out every line handed to it), then drains what the writer left
        // queued under the same lock that write() appends under, so nothing queued during the
        // shutdown is lost.
        if (!gaveUp)
            gaveUp = !waitForOutput(s, lock, [&s] { return !s.outputting; });
        if (s.exiting || !mInit.load())
            return; // the exit hook puts out the rest and ends the logger
        if (gaveUp) {
            // The owner stays inside the sink, which is not entered on another thread; nor
            // does it use the file there, so the file can be closed under it. The lines handed
            // to it are written, queued records only with wait (the queue is empty without).
            std::vector<std::string> rest;
            takeTheRest(s, rest);
            restToStandardError(rest, "the log sink has not returned for a second at the stop");
        } else {
            if (wait) {
                for (const Message &message : s.queue)
                    s.lines.push_back(message.getMessage());
            }
            s.queue.clear();
            if (!s.lines.empty()) {
                s.outputting = true;
                s.outputOwner = std::this_thread::get_id();
                putOut(s, lock);
                if (s.exiting)
                    return;
            }
        }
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
    if (!started && s.lines.empty() && s.queue.empty()) {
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
        handOut(s, lock, message.getMessage());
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
    handOut(s, lock, std::move(line));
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
    handOut(s, lock, text);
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
        const auto current = [&s, session] { return mRunning.load() && s.session == session; };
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
            for (const Message &message : s.queue)
                s.lines.push_back(message.getMessage());
            s.queue.clear();
            if (!s.outputting && !s.exiting) {
                s.outputting = true;
                s.outputOwner = std::this_thread::get_id();
                putOut(s, lock);
            }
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
