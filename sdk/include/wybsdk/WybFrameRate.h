// Frame rate as a fraction (frames per seconds); a zero denominator cannot be ordered.
#pragma once

#include <cstdint>

namespace WYBSDK {

// Plain record: copyable bitwise, no locking.
struct WybFrameRate
{
    WybFrameRate() = default;
    WybFrameRate(const unsigned &numerator, const unsigned &denominator);

    // Field-wise: 60/1 and 120/2 are different rates here.
    bool operator==(const WybFrameRate &other) const;
    bool operator!=(const WybFrameRate &other) const;
    // Exact ordering by value; false whenever either denominator is 0.
    bool operator<(const WybFrameRate &other) const;
    bool operator>(const WybFrameRate &other) const;
    // Ordering by value, or equal fields (30/1 <= 60/2 is false).
    bool operator<=(const WybFrameRate &other) const;
    bool operator>=(const WybFrameRate &other) const;
    // True when both rates are within 0.01 frames per second; false for a 0 denominator.
    bool compare(const WybFrameRate &other) const;

    uint32_t numerator = 0;
    uint32_t denominator = 1;
};

} // namespace WYBSDK
