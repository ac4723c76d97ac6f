// The multi-port card's HID controller through the public controller: report encodings, the
// on-demand opening of the other functions, and the EDID read-patch-write in chunks.
#include "BackendFixture.h"

#include "publicctl/LogCapture.h"
#include "sim/SimHidMultiPortMcu.h"
#include "sim/SimUsbDevice.h"

#include <wybsdk/WybEDIDUtility.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace backends_test;
using namespace wyb::platform::sim;
using namespace WYBSDK::Device::Controller;

namespace {

// Expected 18-byte EDID descriptors. The first two bytes are the pixel clock in units of 10 kHz,
// low byte first: 0x3A02 is 14850, or 148.5 MHz, for 1080p60. The other two start with 594 MHz and
// 71 MHz.
const std::uint8_t k1080p60[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E};
const std::uint8_t k2160p60[18] = {0x08, 0xE8, 0x00, 0x30, 0xF2, 0x70, 0x5A, 0x80, 0xB0, 0x58, 0x8A, 0x00, 0x20, 0xC2, 0x31, 0x00, 0x00, 0x1E};
const std::uint8_t k800p60[18] = {0xBC, 0x1B, 0x00, 0xA0, 0x50, 0x20, 0x17, 0x30, 0x30, 0x20, 0x36, 0x00, 0x20, 0x54, 0x21, 0x00, 0x00, 0x1A};

// Plugs in the card's first function and keeps hold of its simulated microcontroller. Tests that
// open another function still watch this one, since that is where the reports go.
class MultiPortTest : public BackendFixture
{
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        first = addCard(0x7500, 3, 1);
        mcu = SimHidFunction::find<SimHidMultiPortMcu>(*first.device);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use mcu
        // without checking it.
        ASSERT_TRUE(mcu);
    }

    // Picks the EDID write reports, command 0xA0, out of the feature log and returns their offsets
    // and lengths in the order sent. The size test guards the reads of bytes 3 and 4. The log
    // keeps growing until clearLog is called.
    std::vector<std::pair<int, int>> chunksWritten() const
    {
        std::vector<std::pair<int, int>> chunks;
        for (const auto &record : mcu->log(SimHidTransfer::SetFeature)) {
            if (record.data.size() > 4 && record.data[1] == 0xA0)
                chunks.emplace_back(record.data[3], record.data[4]);
        }
        return chunks;
    }

    SimCard first;
    std::shared_ptr<SimHidMultiPortMcu> mcu;
};

TEST_F(MultiPortTest, OtherFunctionsOpenTheMicrocontrollerOnFirstUse)
{
    auto second = addCard(0x7501, 3, 2);
    auto controller = openPublic(second);
    // Opening the second function must send nothing to the microcontroller; the first setting that
    // needs it does.
    EXPECT_TRUE(mcu->log().empty());
    bool hdcp = false;
    mcu->setHdcpByte(1);
    ASSERT_EQ(controller->getHDCPMode(hdcp), 0);
    EXPECT_TRUE(hdcp);
    EXPECT_FALSE(mcu->log().empty());
}

// Unlike the other functions, the first one opens its microcontroller at once, so a missing one
// makes the open itself fail with -11.
TEST_F(MultiPortTest, TheFirstFunctionNeedsItsMicrocontroller)
{
    mcu->setPresent(false);
    auto controller = openPublic(first, -11);
}

