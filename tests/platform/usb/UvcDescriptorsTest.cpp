// The video control descriptor walk on real layouts and on broken ones.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "wybplatform/UvcDescriptors.h"

using namespace wyb::platform;

namespace {

// Runs the descriptor parser over binary files and checks which units it finds and how it stops on
// damaged input. fixture() loads a file whole and returns an empty vector if it cannot be opened,
// which is why the tests assert that the blob is not empty before they trust a count of 0. Parsing
// works on a pointer and a size and keeps no state between calls.
std::vector<std::uint8_t> fixture(const std::string &name)
{
    const char *root = std::getenv("TAVRIN_FIXTURES");
    std::ifstream file(std::string(root ? root : "tests/fixtures") + "/usb/descriptors/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(UvcDescriptorsTest, CaptureCardListsItsUnits)
{
    const auto blob = fixture("capture-card-config.bin");
    ASSERT_FALSE(blob.empty());
    const VideoControlLocation vc = findVideoControlInterface(blob.data(), blob.size());
    ASSERT_TRUE(vc.found);
    EXPECT_EQ(vc.interfaceNumber, 0);
    const auto units = parseVideoControlUnits(blob.data(), blob.size());
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[0].kind, UvcUnitKind::CameraTerminal);
    EXPECT_EQ(units[1].kind, UvcUnitKind::Processing);
    const UvcUnit *xu = findUvcUnit(units, 3);
    ASSERT_NE(xu, nullptr);
    EXPECT_EQ(xu->kind, UvcUnitKind::Extension);
    EXPECT_EQ(xu->controls, (std::vector<std::uint8_t>{0xff, 0xff, 0xff, 0x3f}));
    EXPECT_EQ(xu->guid[15], 15);
    // Bits count from the lowest bit of the first byte. The fourth byte, 0x3f, covers bits 24 to
    // 29, so 29 is set and 30 is clear; 32 lies past the four bytes and reads as clear.
    EXPECT_TRUE(uvcControlBit(xu->controls, 29));
    EXPECT_FALSE(uvcControlBit(xu->controls, 30));
    EXPECT_FALSE(uvcControlBit(xu->controls, 32));
}

TEST(UvcDescriptorsTest, BrokenBlobsStopTheWalkWithoutOverrun)
{
    struct Case
    {
        const char *file;
        std::size_t units;
    };
    const Case cases[] = {
        {"zero-length-unit.bin", 0},
        {"overlong-bitmap.bin", 3},
        {"truncated.bin", 0},
    };
    for (const Case &c : cases) {
        const auto blob = fixture(c.file);
        ASSERT_FALSE(blob.empty()) << c.file;
        // Exact-size copies, so the sanitizer sees any read past the end.
        const std::vector<std::uint8_t> exact(blob.begin(), blob.end());
        const auto units = parseVideoControlUnits(exact.data(), exact.size());
        EXPECT_EQ(units.size(), c.units) << c.file;
    }
    // The pointer comes from a temporary vector that lives until the end of this statement, so the
    // returned units must not refer back to the blob.
    const auto overlong = parseVideoControlUnits(fixture("overlong-bitmap.bin").data(),
                                                 fixture("overlong-bitmap.bin").size());
    ASSERT_FALSE(overlong.empty());
    EXPECT_EQ(overlong[0].controls.size(), 3u) << "a bitmap is clipped to its descriptor";
    // A null pointer gives "not found" even with a non-zero size.
    EXPECT_FALSE(findVideoControlInterface(nullptr, 10).found);
}

} // namespace
