// Log record and its line layout.
#include "wybsdk/WybLogMessage.h"

#include "wybsdk/TimeHelper.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <pthread.h>

namespace WYBSDK {
namespace Log {

Message::Message(WybLogLevel level, std::thread::id threadId, const std::string &module,
                 const std::string &function, int line, const std::string &text)
    : time(std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now())),
      level(level),
      threadId(threadIdText(threadId)),
      module(module),
      function(function),
      text(text),
      line(line)
{
}

std::string Message::threadIdText(std::thread::id threadId)
{
    // libstdc++ keeps the pthread handle as the only member of std::thread::id, so the
    // native handle is recovered for the calling thread and any other thread alike.
    static_assert(sizeof(std::thread::id) == sizeof(pthread_t),
                  "std::thread::id must wrap the native thread handle");
    pthread_t handle;
    std::memcpy(&handle, &threadId, sizeof(handle));
    char buffer[2 + 2 * sizeof(uintptr_t) + 1];
    std::snprintf(buffer, sizeof(buffer), "0x%" PRIxPTR, static_cast<uintptr_t>(handle));
    return std::string(buffer);
}

std::string Message::getFormattedTime() const
{
    return Utility::TimeHelper::getFormattedTime(time);
}

std::string Message::getFormattedLevel() const
{
    return Utility::toString(level, true);
}

std::string Message::getMessage() const
{
    std::string result;
    result.reserve(64 + module.size() + function.size() + text.size());
    result += '[';
    result += getFormattedTime();
    result += "] ";
    result += getFormattedLevel();
    result += " [";
    result += threadId;
    result += "] ";
    result += module;
    result += ':';
    result += function;
    result += ':';
    result += std::to_string(line);
    result += ' ';
    result += text;
    return result;
}

} // namespace Log
} // namespace WYBSDK
