// The public maker-feature controller of one device: logs each call and forwards it.
#include "wybsdk/WybWYBDeviceController.h"

#include "core/SdkStatus.h"

#include "WYBDeviceControllerImpl.h"

#include "wybsdk/WybLogger.h"

#include <string>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

// Passed as the module of every line CallFrame writes, so all public methods share one tag in the
// log and the function name beside it tells them apart. A string literal lives for the whole run,
// so the bare pointer can be handed to the logger from any call.
const char *const MODULE_NAME = "WybWYBDeviceController";

using Log::Logger;
using Log::WybLogLevel;

// Which results a method logs as failures.
enum class FailureTest {
    // Anything but 0 and -2: "not supported" is an answer, not a failure.
    Frame,
    // Anything but 0: the method's caller is told of -2 too.
    NonZero,
    // Anything but 0 and -27: no current video is an answer of getVideoInfo.
    NonZeroOrNoVideo,
    // Anything but 0, -2 and -14: a call that does not wait answers "busy, try again later".
    FrameOrBusy,
};

// Decides only whether an error line is written. The result itself goes back to the caller
// unchanged, so reclassifying a code here alters the log and not the API. Cancellation is tested
// before the switch, which is why even NonZero, the strictest test, stays quiet for kCancelled.
bool isFailure(FailureTest test, int result)
{
    // A wait given up on purpose is no failure of the device.
    if (result == kCancelled)
        return false;
    // The switch has no default on purpose of coverage: a compiler that warns about unhandled
    // enumerators can then point here when FailureTest gains a value. Every case returns, so
    // nothing falls through from one test to the next.
    switch (test) {
    // With this test 0 and -2 give false, while -14 gives true and is logged. Some setters use it
    // as well as getters: setLEDControlType answering -2 leaves no error line, whereas
    // setHDCPMode, which uses NonZero, does log the same answer.
    case FailureTest::Frame:
        return result != 0 && result != kNotSupported;
    // Only 0 passes here, apart from the cancellation already handled above. A setter such as
    // setHDMIVolume therefore logs -2, because the requested change did not take place.
    case FailureTest::NonZero:
        return result != 0;
    // Used by getVideoInfo alone. A result of -27 gives false and -2 gives true, so this test is
    // stricter than Frame about unsupported devices and more lenient about a missing signal.
    case FailureTest::NonZeroOrNoVideo:
        return result != 0 && result != kNoVideo;
    // Builds on the Frame case by calling this function again, so a change to Frame carries over.
    // The recursion is one level deep, since Frame returns directly. For -14 the inner call says
    // true and the kBusy comparison turns that into false; for -2 the inner call is already false.
    // Only tryGetDeviceState uses it, so the same -14 from getDeviceState is logged.
    case FailureTest::FrameOrBusy:
        return isFailure(FailureTest::Frame, result) && result != kBusy;
    }
    // Reached only if test holds a value that matches no enumerator. It then behaves like NonZero,
    // so an unknown test logs too much rather than hiding a failure, and the function returns a
    // value on every path.
    return result != 0;
}

// Shared gate for all three log statements. It asks the logger anew each time and caches nothing,
// so a level changed while a call is running already applies to that call's later lines, and Enter
// can appear without Leave or the reverse.
bool levelAllows(WybLogLevel level)
{
    // Compares the numeric values of the levels: a message passes when its number is equal to or
    // below the configured one. With the logger set to DEBUG, a DEBUG message passes because the
    // two are equal. The order of the enumerators is therefore part of this rule, and renumbering
    // them would change what is logged.
    return static_cast<int>(level) <= static_cast<int>(Logger::getLogLevel());
}

// The three log statements every method shares. The function name is the public method's own,
// and each statement keeps its own source line. The level is tested before anything is
// formatted, so at the application's WARNING level a successful call costs two level reads.
class CallFrame
{
public:
    // The name has to come in from outside, because __func__ used inside this constructor would
    // give the constructor's own name. Callers pass their own __func__, which is the unqualified
    // method name, so the two setPasornLED overloads look alike in the log.
    explicit CallFrame(const char *function)
        : m_function(function)
    {
        // __LINE__ expands here, in the shared class, so the number in the log tells which of the
        // three statements wrote the line and not which public method ran. The method is found
        // through m_function.
        if (levelAllows(WybLogLevel::DEBUG))
            Logger::writeFormatted(WybLogLevel::DEBUG, MODULE_NAME, m_function, __LINE__, "Enter");
    }

