// Whole EDID images from the fixture folder (capture cards, monitor and TV layouts, damaged
// images) read the way the EDID features and backends read them: the timings of slots 0 to 4,
// the variable-refresh flag, checksums and DisplayID timings.
#include "wybsdk/WybEDIDUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <ostream>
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
    friend std::ostream &operator<<(std::ostream &out, const Timing &t)
    {
        return out << t.width << "x" << t.height << "@" << t.rate;
    }
};

struct DidTiming
{
    int width, height, rate;
    bool preferred;
    bool operator==(const DidTiming &) const = default;
    friend std::ostream &operator<<(std::ostream &out, const DidTiming &t)
    {
        return out << t.width << "x" << t.height << "@" << t.rate << (t.preferred ? "*" : "");
    }
};

// The decodable timings of slots 0 to 4, as the EDID features list them. A slot offset is
// used as the callers use it: without checking it against the image again.
std::vector<Timing> slotTimings(const std::vector<uint8_t> &image)
{
    std::vector<Timing> out;
    for (int slot = 0; slot <= 4; ++slot) {
        int offset = 0;
        if (getDetailedTimingOffset(image.data(), static_cast<int>(image.size()), slot, offset)
            != 0)
            continue;
        if (offset < 0 || offset + 18 > static_cast<int>(image.size())) {
            ADD_FAILURE() << "slot " << slot << " at " << offset << " lies outside the image";
            continue;
        }
        Timing t {};
        if (parseEDIDDetailedTimingDescriptor(image.data() + offset, t.width, t.height, t.rate)
            == 0)
            out.push_back(t);
    }
    return out;
}

// The decodable DisplayID type-I timings of slots 0 to 4, as the scaler-chip backend reads them.
std::vector<DidTiming> displayIdTimings(const std::vector<uint8_t> &image)
{
    std::vector<DidTiming> out;
    for (int slot = 0; slot <= 4; ++slot) {
        int offset = 0;
        if (getType1TimingDetailedOffset(image.data(), static_cast<int>(image.size()), slot, offset)
            != 0)
            continue;
        DidTiming t {};
        if (parseDIDType1TimingDetailed(
                image.data() + offset, t.width, t.height, t.rate, t.preferred)
            == 0)
            out.push_back(t);
    }
    return out;
}

// What sealing the DisplayID section does to an unchanged image.
enum class Section {
    Sealed, // 0, and the stored checksum is already the right one
    Refused, // -10, nothing written
    NotDisplayId, // block 3 is something else: not asked
};

} // namespace

