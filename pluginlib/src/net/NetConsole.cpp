// Console lines and the process-wide locks of the HTTP layer.
#include "net/NetConsole.h"

#include <cstdio>

// Three separate mutexes, each created on first use, guard console, files and strings, and `line`
// holds the console one across text, line end and flush, so lines from two callers of `line`
// cannot mix.
std::mutex &NetConsole::coutMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::mutex &NetConsole::fileMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::mutex &NetConsole::stringMutex()
{
    static std::mutex mutex;
    return mutex;
}

void NetConsole::line(const char *text)
{
    std::lock_guard<std::mutex> guard(coutMutex());
    lineUnlocked(text);
}

void NetConsole::lineUnlocked(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
