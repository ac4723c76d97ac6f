// The Jasorn card's own paths: EDID block on selector 19, LED patterns and the headphone byte.
#include "ControllerFixture.h"
#include "ScopedTimeScale.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

using namespace WYBSDK::Device::Controller;
using namespace wyb::platform::sim;
using WYBSDK::WybFrameRate;
using WYBSDK::WybList;
using WYBSDK::WybResolution;

namespace {
constexpr std::uint16_t kJasorn = 0x1515;

WybEDIDDetailedTiming timing(int w, int h, unsigned rate)
{
    return WybEDIDDetailedTiming(WybResolution(w, h), WybFrameRate(rate, 1u));
}
} // namespace

class JasornTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        card = addCard(kJasorn, 5);
        ASSERT_TRUE(card.firmware);
        controller = open(card);
    }
    // The bRequest codes the card's EDID block got from request `from` on, in order.
    std::string edidRequestsSince(std::size_t from) const;

    const ScopedTimeScale m_scale { 0.01 };
    SimCard card;
    std::unique_ptr<WYBDeviceControllerImpl> controller;
};

TEST_F(JasornTest, SupportedTimingsReplaceTheListAndLeaveTheExtraList)
{
    WybList<WybEDIDDetailedTiming> timings;
    WybList<WybEDIDDetailedTiming> extra;
    timings.pushBack(timing(1, 1, 1));
    extra.pushBack(timing(2, 2, 2));
    ASSERT_EQ(controller->getSupportedEDIDDetailedTimings(timings, extra), 0);
    ASSERT_EQ(timings.size(), 4u);
    EXPECT_EQ(timings.at(0), timing(1920, 1080, 120));
    EXPECT_EQ(timings.at(3), timing(1280, 800, 60));
    EXPECT_EQ(extra.size(), 1u);
    EXPECT_TRUE(m_bus->requestLog().empty());
}

TEST_F(JasornTest, TimingWriteAndReadBack)
{
    WybList<WybEDIDDetailedTiming> chosen;
    chosen.pushBack(timing(2560, 1440, 60));
    ASSERT_EQ(controller->setEDIDDetailedTimings(chosen, -1, 30, {}), 0);
    const auto sent = writes(19);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].data[0] & 0x03, 0x03);
    EXPECT_EQ(sent[0].data[1], 0xFF); // width -1 keeps the device's byte
    EXPECT_EQ(sent[0].data[2], 30);
    EXPECT_EQ(sent[0].data[3], 0x56);
    EXPECT_EQ(sent[0].data[20], 0x1E);

    WybList<WybEDIDDetailedTiming> read;
    WybList<WybEDIDDetailedTiming> extra;
    int width = 0;
    int height = 0;
    bool vrr = true;
    ASSERT_EQ(controller->getEDIDDetailedTimings(read, width, height, vrr, extra), 0);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(0), timing(2560, 1440, 60));
    EXPECT_EQ(width, 60); // the presented EDID's size, not bytes 1-2 of the block
    EXPECT_EQ(height, 30);
    EXPECT_FALSE(vrr);

    // An empty timing list is refused before anything reaches the device.
    clearLog();
    WybList<WybEDIDDetailedTiming> empty;
    EXPECT_EQ(controller->setEDIDDetailedTimings(empty, 10, 10, {}), -10);
    EXPECT_TRUE(m_bus->requestLog().empty());
}

TEST_F(JasornTest, SplitterModeCodes)
{
    struct Case
    {
        WybEDIDSplitterMode set;
        std::uint8_t nibble;
        WybEDIDSplitterMode read;
    };
    for (const Case &c : {Case {WybEDIDSplitterModeCopy, 2, WybEDIDSplitterModeCopy},
                          Case {WybEDIDSplitterModeInternal, 1, WybEDIDSplitterModeInternal},
                          Case {static_cast<WybEDIDSplitterMode>(5), 0, WybEDIDSplitterModeMerge}}) {
        clearLog();
        ASSERT_EQ(controller->setEDIDSplitterMode(c.set), 0);
        ASSERT_EQ(writes(19).size(), 1u);
        EXPECT_EQ(writes(19)[0].data[21] >> 4, c.nibble);
        WybEDIDSplitterMode mode {};
        ASSERT_EQ(controller->getEDIDSplitterMode(mode), 0);
        EXPECT_EQ(mode, c.read);
    }
}