    // Kept apart from finish() for methods that have work to do between the failure test and the
    // exit line. The version getters use that gap to copy the text they read into the caller's
    // string. It logs and returns nothing, so the caller must hold on to the result itself.
    void check(int result, FailureTest test, const char *failureText) const
    {
        // The result is tested first, so a successful call stops at the && and does not read the
        // log level here. A failed call reads it three times in all: on entry, here and on exit.
        // The text goes through "%s" so that a percent sign in it would be printed and not taken
        // as a format. The numeric result is not part of the message.
        if (isFailure(test, result) && levelAllows(WybLogLevel::ERROR))
            Logger::writeFormatted(
                WybLogLevel::ERROR, MODULE_NAME, m_function, __LINE__, "%s", failureText);
    }

    // Must be called explicitly, directly or through finish(), because the class has no destructor
    // that writes the line. A new method that returns early has to call it on that path too, or
    // its Enter stays unpaired. An exception leaving the implementation call also skips it.
    void leave() const
    {
        // Written whatever the result was, so Leave marks the end of the call and does not mean
        // success.
        if (levelAllows(WybLogLevel::DEBUG))
            Logger::writeFormatted(WybLogLevel::DEBUG, MODULE_NAME, m_function, __LINE__, "Leave");
    }

    // Lets a forwarding method be a single return statement. The implementation call sits in the
    // argument list, so it has completed before this body starts. For example, at DEBUG level a
    // result of -14 under Frame gives Enter, the error text and Leave, and a result of 0 gives
    // only Enter and Leave.
    int finish(int result, FailureTest test, const char *failureText) const
    {
        // Comes before leave() so that the error line falls between the Enter and Leave of the
        // call it belongs to.
        check(result, test, failureText);
        leave();
        // Handed back exactly as received, including codes the test treated as no failure. A
        // caller still sees -2, -14, -27 or kCancelled even when the log has no error line for it.
        return result;
    }

private:
    // Borrowed pointer, not a copy of the text. That is enough for __func__, whose array has
    // static storage; a name built in a temporary buffer would have to outlive the frame.
    const char *m_function;
};

} // namespace

// One row per method: name, failure test, failure text, parameter list, argument list. The frame
// is built before the arguments of the implementation call are evaluated, so "Enter" precedes
// any copy the call makes (setEDIDDetailedTimings copies its by-value list for the
// implementation).
#define WYB_FORWARD(name, test, text, params, args)                                                \
    int WybWYBDeviceController::name params                                                        \
    {                                                                                              \
        const CallFrame frame(__func__);                                                           \
        return frame.finish(m_impl->name args, FailureTest::test, text);                           \
    }

// Versions reach the implementation as standard strings; the caller's text is replaced whatever
// the result, so a failed read never leaves a stale version behind.
#define WYB_VERSION(name)                                                                          \
    int WybWYBDeviceController::name(WybString &version)                                           \
    {                                                                                              \
        const CallFrame frame(__func__);                                                           \
        std::string text;                                                                          \
        const int result = m_impl->name(text);                                                     \
        frame.check(result, FailureTest::Frame, "Failed to get version.");                         \
        version.setString(text.c_str());                                                           \
        frame.leave();                                                                             \
        return result;                                                                             \
    }

// Methods without an implementation on this platform: entry and exit lines only.
#define WYB_STUB(name, params)                                                                     \
    int WybWYBDeviceController::name params                                                        \
    {                                                                                              \
        const CallFrame frame(__func__);                                                           \
        frame.leave();                                                                             \
        return kNotImplemented;                                                                    \
    }

// All device state lives behind m_impl, and this class adds none of its own. None of the methods
// below replaces m_impl, so they dereference it without a test. If creating the implementation
// throws, the exception passes to the caller and no controller exists.
WybWYBDeviceController::WybWYBDeviceController(const WYBSDK::Device::WybDevice &device)
    : m_impl(std::make_unique<WYBDeviceControllerImpl>(device))
{
}

// Same setup as above, from an identifier in place of a device object. The pointer goes on as it
// is, with no null or format check at this level, so the implementation's constructor sets the
// rules for id. Neither constructor builds a CallFrame, so creating a controller writes no line
// from this layer.
WybWYBDeviceController::WybWYBDeviceController(const char *id)
    : m_impl(std::make_unique<WYBDeviceControllerImpl>(id))
{
}

