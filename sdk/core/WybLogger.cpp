// Process-wide logger: real-time output on the caller's thread, or a queue drained by a
// writer thread at most 200 ms after a record was queued.
#include "wybsdk/WybLogger.h"

#include "wybsdk/TimeHelper.h"
#include "wybplatform/Delays.h"

#include <cstdio>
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

std::function<void(const std::string &)> &outputSink()
{
    static std::function<void(const std::string &)> sink;
    return sink;
}

// When the oldest record now in the queue was queued; guarded by Logger::mLock and only
// meaningful while the queue is not empty.
std::chrono::steady_clock::time_point gOldestQueued;

} // namespace

std::atomic<bool> Logger::mInit{false};
std::atomic<bool> Logger::mRunning{false};
std::atomic<int32_t> Logger::mWybLogLevel{static_cast<int32_t>(WybLogLevel::NONE)};
std::atomic<int32_t> Logger::mWybLogType{static_cast<int32_t>(WybLogType::DELAYED)};
std::ofstream Logger::mLogFile;
std::mutex Logger::mLock;
std::condition_variable Logger::mWake;
std::vector<Message> Logger::mMessageList;
std::thread Logger::mWriteThread;

void Logger::start(WybLogLevel level, WybLogType type, const std::string &path)
{
    if (mInit.load())
        return;
    if (!path.empty()) {
        mLogFile.clear();
        mLogFile.open(path, std::ios::out | std::ios::trunc);
        if (!mLogFile.is_open()) {
            mLogFile.clear();
            const Message failure(WybLogLevel::WARNING, std::this_thread::get_id(), MODULE_NAME,
                                  "start", __LINE__,
                                  "Failed to open \"" + path + "\"! Logs will be output to stdout.");
            writeLog(failure);
        }
    }
    mWybLogLevel.store(static_cast<int32_t>(level));
    mWybLogType.store(static_cast<int32_t>(type));
    mInit.store(true);
    mRunning.store(true);
    if (type == WybLogType::DELAYED)
        runDelayedModeThread();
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
    // Draining here, after the writer is gone and under the lock that write() appends
    // under, leaves no window in which a record queued during shutdown is lost.
    if (wait) {
        for (const Message &message : mMessageList)
            writeLog(message);
    }
    mMessageList.clear();
    if (mLogFile.is_open())
        mLogFile.close(); // A failed close only marks the stream; there is nobody to tell.
    mLogFile.clear();
    mInit.store(false);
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
    std::lock_guard<std::mutex> guard(mLock);
    // Checked again under the lock: stop() may have drained the queue meanwhile, and a
    // record appended after that would surface in the next session.
    if (!mInit.load())
        return;
    if (mWybLogType.load() != static_cast<int32_t>(WybLogType::DELAYED)) {
        writeLog(message);
        return;
    }
    const bool firstPending = mMessageList.empty();
    mMessageList.push_back(message);
    if (firstPending) {
        // Only the first record of a batch wakes the writer: it then sleeps until the batch
        // is due, and later records of the batch ride along without waking it again.
        gOldestQueued = std::chrono::steady_clock::now();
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
    writeLog(line);
}

void Logger::writeLog(const Message &message)
{
    writeLog(message.getMessage());
}

void Logger::writeLog(const std::string &text)
{
    if (outputSink()) {
        outputSink()(text);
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
        std::unique_lock<std::mutex> lock(mLock);
        while (mRunning.load()) {
            // Asleep while nothing is queued, so an idle logger costs no wake-ups. The
            // predicate also sees records queued before this thread first got the lock, which
            // no notification announced.
            mWake.wait(lock, [] { return !mRunning.load() || !mMessageList.empty(); });
            if (!mRunning.load())
                break;
            // Records are batched for the writing interval counted from the oldest one, so
            // none waits longer than that and a burst costs one wake-up.
            const auto due = gOldestQueued + wyb::platform::Delays::scaled(kWriterPeriod);
            mWake.wait_until(lock, due, [] { return !mRunning.load(); });
            writeQueued();
        }
    });
}

void Logger::writeQueued()
{
    std::size_t written = 0;
    while (written < mMessageList.size() && mRunning.load()) {
        writeLog(mMessageList[written]);
        ++written;
    }
    mMessageList.erase(mMessageList.begin(), mMessageList.begin() + static_cast<long>(written));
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
    std::lock_guard<std::mutex> guard(mLock);
    outputSink() = std::move(sink);
}

} // namespace Log
} // namespace WYBSDK