TEST_F(JasornTest, LedPatternsAndHeadphoneByte)
{
    WybList<WybLEDPattern> patterns;
    patterns.pushBack(static_cast<WybLEDPattern>(99));
    ASSERT_EQ(controller->getSupportedLEDPattern(patterns), 0);
    EXPECT_EQ(patterns.size(), 15u);
    ASSERT_EQ(controller->setLEDPattern(static_cast<WybLEDPattern>(13)), 0);
    WybLEDPattern pattern {};
    ASSERT_EQ(controller->getLEDPattern(pattern), 0);
    EXPECT_EQ(pattern, 13);
    ASSERT_EQ(controller->setLEDPattern(static_cast<WybLEDPattern>(14)), 0);
    ASSERT_EQ(controller->getLEDPattern(pattern), 0);
    EXPECT_EQ(pattern, 0);
    int min = 0;
    int max = 0;
    int step = 0;
    EXPECT_EQ(controller->getLEDPatternSpeedRange(min, max, step), -12);

    auto codec = card.firmware->block(SimMakerFirmware::kCodec);
    codec[9] = 0xE4;
    card.firmware->setBlock(SimMakerFirmware::kCodec, codec);
    int level = 0;
    bool mute = false;
    ASSERT_EQ(controller->getHeadphoneVolume(level), 0);
    ASSERT_EQ(controller->getHeadphoneVolumeMute(mute), 0);
    EXPECT_EQ(level, 100);
    EXPECT_TRUE(mute);
    clearLog();
    ASSERT_EQ(controller->setHeadphoneVolume(5), 0);
    ASSERT_EQ(writes(17).size(), 1u);
    EXPECT_EQ(writes(17)[0].data[9], 0x85);

    ASSERT_EQ(controller->setRecordCodec(WYBSDK::WybMediaCodec::H265), 0);
    EXPECT_EQ(card.firmware->block(SimMakerFirmware::kCodec)[8], 1);
    clearLog();
    EXPECT_EQ(controller->setRecordCodec(static_cast<WYBSDK::WybMediaCodec>(4)), -10);
    EXPECT_TRUE(writes().empty());
}

TEST_F(JasornTest, VersionsUseTheJasornLayout)
{
    std::vector<std::uint8_t> block(32, 0);
    const std::uint8_t bytes[] = {1, 0, 0x0A, 0x1F, 2, 0, 0x0B, 0x2F, 3, 4, 5};
    std::copy(std::begin(bytes), std::end(bytes), block.begin() + 14);
    card.firmware->setBlock(SimMakerFirmware::kVersion, block);
    std::string ap;
    std::string main;
    std::string sub;
    ASSERT_EQ(controller->getAPVersion(ap), 0);
    ASSERT_EQ(controller->getMainVersion(main), 0);
    ASSERT_EQ(controller->getSubVersion(sub), 0);
    EXPECT_EQ(ap, "1.0.a.1f");
    EXPECT_EQ(main, "2.0.b.2f");
    EXPECT_EQ(sub, "3.4.5");
}

namespace {

// A read of the card's timings on a thread of its own, as the EDID dialog makes it.
struct BackgroundRead
{
    explicit BackgroundRead(WYBDeviceControllerImpl &controller)
        : thread([this, &controller] {
            WybList<WybEDIDDetailedTiming> timings;
            WybList<WybEDIDDetailedTiming> extra;
            int width = 0;
            int height = 0;
            bool vrr = false;
            const auto start = std::chrono::steady_clock::now();
            status = controller.getEDIDDetailedTimings(timings, width, height, vrr, extra);
            took = std::chrono::steady_clock::now() - start;
            ended = true;
        })
    {
    }
    ~BackgroundRead()
    {
        if (thread.joinable())
            thread.join();
    }
    std::atomic<int> status { 1 };
    std::atomic<bool> ended { false };
    std::chrono::steady_clock::duration took {};
    std::thread thread;
};

bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

using std::chrono::milliseconds;

} // namespace

std::string JasornTest::edidRequestsSince(std::size_t from) const
{
    const auto log = m_bus->requestLog();
    std::string codes;
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].selector != SimMakerFirmware::kEdid)
            continue;
        char code[8];
        std::snprintf(code, sizeof code, "%s0x%02x", codes.empty() ? "" : " ", log[i].request);
        codes += code;
    }
    return codes;
}

// The card takes its real five seconds to rebuild its EDID copy. A read whose caller gives it up,
// or whose controller closes (a device switch, the application's end), stops waiting at once and
// answers -17; the close does not wait out the read; the card is asked nothing more for it.
TEST_F(JasornTest, ReadOfTheTimingsEndsAtOnceWhenGivenUpOrClosed)
{
    const ScopedTimeScale realTime(1.0);
    for (const bool closing : { false, true }) {
        SCOPED_TRACE(closing ? "closed" : "given up");
        clearLog();
        BackgroundRead read(*controller);
        ASSERT_TRUE(waitFor([&] { return writes(19).size() == 1; }, milliseconds(3000)))
            << "the card was never asked for a fresh copy";
        std::this_thread::sleep_for(milliseconds(100));
        const auto start = std::chrono::steady_clock::now();
        if (closing)
            controller->closeDevice();
        else
            controller->cancelWaits();
        const auto calledFor = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(waitFor([&] { return read.ended.load(); }, milliseconds(1000)))
            << "the read went on waiting for the card";
        read.thread.join();
        EXPECT_LT(calledFor, milliseconds(500));
        EXPECT_LT(read.took, milliseconds(2000));
        EXPECT_EQ(read.status.load(), -17);
        EXPECT_EQ(writes(19).size(), 1u);
    }
}