// Defined in this source file, where WYBDeviceControllerImpl.h is included, because deleting an
// object held by a std::unique_ptr needs its complete type. It does not go through close(), so no
// Enter and Leave pair is logged, and any closing at this point is up to the implementation's
// destructor.
WybWYBDeviceController::~WybWYBDeviceController() = default;

// Written by hand because WYB_FORWARD uses one name for both sides, and here the public open()
// maps to openDevice().
int WybWYBDeviceController::open()
{
    // A statement of its own, so Enter is written before openDevice() starts. Built inside the
    // return expression, the frame would depend on evaluation order rules that differ between
    // language standards.
    const CallFrame frame(__func__);
    // Under Frame, a device that answers -2 to opening leaves no error line, so the caller has to
    // look at the returned code to notice it.
    return frame.finish(m_impl->openDevice(), FailureTest::Frame, "Failed to open device.");
}

// Returns nothing, so there is no result to test and the frame is used for its entry and exit
// lines alone.
void WybWYBDeviceController::close()
{
    const CallFrame frame(__func__);
    m_impl->closeDevice();
    frame.leave();
}

// Also void and without a failure test. Any call that ends with kCancelled passes through
// isFailure without an error line, and its caller still receives that code.
void WybWYBDeviceController::cancelWaits()
{
    const CallFrame frame(__func__);
    // Forwarded directly, with no lock taken at this level, so this wrapper adds nothing that
    // could hold the request up behind another call on the same controller apart from the logging
    // around it.
    m_impl->cancelWaits();
    frame.leave();
}

// Signal, clock, encoding and recording.
WYB_FORWARD(
    getDeviceState, Frame, "Failed to get device state.", (WybDeviceStateInfo & info), (info))
WYB_FORWARD(tryGetDeviceState, FrameOrBusy, "Failed to get device state.",
    (WybDeviceStateInfo & info), (info))
WYB_FORWARD(getRTCDateTime, Frame, "Failed to get rtc.", (WybRTCDateTime & v), (v))
WYB_FORWARD(setRTCDateTime, NonZero, "Failed to set rtc.", (const WybRTCDateTime &v), (v))
WYB_FORWARD(getH264EncodingQuality, Frame, "Failed to get h264 encode quality.",
    (WybEncodeQuality & v), (v))
WYB_FORWARD(setH264EncodingQuality, NonZero, "Failed to set h264 encode quality.",
    (const WybEncodeQuality &v), (v))
WYB_FORWARD(getH265EncodingQuality, Frame, "Failed to get h265 encode quality.",
    (WybEncodeQuality & v), (v))
WYB_FORWARD(setH265EncodingQuality, NonZero, "Failed to set h265 encode quality.",
    (const WybEncodeQuality &v), (v))
WYB_FORWARD(getMJPEGEncodingQuality, Frame, "Failed to get mjpeg encode quality.",
    (WybEncodeQuality & v), (v))
WYB_FORWARD(setMJPEGEncodingQuality, NonZero, "Failed to set mjpeg encode quality.",
    (const WybEncodeQuality &v), (v))
WYB_FORWARD(getHDCPMode, Frame, "Failed to get hdcp mode.", (bool &v), (v))
WYB_FORWARD(setHDCPMode, NonZero, "Failed to set hdcp mode.", (const bool &v), (v))
WYB_FORWARD(getHDRToSDR, Frame, "Failed to get hdr to sdr state.", (bool &v), (v))
WYB_FORWARD(setHDRToSDR, NonZero, "Failed to set hdr to sdr state.", (const bool &v), (v))
WYB_FORWARD(getHDRMetadata, Frame, "Failed to get hdr metadata.",
    (WYBSDK::Graph::HDR::WybHDRMetadata & v), (v))
WYB_FORWARD(getRecordCodec, Frame, "Failed to get record codec.", (WybMediaCodec & v), (v))
WYB_FORWARD(setRecordCodec, NonZero, "Failed to set record codec.", (const WybMediaCodec &v), (v))
WYB_FORWARD(startRecording, NonZero, "Failed to start recording.", (const bool &v), (v))
WYB_FORWARD(getAPControl, Frame, "Failed to get AP control.", (bool &v), (v))
WYB_FORWARD(setAPControl, NonZero, "Failed to set AP control.", (const bool &v), (v))
WYB_FORWARD(burnUsbDescription, NonZero, "Failed to burn usb description.",
    (const WybString &path, const WybUSBDescription &description, int index),
    (path, description, index))

