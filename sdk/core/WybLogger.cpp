// Process-wide logger: real-time output on the caller's thread, or a queue drained by a
// writer thread at most 200 ms after a record was queued.
#include "wybsdk/WybLogger.h"

#include "wybsdk/TimeHelper.h"
#include "wybplatform/Delays.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <pthread.h>

namespace WYBSDK {
namespace Log {

namespace {

const char *const MODULE_NAME = "Logger";
// The longest a queued record waits before the writer puts it out.
constexpr std::chrono::milliseconds kWriterPeriod(200);
// Texts longer than the buffer less its last two bytes are cut, as every SDK log statement does.
constexpr std::size_t kFormatBuffer = 1024;
constexpr std::size_t kFormatLimit = 1023;
// How long the process's exit waits for a writer that is in the middle of its output; one stuck
// there (standard output into a pipe nobody reads) must not hold the exit.
constexpr std::chrono::milliseconds kExitLockBound(1000);

// What the writer thread uses. Never destroyed: a process that leaves through exit() with the
// logger started still has the writer running, and the statics' destructors would take its
// queue, file and condition from under it (a condition destroyed with a waiter hangs the exit,
// a joinable thread handle ends it in std::terminate). The exit hook below writes the queue
// out instead.
struct State
{
    std::mutex lock;
    std::condition_variable wake;
    std::vector<Message> queue;
    // When the oldest record now in the queue was queued; only meaningful while it is not empty.
    std::chrono::steady_clock::time_point oldestQueued;
    std::ofstream file;
    std::function<void(const std::string &)> sink;
    std::thread writer;
    // How many queued records are not written yet; read without the lock by an exit hook that
    // gives the writer up.
    std::atomic<std::size_t> unwritten { 0 };
    // Set by the exit hook: the logger stays stopped for the rest of the process.
    std::atomic<bool> endedAtExit { false };
    // How many records at the front of the queue have been handed to the output in the current
    // batch or drain (under the lock): a sink that calls exit() in the middle of one leaves the
    // rest to the exit hook, which never writes these again.
    std::size_t taken = 0;
};

// Set while this thread holds the lock and puts records out: a sink that calls exit() leaves
// the exit hooks on a thread that holds the lock for good.
thread_local int t_outputUnderLock = 0;

struct OutputUnderLock
{
    OutputUnderLock() { ++t_outputUnderLock; }
    ~OutputUnderLock() { --t_outputUnderLock; }
    OutputUnderLock(const OutputUnderLock &) = delete;
    OutputUnderLock &operator=(const OutputUnderLock &) = delete;
};

State &state()
{
    static State *const instance = new State;
    return *instance;
}

} // namespace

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
    if (mInit.load() || s.endedAtExit.load())
        return;
    if (!path.empty()) {
        mLogFile.clear();
        mLogFile.open(path, std::ios::out | std::ios::trunc);
        if (!mLogFile.is_open()) {
            mLogFile.clear();
            const Message failure(WybLogLevel::WARNING, std::this_thread::get_id(), MODULE_NAME,
                                  "start", __LINE__,
                                  "Failed to open \"" + path + "\"! Logs will be output to stdout.");
            std::lock_guard<std::mutex> guard(mLock);
            const OutputUnderLock output;
            writeLog(failure);
        }
    }
    mWybLogLevel.store(static_cast<int32_t>(level));
    mWybLogType.store(static_cast<int32_t>(type));
    mInit.store(true);
    mRunning.store(true);
    if (type == WybLogType::DELAYED)
        runDelayedModeThread();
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
    if (!mInit.load())
        return;
    {
        std::lock_guard<std::mutex> guard(mLock);
        mRunning.store(false);
    }
    mWake.notify_all();
    if (mWriteThread.joinable())
        mWriteThread.join();