TEST_F(MultiPortTest, AMicrocontrollerThatWillNotOpenIsLoggedByTheReportExchange)
{
    auto second = addCard(0x7501, 3, 2);
    auto controller = openPublic(second);
    // Removed after the open, which succeeds because this function has not needed the
    // microcontroller yet. The failure therefore appears in the calls below.
    mcu->setPresent(false);
    publicctl_test::LogCapture log(WYBSDK::Log::WybLogLevel::WARNING);
    bool hdcp = false;
    EXPECT_EQ(controller->getHDCPMode(hdcp), -11);
    EXPECT_EQ(controller->setHDCPMode(true), -11);
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto &line : log.lines("YadornDeviceController"))
        seen.emplace_back(line.function, line.text);
    // One line per failed call, named after the shared read or write helper and not after
    // getHDCPMode or setHDCPMode.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"getHidCommand", "Failed to open hid device"},
        {"sendHidCommand", "Failed to open hid device"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(MultiPortTest, SettingsTravelInTheCardsEncoding)
{
    auto controller = openPublic(first);

    struct Splitter
    {
        WybEDIDSplitterMode mode;
        std::uint8_t sent;
    };
    // The card numbers the modes in its own way, so both the byte sent and the mode read back are
    // checked; a matching mistake in both directions would pass on the read alone.
    for (const Splitter s : {Splitter{WybEDIDSplitterModeMerge, 2}, Splitter{WybEDIDSplitterModeCopy, 1},
                             Splitter{WybEDIDSplitterModeInternal, 0}}) {
        ASSERT_EQ(controller->setEDIDSplitterMode(s.mode), 0);
        EXPECT_EQ(mcu->splitterByte(), s.sent);
        WybEDIDSplitterMode read = WybEDIDSplitterModeUnknown;
        ASSERT_EQ(controller->getEDIDSplitterMode(read), 0);
        EXPECT_EQ(read, s.mode);
    }
    // 3 is not a mode the card uses. The read succeeds and must replace the preset Merge with
    // Unknown.
    mcu->setSplitterByte(3);
    WybEDIDSplitterMode read = WybEDIDSplitterModeMerge;
    ASSERT_EQ(controller->getEDIDSplitterMode(read), 0);
    EXPECT_EQ(read, WybEDIDSplitterModeUnknown);

    // The HDMI byte is a flag for the older version: 1 means HDMI 1.4 and 0 means HDMI 2.0.
    ASSERT_EQ(controller->setHDMIVersion(WybHDMIVersion14), 0);
    EXPECT_EQ(mcu->hdmiByte(), 1);
    WybHDMIVersion version = WybHDMIVersion21At144;
    ASSERT_EQ(controller->getHDMIVersion(version), 0);
    EXPECT_EQ(version, WybHDMIVersion14);
    ASSERT_EQ(controller->setHDMIVersion(WybHDMIVersion20), 0);
    EXPECT_EQ(mcu->hdmiByte(), 0);

    ASSERT_EQ(controller->setHDCPMode(false), 0);
    EXPECT_EQ(mcu->hdcpByte(), 0);
    // Byte 0 of a HID feature report is the report id, so the command is found at byte 1.
    const auto hdcpWrite = mcu->log(SimHidTransfer::SetFeature).back().data;
    EXPECT_EQ(hdcpWrite[1], 0x89);

    ASSERT_EQ(controller->setYadornSourceMode(static_cast<WybYadornSourceMode>(1)), 0);
    EXPECT_EQ(mcu->sourceByte(), 1);
    // For the source mode an unknown byte is handled differently from the splitter: the call
    // succeeds but leaves the caller's value, 2, as it was.
    mcu->setSourceByte(3);
    auto mode = static_cast<WybYadornSourceMode>(2);
    ASSERT_EQ(controller->getYadornSourceMode(mode), 0);
    EXPECT_EQ(mode, static_cast<WybYadornSourceMode>(2));

    ASSERT_EQ(controller->setDebugState(true), 0);
    EXPECT_EQ(mcu->debugByte(), 1);
}

TEST_F(MultiPortTest, TheThirdVersionIsTheMicrocontrollersVersion)
{
    mcu->setVersion({1, 2, 3, 4});
    auto controller = openPublic(first);
    WYBSDK::WybString version;
    ASSERT_EQ(controller->getThirdVersion(version), 0);
    EXPECT_STREQ(version.getString(), "1.2.3.4");
}

TEST_F(MultiPortTest, OffersTheTimingsOfTheCurrentHdmiVersion)
{
    auto controller = openPublic(first);
    struct Case
    {
        std::uint8_t hdmiByte;
        std::size_t count;
        WybEDIDDetailedTiming firstTiming;
    };
    for (const Case c : {Case{0, 10, timing(3840, 2160, 60)}, Case{1, 6, timing(1920, 1080, 60)}}) {
        // The byte changes while the controller is open, so the second case passes only if the
        // version is read from the card again for each request.
        mcu->setHdmiByte(c.hdmiByte);
        WybList<WybEDIDDetailedTiming> timings;
        // This made-up entry must be gone afterwards; the size and first-entry checks would fail
        // if the call added to the list instead of replacing it.
        timings.pushBack(timing(1, 1, 1));
        WybList<WybEDIDDetailedTiming> extra;
        ASSERT_EQ(controller->getSupportedEDIDDetailedTimings(timings, extra), 0);
        ASSERT_EQ(timings.size(), c.count);
        EXPECT_EQ(timings.at(0), c.firstTiming);
        EXPECT_EQ(extra.size(), 0u);
    }
}

// Restoring reads the card's own image, replaces timings and screen size, and writes it back. The
// altered byte 8 shows that the rest comes from the card and not from a built-in image.
TEST_F(MultiPortTest, RestorePatchesTheCardsImageInFiveAcknowledgedChunks)
{
    mcu->setHdmiByte(0); // HDMI 2.0: table 0
    auto before = mcu->edidTable(0);
    before[8] = 0x55; // a manufacturer byte the write must keep
    WYBSDK::Utility::EDIDBlockChecksum(before.data(), 256);
    mcu->setEdidTable(0, before);
    auto controller = openPublic(first);
    ASSERT_EQ(controller->restoreEDIDDetailedTimings(), 0);

    // A chunk carries at most 59 bytes: four full ones cover 236 and the last brings the remaining
    // 20, for 256 in total.
    const std::vector<std::pair<int, int>> chunks = {{0, 59}, {59, 59}, {118, 59}, {177, 59}, {236, 20}};
    EXPECT_EQ(chunksWritten(), chunks);
    const auto after = mcu->edidTable(0);
    EXPECT_EQ(after[8], 0x55);
    // Bytes 21 and 22 of an EDID are the screen width and height in centimetres, the same values
    // read back below as 160 and 90.
    EXPECT_EQ(after[21], 160);
    EXPECT_EQ(after[22], 90);
    EXPECT_EQ(WYBSDK::Utility::validEDID(after.data(), 256), 0);

    WybList<WybEDIDDetailedTiming> timings;
    int width = 0;
    int height = 0;
    bool vrr = true;
    WybList<WybEDIDDetailedTiming> extra;
    ASSERT_EQ(controller->getEDIDDetailedTimings(timings, width, height, vrr, extra), 0);
    const std::vector<WybEDIDDetailedTiming> defaults = {timing(3840, 2160, 60), timing(2560, 1440, 60),
                                                         timing(1920, 1080, 240), timing(2560, 1440, 120)};
    EXPECT_EQ(toVector(timings), defaults);
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 90);
    EXPECT_FALSE(vrr);
}