// Lighting.
WYB_FORWARD(
    getLEDControlType, Frame, "Failed to get led control type.", (WybLEDControlType & v), (v))
WYB_FORWARD(
    setLEDControlType, Frame, "Failed to set led control type.", (const WybLEDControlType &v), (v))
WYB_FORWARD(getDynamicLighting, Frame, "Failed to get dynamic lighting.", (bool &v), (v))
WYB_FORWARD(getSupportedLEDPattern, Frame, "Failed to get supported led pattern.",
    (WybList<WybLEDPattern> & v), (v))
WYB_FORWARD(getLEDPattern, Frame, "Failed to get led pattern.", (WybLEDPattern & v), (v))
WYB_FORWARD(setLEDPattern, NonZero, "Failed to set led pattern.", (const WybLEDPattern &v), (v))
WYB_FORWARD(getLEDPatternCapability, Frame, "Failed to get led pattern capability.",
    (const WybLEDPattern &pattern, bool &color, bool &speed, bool &brightness, bool &direction),
    (pattern, color, speed, brightness, direction))
WYB_FORWARD(getLEDPatternSpeedRange, Frame, "Failed to get led pattern speed range.",
    (int &min, int &max, int &step), (min, max, step))
WYB_FORWARD(getLEDPatternBrightnessRange, Frame, "Failed to get led pattern brightness range.",
    (int &min, int &max, int &step), (min, max, step))
WYB_FORWARD(setLEDPatternColor, Frame, "Failed to set led pattern color.",
    (int &red, int &green, int &blue), (red, green, blue))
WYB_FORWARD(setLEDPatternSpeed, Frame, "Failed to set led pattern speed.", (const int &v), (v))
WYB_FORWARD(
    setLEDPatternBrightness, Frame, "Failed to set led pattern brightness.", (const int &v), (v))
WYB_FORWARD(
    setLEDPatternDirection, Frame, "Failed to set led pattern direction.", (const bool &v), (v))
WYB_FORWARD(getLED, Frame, "Failed to get led.", (WybLED & v), (v))
WYB_FORWARD(setLED, NonZero, "Failed to set led.", (const WybLED &v), (v))
WYB_FORWARD(getLamornLED, Frame, "Failed to get lamorn led.", (WybLamornLED & v), (v))
WYB_STUB(getPasornLEDSpeedRange, (int &, int &, int &))
WYB_STUB(getPasornLEDCapability, (const WybPasornLED &, bool &, bool &))
WYB_STUB(getPasornLED, (WybPasornLED &, int &, int &, int &, int &))
WYB_STUB(setPasornLED, (const WybPasornLED &))
WYB_STUB(setPasornLED, (const WybPasornLED &, int &, int &, int &, int &))
WYB_STUB(getPasornStartUpLED, (WybPasornLED &, int &, int &, int &, int &))
WYB_STUB(setPasornStartUpLED, (const WybPasornLED &, int, int, int, int))

// HDMI version and EDID.
WYB_FORWARD(getSupportedHDMIVersion, Frame, "Failed to get supported HDMI verion.",
    (WybList<WybHDMIVersion> & v), (v))
WYB_FORWARD(setHDMIVersion, Frame, "Failed to set HDMI verion.", (WybHDMIVersion v), (v))
WYB_FORWARD(getHDMIVersion, Frame, "Failed to get HDMI verion.", (WybHDMIVersion & v), (v))
WYB_FORWARD(getSupportedEDIDDetailedTimings, Frame,
    "Failed to get supported EDID detail timing list.",
    (WybList<WybEDIDDetailedTiming> & timings, WybList<WybEDIDDetailedTiming> &preferred),
    (timings, preferred))
WYB_FORWARD(restoreEDIDDetailedTimings, Frame, "Failed to restore EDID detail timing list.", (), ())
WYB_FORWARD(setEDIDDetailedTimings, Frame,
    "Failed to set EDID detail timing list with screen size.",
    (WybList<WybEDIDDetailedTiming> & timings, int width, int height,
        WybList<WybEDIDDetailedTiming> preferred),
    (timings, width, height, preferred))
