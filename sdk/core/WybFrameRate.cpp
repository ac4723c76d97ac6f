// Frame-rate record: exact ordering by cross-multiplication, tolerant comparison by value.
#include "wybsdk/WybFrameRate.h"

#include <cmath>

namespace WYBSDK {

namespace {

// Two rates closer than this are the same rate for matching device formats (29.97 vs 30000/1001).
constexpr double kRateTolerance = 0.01;

} // namespace

// Keeps a rate as an unreduced fraction: == compares the fields, so 60/2 differs from 30/1, while
// < orders by value and compare() accepts a small difference.
WybFrameRate::WybFrameRate(const unsigned &numerator, const unsigned &denominator)
    : numerator(numerator), denominator(denominator)
{
}

bool WybFrameRate::operator==(const WybFrameRate &other) const
{
    return numerator == other.numerator && denominator == other.denominator;
}

bool WybFrameRate::operator!=(const WybFrameRate &other) const
{
    return !(*this == other);
}

bool WybFrameRate::operator<(const WybFrameRate &other) const
{
    // A rate with a zero denominator has no order: < and > are both false, and <= or >= holds only
    // for identical fields.
    if (denominator == 0 || other.denominator == 0)
        return false;
    // Widening before multiplying keeps the products from wrapping at 32 bits: 30000/1001 < 30/1
    // because 30000 * 1 < 30 * 1001 = 30030.
    return static_cast<uint64_t>(numerator) * other.denominator
            < static_cast<uint64_t>(other.numerator) * denominator;
}

bool WybFrameRate::operator>(const WybFrameRate &other) const
{
    return other < *this;
}

bool WybFrameRate::operator<=(const WybFrameRate &other) const
{
    return *this < other || *this == other;
}

bool WybFrameRate::operator>=(const WybFrameRate &other) const
{
    return *this > other || *this == other;
}

bool WybFrameRate::compare(const WybFrameRate &other) const
{
    if (denominator == 0 || other.denominator == 0)
        return false;
    const double mine = static_cast<double>(numerator) / denominator;
    const double theirs = static_cast<double>(other.numerator) / other.denominator;
    // 30000/1001 is about 29.97003 and matches 2997/100; 30/1 is about 0.03 away and does not.
    return std::fabs(mine - theirs) < kRateTolerance;
}

} // namespace WYBSDK
