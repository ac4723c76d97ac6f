// EDID decoding: timing rates and their rounding, descriptor slots, DisplayID timings,
// checksums and the variable-refresh block, including short and corrupt input.
#include "EdidBuilder.h"

#include "wybsdk/WybEDIDUtility.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <utility>
#include <vector>

using namespace WYBSDK::Utility;
using namespace edidtest;

namespace {

struct Timing
{
    int width, height, rate;
};

// Turns the parser's status code and three output arguments into one value: any result other than
// 0 becomes nullopt. Tests must check the optional before they dereference it.
std::optional<Timing> decode(const Dtd &d)
{
    // No valid timing has -1 in these fields, so an output the parser forgot to write would fail
    // the comparison.
    Timing t { -1, -1, -1 };
    if (parseEDIDDetailedTimingDescriptor(d.data(), t.width, t.height, t.rate) != 0)
        return std::nullopt;
    return t;
}

// The sum of the block's 128 bytes modulo 256, which is 0 when its last byte is a correct
// checksum. The image must hold at least (block + 1) * 128 bytes.
int blockSum(const std::vector<uint8_t> &image, size_t block)
{
    return std::accumulate(image.begin() + block * 128, image.begin() + block * 128 + 128, 0)
        & 0xFF;
}

// A 256-byte image whose CTA-861 extension places its descriptors at 128 + dtdStart.
std::vector<uint8_t> withExtension(int dtdStart)
{
    // Bytes not set below stay zero, including both base descriptors and both block checksums.
    // Tests that validate the image therefore have to call EDIDBlockChecksum first.
    std::vector<uint8_t> image(256, 0);
    image[126] = 1;
    image[128] = 0x02;
    image[129] = 0x03;
    // The start is stored relative to the extension block: 4, just after its four header bytes,
    // means image offset 132.
    image[130] = static_cast<uint8_t>(dtdStart);
    return image;
}

} // namespace