    std::lock_guard<std::mutex> guard(mLock);
    const OutputUnderLock output;
    // Draining here, after the writer is gone and under the lock that write() appends
    // under, leaves no window in which a record queued during shutdown is lost.
    if (wait)
        writeQueued(false);
    mMessageList.clear();
    state().taken = 0;
    state().unwritten.store(0);
    if (mLogFile.is_open())
        mLogFile.close(); // A failed close only marks the stream; there is nobody to tell.
    mLogFile.clear();
    mInit.store(false);
}

void Logger::stopAtExit()
{
    State &s = state();
    // Once per process: the logger stays stopped after it, and a writer given up once is not
    // waited for again.
    if (s.endedAtExit.exchange(true))
        return;
    // A sink that called exit() from inside its output: this thread holds the lock already,
    // and the output it was in never resumes.
    const bool heldHere = t_outputUnderLock > 0;
    // The writer holds the lock only while it puts records out; one that keeps it longer is
    // stuck in its output, and the process leaves without the queue.
    const auto giveUp = std::chrono::steady_clock::now() + kExitLockBound;
    while (!heldHere && !mLock.try_lock()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            std::fprintf(stderr,
                "Logger: the log writer is stuck in its output; %zu queued records are "
                "lost at exit\n",
                s.unwritten.load());
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Released at the end in both cases, so that no other thread that logs waits for a lock
    // whose holder never resumes.
    std::lock_guard<std::mutex> guard(mLock, std::adopt_lock);
    if (!mInit.load())
        return;
    // Whole records only: the queue is written out here, the file closed, and records that
    // come later are dropped, so the writer never starts another one as the process ends.
    // It is not joined (it may be asleep in its wait, which nothing ends now) but let go.
    // Records a batch or drain interrupted by exit() had handed out are not written again.
    mRunning.store(false);
    // A sink that called exit() is not entered again: it may hold a lock of its own that it
    // never releases now, and it asked for the end. What it did not get goes to standard
    // error, where a program whose sink failed would look.
    const bool sinkEnded = heldHere && s.sink;
    if (sinkEnded && s.taken < mMessageList.size()) {
        std::fprintf(stderr,
            "Logger: the log sink ended the process; the %zu records it did not get follow\n",
            mMessageList.size() - s.taken);
    }
    for (std::size_t i = s.taken; i < mMessageList.size(); ++i) {
        if (sinkEnded)
            std::fprintf(stderr, "%s\n", mMessageList[i].getMessage().c_str());
        else
            writeLog(mMessageList[i]);
    }
    mMessageList.clear();
    s.taken = 0;
    s.unwritten.store(0);
    if (mLogFile.is_open())
        mLogFile.close();
    mInit.store(false);
    if (mWriteThread.joinable())
        mWriteThread.detach();
}

WybLogLevel Logger::getLogLevel()
{
    return static_cast<WybLogLevel>(mWybLogLevel.load());
}

void Logger::write(WybLogLevel level, std::thread::id threadId, const std::string &module,
                   const std::string &function, int line, const std::string &text)
{
    if (!mInit.load() || static_cast<int32_t>(level) > mWybLogLevel.load())
        return;
    Message message(level, threadId, module, function, line, text);
    State &s = state();
    std::lock_guard<std::mutex> guard(mLock);
    // Checked again under the lock: stop() may have drained the queue meanwhile, and a
    // record appended after that would surface in the next session.
    if (!mInit.load())
        return;
    if (mWybLogType.load() != static_cast<int32_t>(WybLogType::DELAYED)) {
        const OutputUnderLock output;
        writeLog(message);
        return;
    }
    const bool firstPending = mMessageList.empty();
    mMessageList.push_back(message);
    ++s.unwritten;
    if (firstPending) {
        // Only the first record of a batch wakes the writer: it then sleeps until the batch
        // is due, and later records of the batch ride along without waking it again.
        s.oldestQueued = std::chrono::steady_clock::now();
        mWake.notify_one();
    }
}

void Logger::write(const std::string &text)
{
    if (!mInit.load())
        return;
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now());
    const std::string line = Utility::TimeHelper::getFormattedTime(now) + " " + text;
    std::lock_guard<std::mutex> guard(mLock);
    const OutputUnderLock output;
    writeLog(line);
}

void Logger::writeLog(const Message &message)
{
    writeLog(message.getMessage());
}

void Logger::writeLog(const std::string &text)
{
    State &s = state();
    if (s.sink) {
        s.sink(text);
        return;
    }
    // Stream errors are not reported and do not stop logging.
    if (mLogFile.is_open()) {
        mLogFile << text << std::endl;
        return;
    }
    std::cout << text << std::endl;
}

void Logger::runDelayedModeThread()
{
    mWriteThread = std::thread([] {
        pthread_setname_np(pthread_self(), "wyb-logwriter");
        State &s = state();
        std::unique_lock<std::mutex> lock(mLock);
        while (mRunning.load()) {
            // Asleep while nothing is queued, so an idle logger costs no wake-ups. The
            // predicate also sees records queued before this thread first got the lock, which
            // no notification announced.
            mWake.wait(lock, [&s] { return !mRunning.load() || !mMessageList.empty(); });
            if (!mRunning.load())
                break;
            // Records are batched for the writing interval counted from the oldest one, so
            // none waits longer than that and a burst costs one wake-up.
            const auto due = s.oldestQueued + wyb::platform::Delays::scaled(kWriterPeriod);
            mWake.wait_until(lock, due, [] { return !mRunning.load(); });
            const OutputUnderLock output;
            writeQueued(true);
        }
    });
}

void Logger::writeQueued(bool whileRunning)
{
    State &s = state();
    std::vector<Message> &queue = mMessageList;
    while (s.taken < queue.size() && (!whileRunning || mRunning.load())) {
        // Counted before its output: a sink that calls exit() in it has had the record.
        ++s.taken;
        writeLog(queue[s.taken - 1]);
        --s.unwritten;
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<long>(s.taken));
    s.taken = 0;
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
    std::lock_guard<std::mutex> guard(mLock);
    s.sink = std::move(sink);
}

} // namespace Log
} // namespace WYBSDK
