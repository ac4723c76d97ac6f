// The public controller on simulated cards: which statuses it logs as failures, and what passes.
#include "ControllerMethods.h"
#include "LogCapture.h"

#include "../controller/ControllerFixture.h"

#include <wybsdk/WybWYBDeviceController.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace WYBSDK;
using namespace WYBSDK::Device::Controller;
using publicctl_test::LogCapture;
using publicctl_test::LogLine;
using WYBSDK::Log::WybLogLevel;

namespace {

const char *const kModule = "WybWYBDeviceController";
// A card with state, HDCP and H.264 quality on its extension unit, but no audio levels,
// no H.265 quality and no video information.
constexpr std::uint16_t kBelorn = 0x1311;
// A webcam that reports its preview and video information.
constexpr std::uint16_t kMirresk = 0x513D;
// A card with hardly more than a state block and its versions.
constexpr std::uint16_t kUsb0111 = 0x0111;
// The video noise-reduction webcam.
constexpr std::uint16_t kHolesk = 0x513A;

std::vector<std::string> texts(const LogCapture &log)
{
    std::vector<std::string> out;
    for (const LogLine &l : log.lines(kModule))
        out.push_back(l.text);
    return out;
}

class PublicControllerSimTest : public ControllerFixture
{
protected:
    std::unique_ptr<WybWYBDeviceController> openController(std::uint16_t productId, int port = 1)
    {
        const SimCard card = addCard(
            productId, wyb::platform::sim::SimMakerFirmware::unitIdFor(0x07CA, productId), port);
        auto controller = std::make_unique<WybWYBDeviceController>(card.record);
        EXPECT_EQ(controller->open(), 0);
        clearLog();
        return controller;
    }
};

TEST_F(PublicControllerSimTest, NotSupportedIsLoggedOnlyByTheWiderTest)
{
    auto controller = openController(kBelorn);
    LogCapture log(WybLogLevel::WARNING);
    struct Case
    {
        const char *name;
        std::function<int()> call;
        std::vector<std::string> expected;
    };
    int volume = 5;
    WybEncodeQuality quality = WybEncodeQualityGood;
    WybVideoFormat format {};
    WybResolution resolution;
    WybFrameRate rate;
    bool mode = false;
    const Case cases[] = {
        // Frame test: a getter's -2 is an answer.
        { "getMicVolume", [&] { return controller->getMicVolume(volume); }, {} },
        { "getH265EncodingQuality", [&] { return controller->getH265EncodingQuality(quality); },
            {} },
        { "getHDMIVersion",
            [&] {
                WybHDMIVersion v {};
                return controller->getHDMIVersion(v);
            },
            {} },
        // Wider test: the caller of a setter is told.
        { "setMicVolume", [&] { return controller->setMicVolume(volume); },
            { "Failed to set microphone volume." } },
        { "setH265EncodingQuality", [&] { return controller->setH265EncodingQuality(quality); },
            { "Failed to set h265 encode quality." } },
        { "getDebugState", [&] { return controller->getDebugState(mode); },
            { "Failed to get debug state." } },
        { "getVideoInfo", [&] { return controller->getVideoInfo(format, resolution, rate); },
            { "Failed to get video info." } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_EQ(c.call(), -2);
        EXPECT_EQ(texts(log), c.expected);
    }
    EXPECT_EQ(volume, 5);
    EXPECT_EQ(quality, WybEncodeQualityGood);
}

TEST_F(PublicControllerSimTest, SuccessfulCallsWriteOnlyEntryAndExit)
{
    auto controller = openController(kBelorn);
    {
        LogCapture log(WybLogLevel::WARNING);
        bool hdcp = true;
        EXPECT_EQ(controller->setHDCPMode(false), 0);
        EXPECT_EQ(controller->getHDCPMode(hdcp), 0);
        EXPECT_FALSE(hdcp);
        EXPECT_TRUE(texts(log).empty());
    }
    LogCapture log(WybLogLevel::DEBUG);
    WybDeviceStateInfo state;
    EXPECT_EQ(controller->getDeviceState(state), 0);
    EXPECT_EQ(texts(log), (std::vector<std::string> { "Enter", "Leave" }));
}

TEST_F(PublicControllerSimTest, VersionTextsFollowTheResult)
{
    auto controller = openController(kBelorn);
    LogCapture log(WybLogLevel::WARNING);
    WybString version;
    EXPECT_EQ(controller->getAPVersion(version), 0);
    EXPECT_FALSE(version.isEmpty());

    // The model has no driver version: -2, no failure line, and no stale text left behind.
    EXPECT_EQ(controller->getDriverVersion(version), -2);
    EXPECT_STREQ(version.getString(), "");
    EXPECT_TRUE(texts(log).empty());
}

TEST_F(PublicControllerSimTest, NoCurrentVideoIsAnAnswerOfGetVideoInfo)
{
    auto controller = openController(kMirresk);
    LogCapture log(WybLogLevel::WARNING);
    WybVideoFormat format = WybVideoFormat::NV12;
    WybResolution resolution(640, 480);
    WybFrameRate rate(30, 1);
    EXPECT_EQ(controller->getVideoInfo(format, resolution, rate), -27);
    EXPECT_TRUE(texts(log).empty());
    EXPECT_EQ(format, WybVideoFormat::NV12);
    EXPECT_EQ(resolution, WybResolution(640, 480));
}

TEST_F(PublicControllerSimTest, SecondOpenAnswersAlreadyOpenAndLogsIt)
{
    auto controller = openController(kBelorn);
    LogCapture log(WybLogLevel::WARNING);
    EXPECT_EQ(controller->open(), -23);
    EXPECT_EQ(texts(log), (std::vector<std::string> { "Failed to open device." }));

    // Closing and opening again works, and closed means -12 in between.
    controller->close();
    bool hdcp = false;
    EXPECT_EQ(controller->getHDCPMode(hdcp), -12);
    EXPECT_EQ(controller->open(), 0);
    EXPECT_EQ(controller->getHDCPMode(hdcp), 0);
}

TEST_F(PublicControllerSimTest, EveryMethodLogsNotSupportedByItsOwnTest)
{
    // Each method is tried on a few cards until one answers -2: the plain frame takes that as an
    // answer, the methods of the wider test log it.
    std::vector<std::unique_ptr<WybWYBDeviceController>> cards;
    int port = 1;
    for (std::uint16_t productId : { kUsb0111, kMirresk, kHolesk, kBelorn })
        cards.push_back(openController(productId, port++));
    LogCapture log(WybLogLevel::WARNING);
    for (const publicctl_test::MethodRow &row : publicctl_test::allMethods()) {
        const std::string function = row.function;
        // An empty record's -2 from open is checked on a closed controller; every model with an
        // extension unit has an AP version, which shares its frame with the other versions.
        if (function == "open" || function == "getAPVersion")
            continue;
        SCOPED_TRACE(row.function);
        bool answered = false;
        for (const auto &controller : cards) {
            log.clear();
            if (row.call(*controller) != -2)
                continue;
            answered = true;
            const std::vector<std::string> expected
                = row.logs == publicctl_test::Logs::AllButNotSupported
                ? std::vector<std::string> {}
                : std::vector<std::string> { row.failureText };
            EXPECT_EQ(texts(log), expected);
            break;
        }
        EXPECT_TRUE(answered) << "no card of the list lacks the feature";
    }
}

} // namespace