// The rate is the pixel clock divided by the total pixels per frame, blanking included. With the
// clock in units of 10 kHz, 14850 is 148.5 MHz, and 148500000 / (2200 * 1125) is 60.
TEST(EDIDTiming, RatesRoundAsCardsReportThem)
{
    struct Case
    {
        const char *what;
        Dtd dtd;
        Timing expected;
    };
    // The cutoff between 59 and 60 is not one number for all sizes: 1080p at 59.96 reports 59,
    // while 1440p at 59.951 (241500000 / (2720 * 1481)) reports 60. Replacing the rounding with a
    // plain round or truncation would break one of these rows.
    const Case cases[] = {
        { "1080p60", makeDtd(14850, 1920, 280, 1080, 45), { 1920, 1080, 60 } },
        { "1080p59.94", makeDtd(14835, 1920, 280, 1080, 45), { 1920, 1080, 59 } },
        { "1080p at 59.96 stays 59", makeDtd(14840, 1920, 280, 1080, 45), { 1920, 1080, 59 } },
        { "1440p at 59.951 is 60", makeDtd(24150, 2560, 160, 1440, 41), { 2560, 1440, 60 } },
        { "1440p at 59.94 is 59", makeDtd(24146, 2560, 160, 1440, 41), { 2560, 1440, 59 } },
        { "1080p120", makeDtd(29700, 1920, 280, 1080, 45), { 1920, 1080, 120 } },
        { "720p50", makeDtd(7425, 1280, 700, 720, 30), { 1280, 720, 50 } },
        // Sizes above 255 need the high nibbles of bytes 4 and 7.
        { "2160p30", makeDtd(29700, 3840, 560, 2160, 90), { 3840, 2160, 30 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto t = decode(c.dtd);
        // Fatal, since reading an empty optional below would be undefined behaviour.
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width, c.expected.width);
        EXPECT_EQ(t->height, c.expected.height);
        EXPECT_EQ(t->rate, c.expected.rate);
    }
}

TEST(EDIDTiming, EmptyOrCorruptDescriptorsAreRefused)
{
    int w = 7, h = 7, r = 7;
    EXPECT_EQ(parseEDIDDetailedTimingDescriptor(nullptr, w, h, r), -10);
    EXPECT_FALSE(decode(makeDtd(0, 1920, 280, 1080, 45)));
    // A clock with no size would divide by zero.
    EXPECT_FALSE(decode(makeDtd(14850, 0, 0, 0, 0)));
    // decode fills its own Timing, so this w was passed only to the call with the null pointer. It
    // still holds 7: that refusal wrote no output.
    EXPECT_EQ(w, 7);
}

TEST(EDIDTiming, SlotsOfBaseBlockAndExtension)
{
    // Descriptors are 18 bytes apart, so four in a row from 132 fill 132, 150, 168 and 186. The
    // base descriptors at 54 and 72 stay zero, yet slots 0 and 1 still return their offsets:
    // finding a base slot does not mean that it holds a timing.
    std::vector<uint8_t> image = withExtension(4);
    const Dtd present = makeDtd(14850, 1920, 280, 1080, 45);
    put(image, 132, present);
    put(image, 150, present);
    put(image, 168, present);
    put(image, 186, present);

    int offset = -1;
    EXPECT_EQ(getDetailedTimingOffset(image.data(), 256, 0, offset), 0);
    EXPECT_EQ(offset, 54);
    EXPECT_EQ(getDetailedTimingOffset(image.data(), 256, 1, offset), 0);
    EXPECT_EQ(offset, 72);
    // Slots 2 to 4 are entries 0 to 2 of the extension's list.
    const int expected[] = { 132, 150, 168 };
    for (int slot = 2; slot <= 4; ++slot) {
        ASSERT_EQ(getDetailedTimingOffset(image.data(), 256, slot, offset), 0) << slot;
        EXPECT_EQ(offset, expected[slot - 2]);
    }
    // The extension function counts from 0 and has no slot limit of its own here, so it reaches
    // the fourth descriptor that no slot maps to. Entry 4 would start at 204, where the clock is
    // zero, and gives -1.
    EXPECT_EQ(parseEDIDExtensionDetailedTimingOffset(image.data(), 256, 3, offset), 0);
    EXPECT_EQ(offset, 186);
    EXPECT_EQ(parseEDIDExtensionDetailedTimingOffset(image.data(), 256, 4, offset), -1);
    // A slot number outside 0 to 4 is a bad argument, -10, as opposed to -1 for a valid slot with
    // nothing to return.
    EXPECT_EQ(getDetailedTimingOffset(image.data(), 256, 5, offset), -10);
    EXPECT_EQ(getDetailedTimingOffset(image.data(), 256, -1, offset), -10);
}

TEST(EDIDTiming, BaseSlotsNeedTheirWholeDescriptor)
{
    // The buffer stays at 128 bytes and only the length passed in varies, so the results depend on
    // that argument alone.
    const std::vector<uint8_t> image(128, 0);
    struct Case
    {
        int slot, length, result, offset;
    };
    // Slot 0 covers bytes 54 to 71 and needs a length of 72; slot 1 covers 72 to 89 and needs 90.
    // One byte less gives -1 and leaves the offset at its preset -7.
    const Case cases[] = {
        { 0, 72, 0, 54 },
        { 0, 71, -1, -7 },
        { 1, 90, 0, 72 },
        { 1, 89, -1, -7 },
        { 0, 0, -1, -7 },
        { 1, -5, -1, -7 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " length " << c.length);
        int offset = -7;
        EXPECT_EQ(getDetailedTimingOffset(image.data(), c.length, c.slot, offset), c.result);
        EXPECT_EQ(offset, c.offset);
    }
    int offset = -7;
    EXPECT_EQ(getDetailedTimingOffset(nullptr, 128, 0, offset), -10);
    EXPECT_EQ(offset, -7);
}

TEST(EDIDTiming, OnlyTheDescriptorListOfACtaExtensionIsScanned)
{
    const Dtd first = makeDtd(14850, 1920, 280, 1080, 45);
    // 2560 x 1440 at 165 Hz: 640 MHz, clock bytes 00 FA.
    const Dtd zeroLowByte = makeDtd(64000, 2560, 80, 1440, 29);
    // 64000 is 0xFA00, stored low byte first. The two asserts make sure the row really has a zero
    // first byte, because a scan that looked at that byte alone would take this timing for the end
    // of the list.
    ASSERT_EQ(zeroLowByte[0], 0x00);
    ASSERT_EQ(zeroLowByte[1], 0xFA);
    // The first two bytes, where a timing has its clock, stay zero. That marks a descriptor
    // holding something other than a timing, and the scan stops there.
    Dtd displayName {};
    displayName[3] = 0xFC;
    displayName[5] = 'X';

    struct Case
    {
        const char *what;
        uint8_t tag;
        uint8_t dtdStart;
        std::vector<std::pair<int, Dtd>> descriptors;
        std::vector<int> offsets;
    };
    // Rows that expect no offsets still place a valid timing where a scan ignoring the tag or the
    // start byte could find it. In the two rows about the end of the list, a timing after the gap
    // (at 174 and at 168) must not be reported.
    const Case cases[] = {
        { "a zero low clock byte is a timing", 0x02, 4, { { 132, zeroLowByte }, { 150, first } },
            { 132, 150 } },
        { "DisplayID first extension", 0x70, 4, { { 132, first } }, {} },
        { "block map first extension", 0xF0, 4, { { 132, first } }, {} },
        { "byte 2 of 0: no descriptors", 0x02, 0, { { 128 + 18, first } }, {} },
        { "byte 2 inside the header", 0x02, 3, { { 131, first } }, {} },
        { "byte 2 of 4", 0x02, 4, { { 132, first } }, { 132 } },
        { "the list ends at a zero clock", 0x02, 10,
            { { 138, first }, { 156, displayName }, { 174, first } }, { 138 } },
        { "padding ends it too", 0x02, 4, { { 132, first }, { 168, first } }, { 132 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> image = withExtension(c.dtdStart);
        // Replaces the CTA-861 tag that withExtension wrote, so it has to follow that call.
        image[128] = c.tag;
        for (const auto &[at, d] : c.descriptors)
            put(image, at, d);
        std::vector<int> offsets;
        int offset = 0;
        // Asks for entries 0, 1, 2 and so on until the first failure, which collects the whole
        // list the scan sees, in order.
        for (int n = 0; parseEDIDExtensionDetailedTimingOffset(image.data(), 256, n, offset) == 0;
             ++n)
            offsets.push_back(offset);
        EXPECT_EQ(offsets, c.offsets);
    }
}

TEST(EDIDTiming, ExtensionScanStaysInsideTheImageAndItsBlock)
{
    const Dtd present = makeDtd(14850, 1920, 280, 1080, 45);
    int offset = -1;
    {
        // The last start the scan takes is length - 19.
        std::vector<uint8_t> image = withExtension(109);
        // 128 + 109 is 237, which equals 256 - 19. The descriptor fills bytes 237 to 254 and
        // leaves byte 255 for the block checksum; starting at 238 it would cover the checksum, so
        // that one is not found.
        put(image, 237, present);
        EXPECT_EQ(parseEDIDExtensionDetailedTimingOffset(image.data(), 256, 0, offset), 0);
        EXPECT_EQ(offset, 237);
        std::vector<uint8_t> late = withExtension(110);
        put(late, 238, present);
        EXPECT_EQ(parseEDIDExtensionDetailedTimingOffset(late.data(), 256, 0, offset), -1);
    }
    {
        // Too short to hold the extension's offset byte, or its first descriptor.
        std::vector<uint8_t> image = withExtension(4);
        put(image, 132, present);
        EXPECT_EQ(parseEDIDExtensionDetailedTimingOffset(image.data(), 130, 0, offset), -1);
        // All bytes of the descriptor, 132 to 149, fit in 150, but the last start allowed is 150 -
        // 19 = 131, so the entry is still refused.
        EXPECT_EQ(parseEDIDExtensionDetailedTimingOffset(image.data(), 150, 0, offset), -1);
        EXPECT_EQ(parseEDIDExtensionDetailedTimingOffset(nullptr, 256, 0, offset), -10);
    }
    {
        // In a 384-byte image the DisplayID block is not read as CTA-861 descriptors.
        std::vector<uint8_t> image = withExtension(4);
        // Only the new third block gets the filler, whose nonzero bytes would pass for clocks if
        // they were scanned. Slot 3 looks at 150, finds a zero clock and ends inside the
        // extension.
        image.resize(384, 0xA5);
        put(image, 132, present);
        EXPECT_EQ(getDetailedTimingOffset(image.data(), 384, 2, offset), 0);
        EXPECT_EQ(offset, 132);
        EXPECT_EQ(getDetailedTimingOffset(image.data(), 384, 3, offset), -1);
    }
}

TEST(DisplayIdTiming, DecodesStoredSizesAndPreferredFlag)
{
    // 594 MHz over 4400 x 2250 total pixels gives 60 Hz.
    Type1 d = makeType1(59400, 3840, 560, 2160, 90, true);
    int w = 0, h = 0, r = 0;
    bool preferred = false;
    ASSERT_EQ(parseDIDType1TimingDetailed(d.data(), w, h, r, preferred), 0);
    EXPECT_EQ(w, 3840);
    EXPECT_EQ(h, 2160);
    EXPECT_EQ(r, 60);
    EXPECT_TRUE(preferred);

    EXPECT_EQ(clearDIDType1TimingDetailedPreferred(d.data()), 0);
    // The preferred flag is the top bit of byte 3. The other bits are zero in this descriptor, so
    // the whole byte can be compared.
    EXPECT_EQ(d[3], 0x00);
    EXPECT_EQ(setDIDType1TimingDetailedPreferred(d.data()), 0);
    EXPECT_EQ(d[3], 0x80);

    Type1 empty {};
    // Sets the flag on a descriptor without a clock, so that the refused clear below can be seen
    // to have left the byte alone.
    empty[3] = 0x80;
    EXPECT_EQ(parseDIDType1TimingDetailed(empty.data(), w, h, r, preferred), -10);
    EXPECT_EQ(clearDIDType1TimingDetailedPreferred(empty.data()), -10);
    EXPECT_EQ(empty[3], 0x80);
    EXPECT_EQ(setDIDType1TimingDetailedPreferred(nullptr), -10);
    EXPECT_EQ(parseDIDType1TimingDetailed(nullptr, w, h, r, preferred), -10);
}

TEST(DisplayIdTiming, DescriptorOffsetsAreBoundedByTheDataBlock)
{
    std::vector<uint8_t> image(384, 0);
    // The data block starts at 261 with its tag, 3 for type-I timings, and has its payload length
    // at 263. Descriptors of 20 bytes follow from 264, so a length of 40 allows indexes 0 and 1,
    // at 264 and 284.
    image[261] = 3;
    image[263] = 40;
    int offset = -1;
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 384, 0, offset), 0);
    EXPECT_EQ(offset, 264);
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 384, 1, offset), 0);
    EXPECT_EQ(offset, 284);
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 384, 2, offset), -10);
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 384, -1, offset), -10);
    // An image of 256 bytes has no third block to read the tag from.
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 256, 0, offset), -10);
    EXPECT_EQ(getType1TimingDetailedOffset(nullptr, 384, 0, offset), -10);
    image[261] = 4;
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 384, 0, offset), -10);

    // A corrupt payload length never yields a descriptor past the section checksum (byte 382).
    image[261] = 3;
    image[263] = 255;
    // A payload of 255 would allow indexes 0 to 11, so the image bound has to decide. Index 4
    // covers 344 to 363 and fits; index 5 would cover 364 to 383 and run over byte 382.
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 384, 4, offset), 0);
    EXPECT_EQ(offset, 344);
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 384, 5, offset), -10);
    EXPECT_EQ(getType1TimingDetailedOffset(image.data(), 384, 11, offset), -10);
}

