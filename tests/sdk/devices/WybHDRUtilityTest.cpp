// HDR metadata decoding: which primary is which, units and the "no metadata" marker.
#include "wybsdk/WybHDRUtility.h"

#include <gtest/gtest.h>

#include <array>

using namespace WYBSDK::Utility;
using WYBSDK::Graph::HDR::WybHDRMetadata;
using WYBSDK::Graph::HDR::WybMasteringDisplayColorVolume;

namespace {

using Block = std::array<uint8_t, kHDRMetadataBlockSize>;

// Stores the low byte first: 1000 (0x03E8) becomes E8 03.
void le16(Block &b, int at, int v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}

// BT.2020 primaries in units of 0.00002, given in the order the block lists them.
Block makeBlock(std::array<std::array<int, 2>, 3> primaries)
{
    Block b {};
    // A nonzero first byte marks the metadata as present; the absent-metadata test clears it.
    b[0] = 1;
    for (int i = 0; i < 3; ++i) {
        // Each primary takes four bytes, x then y, from 6, 10 and 14. The white point follows at
        // 18.
        le16(b, 6 + 4 * i, primaries[i][0]);
        le16(b, 8 + 4 * i, primaries[i][1]);
    }
    le16(b, 18, 15635);
    le16(b, 20, 16450);
    le16(b, 22, 1000);
    le16(b, 24, 50);
    le16(b, 26, 1000);
    le16(b, 28, 400);
    return b;
}

// Red has the largest x of the three and green the largest y, which is what the sorting goes by;
// blue is what remains.
constexpr std::array<int, 2> kRed { 35400, 14600 };
constexpr std::array<int, 2> kGreen { 8500, 39850 };
constexpr std::array<int, 2> kBlue { 6550, 2300 };

} // namespace

TEST(HDRMetadata, PrimariesAreSortedWhateverTheirOrder)
{
    // Three rotations, so each colour appears once in each position and none can be matched by
    // position alone.
    const std::array<std::array<std::array<int, 2>, 3>, 3> orders = { {
        { kRed, kGreen, kBlue },
        { kGreen, kBlue, kRed },
        { kBlue, kRed, kGreen },
    } };
    for (const auto &order : orders) {
        const Block block = makeBlock(order);
        WybHDRMetadata m;
        parseHDRMetadata(block.data(), m);
        EXPECT_EQ(m.greenX, kGreen[0]);
        EXPECT_EQ(m.greenY, kGreen[1]);
        EXPECT_EQ(m.blueX, kBlue[0]);
        EXPECT_EQ(m.blueY, kBlue[1]);
        EXPECT_EQ(m.redX, kRed[0]);
        EXPECT_EQ(m.redY, kRed[1]);

        WybMasteringDisplayColorVolume v;
        updateDisplayPrimaries(block.data(), v);
        EXPECT_EQ(v.greenX, static_cast<uint32_t>(kGreen[0]));
        EXPECT_EQ(v.blueY, static_cast<uint32_t>(kBlue[1]));
        EXPECT_EQ(v.redX, static_cast<uint32_t>(kRed[0]));
    }
}

TEST(HDRMetadata, LuminancesShareOneUnit)
{
    const Block block = makeBlock({ kRed, kGreen, kBlue });
    WybHDRMetadata m;
    parseHDRMetadata(block.data(), m);
    EXPECT_EQ(m.whitePointX, 15635);
    EXPECT_EQ(m.whitePointY, 16450);
    // The block gives the maximum in whole cd/m² and the minimum in steps of 0.0001. The parser
    // scales the maximum by 10000 to match, so 1000 becomes 10000000, while 50 stays 50 (0.005
    // cd/m²).
    EXPECT_EQ(m.maxDisplayMasteringLuminance, 1000 * 10000);
    EXPECT_EQ(m.minDisplayMasteringLuminance, 50);
    EXPECT_EQ(m.maxCLL, 1000);
    EXPECT_EQ(m.maxFALL, 400);
}

TEST(HDRMetadata, TiesKeepTheEarlierPrimary)
{
    // Two primaries share the largest x: the first is red. The other two share y: the first of
    // them is green.
    const Block block = makeBlock({ { { 100, 10 }, { 100, 20 }, { 50, 20 } } });
    WybHDRMetadata m;
    parseHDRMetadata(block.data(), m);
    // Red and green both have x = 100, so only y tells them apart: 10 belongs to the first entry.
    // Green and blue share y = 20 and are told apart by x.
    EXPECT_EQ(m.redY, 10);
    EXPECT_EQ(m.greenX, 100);
    EXPECT_EQ(m.blueX, 50);
}

TEST(HDRMetadata, AbsentMetadataLeavesTheRecordButNotThePrimaries)
{
    Block block = makeBlock({ kRed, kGreen, kBlue });
    block[0] = 0;
    WybHDRMetadata m;
    // A preset value shows that neither the cleared marker nor the null pointer makes the parser
    // reset or overwrite the record.
    m.maxCLL = 123;
    parseHDRMetadata(block.data(), m);
    parseHDRMetadata(nullptr, m);
    EXPECT_EQ(m.maxCLL, 123);
    EXPECT_EQ(m.redX, 0);

    WybMasteringDisplayColorVolume v;
    // This function does not look at the marker in byte 0: it takes the primaries from the same
    // block that parseHDRMetadata skipped.
    updateDisplayPrimaries(block.data(), v);
    EXPECT_EQ(v.redX, static_cast<uint32_t>(kRed[0]));
}
