// Elapsed-time source for the time-outs the chip protocols measure themselves.
#pragma once

#include <cstdint>
#include <functional>

// Protocol time-outs are counted on the same scale as every wait of the system
// (wyb::platform::Delays), so a ten-second receiver time-out shrinks with
// TAVRIN_TIME_SCALE exactly like the sleeps between its polls. Tests may replace
// the source with a clock of their own.
//
// Thread-safety: a CIoClock object is thread-bound; the source is process-wide and
// must be set while no protocol is running.
class CIoClock
{
public:
    // Monotonic milliseconds; any origin.
    using Source = std::function<int64_t()>;

    CIoClock() { restart(); }

    void restart() { m_start = now(); }
    int64_t elapsed() const { return now() - m_start; }

    // Current time of the installed source; by default the steady clock divided by
    // the wait scale.
    static int64_t now();
    // Installs a source; an empty one restores the default.
    static void setSource(Source source);

private:
    int64_t m_start = 0;
};