WYB_FORWARD(getEDIDDetailedTimings, Frame,
    "Failed to get EDID detail timing list with screen size.",
    (WybList<WybEDIDDetailedTiming> & timings, int &width, int &height, bool &vrr,
        WybList<WybEDIDDetailedTiming> &preferred),
    (timings, width, height, vrr, preferred))
WYB_FORWARD(setEDIDDetailedTimingForce, Frame, "Failed to set EDID detail timing force.",
    (WybEDIDDetailedTiming & v), (v))
WYB_FORWARD(getEDIDDetailedTimingForce, Frame, "Failed to get EDID detail timing force.",
    (WybEDIDDetailedTiming & v), (v))
WYB_FORWARD(setEDIDSplitterMode, Frame, "Failed to set EDID splitter mode.",
    (const WybEDIDSplitterMode &v), (v))
WYB_FORWARD(
    getEDIDSplitterMode, Frame, "Failed to get EDID splitter mode.", (WybEDIDSplitterMode & v), (v))
WYB_FORWARD(getEDIDSize, Frame, "Failed to get EDID size.", (unsigned long &v), (v))
WYB_FORWARD(importEDID, Frame, "Failed to import EDID.", (unsigned char *data, unsigned long size),
    (data, size))
WYB_FORWARD(exportEDID, Frame, "Failed to export EDID.", (unsigned char *data, unsigned long size),
    (data, size))

// Versions.
WYB_VERSION(getMainVersion)
WYB_VERSION(getSubVersion)
WYB_VERSION(getThirdVersion)
WYB_VERSION(getFourthVersion)
WYB_VERSION(getAPVersion)
WYB_VERSION(getDriverVersion)
WYB_STUB(getPasornFirmwareVersion, (WybString &))
WYB_STUB(getPasornDriverVersion, (WybString &))

// Audio levels and mutes.
WYB_FORWARD(getHDMIVolumeRange, Frame, "Failed to get hdcp volume range.",
    (int &min, int &max, int &step), (min, max, step))
WYB_FORWARD(getLineInVolumeRange, Frame, "Failed to get line-in volume range.",
    (int &min, int &max, int &step), (min, max, step))
WYB_FORWARD(getMicVolumeRange, Frame, "Failed to get microphone volume range.",
    (int &min, int &max, int &step), (min, max, step))
WYB_FORWARD(getHeadphoneVolumeRange, Frame, "Failed to get headphone volume range.",
    (int &min, int &max, int &step), (min, max, step))
WYB_FORWARD(getHDMIVolume, Frame, "Failed to get hdmi volume.", (int &v), (v))
WYB_FORWARD(setHDMIVolume, NonZero, "Failed to set hdmi volume.", (const int &v), (v))
WYB_FORWARD(getLineInVolume, Frame, "Failed to get line-in volume.", (int &v), (v))
WYB_FORWARD(setLineInVolume, NonZero, "Failed to set line-in volume.", (const int &v), (v))
WYB_FORWARD(getMicVolume, Frame, "Failed to get microphone volume.", (int &v), (v))
WYB_FORWARD(setMicVolume, NonZero, "Failed to set microphone volume.", (const int &v), (v))
WYB_FORWARD(getHeadphoneVolume, Frame, "Failed to get headphone volume.", (int &v), (v))
WYB_FORWARD(setHeadphoneVolume, NonZero, "Failed to set headphone volume.", (const int &v), (v))
WYB_FORWARD(getHDMIVolumeMute, Frame, "Failed to get hdmi volume mute.", (bool &v), (v))
WYB_FORWARD(setHDMIVolumeMute, NonZero, "Failed to set hdmi volume mute.", (const bool &v), (v))
WYB_FORWARD(getLineInVolumeMute, Frame, "Failed to get line-in volume mute.", (bool &v), (v))
WYB_FORWARD(setLineInVolumeMute, NonZero, "Failed to set line-in volume mute.",
    (const bool &mute, const bool &computerMute), (mute, computerMute))
WYB_FORWARD(getMicVolumeMute, Frame, "Failed to get microphone volume mute.", (bool &v), (v))
WYB_FORWARD(
    setMicVolumeMute, NonZero, "Failed to set microphone volume mute.", (const bool &v), (v))