TEST_F(MultiPortTest, FewerTimingsLeaveTheRemainingSlotsEmptyAndTheTableFollowsTheVersion)
{
    mcu->setHdmiByte(1); // HDMI 1.4: table 1
    auto controller = openPublic(first);
    auto list = toList({timing(1920, 1080, 60), timing(3840, 2160, 60), timing(1280, 800, 60)});
    ASSERT_EQ(controller->setEDIDDetailedTimings(list, 50, 30, {}), 0);
    const auto edid = mcu->edidTable(1);
    // Byte 130 is the offset of the extension's first detailed timing. The four slots are thus at
    // 54 and 72 in the base block and at 128 + d and 146 + d in the extension, each pair 18 bytes
    // apart.
    const int d = edid[130];
    EXPECT_EQ(std::memcmp(&edid[54], k1080p60, 18), 0);
    EXPECT_EQ(std::memcmp(&edid[72], k2160p60, 18), 0);
    EXPECT_EQ(std::memcmp(&edid[128 + d], k800p60, 18), 0);
    const std::uint8_t zeros[18] = {};
    // With three timings the fourth slot has to be cleared; an old descriptor left there would
    // read back as an extra timing.
    EXPECT_EQ(std::memcmp(&edid[146 + d], zeros, 18), 0);

    // The 1280x800 timing reads back at 60 Hz (this card's decoder has no 59 Hz reading for it).
    WybList<WybEDIDDetailedTiming> timings;
    int width = 0;
    int height = 0;
    bool vrr = false;
    WybList<WybEDIDDetailedTiming> extra;
    ASSERT_EQ(controller->getEDIDDetailedTimings(timings, width, height, vrr, extra), 0);
    EXPECT_EQ(toVector(timings), toVector(list));
}

TEST_F(MultiPortTest, RefusedAndFailedWritesLeaveTheCardAlone)
{
    auto controller = openPublic(first);
    const auto before = mcu->edidTable(0);
    struct Case
    {
        const char *name;
        std::vector<WybEDIDDetailedTiming> timings;
    };
    // The first list has a timing without a descriptor and the second has one more than the four
    // slots. Both must be refused before the first chunk is sent.
    const Case refused[] = {
        {"unknown timing", {timing(1920, 1080, 75)}},
        {"five timings",
         {timing(1920, 1080, 60), timing(2560, 1440, 60), timing(2560, 1080, 60), timing(1280, 800, 60),
          timing(3840, 2160, 30)}},
    };
    for (const Case &c : refused) {
        auto list = toList(c.timings);
        EXPECT_EQ(controller->setEDIDDetailedTimings(list, 1, 1, {}), -10) << c.name;
    }
    EXPECT_TRUE(chunksWritten().empty());

    // A read that fails part-way must not turn into a write of a torn image.
    mcu->clearLog();
    auto list = toList({timing(3840, 2160, 60)});
    // The version read comes first, then the EDID pieces: the third piece fails.
    mcu->failNext(SimHidTransfer::GetFeature, 1, 3);
    EXPECT_EQ(controller->setEDIDDetailedTimings(list, 1, 1, {}), -1);
    EXPECT_TRUE(chunksWritten().empty());
    EXPECT_EQ(mcu->edidTable(0), before);
}

TEST_F(MultiPortTest, AnUnacknowledgedChunkEndsTheWriteInBoundedTime)
{
    // With a delay of -1 the acknowledgement never arrives. The write has to give up after its
    // first chunk and return -1 instead of waiting forever.
    mcu->setAckDelay(-1);
    auto controller = openPublic(first);
    auto list = toList({timing(3840, 2160, 60)});
    EXPECT_EQ(controller->setEDIDDetailedTimings(list, 1, 1, {}), -1);
    EXPECT_EQ(chunksWritten().size(), 1u);

    // An acknowledgement that is late but does come must still be accepted, so all five chunks go
    // out. Without clearing the log, the chunk from the failed attempt would make the count six.
    mcu->setAckDelay(3);
    mcu->clearLog();
    EXPECT_EQ(controller->setEDIDDetailedTimings(list, 1, 1, {}), 0);
    EXPECT_EQ(chunksWritten().size(), 5u);
}

} // namespace
