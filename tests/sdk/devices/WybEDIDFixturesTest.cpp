// Whole EDID images from the fixture folder read the way the EDID features read them: the
// timings of slots 0 to 4, the variable-refresh flag, checksums and DisplayID timings.
#include "wybsdk/WybEDIDUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

using namespace WYBSDK::Utility;

namespace {

std::vector<uint8_t> loadFixture(const std::string &name)
{
    const char *root = std::getenv("TAVRIN_FIXTURES");
    std::ifstream in(
        std::string(root ? root : "tests/fixtures") + "/edid/" + name, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

struct Timing
{
    int width, height, rate;
    bool operator==(const Timing &) const = default;
};

// The decodable timings of slots 0 to 4, as the EDID features list them.
std::vector<Timing> slotTimings(const std::vector<uint8_t> &image)
{
    std::vector<Timing> out;
    for (int slot = 0; slot <= 4; ++slot) {
        int offset = 0;
        if (getDetailedTimingOffset(image.data(), static_cast<int>(image.size()), slot, offset) != 0
            || offset + 18 > static_cast<int>(image.size()))
            continue;
        Timing t {};
        if (parseEDIDDetailedTimingDescriptor(image.data() + offset, t.width, t.height, t.rate)
            == 0)
            out.push_back(t);
    }
    return out;
}

} // namespace

TEST(EDIDFixtures, CaptureCardImages)
{
    struct Case
    {
        const char *file;
        size_t size;
        int valid;
        bool vrr;
        std::vector<Timing> timings;
    };
    const std::vector<Timing> cta = { { 1920, 1080, 60 }, { 1920, 1080, 59 }, { 3840, 2160, 60 },
        { 2560, 1440, 60 }, { 1920, 1080, 120 } };
    const Case cases[] = {
        { "base-1080p.bin", 128, 0, false, { { 1920, 1080, 60 }, { 1920, 1080, 59 } } },
        { "cta-vrr-2160p.bin", 256, 0, true, cta },
        { "displayid-384.bin", 384, 0, true, cta },
        { "corrupt-extension-checksum.bin", 256, -41, true, cta },
        { "truncated-100.bin", 100, -10, false, { { 1920, 1080, 60 }, { 1920, 1080, 59 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> image = loadFixture(c.file);
        ASSERT_EQ(image.size(), c.size);
        const int length = static_cast<int>(image.size());
        EXPECT_EQ(validEDID(image.data(), length), c.valid);
        EXPECT_EQ(isExistVRR(image.data(), length), c.vrr);
        EXPECT_EQ(slotTimings(image), c.timings);
    }
}

TEST(EDIDFixtures, RepairingACorruptImage)
{
    std::vector<uint8_t> image = loadFixture("corrupt-extension-checksum.bin");
    ASSERT_EQ(image.size(), 256u);
    ASSERT_EQ(EDIDBlockChecksum(image.data(), 256), 0);
    EXPECT_EQ(validEDID(image.data(), 256), 0);
}

TEST(EDIDFixtures, MovingTheDisplayIdPreferredTimingKeepsTheSectionSound)
{
    // Two data blocks after the timings: the checksum sits after all of them, at 261 + byte 258.
    std::vector<uint8_t> image = loadFixture("displayid-two-blocks-384.bin");
    ASSERT_EQ(image.size(), 384u);
    const int checksumAt = 261 + image[258];
    ASSERT_LT(checksumAt, 382);
    const uint8_t storedChecksum = image[checksumAt];

    int offsets[2] = {};
    ASSERT_EQ(getType1TimingDetailedOffset(image.data(), 384, 0, offsets[0]), 0);
    ASSERT_EQ(getType1TimingDetailedOffset(image.data(), 384, 1, offsets[1]), 0);
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 384, 2, offsets[0]), -10);

    // Moving the preferred timing, as the scaler-chip backend does, then sealing the image.
    ASSERT_EQ(setDIDType1TimingDetailedPreferred(image.data() + offsets[0]), 0);
    ASSERT_EQ(clearDIDType1TimingDetailedPreferred(image.data() + offsets[1]), 0);
    ASSERT_EQ(DIDSectionChecksum(image.data(), 384), 0);
    EXPECT_EQ(image[checksumAt], storedChecksum); // the flag moved between two summed bytes
    EXPECT_EQ(std::accumulate(image.begin() + 257, image.begin() + checksumAt + 1, 0) & 0xFF, 0);
    EXPECT_EQ(image[382], 0); // padding after the section stays padding

    // Any other change to the section moves the checksum with it.
    image[310] ^= 0x11; // inside the product identification block
    ASSERT_EQ(DIDSectionChecksum(image.data(), 384), 0);
    EXPECT_EQ(std::accumulate(image.begin() + 257, image.begin() + checksumAt + 1, 0) & 0xFF, 0);
    ASSERT_EQ(EDIDBlockChecksum(image.data(), 384), 0);
    EXPECT_EQ(validEDID(image.data(), 384), 0);
}