WYB_FORWARD(getHeadphoneVolumeMute, Frame, "Failed to get headphone volume mute.", (bool &v), (v))
WYB_FORWARD(
    setHeadphoneVolumeMute, NonZero, "Failed to set headphone volume mute.", (const bool &v), (v))

// Camera image features.
WYB_FORWARD(getColorRange, Frame, "Failed to get color range.", (WybColorRange & v), (v))
WYB_FORWARD(setColorRange, NonZero, "Failed to set color range.", (const WybColorRange &v), (v))
WYB_FORWARD(getHoleskNoiseReductionMode, NonZero, "Failed to get noise reduction mode.",
    (WybHoleskNR & v), (v))
WYB_FORWARD(setHoleskNoiseReductionMode, NonZero, "Failed to set noise reduction mode.",
    (const WybHoleskNR &v), (v))
WYB_FORWARD(getPreviewState, NonZero, "Failed to get preview state.", (bool &v), (v))
WYB_FORWARD(getVideoInfo, NonZeroOrNoVideo, "Failed to get video info.",
    (WybVideoFormat & format, WybResolution &resolution, WybFrameRate &frameRate),
    (format, resolution, frameRate))
WYB_FORWARD(getAutoFramingMode, NonZero, "Failed to get auto framing mode.", (bool &v), (v))
WYB_FORWARD(setAutoFramingMode, NonZero, "Failed to set auto framing mode.", (const bool &v), (v))
WYB_FORWARD(
    getAutoFramingStatus, NonZero, "Failed to get auto framing status.", (WybAFStatus & v), (v))
WYB_FORWARD(setAutoFramingStatus, NonZero, "Failed to set auto framing status.",
    (const WybAFStatus &v), (v))
WYB_FORWARD(getAutoFramingOSDMode, NonZero, "Failed to get auto framing osd mode.", (bool &v), (v))
WYB_FORWARD(
    setAutoFramingOSDMode, NonZero, "Failed to set auto framing osd mode.", (const bool &v), (v))
WYB_FORWARD(getAutoFramingSensitivity, NonZero, "Failed to get auto framing sensitivity.",
    (WybAFSensitivity & v), (v))
WYB_FORWARD(setAutoFramingSensitivity, NonZero, "Failed to set auto framing sensitivity.",
    (const WybAFSensitivity &v), (v))
WYB_FORWARD(getAutoFramingLastPausedPosition, NonZero,
    "Failed to get auto framing last paused position.", (WybRect & v), (v))
WYB_FORWARD(
    getAutoFramingPosition, NonZero, "Failed to get auto framing position.", (WybRect & v), (v))
WYB_FORWARD(setAutoFramingPosition, NonZero, "Failed to set auto framing position.",
    (const WybRect &v), (v))
WYB_FORWARD(getHDRMode, NonZero, "Failed to get hdr mode.", (bool &v), (v))
WYB_FORWARD(setHDRMode, NonZero, "Failed to set hdr mode.", (const bool &v), (v))
WYB_FORWARD(get3DNRMode, NonZero, "Failed to get 3d noise reduction mode.", (bool &v), (v))
WYB_FORWARD(set3DNRMode, NonZero, "Failed to set 3d noise reduction mode.", (const bool &v), (v))
WYB_FORWARD(getFaceAutoFocusMode, NonZero, "Failed to get face auto focus mode.", (bool &v), (v))
WYB_FORWARD(
    setFaceAutoFocusMode, NonZero, "Failed to set face auto focus mode.", (const bool &v), (v))
WYB_FORWARD(getActiveNoiseReductionMode, NonZero, "Failed to get active noise reduction mode.",
    (bool &v), (v))
WYB_FORWARD(setActiveNoiseReductionMode, NonZero, "Failed to set noise reduction mode.",
    (const bool &v), (v))
WYB_FORWARD(
    getHorizontalMirrorMode, NonZero, "Failed to get horizontal mirror mode.", (bool &v), (v))
WYB_FORWARD(
    setHorizontalMirrorMode, NonZero, "Failed to set horizontal mirror mode.", (const bool &v), (v))
WYB_FORWARD(getVerticalMirrorMode, NonZero, "Failed to get vertical mirror mode.", (bool &v), (v))
WYB_FORWARD(
    setVerticalMirrorMode, NonZero, "Failed to set vertiacl mirror mode.", (const bool &v), (v))
WYB_FORWARD(getAWBParameters, NonZero, "Failed to get AWB parameters.", (int &first, int &second),
    (first, second))
