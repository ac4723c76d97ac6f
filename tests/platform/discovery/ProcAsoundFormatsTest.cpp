// Capture formats from /proc/asound stream files, including ranges and garbage.
#include "linux/ProcAsoundFormats.h"

#include "FixtureRoot.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace wyb::platform;

namespace {

// Runs captureFormats() against a fixture tree in place of /proc and compares the result as (rate,
// channels) pairs, so one EXPECT_EQ checks values and order. A return of 0 means success, a
// negative errno failure.
std::vector<std::pair<double, int>> flatten(const std::vector<AudioStreamFormat> &formats)
{
    std::vector<std::pair<double, int>> result;
    for (const auto &f : formats)
        result.emplace_back(f.sampleRate, f.channels);
    return result;
}

} // namespace

TEST(ProcAsoundFormats, ReadsTheCaptureSideOnly)
{
    const ProcAsoundFormats formats(discoveryFixture("proc"));
    std::vector<AudioStreamFormat> got;
    ASSERT_EQ(formats.captureFormats(1, got), 0);
    // Order and repeats count: {48000, 2} is expected twice, so merging equal formats would fail
    // here.
    const std::vector<std::pair<double, int>> expected = {
        {48000, 2}, {44100, 2}, {48000, 2}, {44100, 1}};
    EXPECT_EQ(flatten(got), expected);
}

TEST(ProcAsoundFormats, ContinuousRangeGivesBothEnds)
{
    const ProcAsoundFormats formats(discoveryFixture("proc"));
    std::vector<AudioStreamFormat> got;
    ASSERT_EQ(formats.captureFormats(2, got), 0);
    const std::vector<std::pair<double, int>> expected = {{8000, 1}, {48000, 1}};
    EXPECT_EQ(flatten(got), expected);
}

TEST(ProcAsoundFormats, GarbageGivesNoFormatsAndMissingCardsFail)
{
    const ProcAsoundFormats formats(discoveryFixture("proc"));
    // Starts with one entry, so the empty check below shows that a successful call clears what the
    // caller passed in.
    std::vector<AudioStreamFormat> got{{1.0, 1}};
    ASSERT_EQ(formats.captureFormats(3, got), 0);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(formats.captureFormats(9, got), -ENOENT);
    EXPECT_EQ(formats.captureFormats(-1, got), -EINVAL);
}
