// Starts the SDK core on a helper thread, so the application's own start overlaps it.
#pragma once

#include <chrono>
#include <functional>

// Thread-safe. The start runs once per process on a detached helper thread: a start that hangs
// must not hold up the application's start nor its exit, so nobody ever joins it.
class SdkStarter
{
public:
    enum class State {
        NotStarted, // begin() was never called
        Running, // the start has not returned yet
        Started, // the start returned 0
        Failed // the start returned another status or threw
    };
    using Clock = std::chrono::steady_clock;

    // Starts `start` on the helper thread and notes when; does nothing after the first call.
    static void begin(std::function<int()> start);
    static State state();
    // When begin() was first called; the epoch of the clock while it never was.
    static Clock::time_point startedAt();
    // Waits until the start has returned or `deadline` passed, whichever comes first.
    static State waitUntil(Clock::time_point deadline);
};
