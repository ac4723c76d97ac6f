// The HID EDID bridge of the two cards 0x0553 and 0x0531, through the public controller and,
// where the controller does not reach, directly.
#include "BackendFixture.h"

#include "device/backends/EDIDController.h"
#include "publicctl/LogCapture.h"
#include "sim/SimHidEdidBridge.h"
#include "sim/SimUsbDevice.h"

#include <wybsdk/WybEDIDUtility.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

using namespace backends_test;
using namespace wyb::platform::sim;
using WYBSDK::Device::Controller::EDIDController;

namespace {

using Descriptor = std::array<std::uint8_t, 18>;
// Each table is one full 18-byte descriptor, the unit that the tests hand to the simulated bridge
// and later compare byte for byte at a slot in the image.
const Descriptor k1080p60 = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E};
const Descriptor k1080p120 = {0x04, 0x74, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x20, 0x2F, 0x21, 0x00, 0x00, 0x1E};
const Descriptor k1440p60 = {0x56, 0x5E, 0x00, 0xA0, 0xA0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A};
const Descriptor k2160p60 = {0x08, 0xE8, 0x00, 0x30, 0xF2, 0x70, 0x5A, 0x80, 0xB0, 0x58, 0x8A, 0x00, 0x20, 0xC2, 0x31, 0x00, 0x00, 0x1E};
// Stands for an entry the card delivers but the decoder rejects, so a listing has to skip it.
const Descriptor kEmpty = {};

// validEDID reports success as 0, so the comparison is what turns its result into true for a good
// image. Both 128-byte blocks are covered in one call.
bool blocksSumToZero(const std::array<std::uint8_t, 256> &edid)
{
    return WYBSDK::Utility::validEDID(edid.data(), 256) == 0;
}

// Gives each test its own card and a handle on the simulated bridge behind it. Tests prepare or
// spoil the card's state through the bridge, act through the public controller, then read the
// bridge again to see what really reached the card.
class EDIDBridgeTest : public BackendFixture
{
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        card = addCard(0x0553, 3);
        bridge = SimHidFunction::find<SimHidEdidBridge>(*card.device);
        // A fatal failure during set-up keeps the test body from running, so the tests can use the
        // bridge without checking it again.
        ASSERT_TRUE(bridge);
    }

    SimCard card;
    std::shared_ptr<SimHidEdidBridge> bridge;
};

TEST_F(EDIDBridgeTest, ListsTheCardsTimingsInItsOrderAndAppends)
{
    auto controller = openPublic(card);
    WybList<WybEDIDDetailedTiming> timings;
    // A marker entry that no card offers. It must still come first afterwards, which tells
    // appending apart from clearing and refilling the list.
    timings.pushBack(timing(1, 1, 1));
    WybList<WybEDIDDetailedTiming> preferred;
    ASSERT_EQ(controller->getSupportedEDIDDetailedTimings(timings, preferred), 0);
    const std::vector<WybEDIDDetailedTiming> expected = {timing(1, 1, 1), timing(1920, 1080, 60),
        timing(1920, 1080, 120), timing(2560, 1440, 60), timing(3840, 2160, 60)};
    EXPECT_EQ(toVector(timings), expected);
}

TEST_F(EDIDBridgeTest, SkipsDescriptorsTheCardCannotDeliverOrTheDecoderRejects)
{
    // Index 1 arrives but does not decode, and index 2 is made undeliverable below. Indexes 0 and
    // 3 must survive in order and the call must still return 0, so one bad entry does not end the
    // listing.
    bridge->setSupportedDescriptors({k1080p60, kEmpty, k1440p60, k2160p60});
    bridge->setUndeliverable({2});
    publicctl_test::LogCapture log(WYBSDK::Log::WybLogLevel::WARNING);
    auto controller = openPublic(card);
    WybList<WybEDIDDetailedTiming> timings;
    WybList<WybEDIDDetailedTiming> preferred;
    ASSERT_EQ(controller->getSupportedEDIDDetailedTimings(timings, preferred), 0);
    const std::vector<WybEDIDDetailedTiming> expected = {timing(1920, 1080, 60), timing(3840, 2160, 60)};
    EXPECT_EQ(toVector(timings), expected);
    std::vector<std::string> texts;
    for (const auto &line : log.lines("EDIDController"))
        texts.push_back(line.text);
    // The texts are searched rather than compared as a whole list, so further warnings from the
    // same source do not break the test. The logged index is the zero-based position in the card's
    // own list.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Failed to parse EDID data. [Index: 1]"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Failed to get EDID data. [Index: 2]"), texts.end());
}

