// Scaled waits: tests shrink waits, never to zero, and ignore nonsense scales.
#include "wybplatform/Delays.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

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

// A test's virtual clock takes the waits of its own thread, unscaled, and no other thread's.
TEST(Delays, ThreadSleeperTakesOnlyItsOwnThreadsWaits)
{
    std::vector<long long> taken;
    Delays::setThreadSleeper(
        [&](std::chrono::milliseconds wait) { taken.push_back(wait.count()); });
    const auto start = std::chrono::steady_clock::now();
    Delays::sleep(std::chrono::milliseconds(60000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    std::thread other([] { Delays::sleep(std::chrono::milliseconds(1)); });
    other.join();
    Delays::setThreadSleeper({});
    Delays::sleep(std::chrono::milliseconds(1));
    EXPECT_EQ(taken, std::vector<long long> { 60000 });
}