TEST(EDIDFixtures, EveryImageGivesItsFacts)
{
    struct Case
    {
        const char *file;
        size_t size;
        int valid;
        bool vrr;
        std::vector<Timing> timings;
        std::vector<DidTiming> displayId;
        Section section;
    };
    const Timing p1080 { 1920, 1080, 60 }, p1080at59 { 1920, 1080, 59 };
    const Timing p2160 { 3840, 2160, 60 }, p1440 { 2560, 1440, 60 }, p1080at120 { 1920, 1080, 120 };
    const Timing p720 { 1280, 720, 60 };
    const std::vector<Timing> capture = { p1080, p1080at59, p2160, p1440, p1080at120 };
    const DidTiming did2160 { 3840, 2160, 60, true }, did1080 { 1920, 1080, 60, false };
    const Case cases[] = {
        // Capture-card images.
        { "base-1080p.bin", 128, 0, false, { p1080, p1080at59 }, {}, Section::Refused },
        { "cta-vrr-2160p.bin", 256, 0, true, capture, {}, Section::Refused },
        { "displayid-384.bin", 384, 0, true, capture, { did2160, did1080 }, Section::Sealed },
        { "vrr-240-1080p.bin", 256, 0, true, { p1080, p1080at59, { 1920, 1080, 240 } }, {},
            Section::Refused },
        // Monitors and televisions. The 165 Hz and 144 Hz modes have a zero low clock byte.
        { "monitor-27-1440p165.bin", 256, 0, false,
            { p1440, { 2560, 1440, 165 }, { 2560, 1440, 144 }, p1080 }, {}, Section::Refused },
        { "monitor-34-2560x1080-144.bin", 256, 0, false,
            { { 2560, 1080, 60 }, { 2560, 1080, 144 }, p1080at120 }, {}, Section::Refused },
        // Variable refresh up to 144 Hz is not the block the cards announce.
        { "monitor-vrr-48-144.bin", 256, 0, false, { p1080, p1080at59, p1080at120 }, {},
            Section::Refused },
        { "monitor-analog-sxga.bin", 128, 0, false, { { 1280, 1024, 60 } }, {}, Section::Refused },
        // A DisplayID first extension holds no 18-byte descriptors; 59.93 Hz reports 59.
        { "laptop-displayid-first.bin", 256, 0, false, { { 1920, 1080, 59 }, { 1920, 1080, 48 } },
            {}, Section::Refused },
        // Interlaced timings report the lines of one field.
        { "tv-hdr-interlaced.bin", 256, 0, false,
            { p1080, { 1920, 540, 60 }, p720, { 1920, 540, 50 }, { 720, 576, 50 } }, {},
            Section::Refused },
        { "two-cta-blocks.bin", 384, 0, false, { p1080, p1080at59, p2160, p720 }, {},
            Section::NotDisplayId },
        { "block-map-384.bin", 384, 0, true, { p1080, p1080at59 }, {}, Section::NotDisplayId },
        { "cta-many-descriptors.bin", 256, 0, false, capture, {}, Section::Refused },
        { "cta-no-data-blocks.bin", 256, 0, false, { p1080, p1080at59 }, {}, Section::Refused },
        { "displayid-two-blocks-384.bin", 384, 0, true, capture,
            { { 3840, 2160, 60, false }, { 1920, 1080, 60, true } }, Section::Sealed },
        { "displayid-full-section-384.bin", 384, 0, true, capture, { did2160 }, Section::Sealed },
        // Damaged images.
        { "corrupt-extension-checksum.bin", 256, -41, true, capture, {}, Section::Refused },
        { "truncated-100.bin", 100, -10, false, { p1080, p1080at59 }, {}, Section::Refused },
        { "truncated-80.bin", 80, -10, false, { p1080 }, {}, Section::Refused },
        { "truncated-60.bin", 60, -10, false, {}, {}, Section::Refused },
        { "truncated-200.bin", 200, -10, true, { p1080, p1080at59, p2160, p1440 }, {},
            Section::Refused },
        { "all-zero-256.bin", 256, 0, false, {}, {}, Section::Refused },
        { "all-ff-256.bin", 256, -41, false, { { 4095, 4095, 10 }, { 4095, 4095, 10 } }, {},
            Section::Refused },
        { "dtd-zero-size.bin", 128, 0, false, { p1080 }, {}, Section::Refused },
        { "cta-dtd-offset-0.bin", 256, 0, false, { p1080, p1080at59 }, {}, Section::Refused },
        { "cta-stray-padding.bin", 256, 0, false, { p1080, p1080at59, p2160 }, {},
            Section::Refused },
        { "displayid-bad-section-length.bin", 384, 0, true, capture, { did2160 },
            Section::Refused },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> image = loadFixture(c.file);
        ASSERT_EQ(image.size(), c.size);
        const int length = static_cast<int>(image.size());
        EXPECT_EQ(validEDID(image.data(), length), c.valid);
        EXPECT_EQ(isExistVRR(image.data(), length), c.vrr);
        EXPECT_EQ(slotTimings(image), c.timings);
        EXPECT_EQ(displayIdTimings(image), c.displayId);
        if (c.section != Section::NotDisplayId) {
            std::vector<uint8_t> sealed = image;
            EXPECT_EQ(
                DIDSectionChecksum(sealed.data(), length), c.section == Section::Sealed ? 0 : -10);
            EXPECT_EQ(sealed, image);
        }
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