TEST(EDIDChecksum, BlockChecksumsAndValidation)
{
    const uint8_t bytes[] = { 1, 2, 3 };
    // The checksum is what brings the sum to a multiple of 256: 1 + 2 + 3 is 6, and 256 - 6 is
    // 250. With nothing to sum the result is 0, not 256.
    EXPECT_EQ(checksumEDID(bytes, 3), 250);
    EXPECT_EQ(checksumEDID(bytes, 0), 0);
    EXPECT_EQ(checksumEDID(nullptr, 5), 0);

    std::vector<uint8_t> image = withExtension(4);
    put(image, 54, makeDtd(14850, 1920, 280, 1080, 45));
    // Has to come after the timing is written, since any later change to a block makes its
    // checksum wrong.
    ASSERT_EQ(EDIDBlockChecksum(image.data(), 256), 0);
    EXPECT_EQ(blockSum(image, 0), 0);
    EXPECT_EQ(blockSum(image, 1), 0);
    EXPECT_EQ(validEDID(image.data(), 256), 0);

    image[200] ^= 0x40; // corrupt the extension only
    EXPECT_EQ(validEDID(image.data(), 256), -41);
    // Only the blocks within the given length are checked, so the damaged extension does not count
    // here, even though byte 126 still announces it.
    EXPECT_EQ(validEDID(image.data(), 128), 0);
    ASSERT_EQ(EDIDBlockChecksum(image.data(), 256), 0);
    EXPECT_EQ(validEDID(image.data(), 256), 0);

    // A partial block is outside what can be checked: refused, nothing written.
    const std::vector<uint8_t> before = image;
    EXPECT_EQ(EDIDBlockChecksum(image.data(), 200), -10);
    EXPECT_EQ(image, before);
    EXPECT_EQ(validEDID(image.data(), 200), -10);
    EXPECT_EQ(validEDID(nullptr, 128), -10);
    // Zero blocks is no work and succeeds, even with a null pointer.
    EXPECT_EQ(EDIDBlockChecksum(nullptr, 0), 0);
}

