// One scale for every wait the system makes (debounces, relink waits, polls), so
// tests can shrink seconds to milliseconds through TAVRIN_TIME_SCALE.
#pragma once

#include <chrono>

namespace wyb::platform {

class Delays
{
public:
    // Factor applied to every wait; 1.0 unless TAVRIN_TIME_SCALE holds a number in (0, 1].
    static double scale();
    static void setScale(double factor);

    static std::chrono::milliseconds scaled(std::chrono::milliseconds wait);
    static int scaledMs(int milliseconds);
    static void sleep(std::chrono::milliseconds wait);
};

} // namespace wyb::platform
