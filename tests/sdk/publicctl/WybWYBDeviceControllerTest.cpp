// The public controller's call frame: entry and exit lines, failure texts, levels and statuses.
#include "ControllerMethods.h"
#include "LogCapture.h"

#include <wybsdk/WybWYBDeviceController.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

using namespace WYBSDK;
using namespace WYBSDK::Device::Controller;
using publicctl_test::LogCapture;
using publicctl_test::LogLine;
using publicctl_test::Logs;
using WYBSDK::Log::WybLogLevel;

namespace {

using C = WybWYBDeviceController;
using Row = publicctl_test::MethodRow;
using publicctl_test::allMethods;
// Must equal the module field of the controller's log lines exactly: lines() compares the whole
// string, so a mismatch would leave the filtered lists below empty.
const char *const kModule = "WybWYBDeviceController";

// Calls a member with value-initialised arguments (null for a buffer), so that one table row
// names a method without spelling out its parameters.
template <typename... A> std::function<int(C &)> invoker(int (C::*method)(A...))
{
    // The returned function holds the member pointer but no controller, so a row can be called on
    // whichever one a test supplies. The parameter types are deduced from the pointer, which needs
    // a non-const method without overloads: with two overloads, &C::name would not settle A.
    return [method](C &c) {
        // References cannot be value-initialised, so the tuple stores plain objects: for a method
        // taking bool & it holds one bool set to false, for a const T & it holds a T. The
        // reference has to come off before the const, because remove_cv does nothing to a const
        // behind a reference.
        std::tuple<std::remove_cv_t<std::remove_reference_t<A>>...> args {};
        // Unpacks the tuple into the call as lvalues, so an output parameter binds to the tuple's
        // own element, which lives until the call returns. What a method writes there is dropped
        // with the tuple; only the status comes back.
        return std::apply([&](auto &...a) { return (c.*method)(a...); }, args);
    };
}

} // namespace

// The stringised name labels the row and is also compared with the function field of the log
// lines, so the text and the member pointer cannot drift apart. The third argument is placed after
// Logs:: and must be a bare enumerator.
#define ROW(name, text, logs)                                                                      \
    Row                                                                                            \
    {                                                                                              \
#name, text, Logs::logs, invoker(&C::name)                                                 \
    }

