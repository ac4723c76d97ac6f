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

// Thread-safe: any thread may call write; start and stop are called from one thread
// (the SDK core's init and uninit). The flags and the level are atomics read without
// the lock; one lock serialises the queue and the output of levelled records. However the
// process leaves while the logger runs (exit() from any thread, a return from main without
// the SDK's uninit), the records queued by then are written whole and nothing follows them.
class Logger
{
public:
    // Does nothing when already started or once the process has begun to exit. An empty path
    // logs to standard output.
    static void start(WybLogLevel level, WybLogType type, const std::string &path);
    // With wait, every queued record is written before the logger stops; without it
    // queued records are dropped. Does nothing when not started.
    static void stop(bool wait);
    static WybLogLevel getLogLevel();

    // Writes or queues one record when started and level is at most the current level.
    static void write(WybLogLevel level, std::thread::id threadId, const std::string &module,
                      const std::string &function, int line, const std::string &text);
    // The current time, a blank and the text as one line at once, whatever level and mode.
    static void write(const std::string &text);
    // Writes the record's line at once, without level test.
    static void writeLog(const Message &message);
    // The output primitive: one line to the log file when open, else to standard output.
    static void writeLog(const std::string &text);
    static void runDelayedModeThread();

    // printf-style front end of the levelled write: the text is cut at 1022 characters.
    static void writeFormatted(WybLogLevel level, const char *module, const char *function,
                               int line, const char *format, ...)
        __attribute__((format(printf, 5, 6)));

    // While set, every output line goes to the sink instead of file or stdout: tests read the
    // log there, a command-line program whose standard output is its result sends it to
    // standard error.
    static void setOutputSink(std::function<void(const std::string &)> sink);

    // The exit hook that start() registers: writes the queue out, closes the file and stops the
    // logger for the rest of the process, without waiting for the writer thread. A writer that
    // keeps the queue longer than a second (stuck in its output) is given up, saying on standard
    // error how many records are lost. A sink that called exit() is not entered again: the
    // records it did not get are written to standard error, and none it had is written twice.
    // Also for a process that ends through _Exit, which runs no hook.
    static void stopAtExit();

private:
    // Puts the queue out under the lock, counting each record as handed out before its output;
    // the writer's batches stop when the logger stops, a draining stop goes to the end.
    static void writeQueued(bool whileRunning);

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