TEST(EDIDChecksum, DisplayIdSectionChecksumCoversTheWholeSection)
{
    // Header, a type-I timing block and a product identification block, checksum after them.
    std::vector<uint8_t> image(384, 0);
    image[256] = 0x70;
    image[257] = 0x12; // version
    // Each data block counts its 3 header bytes: 3 + 20 for the timing and 3 + 12 for the product
    // block, 38 in all. The checksum then belongs at 261 + 38 = 299.
    image[258] = 23 + 15; // bytes of the two data blocks
    image[259] = 0x03;
    image[261] = 3;
    image[263] = 20;
    put(image, 264, makeType1(59400, 3840, 560, 2160, 90, true));
    const std::vector<uint8_t> product = { 0x00, 0x00, 0x0C, 0x5E, 0xE2, 0x00, 0x13, 0x15, 0x01,
        0x00, 0x00, 0x00, 0x0C, 0x21, 0x00 };
    // The second data block follows directly on the first: 261 + 23 is 284.
    put(image, 284, product);
    image[350] = 0x55; // past the section: padding, not summed
    ASSERT_EQ(DIDSectionChecksum(image.data(), 384), 0);
    // The section's sum starts at 257, after the extension tag, and ends with the checksum at 299.
    // The nonzero byte at 350 would spoil it if it were counted.
    EXPECT_EQ(std::accumulate(image.begin() + 257, image.begin() + 300, 0) & 0xFF, 0);
    EXPECT_EQ(image[382], 0);

    // A section that fills the block has its checksum in the block's last free byte.
    image[258] = 121;
    ASSERT_EQ(DIDSectionChecksum(image.data(), 384), 0);
    EXPECT_EQ(std::accumulate(image.begin() + 257, image.begin() + 383, 0) & 0xFF, 0);

    // A byte count that would put the checksum over the block checksum is refused.
    image[258] = 122;
    const std::vector<uint8_t> before = image;
    EXPECT_EQ(DIDSectionChecksum(image.data(), 384), -10);
    EXPECT_EQ(image, before);
    EXPECT_EQ(DIDSectionChecksum(image.data(), 256), -10);
    EXPECT_EQ(DIDSectionChecksum(nullptr, 384), -10);
}

