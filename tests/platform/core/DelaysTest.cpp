// Scaled waits: tests shrink waits, never to zero, and ignore nonsense scales.
#include "wybplatform/Delays.h"

#include <gtest/gtest.h>

using wyb::platform::Delays;

TEST(Delays, ScalesWaitsAndNeverReachesZero)
{
    const double before = Delays::scale();
    Delays::setScale(0.01);
    EXPECT_EQ(Delays::scaledMs(2500), 25);
    EXPECT_EQ(Delays::scaledMs(10), 1);
    EXPECT_EQ(Delays::scaledMs(0), 0);
    Delays::setScale(0.0);   // rejected
    Delays::setScale(7.0);   // rejected
    EXPECT_DOUBLE_EQ(Delays::scale(), 0.01);
    Delays::setScale(before);
}
