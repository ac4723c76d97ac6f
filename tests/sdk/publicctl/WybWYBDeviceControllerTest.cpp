// The public controller's call frame: entry and exit lines, failure texts, levels and statuses.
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
using WYBSDK::Log::WybLogLevel;

namespace {

using C = WybWYBDeviceController;
const char *const kModule = "WybWYBDeviceController";

// Calls a member with value-initialised arguments (null for a buffer), so that one table row
// names a method without spelling out its parameters.
template <typename... A> std::function<int(C &)> invoker(int (C::*method)(A...))
{
    return [method](C &c) {
        std::tuple<std::remove_cv_t<std::remove_reference_t<A>>...> args {};
        return std::apply([&](auto &...a) { return (c.*method)(a...); }, args);
    };
}

struct Row
{
    const char *function;
    const char *failureText;
    std::function<int(C &)> call;
};

#define ROW(name, text)                                                                            \
    Row                                                                                            \
    {                                                                                              \
#name, text, invoker(&C::name)                                                             \
    }

// Every method that reaches the implementation, with the failure text it must write.
const std::vector<Row> &allMethods()
{
    static const std::vector<Row> rows = {
        ROW(open, "Failed to open device."),
        // Signal, clock, encoding and recording.
        ROW(getDeviceState, "Failed to get device state."),
        ROW(getRTCDateTime, "Failed to get rtc."),
        ROW(setRTCDateTime, "Failed to set rtc."),
        ROW(getH264EncodingQuality, "Failed to get h264 encode quality."),
        ROW(setH264EncodingQuality, "Failed to set h264 encode quality."),
        ROW(getH265EncodingQuality, "Failed to get h265 encode quality."),
        ROW(setH265EncodingQuality, "Failed to set h265 encode quality."),
        ROW(getMJPEGEncodingQuality, "Failed to get mjpeg encode quality."),
        ROW(setMJPEGEncodingQuality, "Failed to set mjpeg encode quality."),
        ROW(getHDCPMode, "Failed to get hdcp mode."),
        ROW(setHDCPMode, "Failed to set hdcp mode."),
        ROW(getHDRToSDR, "Failed to get hdr to sdr state."),
        ROW(setHDRToSDR, "Failed to set hdr to sdr state."),
        ROW(getHDRMetadata, "Failed to get hdr metadata."),
        ROW(getRecordCodec, "Failed to get record codec."),
        ROW(setRecordCodec, "Failed to set record codec."),
        ROW(startRecording, "Failed to start recording."),
        ROW(getAPControl, "Failed to get AP control."),
        ROW(setAPControl, "Failed to set AP control."),
        ROW(burnUsbDescription, "Failed to burn usb description."),
        // Lighting.
        ROW(getLEDControlType, "Failed to get led control type."),
        ROW(setLEDControlType, "Failed to set led control type."),
        ROW(getDynamicLighting, "Failed to get dynamic lighting."),
        ROW(getSupportedLEDPattern, "Failed to get supported led pattern."),
        ROW(getLEDPattern, "Failed to get led pattern."),
        ROW(setLEDPattern, "Failed to set led pattern."),
        ROW(getLEDPatternCapability, "Failed to get led pattern capability."),
        ROW(getLEDPatternSpeedRange, "Failed to get led pattern speed range."),
        ROW(getLEDPatternBrightnessRange, "Failed to get led pattern brightness range."),
        ROW(setLEDPatternColor, "Failed to set led pattern color."),
        ROW(setLEDPatternSpeed, "Failed to set led pattern speed."),
        ROW(setLEDPatternBrightness, "Failed to set led pattern brightness."),
        ROW(setLEDPatternDirection, "Failed to set led pattern direction."),
        ROW(getLED, "Failed to get led."),
        ROW(setLED, "Failed to set led."),
        ROW(getLamornLED, "Failed to get lamorn led."),
        // HDMI version and EDID.
        ROW(getSupportedHDMIVersion, "Failed to get supported HDMI verion."),
        ROW(setHDMIVersion, "Failed to set HDMI verion."),
        ROW(getHDMIVersion, "Failed to get HDMI verion."),
        ROW(getSupportedEDIDDetailedTimings, "Failed to get supported EDID detail timing list."),
        ROW(restoreEDIDDetailedTimings, "Failed to restore EDID detail timing list."),
        ROW(setEDIDDetailedTimings, "Failed to set EDID detail timing list with screen size."),
        ROW(getEDIDDetailedTimings, "Failed to get EDID detail timing list with screen size."),
        ROW(setEDIDDetailedTimingForce, "Failed to set EDID detail timing force."),
        ROW(getEDIDDetailedTimingForce, "Failed to get EDID detail timing force."),
        ROW(setEDIDSplitterMode, "Failed to set EDID splitter mode."),
        ROW(getEDIDSplitterMode, "Failed to get EDID splitter mode."),
        ROW(getEDIDSize, "Failed to get EDID size."),
        ROW(importEDID, "Failed to import EDID."),
        ROW(exportEDID, "Failed to export EDID."),
        // Versions share one text; the function field tells them apart.
        ROW(getMainVersion, "Failed to get version."),
        ROW(getSubVersion, "Failed to get version."),
        ROW(getThirdVersion, "Failed to get version."),
        ROW(getFourthVersion, "Failed to get version."),
        ROW(getAPVersion, "Failed to get version."),
        ROW(getDriverVersion, "Failed to get version."),
        // Audio.
        ROW(getHDMIVolumeRange, "Failed to get hdcp volume range."),
        ROW(getLineInVolumeRange, "Failed to get line-in volume range."),
        ROW(getMicVolumeRange, "Failed to get microphone volume range."),
        ROW(getHeadphoneVolumeRange, "Failed to get headphone volume range."),
        ROW(getHDMIVolume, "Failed to get hdmi volume."),
        ROW(setHDMIVolume, "Failed to set hdmi volume."),
        ROW(getLineInVolume, "Failed to get line-in volume."),
        ROW(setLineInVolume, "Failed to set line-in volume."),
        ROW(getMicVolume, "Failed to get microphone volume."),
        ROW(setMicVolume, "Failed to set microphone volume."),
        ROW(getHeadphoneVolume, "Failed to get headphone volume."),
        ROW(setHeadphoneVolume, "Failed to set headphone volume."),
        ROW(getHDMIVolumeMute, "Failed to get hdmi volume mute."),
        ROW(setHDMIVolumeMute, "Failed to set hdmi volume mute."),
        ROW(getLineInVolumeMute, "Failed to get line-in volume mute."),
        ROW(setLineInVolumeMute, "Failed to set line-in volume mute."),
        ROW(getMicVolumeMute, "Failed to get microphone volume mute."),
        ROW(setMicVolumeMute, "Failed to set microphone volume mute."),
        ROW(getHeadphoneVolumeMute, "Failed to get headphone volume mute."),
        ROW(setHeadphoneVolumeMute, "Failed to set headphone volume mute."),
        // Camera image features.
        ROW(getColorRange, "Failed to get color range."),
        ROW(setColorRange, "Failed to set color range."),
        ROW(getHoleskNoiseReductionMode, "Failed to get noise reduction mode."),
        ROW(setHoleskNoiseReductionMode, "Failed to set noise reduction mode."),
        ROW(getPreviewState, "Failed to get preview state."),
        ROW(getVideoInfo, "Failed to get video info."),
        ROW(getAutoFramingMode, "Failed to get auto framing mode."),
        ROW(setAutoFramingMode, "Failed to set auto framing mode."),
        ROW(getAutoFramingStatus, "Failed to get auto framing status."),
        ROW(setAutoFramingStatus, "Failed to set auto framing status."),
        ROW(getAutoFramingOSDMode, "Failed to get auto framing osd mode."),
        ROW(setAutoFramingOSDMode, "Failed to set auto framing osd mode."),
        ROW(getAutoFramingSensitivity, "Failed to get auto framing sensitivity."),
        ROW(setAutoFramingSensitivity, "Failed to set auto framing sensitivity."),
        ROW(getAutoFramingLastPausedPosition, "Failed to get auto framing last paused position."),
        ROW(getAutoFramingPosition, "Failed to get auto framing position."),
        ROW(setAutoFramingPosition, "Failed to set auto framing position."),
        ROW(getHDRMode, "Failed to get hdr mode."),
        ROW(setHDRMode, "Failed to set hdr mode."),
        ROW(get3DNRMode, "Failed to get 3d noise reduction mode."),
        ROW(set3DNRMode, "Failed to set 3d noise reduction mode."),
        ROW(getFaceAutoFocusMode, "Failed to get face auto focus mode."),
        ROW(setFaceAutoFocusMode, "Failed to set face auto focus mode."),
        ROW(getActiveNoiseReductionMode, "Failed to get active noise reduction mode."),
        ROW(setActiveNoiseReductionMode, "Failed to set noise reduction mode."),
        ROW(getHorizontalMirrorMode, "Failed to get horizontal mirror mode."),
        ROW(setHorizontalMirrorMode, "Failed to set horizontal mirror mode."),
        ROW(getVerticalMirrorMode, "Failed to get vertical mirror mode."),
        ROW(setVerticalMirrorMode, "Failed to set vertiacl mirror mode."),
        ROW(getAWBParameters, "Failed to get AWB parameters."),
        ROW(setAWBParameters, "Failed to set AWB parameters."),
        ROW(getAINRLevelRange, "Failed to get AI NR level range."),
        ROW(getAINRLevel, "Failed to get AI NR level."),
        ROW(setAINRLevel, "Failed to set AI NR level."),
        // Link, microphone and maintenance.
        ROW(getLinkMode, "Failed to get link mode."),
        ROW(setLinkMode, "Failed to set link mode."),
        ROW(getBeamformingMode, "Failed to get beamforming mode."),
        ROW(setBeamformingMode, "Failed to set beamforming mode."),
        ROW(getWBStatus, "Failed to get whilte balance status."),
        ROW(startColorCheckerAWB, "Failed to start color checker AWB."),
        ROW(getColorCheckerAWBStatus, "Failed to get color checker AWB status."),
        ROW(getKrestelStatus, "Failed to get Krestel status."),
        ROW(factoryReset, "Failed to do factory reset."),
        // Debug channel and card options.
        ROW(getDebugState, "Failed to get debug state."),
        ROW(setDebugState, "Failed to set debug state."),
        ROW(getDebugLevel, "Failed to get debug level."),
        ROW(setDebugLevel, "Failed to set debug level."),
        ROW(getDebugConnect, "Failed to get debug connect."),
        ROW(setDebugConnect, "Failed to set debug connect."),
        ROW(get4K144, "Failed to get 4K144."),
        ROW(set4K144, "Failed to set 4K144."),
        ROW(getDolbyOutput, "Failed to get dolby output."),
        ROW(setDolbyOutput, "Failed to set dolby output."),
        ROW(getDolbyDevice, "Failed to get dolby device."),
        ROW(setDolbyDevice, "Failed to set dolby device."),
        ROW(getVRRFollowMode, "Failed to get VRR follow mode."),
        ROW(setVRRFollowMode, "Failed to set VRR follow mode."),
        ROW(getForceSpeed, "Failed to get force speed."),
        ROW(setForceSpeed, "Failed to set force speed."),
        ROW(getSuffixName, "Failed to get suffix name."),
        ROW(setSuffixName, "Failed to set suffix name."),
        ROW(getYadornSourceMode, "Failed to get source mode."),
        ROW(setYadornSourceMode, "Failed to set source mode."),
    };
    return rows;
}

// A controller that was never opened: its implementation answers -12 to every feature.
std::unique_ptr<C> closedController()
{
    return std::make_unique<C>(Device::WybDevice());
}

TEST(WybWYBDeviceControllerTest, EveryMethodOnAClosedControllerLogsItsFailureText)
{
    auto controller = closedController();
    for (const Row &row : allMethods()) {
        if (std::string(row.function) == "open")
            continue; // opening an empty record answers -2, below
        SCOPED_TRACE(row.function);
        LogCapture log(WybLogLevel::DEBUG);
        EXPECT_EQ(row.call(*controller), -12);
        const std::vector<LogLine> lines = log.lines(kModule);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].level, "DEBUG");
        EXPECT_EQ(lines[0].text, "Enter");
        EXPECT_EQ(lines[1].level, "ERROR");
        EXPECT_EQ(lines[1].text, row.failureText);
        EXPECT_EQ(lines[2].level, "DEBUG");
        EXPECT_EQ(lines[2].text, "Leave");
        for (const LogLine &l : lines)
            EXPECT_EQ(l.function, row.function);
        // Each of the three statements has a line of its own.
        EXPECT_NE(lines[0].line, lines[1].line);
        EXPECT_NE(lines[1].line, lines[2].line);
        EXPECT_NE(lines[0].line, lines[2].line);
    }
}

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
        LogCapture log(c.level);
        bool hdcp = true;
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
    const std::vector<LogLine> lines = log.all();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front().module, kModule);
    EXPECT_EQ(lines.front().text, "Enter");
    EXPECT_EQ(lines.back().module, kModule);
    EXPECT_EQ(lines.back().text, "Leave");
    const LogLine &failure = lines[lines.size() - 2];
    EXPECT_EQ(failure.module, kModule);
    EXPECT_EQ(failure.text, "Failed to get HDMI verion.");
    bool implementationWarned = false;
    for (std::size_t i = 1; i + 2 < lines.size(); ++i)
        implementationWarned |= lines[i].module != kModule && lines[i].level == "WARNING";
    EXPECT_TRUE(implementationWarned);
}