WYB_FORWARD(setAWBParameters, NonZero, "Failed to set AWB parameters.",
    (const int &first, const int &second), (first, second))
WYB_FORWARD(
    getAINRLevelRange, NonZero, "Failed to get AI NR level range.", (WybSettingRange<int> & v), (v))
WYB_FORWARD(getAINRLevel, NonZero, "Failed to get AI NR level.", (int &v), (v))
WYB_FORWARD(setAINRLevel, NonZero, "Failed to set AI NR level.", (const int &v), (v))

// Link, microphone and maintenance.
WYB_FORWARD(getLinkMode, NonZero, "Failed to get link mode.", (WybLinkMode & v), (v))
WYB_FORWARD(setLinkMode, NonZero, "Failed to set link mode.", (const WybLinkMode &v), (v))
WYB_FORWARD(getBeamformingMode, NonZero, "Failed to get beamforming mode.", (bool &v), (v))
WYB_FORWARD(setBeamformingMode, NonZero, "Failed to set beamforming mode.", (const bool &v), (v))
WYB_FORWARD(getWBStatus, NonZero, "Failed to get whilte balance status.",
    (WybWBStatus & status, int &value), (status, value))
WYB_FORWARD(startColorCheckerAWB, NonZero, "Failed to start color checker AWB.", (), ())
WYB_FORWARD(getColorCheckerAWBStatus, NonZero, "Failed to get color checker AWB status.",
    (WybColorCheckerAWBStatus & status, int &value), (status, value))
WYB_FORWARD(getKrestelStatus, NonZero, "Failed to get Krestel status.", (WybKrestelStatus & v), (v))
WYB_FORWARD(factoryReset, NonZero, "Failed to do factory reset.", (), ())

// Debug channel and card options.
WYB_FORWARD(getDebugState, NonZero, "Failed to get debug state.", (bool &v), (v))
WYB_FORWARD(setDebugState, NonZero, "Failed to set debug state.", (const bool &v), (v))
WYB_FORWARD(getDebugLevel, Frame, "Failed to get debug level.", (WybDebugLevel & v), (v))
WYB_FORWARD(setDebugLevel, NonZero, "Failed to set debug level.", (const WybDebugLevel &v), (v))
WYB_FORWARD(getDebugConnect, Frame, "Failed to get debug connect.", (bool &v), (v))
WYB_FORWARD(setDebugConnect, NonZero, "Failed to set debug connect.", (const bool &v), (v))
WYB_FORWARD(get4K144, Frame, "Failed to get 4K144.", (bool &v), (v))
WYB_FORWARD(set4K144, NonZero, "Failed to set 4K144.", (const bool &v), (v))
WYB_FORWARD(getDolbyOutput, Frame, "Failed to get dolby output.", (bool &v), (v))
WYB_FORWARD(setDolbyOutput, NonZero, "Failed to set dolby output.", (const bool &v), (v))
WYB_FORWARD(getDolbyDevice, Frame, "Failed to get dolby device.", (bool &v), (v))
WYB_FORWARD(setDolbyDevice, NonZero, "Failed to set dolby device.", (const bool &v), (v))
WYB_FORWARD(getVRRFollowMode, Frame, "Failed to get VRR follow mode.", (bool &v), (v))
WYB_FORWARD(setVRRFollowMode, NonZero, "Failed to set VRR follow mode.", (const bool &v), (v))
WYB_FORWARD(getForceSpeed, Frame, "Failed to get force speed.", (WybUSBForceSpeed & v), (v))
WYB_FORWARD(setForceSpeed, NonZero, "Failed to set force speed.", (const WybUSBForceSpeed &v), (v))
WYB_FORWARD(getSuffixName, Frame, "Failed to get suffix name.", (WybU16String & v), (v))
WYB_FORWARD(setSuffixName, NonZero, "Failed to set suffix name.", (const WybU16String &v), (v))
WYB_FORWARD(
    getYadornSourceMode, Frame, "Failed to get source mode.", (WybYadornSourceMode & v), (v))
WYB_FORWARD(
    setYadornSourceMode, NonZero, "Failed to set source mode.", (const WybYadornSourceMode &v), (v))

#undef WYB_FORWARD
#undef WYB_VERSION
#undef WYB_STUB

} // namespace WYBSDK::Device::Controller
