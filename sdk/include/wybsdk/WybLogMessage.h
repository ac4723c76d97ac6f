// One record of the SDK log: time, level, thread, module, function, line and text.
#pragma once

#include "wybsdk/WybLog.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace WYBSDK {
namespace Log {

using LogTimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// Plain value: one object is used by one thread at a time.
class Message
{
public:
    // Takes the current time and turns the thread id into text.
    Message(WybLogLevel level, std::thread::id threadId, const std::string &module,
            const std::string &function, int line, const std::string &text);
    Message(const Message &other) = default;
    Message &operator=(const Message &other) = default;

    // "[time] LEVEL    [thread] module:function:line text"
    std::string getMessage() const;
    std::string getFormattedTime() const;
    std::string getFormattedLevel() const;

    // The native handle of a thread printed as a pointer ("0x" and lower-case hex).
    static std::string threadIdText(std::thread::id threadId);

    LogTimePoint time;
    WybLogLevel level;
    std::string threadId;
    std::string module;
    std::string function;
    std::string text;
    int32_t line;
};

} // namespace Log
} // namespace WYBSDK
