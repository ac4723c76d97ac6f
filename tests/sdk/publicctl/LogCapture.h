// Captures the SDK logger's lines of one module at a chosen level, for assertions on log output.
#pragma once

#include <wybsdk/WybLogger.h>

#include <mutex>
#include <regex>
#include <string>
#include <vector>

namespace publicctl_test {

// One parsed log line: "[time] LEVEL    [thread] module:function:line text".
struct LogLine
{
    std::string level;
    std::string module;
    std::string function;
    int line = 0;
    std::string text;
};

// Restarts the logger in real-time mode at `level` with a sink, so lines arrive synchronously;
// stops it again on destruction. Not thread-safe itself; lines may come from any thread.
class LogCapture
{
public:
    explicit LogCapture(WYBSDK::Log::WybLogLevel level)
    {
        using namespace WYBSDK::Log;
        Logger::stop(false);
        Logger::setOutputSink([this](const std::string &raw) { add(raw); });
        Logger::start(level, WybLogType::REALTIME, "");
    }

    ~LogCapture()
    {
        WYBSDK::Log::Logger::stop(false);
        WYBSDK::Log::Logger::setOutputSink(nullptr);
    }

    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // Lines of one module, in order.
    std::vector<LogLine> lines(const std::string &module) const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<LogLine> out;
        for (const LogLine &l : m_lines)
            if (l.module == module)
                out.push_back(l);
        return out;
    }

    // Every captured line, of any module, in order.
    std::vector<LogLine> all() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_lines;
    }

    void clear()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.clear();
    }

private:
    void add(const std::string &raw)
    {
        static const std::regex kLine(
            R"(^\[[^\]]*\] (\S+) +\[[^\]]*\] ([^:]*):([^:]*):(\d+) (.*)$)");
        std::smatch m;
        LogLine line;
        if (std::regex_match(raw, m, kLine)) {
            line.level = m[1];
            line.module = m[2];
            line.function = m[3];
            line.line = std::stoi(m[4]);
            line.text = m[5];
        } else {
            line.text = raw;
        }
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
    }

    mutable std::mutex m_mutex;
    std::vector<LogLine> m_lines;
};

} // namespace publicctl_test