// Every method that reaches the implementation, with the failure text it must write and the
// results it logs.
const std::vector<Row> &publicctl_test::allMethods()
{
    // Built on the first call and shared with the tests on simulated cards. The failure text is
    // compared character for character with the log, so a row must spell it as the controller
    // writes it. The last column settles which status passes without a failure line. With
    // AllButNotSupported -2 passes, as for getMicVolume; with AllButZero -2 is logged, as for
    // setMicVolume; with AllButNoVideo, used by getVideoInfo, -27 passes but -2 is logged. A
    // status of -12 is logged under all three.
    static const std::vector<Row> rows = {
        ROW(open, "Failed to open device.", AllButNotSupported),
        // Signal, clock, encoding and recording.
        ROW(getDeviceState, "Failed to get device state.", AllButNotSupported),
        ROW(getRTCDateTime, "Failed to get rtc.", AllButNotSupported),
        ROW(setRTCDateTime, "Failed to set rtc.", AllButZero),
        ROW(getH264EncodingQuality, "Failed to get h264 encode quality.", AllButNotSupported),
        ROW(setH264EncodingQuality, "Failed to set h264 encode quality.", AllButZero),
        ROW(getH265EncodingQuality, "Failed to get h265 encode quality.", AllButNotSupported),
        ROW(setH265EncodingQuality, "Failed to set h265 encode quality.", AllButZero),
        ROW(getMJPEGEncodingQuality, "Failed to get mjpeg encode quality.", AllButNotSupported),
        ROW(setMJPEGEncodingQuality, "Failed to set mjpeg encode quality.", AllButZero),
        ROW(getHDCPMode, "Failed to get hdcp mode.", AllButNotSupported),
        ROW(setHDCPMode, "Failed to set hdcp mode.", AllButZero),
        ROW(getHDRToSDR, "Failed to get hdr to sdr state.", AllButNotSupported),
        ROW(setHDRToSDR, "Failed to set hdr to sdr state.", AllButZero),
        ROW(getHDRMetadata, "Failed to get hdr metadata.", AllButNotSupported),
        ROW(getRecordCodec, "Failed to get record codec.", AllButNotSupported),
        ROW(setRecordCodec, "Failed to set record codec.", AllButZero),
        ROW(startRecording, "Failed to start recording.", AllButZero),
        ROW(getAPControl, "Failed to get AP control.", AllButNotSupported),
        ROW(setAPControl, "Failed to set AP control.", AllButZero),
        ROW(burnUsbDescription, "Failed to burn usb description.", AllButZero),
        // Lighting.
        ROW(getLEDControlType, "Failed to get led control type.", AllButNotSupported),
        ROW(setLEDControlType, "Failed to set led control type.", AllButNotSupported),
        ROW(getDynamicLighting, "Failed to get dynamic lighting.", AllButNotSupported),
        ROW(getSupportedLEDPattern, "Failed to get supported led pattern.", AllButNotSupported),
        ROW(getLEDPattern, "Failed to get led pattern.", AllButNotSupported),
        ROW(setLEDPattern, "Failed to set led pattern.", AllButZero),
        ROW(getLEDPatternCapability, "Failed to get led pattern capability.", AllButNotSupported),
        ROW(getLEDPatternSpeedRange, "Failed to get led pattern speed range.", AllButNotSupported),
        ROW(getLEDPatternBrightnessRange, "Failed to get led pattern brightness range.",
            AllButNotSupported),
        ROW(setLEDPatternColor, "Failed to set led pattern color.", AllButNotSupported),
        ROW(setLEDPatternSpeed, "Failed to set led pattern speed.", AllButNotSupported),
        ROW(setLEDPatternBrightness, "Failed to set led pattern brightness.", AllButNotSupported),
        ROW(setLEDPatternDirection, "Failed to set led pattern direction.", AllButNotSupported),
        ROW(getLED, "Failed to get led.", AllButNotSupported),
        ROW(setLED, "Failed to set led.", AllButZero),
        ROW(getLamornLED, "Failed to get lamorn led.", AllButNotSupported),
        // HDMI version and EDID.
        ROW(getSupportedHDMIVersion, "Failed to get supported HDMI verion.", AllButNotSupported),
        ROW(setHDMIVersion, "Failed to set HDMI verion.", AllButNotSupported),
        ROW(getHDMIVersion, "Failed to get HDMI verion.", AllButNotSupported),
        ROW(getSupportedEDIDDetailedTimings, "Failed to get supported EDID detail timing list.",
            AllButNotSupported),
        ROW(restoreEDIDDetailedTimings, "Failed to restore EDID detail timing list.",
            AllButNotSupported),
        ROW(setEDIDDetailedTimings, "Failed to set EDID detail timing list with screen size.",
            AllButNotSupported),
        ROW(getEDIDDetailedTimings, "Failed to get EDID detail timing list with screen size.",
            AllButNotSupported),
        ROW(setEDIDDetailedTimingForce, "Failed to set EDID detail timing force.",
            AllButNotSupported),
        ROW(getEDIDDetailedTimingForce, "Failed to get EDID detail timing force.",
            AllButNotSupported),
        ROW(setEDIDSplitterMode, "Failed to set EDID splitter mode.", AllButNotSupported),
        ROW(getEDIDSplitterMode, "Failed to get EDID splitter mode.", AllButNotSupported),
        ROW(getEDIDSize, "Failed to get EDID size.", AllButNotSupported),
        ROW(importEDID, "Failed to import EDID.", AllButNotSupported),
        ROW(exportEDID, "Failed to export EDID.", AllButNotSupported),
        // Versions share one text; the function field tells them apart.
        ROW(getMainVersion, "Failed to get version.", AllButNotSupported),
        ROW(getSubVersion, "Failed to get version.", AllButNotSupported),
        ROW(getThirdVersion, "Failed to get version.", AllButNotSupported),
        ROW(getFourthVersion, "Failed to get version.", AllButNotSupported),
        ROW(getAPVersion, "Failed to get version.", AllButNotSupported),
        ROW(getDriverVersion, "Failed to get version.", AllButNotSupported),
        // Audio.
        ROW(getHDMIVolumeRange, "Failed to get hdcp volume range.", AllButNotSupported),
        ROW(getLineInVolumeRange, "Failed to get line-in volume range.", AllButNotSupported),
        ROW(getMicVolumeRange, "Failed to get microphone volume range.", AllButNotSupported),
        ROW(getHeadphoneVolumeRange, "Failed to get headphone volume range.", AllButNotSupported),
        ROW(getHDMIVolume, "Failed to get hdmi volume.", AllButNotSupported),
        ROW(setHDMIVolume, "Failed to set hdmi volume.", AllButZero),
        ROW(getLineInVolume, "Failed to get line-in volume.", AllButNotSupported),
        ROW(setLineInVolume, "Failed to set line-in volume.", AllButZero),
        ROW(getMicVolume, "Failed to get microphone volume.", AllButNotSupported),
        ROW(setMicVolume, "Failed to set microphone volume.", AllButZero),
        ROW(getHeadphoneVolume, "Failed to get headphone volume.", AllButNotSupported),
        ROW(setHeadphoneVolume, "Failed to set headphone volume.", AllButZero),
        ROW(getHDMIVolumeMute, "Failed to get hdmi volume mute.", AllButNotSupported),
        ROW(setHDMIVolumeMute, "Failed to set hdmi volume mute.", AllButZero),
        ROW(getLineInVolumeMute, "Failed to get line-in volume mute.", AllButNotSupported),
        ROW(setLineInVolumeMute, "Failed to set line-in volume mute.", AllButZero),
        ROW(getMicVolumeMute, "Failed to get microphone volume mute.", AllButNotSupported),
        ROW(setMicVolumeMute, "Failed to set microphone volume mute.", AllButZero),
        ROW(getHeadphoneVolumeMute, "Failed to get headphone volume mute.", AllButNotSupported),
        ROW(setHeadphoneVolumeMute, "Failed to set headphone volume mute.", AllButZero),
        // Camera image features.
        ROW(getColorRange, "Failed to get color range.", AllButNotSupported),
        ROW(setColorRange, "Failed to set color range.", AllButZero),
        ROW(getHoleskNoiseReductionMode, "Failed to get noise reduction mode.", AllButZero),
        ROW(setHoleskNoiseReductionMode, "Failed to set noise reduction mode.", AllButZero),
        ROW(getPreviewState, "Failed to get preview state.", AllButZero),
        ROW(getVideoInfo, "Failed to get video info.", AllButNoVideo),
        ROW(getAutoFramingMode, "Failed to get auto framing mode.", AllButZero),
        ROW(setAutoFramingMode, "Failed to set auto framing mode.", AllButZero),
        ROW(getAutoFramingStatus, "Failed to get auto framing status.", AllButZero),
        ROW(setAutoFramingStatus, "Failed to set auto framing status.", AllButZero),
        ROW(getAutoFramingOSDMode, "Failed to get auto framing osd mode.", AllButZero),
        ROW(setAutoFramingOSDMode, "Failed to set auto framing osd mode.", AllButZero),
        ROW(getAutoFramingSensitivity, "Failed to get auto framing sensitivity.", AllButZero),
        ROW(setAutoFramingSensitivity, "Failed to set auto framing sensitivity.", AllButZero),
        ROW(getAutoFramingLastPausedPosition, "Failed to get auto framing last paused position.",
            AllButZero),
        ROW(getAutoFramingPosition, "Failed to get auto framing position.", AllButZero),
        ROW(setAutoFramingPosition, "Failed to set auto framing position.", AllButZero),
        ROW(getHDRMode, "Failed to get hdr mode.", AllButZero),
        ROW(setHDRMode, "Failed to set hdr mode.", AllButZero),
        ROW(get3DNRMode, "Failed to get 3d noise reduction mode.", AllButZero),
        ROW(set3DNRMode, "Failed to set 3d noise reduction mode.", AllButZero),
        ROW(getFaceAutoFocusMode, "Failed to get face auto focus mode.", AllButZero),
        ROW(setFaceAutoFocusMode, "Failed to set face auto focus mode.", AllButZero),
        ROW(getActiveNoiseReductionMode, "Failed to get active noise reduction mode.", AllButZero),
        ROW(setActiveNoiseReductionMode, "Failed to set noise reduction mode.", AllButZero),
        ROW(getHorizontalMirrorMode, "Failed to get horizontal mirror mode.", AllButZero),
        ROW(setHorizontalMirrorMode, "Failed to set horizontal mirror mode.", AllButZero),
        ROW(getVerticalMirrorMode, "Failed to get vertical mirror mode.", AllButZero),
        ROW(setVerticalMirrorMode, "Failed to set vertiacl mirror mode.", AllButZero),
        ROW(getAWBParameters, "Failed to get AWB parameters.", AllButZero),
        ROW(setAWBParameters, "Failed to set AWB parameters.", AllButZero),
        ROW(getAINRLevelRange, "Failed to get AI NR level range.", AllButZero),
        ROW(getAINRLevel, "Failed to get AI NR level.", AllButZero),
        ROW(setAINRLevel, "Failed to set AI NR level.", AllButZero),
        // Link, microphone and maintenance.
        ROW(getLinkMode, "Failed to get link mode.", AllButZero),
        ROW(setLinkMode, "Failed to set link mode.", AllButZero),
        ROW(getBeamformingMode, "Failed to get beamforming mode.", AllButZero),
        ROW(setBeamformingMode, "Failed to set beamforming mode.", AllButZero),
        ROW(getWBStatus, "Failed to get whilte balance status.", AllButZero),
        ROW(startColorCheckerAWB, "Failed to start color checker AWB.", AllButZero),
        ROW(getColorCheckerAWBStatus, "Failed to get color checker AWB status.", AllButZero),
        ROW(getKrestelStatus, "Failed to get Krestel status.", AllButZero),
        ROW(factoryReset, "Failed to do factory reset.", AllButZero),
        // Debug channel and card options.
        ROW(getDebugState, "Failed to get debug state.", AllButZero),
        ROW(setDebugState, "Failed to set debug state.", AllButZero),
        ROW(getDebugLevel, "Failed to get debug level.", AllButNotSupported),
        ROW(setDebugLevel, "Failed to set debug level.", AllButZero),
        ROW(getDebugConnect, "Failed to get debug connect.", AllButNotSupported),
        ROW(setDebugConnect, "Failed to set debug connect.", AllButZero),
        ROW(get4K144, "Failed to get 4K144.", AllButNotSupported),
        ROW(set4K144, "Failed to set 4K144.", AllButZero),
        ROW(getDolbyOutput, "Failed to get dolby output.", AllButNotSupported),
        ROW(setDolbyOutput, "Failed to set dolby output.", AllButZero),
        ROW(getDolbyDevice, "Failed to get dolby device.", AllButNotSupported),
        ROW(setDolbyDevice, "Failed to set dolby device.", AllButZero),
        ROW(getVRRFollowMode, "Failed to get VRR follow mode.", AllButNotSupported),
        ROW(setVRRFollowMode, "Failed to set VRR follow mode.", AllButZero),
        ROW(getForceSpeed, "Failed to get force speed.", AllButNotSupported),
        ROW(setForceSpeed, "Failed to set force speed.", AllButZero),
        ROW(getSuffixName, "Failed to get suffix name.", AllButNotSupported),
        ROW(setSuffixName, "Failed to set suffix name.", AllButZero),
        ROW(getYadornSourceMode, "Failed to get source mode.", AllButNotSupported),
        ROW(setYadornSourceMode, "Failed to set source mode.", AllButZero),
    };
    return rows;
}

