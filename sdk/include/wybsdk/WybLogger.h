// The SDK's process-wide logger and the WYB_LOG statement every SDK module logs with.
#pragma once

#include "wybsdk/WybLog.h"
#include "wybsdk/WybLogMessage.h"

#include <atomic>
#include <condition_variable>
#include <cstdarg>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace WYBSDK {
namespace Log {

// Thread-safe: any thread may call any entry point, also from inside a log sink, a hot-plug
// callback or an exit handler, on the SDK's threads or the client's. The flags and the level are
// atomics read without the lock. The lock guards the queue and the output's state, and is never
// held while a sink runs, while anything of a client's (a sink, its captures) is copied or
// destroyed, or while an entry point waits for another thread: no entry point ever waits for a
// lock its own thread holds, and a sink is called with no lock held that another entry point
// needs.
//
// One thread at a time puts lines out, in the order they were handed to the output. A real-time
// write (and any write while a stop runs) returns once its record is out (in the sink, the file
// or standard output), whoever put it out, and waits only for the lines handed out before its
// own: no thread puts out lines handed out after its own, so a write never waits for other
// threads' later records, and producers faster than the output are slowed by their own writes.
// Two writes return before their record is out: one from inside a sink on the thread running it
// (or from what that thread destroys on its way out of the sink, such as a replaced sink's
// captures), which cannot wait for itself and whose record goes out right after the current
// one; and one after the exit hook began, whose record the hook writes with the rest. A wait for
// another thread's output gives up on one sink call that has not returned for 10 seconds (it may
// have called exit(), whose handlers wait for the waiting thread): the record then goes out with
// the next lines, or at the exit. A sink that returns, however slowly, is always waited for. A
// sink is never entered from inside itself. Each thread's records come out in the order it wrote
// them, queued or not. A sink that throws is caught: the logger says so once on standard error,
// the record it threw on goes to standard error, and the logger goes on with the next record.
//
// However the process leaves while the logger runs (exit() from any thread or from a sink, a
// return from main without the SDK's uninit), the records queued by then are written whole,
// each exactly once and in order, and nothing follows them. Once the exit hook has begun no
// sink is entered again.
class Logger
{
public:
    // Does nothing when already started or once the process has begun to exit. An empty path
    // logs to standard output.
    static void start(WybLogLevel level, WybLogType type, const std::string &path);
    // With wait, every record queued or handed out before the stop began is written before the
    // logger stops, and so is what the sink writes on this thread while the stop puts records
    // out; without it queued records are dropped. What other threads write once the stop has
    // begun does not hold it: their own writes put it out while it runs, and what is left when
    // it ends is dropped, never kept for a later start. Does nothing when not started. Waits for
    // the writer thread and for an output in progress on another thread (the file is the
    // output's), never for its own thread's, and gives up on one sink call that has not returned
    // for 10 seconds (it may have called exit(), whose handlers wait for this thread): the
    // records it did not get go to standard error, after one line that says so. Called from
    // inside the sink (itself, or an exit handler its exit() runs), it waits for neither: the
    // sink cannot be entered again there, so with wait the records left go to standard error,
    // after one line that says so.
    static void stop(bool wait);
    static WybLogLevel getLogLevel();

    // Writes or queues one record when started and level is at most the current level.
    static void write(WybLogLevel level, std::thread::id threadId, const std::string &module,
                      const std::string &function, int line, const std::string &text);
    // The current time, a blank and the text as one line, written as a real-time write is,
    // whatever level and mode.
    static void write(const std::string &text);
    // Writes the record's line without level test, started or not.
    static void writeLog(const Message &message);
    // One line as it is, without level test, started or not, to the sink when set, else to the
    // log file when open, else to standard output, written as a real-time write is: after the
    // queued records and the lines handed out before it, never into a sink from inside itself.
    // After the process's exit hook, to standard error.
    static void writeLog(const std::string &text);

    // printf-style front end of the levelled write: the text is cut at 1022 characters.
    static void writeFormatted(WybLogLevel level, const char *module, const char *function,
                               int line, const char *format, ...)
        __attribute__((format(printf, 5, 6)));

