// Switches the DarreskR webcam's focus between continuous autofocus and one-shot focus through
// the focus register of its camera chip, and reports the register.
#pragma once

#include <QObject>

#include <functional>
#include <mutex>

class SunplusCamera;

class FixAutoFocusControllerMacOs
{
public:
    static constexpr std::uint16_t kFocusRegister = 0x0510;
    static constexpr int kContinuous = 0x20;
    static constexpr int kOnce = 0x10;
    // While the chip is still focusing the register reads the mode with bit 0 set; the set
    // operations wait for it, at most this many passes of 500 ms.
    static constexpr int kMaxBusyPasses = 20;

    // Results of the operations.
    static constexpr int kOk = 0;
    static constexpr int kUnreachable = -1; // the webcam or its chip did not answer
    static constexpr int kStillBusy = -16; // the chip kept focusing past the bound: not written

    static FixAutoFocusControllerMacOs *singleton();

    // Stores the register's byte in `state`; `state` is left alone when the chip cannot be read.
    int getCurrentState(int &state);
    // Waits (bounded) while the chip is busy, then writes the mode. Blocking: for worker threads
    // and tests; the pages use the asynchronous forms.
    int setOnceAutoFocusMode();
    int setContinueAutoFocusMode();
    // Run the set operation on a worker thread; `done` then runs on `context`'s thread with the
    // result, unless `context` is gone by then.
    void setOnceAutoFocusModeAsync(QObject *context, std::function<void(int)> done);
    void setContinueAutoFocusModeAsync(QObject *context, std::function<void(int)> done);

private:
    FixAutoFocusControllerMacOs() = default;
    ~FixAutoFocusControllerMacOs() = default;

    int setMode(const char *name, int value, const char *doneText);
    void runAsync(QObject *context, std::function<int()> work, std::function<void(int)> done);

    // One operation at a time: each finds, initialises and releases the webcam anew.
    std::mutex m_operation;
};
