// Scaled monotonic clock of the chip protocols.
#include "instance/CIoClock.h"

#include <wybplatform/Delays.h>

#include <chrono>

namespace {

// Built on first use, so a clock created during static initialisation elsewhere finds it ready.
CIoClock::Source &installedSource()
{
    static CIoClock::Source source;
    return source;
}

} // namespace

int64_t CIoClock::now()
{
    if (const auto &source = installedSource())
        return source();
    const auto real = std::chrono::duration<double, std::milli>(
        std::chrono::steady_clock::now().time_since_epoch())
                          .count();
    // At scale 0.1, 100 real milliseconds read as 1000, so a time-out ends ten times sooner.
    return int64_t(real / wyb::platform::Delays::scale());
}

void CIoClock::setSource(Source source)
{
    installedSource() = std::move(source);
}