TEST(EDIDVrr, VendorBlockIsFoundAnywhereButNeverReadPastTheEnd)
{
    const std::vector<uint8_t> block120 = { 0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30, 0x78, 0x00 };
    std::vector<uint8_t> block240 = block120;
    // The three blocks differ only in byte 7: 0x78 (120) and 0xF0 (240) are accepted, 0x90 (144)
    // is not.
    block240[7] = 0xF0;
    std::vector<uint8_t> otherMax = block120;
    otherMax[7] = 0x90;

    EXPECT_TRUE(isExistVRR(block120.data(), 9));
    EXPECT_TRUE(isExistVRR(block240.data(), 9));
    EXPECT_FALSE(isExistVRR(otherMax.data(), 9));
    // The block is nine bytes long, so a length of 8 cuts off its last byte and must not match.
    EXPECT_FALSE(isExistVRR(block120.data(), 8));
    EXPECT_FALSE(isExistVRR(nullptr, 256));
    EXPECT_FALSE(isExistVRR(block120.data(), -1));

    // Exactly at the end of an image, and in its middle.
    std::vector<uint8_t> image(256, 0);
    // 247 + 9 is 256, so the block ends on the image's last byte. Shortening the length by one
    // hides it again.
    put(image, 247, block240);
    EXPECT_TRUE(isExistVRR(image.data(), 256));
    EXPECT_FALSE(isExistVRR(image.data(), 255));
    std::vector<uint8_t> middle(256, 0);
    put(middle, 140, block120);
    EXPECT_TRUE(isExistVRR(middle.data(), 256));
}