TEST_F(EDIDBridgeTest, ACardOfferingNothingRefusesEveryNonEmptySet)
{
    // A count of zero is a valid answer: the listing succeeds and adds nothing. Setting a timing
    // is then refused with -10 before any write reaches the card.
    bridge->setSupportedDescriptors({});
    auto controller = openPublic(card);
    WybList<WybEDIDDetailedTiming> timings;
    WybList<WybEDIDDetailedTiming> preferred;
    EXPECT_EQ(controller->getSupportedEDIDDetailedTimings(timings, preferred), 0);
    EXPECT_EQ(timings.size(), 0u);
    auto wanted = toList({timing(1920, 1080, 60)});
    EXPECT_EQ(controller->setEDIDDetailedTimings(wanted, 60, 34, {}), -10);
    EXPECT_TRUE(bridge->edidWrites().empty());
}

TEST_F(EDIDBridgeTest, SetPatchesExactlyTheTimingSlotsScreenSizeAndChecksums)
{
    // Taken before the change so that the loop below can compare every byte outside the patched
    // ranges.
    const auto before = bridge->edid();
    auto controller = openPublic(card);
    // The list needs as many timings as the image has timing slots, here three. List order is slot
    // order: the first goes to byte 54, the second to 72 and the third into the extension block.
    auto wanted = toList({timing(1920, 1080, 120), timing(3840, 2160, 60), timing(2560, 1440, 60)});
    ASSERT_EQ(controller->setEDIDDetailedTimings(wanted, 70, 40, {}), 0);

    const auto after = bridge->edid();
    EXPECT_TRUE(blocksSumToZero(after));
    EXPECT_EQ(std::memcmp(&after[54], k1080p120.data(), 18), 0);
    EXPECT_EQ(std::memcmp(&after[72], k2160p60.data(), 18), 0);
    // Byte 130 is byte 2 of the extension block, which gives the offset of its first detailed
    // timing counted from the start of that block. A value of 4, for example, would place the
    // timing at 128 + 4 = 132.
    const int cta = 128 + after[130];
    EXPECT_EQ(std::memcmp(&after[cta], k1440p60.data(), 18), 0);
    EXPECT_EQ(after[21], 70);
    EXPECT_EQ(after[22], 40);
    // Nothing else moved: only the patched slots, the size bytes and the checksums.
    for (std::size_t i = 0; i < 256; ++i) {
        // Bytes 54 to 89 are two adjacent 18-byte slots, 54 to 71 and 72 to 89. Bytes 127 and 255
        // close the two 128-byte blocks and hold their checksums.
        const bool patched = (i >= 54 && i < 90) || (i >= std::size_t(cta) && i < std::size_t(cta) + 18)
            || i == 21 || i == 22 || i == 127 || i == 255;
        if (!patched) {
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    }

    WybList<WybEDIDDetailedTiming> readBack;
    int width = 0;
    int height = 0;
    // Starts as true so that the false expected below proves the call wrote the value.
    bool vrr = true;
    WybList<WybEDIDDetailedTiming> preferred;
    ASSERT_EQ(controller->getEDIDDetailedTimings(readBack, width, height, vrr, preferred), 0);
    EXPECT_EQ(toVector(readBack), toVector(wanted));
    EXPECT_EQ(width, 70);
    EXPECT_EQ(height, 40);
    EXPECT_FALSE(vrr);
}

TEST_F(EDIDBridgeTest, RefusesWithoutWritingWhenTheRequestDoesNotFit)
{
    struct Case
    {
        const char *name;
        std::vector<WybEDIDDetailedTiming> timings;
    };
    // The first two cases fail on the count, two and four timings against three slots. The third
    // has the right count but asks for 144 Hz at 1920x1080, which is not in the card's list.
    const Case cases[] = {
        {"one fewer than the image holds", {timing(1920, 1080, 60), timing(2560, 1440, 60)}},
        {"one more than the image holds",
         {timing(1920, 1080, 60), timing(2560, 1440, 60), timing(3840, 2160, 60), timing(1920, 1080, 120)}},
        {"a timing the card does not offer",
         {timing(1920, 1080, 60), timing(2560, 1440, 60), timing(1920, 1080, 144)}},
    };
    auto controller = openPublic(card);
    const auto before = bridge->edid();
    for (const Case &c : cases) {
        auto list = toList(c.timings);
        EXPECT_EQ(controller->setEDIDDetailedTimings(list, 1, 1, {}), -10) << c.name;
    }
    // No recorded write means the whole request is checked first, rather than written and then
    // undone.
    EXPECT_TRUE(bridge->edidWrites().empty());
    EXPECT_EQ(bridge->edid(), before);
}

TEST_F(EDIDBridgeTest, NegativeSizesKeepTheScreenSizeBytes)
{
    auto controller = openPublic(card);
    auto same = toList({timing(1920, 1080, 60), timing(2560, 1440, 60), timing(3840, 2160, 60)});
    // A negative width or height means "leave this byte alone" and is not an error, so the 60 and
    // 34 already in the image must survive.
    ASSERT_EQ(controller->setEDIDDetailedTimings(same, -1, -1, {}), 0);
    EXPECT_EQ(bridge->edid()[21], 60);
    EXPECT_EQ(bridge->edid()[22], 34);
}

TEST_F(EDIDBridgeTest, TimingsGoToTimingSlotsNeverOverADisplayDescriptor)
{
    auto edid = SimHidEdidBridge::sampleEdid({k1080p60});
    // Slot 0 holds a timing, slot 1 the display name, the extension one more timing.
    const int cta = 128 + edid[130];
    // Changing the extension by hand spoils its checksum, so the checksums are recomputed before
    // the image is given to the bridge.
    std::memcpy(&edid[cta], k2160p60.data(), 18);
    WYBSDK::Utility::EDIDBlockChecksum(edid.data(), 256);
    bridge->setEdid(edid);
    // Copied from the prepared image before the set call, as the reference for slot 1.
    const std::array<std::uint8_t, 18> name = [&] {
        std::array<std::uint8_t, 18> copy{};
        std::memcpy(copy.data(), &edid[72], 18);
        return copy;
    }();

    auto controller = openPublic(card);
    // Two timings fit because only two slots hold timings. The second one has to pass over the
    // name at byte 72 and land in the extension.
    auto wanted = toList({timing(2560, 1440, 60), timing(1920, 1080, 120)});
    ASSERT_EQ(controller->setEDIDDetailedTimings(wanted, -1, -1, {}), 0);
    const auto after = bridge->edid();
    EXPECT_EQ(std::memcmp(&after[54], k1440p60.data(), 18), 0);
    EXPECT_EQ(std::memcmp(&after[72], name.data(), 18), 0);
    EXPECT_EQ(std::memcmp(&after[cta], k1080p120.data(), 18), 0);
}

TEST_F(EDIDBridgeTest, AWriteThatNeverVerifiesIsTriedFourTimesThenFails)
{
    bridge->setDropEdidWrites(true);
    auto controller = openPublic(card);
    auto same = toList({timing(1920, 1080, 60), timing(2560, 1440, 60), timing(3840, 2160, 60)});
    EXPECT_EQ(controller->setEDIDDetailedTimings(same, 10, 10, {}), -13);
    // Each pair is an offset and a length. Both halves are written before an attempt is judged,
    // and a failed check starts again from offset 0, so four attempts make eight writes.
    const std::vector<std::pair<int, int>> fourAttempts = {
        {0, 128}, {128, 128}, {0, 128}, {128, 128}, {0, 128}, {128, 128}, {0, 128}, {128, 128}};
    EXPECT_EQ(bridge->edidWrites(), fourAttempts);
}

TEST_F(EDIDBridgeTest, ImportAndExportCheckBufferAndSize)
{
    auto controller = openPublic(card);
    unsigned long size = 0;
    ASSERT_EQ(controller->getEDIDSize(size), 0);
    EXPECT_EQ(size, 256u);

    // One byte larger than an image, so that the 257 case still points at memory the test owns.
    std::vector<unsigned char> buffer(257);
    EXPECT_EQ(controller->importEDID(nullptr, 256), -10);
    EXPECT_EQ(controller->exportEDID(nullptr, 256), -10);
    for (unsigned long wrong : {255ul, 257ul}) {
        EXPECT_EQ(controller->importEDID(buffer.data(), wrong), -10) << wrong;
        EXPECT_EQ(controller->exportEDID(buffer.data(), wrong), -10) << wrong;
    }
    EXPECT_TRUE(bridge->edidWrites().empty());

    // The second argument makes the sample announce VRR, which the last check of this test reads
    // back through the controller.
    auto image = SimHidEdidBridge::sampleEdid({k1080p120, k2160p60}, true);
    ASSERT_EQ(controller->importEDID(image.data(), 256), 0);
    // An import is stored byte for byte, unlike setting timings, which patches the image already
    // on the card.
    EXPECT_EQ(bridge->edid(), image);
    std::array<unsigned char, 256> exported{};
    ASSERT_EQ(controller->exportEDID(exported.data(), 256), 0);
    EXPECT_EQ(exported, image);

    WybList<WybEDIDDetailedTiming> timings;
    int width = 0;
    int height = 0;
    bool vrr = false;
    WybList<WybEDIDDetailedTiming> preferred;
    ASSERT_EQ(controller->getEDIDDetailedTimings(timings, width, height, vrr, preferred), 0);
    EXPECT_TRUE(vrr);
}

TEST_F(EDIDBridgeTest, RestoreBringsBackTheFactoryImageOnBothRestoreRoads)
{
    // 0x0553 announces VRR (pulsed restore), 0x0531 does not (toggled restore).
    auto other = addCard(0x0531, 3, 2);
    auto otherBridge = SimHidFunction::find<SimHidEdidBridge>(*other.device);
    ASSERT_TRUE(otherBridge);
    // The pairs copy the shared pointers, not the bridges, so each pass works on the same
    // simulated card that its controller talks to.
    for (auto &[c, b] : {std::pair{card, bridge}, std::pair{other, otherBridge}}) {
        // Saved before the image is replaced; the restore has to bring back this one, not the
        // image set on the next line.
        const auto factory = b->edid();
        b->setEdid(SimHidEdidBridge::sampleEdid({k1080p120}));
        auto controller = openPublic(c);
        ASSERT_EQ(controller->restoreEDIDDetailedTimings(), 0);
        EXPECT_EQ(b->restoreCount(), 1);
        EXPECT_EQ(b->edid(), factory);
    }
}

TEST_F(EDIDBridgeTest, ARelayFailureIsLoggedByEachOperationOnTheWayUp)
{
    auto controller = openPublic(card);
    struct Step
    {
        const char *function;
        const char *text;
    };
    struct Case
    {
        const char *name;
        std::function<int()> run;
        // Listed from the innermost function outwards, since each caller logs its own line only
        // after the call below it has failed.
        std::vector<Step> expected;
    };
    const Case cases[] = {
        {"count query",
         [&] {
             WybList<WybEDIDDetailedTiming> timings;
             WybList<WybEDIDDetailedTiming> preferred;
             return controller->getSupportedEDIDDetailedTimings(timings, preferred);
         },
         {{"readPage256Bytes", "Read page failed"},
          {"getSupportedEDIDCount", "Failed to read page"},
          {"getSupportedDTDs", "Failed to get EDID count"}}},
        {"register read",
         [&] {
             std::array<unsigned char, 256> buffer{};
             return controller->exportEDID(buffer.data(), 256);
         },
         {{"readPage256Bytes", "Read page failed"},
          {"readI2CData", "Failed to read page"},
          {"getEdidBinary", "Failed to read I2C data"},
          {"exportEDID", "Failed to get EDID binary"}}},
    };
    for (const Case &c : cases) {
        // A new capture for each case keeps the lines of one failure out of the count for the
        // next.
        publicctl_test::LogCapture log(WYBSDK::Log::WybLogLevel::WARNING);
        // Armed after the card is open and just before the operation, so the failure hits the
        // transfer under test.
        bridge->failNext(SimHidTransfer::GetInput);
        EXPECT_NE(c.run(), 0) << c.name;
        const auto lines = log.lines("EDIDController");
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same counter.
        ASSERT_EQ(lines.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].function, c.expected[i].function) << c.name << " line " << i;
            EXPECT_EQ(lines[i].text, c.expected[i].text) << c.name << " line " << i;
        }
    }
}

TEST_F(EDIDBridgeTest, AMissingHidInterfaceFailsTheOpen)
{
    bridge->setPresent(false);
    auto controller = openPublic(card, -11);
}

// Uses the backend without opening it, which the public controller does not allow for. The size
// needs no device and succeeds; listing and restoring return -12, while import and export return
// -13.
TEST(EDIDControllerDirect, SizeIsKnownAndEveryTransferRefusedWithoutDevice)
{
    EDIDController controller;
    unsigned long size = 0;
    EXPECT_EQ(controller.getEDIDSize(size), 0);
    EXPECT_EQ(size, 256u);
    WybList<WybEDIDDetailedTiming> timings;
    EXPECT_EQ(controller.getSupportedEDIDDetailedTimings(timings), -12);
    EXPECT_EQ(controller.restoreEDIDDetailedTimings(), -12);
    // A valid buffer of the right size passes the argument check, so the refusal comes from the
    // missing device and not from -10.
    std::array<unsigned char, 256> buffer{};
    EXPECT_EQ(controller.exportEDID(buffer.data(), 256), -13);
    EXPECT_EQ(controller.importEDID(buffer.data(), 256), -13);
}

} // namespace