    // While set, every output line goes to the sink instead of file or stdout: tests read the
    // log there, a command-line program whose standard output is its result sends it to
    // standard error. A sink replaced while it runs finishes its call.
    static void setOutputSink(std::function<void(const std::string &)> sink);

    // The exit hook that start() registers: writes the queue out, closes the file and stops the
    // logger for the rest of the process, without waiting for the writer thread. From its start
    // on no sink is entered again, so with a sink set the records left go to standard error,
    // after one line that says why and how many. An output in progress on another thread is
    // given a second to return; one that keeps it longer (stuck in a pipe nobody reads, a sink
    // that waits) is given up, and the records it did not get go to standard error. A sink that
    // called exit() is not waited for. Records written after the hook go to standard error.
    // Also for a process that ends through _Exit, which runs no hook.
    static void stopAtExit();

private:
    // The writer thread of delayed mode, when the logger runs in that mode without one. start()
    // makes it; kept for programs built when this was public.
    static void runDelayedModeThread();
    // Makes the writer thread; under the logger's lock.
    static void startWriter();

    static std::atomic<bool> mInit;
    static std::atomic<bool> mRunning;
    static std::atomic<int32_t> mWybLogLevel;
    static std::atomic<int32_t> mWybLogType;
    // The writer's file, lock, wake-up, queue and thread live in storage that is never destroyed,
    // so a process that leaves through exit() never takes them from under the running writer.
    static std::ofstream &mLogFile;
    static std::mutex &mLock;
    static std::condition_variable &mWake;
    static std::vector<Message> &mMessageList;
    static std::thread &mWriteThread;
};

} // namespace Log
} // namespace WYBSDK

// One logging statement: the level test comes first so that a record above the current
// level costs no formatting. Needs a MODULE_NAME text in scope (one per source file).
#define WYB_LOG_MODULE(module, level, ...)                                                         \
    do {                                                                                           \
        const ::WYBSDK::Log::WybLogLevel wybLogLevel_ = (level);                                   \
        if (static_cast<int>(wybLogLevel_)                                                         \
            <= static_cast<int>(::WYBSDK::Log::Logger::getLogLevel()))                             \
            ::WYBSDK::Log::Logger::writeFormatted(wybLogLevel_, (module), __func__, __LINE__,      \
                                                  __VA_ARGS__);                                    \
    } while (0)

#define WYB_LOG(level, ...) WYB_LOG_MODULE(MODULE_NAME, level, __VA_ARGS__)

// For helpers that log on behalf of the operation that called them.
#define WYB_LOG_AS_FUNCTION(function, level, ...)                                                  \
    do {                                                                                           \
        const ::WYBSDK::Log::WybLogLevel wybLogLevel_ = (level);                                   \
        if (static_cast<int>(wybLogLevel_)                                                         \
            <= static_cast<int>(::WYBSDK::Log::Logger::getLogLevel()))                             \
            ::WYBSDK::Log::Logger::writeFormatted(wybLogLevel_, MODULE_NAME, (function), __LINE__, \
                                                  __VA_ARGS__);                                    \
    } while (0)

#define WYB_LOG_CRITICAL(...) WYB_LOG(::WYBSDK::Log::WybLogLevel::CRITICAL, __VA_ARGS__)
#define WYB_LOG_ERROR(...) WYB_LOG(::WYBSDK::Log::WybLogLevel::ERROR, __VA_ARGS__)
#define WYB_LOG_WARNING(...) WYB_LOG(::WYBSDK::Log::WybLogLevel::WARNING, __VA_ARGS__)
#define WYB_LOG_INFO(...) WYB_LOG(::WYBSDK::Log::WybLogLevel::INFO, __VA_ARGS__)
#define WYB_LOG_DEBUG(...) WYB_LOG(::WYBSDK::Log::WybLogLevel::DEBUG, __VA_ARGS__)
#define WYB_LOG_DEBUG2(...) WYB_LOG(::WYBSDK::Log::WybLogLevel::DEBUG2, __VA_ARGS__)
