// Console diagnostics of the HTTP layer, one line at a time under one process-wide lock.
#pragma once

#include <mutex>

// Thread-safe.
class NetConsole
{
public:
    static std::mutex &coutMutex();
    static std::mutex &fileMutex();
    static std::mutex &stringMutex();
    // Writes the line and a line end to standard output and flushes, under coutMutex.
    static void line(const char *text);
    // The same without taking a lock (for callers already holding fileMutex).
    static void lineUnlocked(const char *text);
};