// A card unplugged while it rebuilds its EDID copy: the read's next request finds it gone, and
// the read says so (-11), not that a request failed (-13), before anyone has heard of the
// removal. That request opens the card's capture node, which went with the card: it hears what
// a real machine answers, not what a request under way at the unplug hears.
TEST_F(JasornTest, ReadOfACardUnpluggedDuringItAnswersThatTheCardIsGone)
{
    const ScopedTimeScale cardTime(0.5); // the card's wait: 2.5 s
    BackgroundRead read(*controller);
    ASSERT_TRUE(waitFor([&] { return writes(19).size() == 1; }, milliseconds(3000)))
        << "the card was never asked for a fresh copy";
    ASSERT_TRUE(m_bus->remove(card.device, false));
    read.thread.join();
    EXPECT_EQ(read.status.load(), -11);
    const auto log = m_bus->requestLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().result, -ENOENT) << "the request after the unplug found no capture node";
}

// Only the calls that entered before a cancel are given up: one that waited for the controller
// meanwhile answers -17 without sending the card anything, and a read made afterwards waits for
// the card in full and answers.
TEST_F(JasornTest, GivingUpEndsTheCallsMadeBeforeItAndNoLaterOne)
{
    const ScopedTimeScale cardTime(0.2); // the card's wait: one second
    auto first = std::make_unique<BackgroundRead>(*controller);
    ASSERT_TRUE(waitFor([&] { return writes(19).size() == 1; }, milliseconds(3000)));
    const std::size_t waiting = m_bus->requestLog().size(); // the first read waits for the card
    auto queued = std::make_unique<BackgroundRead>(*controller);
    std::this_thread::sleep_for(milliseconds(100)); // the second read waits for the first
    controller->cancelWaits();
    ASSERT_TRUE(waitFor([&] { return first->ended && queued->ended; }, milliseconds(800)));
    EXPECT_EQ(first->status.load(), -17);
    EXPECT_EQ(queued->status.load(), -17);
    EXPECT_EQ(edidRequestsSince(waiting), "") << "bRequest codes on the EDID block";
    first.reset();
    queued.reset();

    BackgroundRead later(*controller);
    later.thread.join();
    EXPECT_EQ(later.status.load(), 0);
    EXPECT_GE(later.took, milliseconds(900));
    EXPECT_EQ(writes(19).size(), 2u);
}

namespace {

// A thread that asks for the card's timings over and over (the supported list, then the card's
// own), as a caller does that has not noticed the controller closing.
struct ReadingLoop
{
    explicit ReadingLoop(WYBDeviceControllerImpl &controller)
        : thread([this, &controller] {
            while (!stop) {
                WybList<WybEDIDDetailedTiming> timings;
                WybList<WybEDIDDetailedTiming> extra;
                int width = 0;
                int height = 0;
                bool vrr = false;
                controller.getSupportedEDIDDetailedTimings(timings, extra);
                controller.getEDIDDetailedTimings(timings, width, height, vrr, extra);
            }
        })
    {
    }
    ~ReadingLoop()
    {
        stop = true;
        thread.join();
    }
    std::atomic<bool> stop { false };
    std::thread thread;
};

} // namespace

// Calls made once a close has begun answer at once, as on a closed controller: a read that
// enters behind the close's cancel and gets the controller first would otherwise make the close
// wait out the card. Which of the two gets the controller first is the scheduler's choice, so
// the close runs many times under two callers that read without pause.
TEST_F(JasornTest, CloseWaitsForNoReadThatEntersAfterIt)
{
    const ScopedTimeScale cardTime(0.2); // the card's wait: one second
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) {
            ASSERT_EQ(controller->openDevice(), 0);
        }
        clearLog();
        const ReadingLoop first(*controller);
        const ReadingLoop second(*controller);
        ASSERT_TRUE(waitFor([&] { return writes(19).size() == 1; }, milliseconds(3000)))
            << "the card was never asked for a fresh copy";
        const auto start = std::chrono::steady_clock::now();
        controller->closeDevice();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, milliseconds(500))
            << "the close took " << std::chrono::duration_cast<milliseconds>(took).count() << " ms";
        EXPECT_EQ(writes(19).size(), 1u) << "a read began while the controller closed";
    }
}