#undef ROW

namespace {

// A controller that was never opened: its implementation answers -12 to every feature.
std::unique_ptr<C> closedController()
{
    return std::make_unique<C>(Device::WybDevice());
}

// Walks the table on a closed controller. Since -12 is neither 0, -2 nor -27, each row must log
// its failure text whatever its last column says. This test therefore checks texts and function
// names, while the simulated cards are needed to check the last column.
TEST(WybWYBDeviceControllerTest, EveryMethodOnAClosedControllerLogsItsFailureText)
{
    auto controller = closedController();
    for (const Row &row : allMethods()) {
        if (std::string(row.function) == "open")
            continue; // opening an empty record answers -2, below
        SCOPED_TRACE(row.function);
        // A fresh capture per row starts with no lines, so the count and the indexes below concern
        // one call. DEBUG is needed to see Enter and Leave, which a higher threshold drops.
        LogCapture log(WybLogLevel::DEBUG);
        EXPECT_EQ(row.call(*controller), -12);
        const std::vector<LogLine> lines = log.lines(kModule);
        // Has to be fatal, because the indexes 0 to 2 below need three lines. A wrong count ends
        // the test at this row, so later rows are not tried.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].level, "DEBUG");
        EXPECT_EQ(lines[0].text, "Enter");
        EXPECT_EQ(lines[1].level, "ERROR");
        EXPECT_EQ(lines[1].text, row.failureText);
        EXPECT_EQ(lines[2].level, "DEBUG");
        EXPECT_EQ(lines[2].text, "Leave");
        // The logged function must be the public method's name even where methods share a failure
        // text, as the version getters do.
        for (const LogLine &l : lines)
            EXPECT_EQ(l.function, row.function);
        // Each of the three statements has a line of its own.
        EXPECT_NE(lines[0].line, lines[1].line);
        EXPECT_NE(lines[1].line, lines[2].line);
        // All three pairs need a check, as inequality does not carry over: line numbers 10, 12 and
        // 10 would pass the two checks above.
        EXPECT_NE(lines[0].line, lines[2].line);
    }
}

// Repeats one failing call at several thresholds. Enter and Leave are DEBUG lines and the failure
// is an ERROR line, so the first two vanish from INFO upwards and the failure only from CRITICAL.
// The DEBUG threshold itself is covered by the test above.
TEST(WybWYBDeviceControllerTest, LevelsDecideWhichLinesAreWritten)
{
    struct Case
    {
        WybLogLevel level;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        { WybLogLevel::DEBUG2, { "Enter", "Failed to get hdcp mode.", "Leave" } },
        { WybLogLevel::INFO, { "Failed to get hdcp mode." } },
        { WybLogLevel::WARNING, { "Failed to get hdcp mode." } },
        { WybLogLevel::ERROR, { "Failed to get hdcp mode." } },
        { WybLogLevel::CRITICAL, {} },
        { WybLogLevel::NONE, {} },
    };
    auto controller = closedController();
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Restarts the logger at this level while the same controller lives on, so the threshold
        // must take effect at the time of the call, not of construction.
        LogCapture log(c.level);
        // Starts as true because a getter that reset its output to false on failure would go
        // unnoticed if it started as false.
        bool hdcp = true;
        // The status must not depend on the threshold: even at NONE, where nothing is logged, the
        // caller gets -12.
        EXPECT_EQ(controller->getHDCPMode(hdcp), -12);
        EXPECT_TRUE(hdcp) << "a failed getter leaves its output as it was";
        std::vector<std::string> texts;
        for (const LogLine &l : log.lines(kModule))
            texts.push_back(l.text);
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(WybWYBDeviceControllerTest, FailureLineFollowsTheImplementationsOwnLines)
{
    // The implementation reports the cause under its module first; the controller's ERROR line
    // comes after the call, between it and "Leave".
    auto controller = closedController();
    LogCapture log(WybLogLevel::DEBUG);
    WybHDMIVersion version {};
    EXPECT_EQ(controller->getHDMIVersion(version), -12);
    // all() keeps the lines of other modules too; lines() would filter out the implementation's
    // and with them the order under test.
    const std::vector<LogLine> lines = log.all();
    // The shortest valid sequence is Enter, one implementation line, the failure and Leave. The
    // bound also keeps size() - 2 below from wrapping.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front().module, kModule);
    EXPECT_EQ(lines.front().text, "Enter");
    EXPECT_EQ(lines.back().module, kModule);
    EXPECT_EQ(lines.back().text, "Leave");
    const LogLine &failure = lines[lines.size() - 2];
    EXPECT_EQ(failure.module, kModule);
    EXPECT_EQ(failure.text, "Failed to get HDMI verion.");
    bool implementationWarned = false;
    // Looks only at the lines strictly between Enter and the failure line: with five lines, i
    // takes 1 and 2. One WARNING from another module is enough, so the implementation may log more
    // without breaking the test. Writing i + 2 on the left avoids an unsigned subtraction.
    for (std::size_t i = 1; i + 2 < lines.size(); ++i)
        implementationWarned |= lines[i].module != kModule && lines[i].level == "WARNING";
    EXPECT_TRUE(implementationWarned);
}

// These methods answer -3 even on a closed controller, where the table's methods answer -12, and
// they write no failure line although the status is not 0. They have no rows in the table, so
// their entry and exit lines and untouched arguments are checked here.
TEST(WybWYBDeviceControllerTest, PasornMethodsAreStubs)
{
    auto controller = closedController();
    // DEBUG shows the entry and exit lines; at WARNING a failure line would still get through, so
    // an empty log there proves that none is written.
    for (WybLogLevel level : { WybLogLevel::DEBUG, WybLogLevel::WARNING, WybLogLevel::NONE }) {
        SCOPED_TRACE(static_cast<int>(level));
        LogCapture log(level);
        // Distinct non-zero values, so a stub that cleared an output or stored one in another's
        // place would show in the comparison after the loop.
        int r = 7, g = 8, b = 9, s = 10;
        WybPasornLED led = static_cast<WybPasornLED>(5);
        bool x = true, y = false;
        WybString text;
        text.setString("1.2.3");
        // Lambdas take the place of invoker here: they let the test keep its own arguments and
        // inspect them afterwards, and they pick between the two setPasornLED overloads, which
        // &C::name could not. Both overloads expect the same name in the log's function field.
        // Capture by reference matters, as writes to a copy would escape the checks after the
        // loop.
        const std::vector<std::pair<std::string, std::function<int()>>> stubs = {
            { "getPasornLEDSpeedRange",
                [&] { return controller->getPasornLEDSpeedRange(r, g, b); } },
            { "getPasornLEDCapability",
                [&] { return controller->getPasornLEDCapability(led, x, y); } },
            { "getPasornLED", [&] { return controller->getPasornLED(led, r, g, b, s); } },
            { "setPasornLED", [&] { return controller->setPasornLED(led); } },
            { "setPasornLED", [&] { return controller->setPasornLED(led, r, g, b, s); } },
            { "getPasornStartUpLED",
                [&] { return controller->getPasornStartUpLED(led, r, g, b, s); } },
            { "setPasornStartUpLED",
                [&] { return controller->setPasornStartUpLED(led, 1, 2, 3, 4); } },
            { "getPasornFirmwareVersion",
                [&] { return controller->getPasornFirmwareVersion(text); } },
            { "getPasornDriverVersion", [&] { return controller->getPasornDriverVersion(text); } },
        };
        for (const auto &[name, call] : stubs) {
            SCOPED_TRACE(name);
            log.clear();
            EXPECT_EQ(call(), -3);
            const std::vector<LogLine> lines = log.lines(kModule);
            if (level == WybLogLevel::DEBUG) {
                ASSERT_EQ(lines.size(), 2u);
                EXPECT_EQ(lines[0].text, "Enter");
                EXPECT_EQ(lines[1].text, "Leave");
                EXPECT_EQ(lines[0].function, name);
            } else {
                EXPECT_TRUE(lines.empty());
            }
        }
        // Checked once per level, after all stubs have run on the same variables. x and y start
        // with opposite values, so setting both to the same value would also be noticed.
        EXPECT_EQ(std::make_tuple(r, g, b, s, int(led), x, y),
            std::make_tuple(7, 8, 9, 10, 5, true, false));
        // Unlike getAPVersion on a closed controller, which empties the text, the version stubs
        // leave it alone.
        EXPECT_STREQ(text.getString(), "1.2.3");
    }
}

// A failed getHDCPMode leaves its output alone, but a failed getAPVersion clears the text, so a
// caller cannot take an older version for the result of this call.
TEST(WybWYBDeviceControllerTest, FailedVersionReadEmptiesTheCallersText)
{
    auto controller = closedController();
    LogCapture log(WybLogLevel::WARNING);
    WybString version;
    // Some text must be there first, or the empty text after the call would prove nothing.
    version.setString("9.9.9.9");
    EXPECT_EQ(controller->getAPVersion(version), -12);
    EXPECT_STREQ(version.getString(), "");
    const std::vector<LogLine> lines = log.lines(kModule);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].function, "getAPVersion");
    EXPECT_EQ(lines[0].text, "Failed to get version.");
}