TEST(WybWYBDeviceControllerTest, PasornMethodsAreStubs)
{
    auto controller = closedController();
    for (WybLogLevel level : { WybLogLevel::DEBUG, WybLogLevel::WARNING, WybLogLevel::NONE }) {
        SCOPED_TRACE(static_cast<int>(level));
        LogCapture log(level);
        int r = 7, g = 8, b = 9, s = 10;
        WybPasornLED led = static_cast<WybPasornLED>(5);
        bool x = true, y = false;
        WybString text;
        text.setString("1.2.3");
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
        EXPECT_EQ(std::make_tuple(r, g, b, s, int(led), x, y),
            std::make_tuple(7, 8, 9, 10, 5, true, false));
        EXPECT_STREQ(text.getString(), "1.2.3");
    }
}

TEST(WybWYBDeviceControllerTest, FailedVersionReadEmptiesTheCallersText)
{
    auto controller = closedController();
    LogCapture log(WybLogLevel::WARNING);
    WybString version;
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

        log.clear();
        controller.close();
        controller.close();
        lines = log.lines(kModule);
        ASSERT_EQ(lines.size(), 4u);
        for (const LogLine &l : lines) {
            EXPECT_EQ(l.function, "close");
            EXPECT_EQ(l.level, "DEBUG");
        }
        log.clear();
    }
    EXPECT_TRUE(log.lines(kModule).empty()) << "destruction writes no line of its own";
}

} // namespace