TEST(WybWYBDeviceControllerTest, OpenCloseAndDestructionOfAnUnopenedController)
{
    // Declared outside the inner block so that it outlives the controller and still records during
    // its destruction. It also exists before construction, so a line written by the constructor
    // would break the count of two after open.
    LogCapture log(WybLogLevel::DEBUG);
    {
        // Built from an identifier: an empty record that no transport serves. -2 is an answer,
        // not a failure line.
        C controller("some-id");
        EXPECT_EQ(controller.open(), -2);
        std::vector<LogLine> lines = log.lines(kModule);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, "Enter");
        EXPECT_EQ(lines[1].text, "Leave");
        EXPECT_EQ(lines[0].function, "open");

        // Drops the lines of open, so the four counted below come from the two close calls alone.
        log.clear();
        controller.close();
        // Closing a controller that was never opened is allowed, and so is closing it twice: each
        // call writes its own Enter and Leave, which makes 2 x 2 = 4 lines.
        controller.close();
        lines = log.lines(kModule);
        ASSERT_EQ(lines.size(), 4u);
        for (const LogLine &l : lines) {
            EXPECT_EQ(l.function, "close");
            EXPECT_EQ(l.level, "DEBUG");
        }
        // The controller is destroyed right after this, so whatever the log holds after the block
        // was written by its destruction.
        log.clear();
    }
    // A destructor that went through the logged close would leave an Enter and a Leave here.
    EXPECT_TRUE(log.lines(kModule).empty()) << "destruction writes no line of its own";
}

} // namespace
