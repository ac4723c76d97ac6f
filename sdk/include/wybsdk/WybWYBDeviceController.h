// The public maker-feature controller of one device: logs each call and forwards it.
#pragma once

#include "wybsdk/WybControllerTypes.h"
#include "wybsdk/WybDevice.h"
#include "wybsdk/WybDeviceStateInfo.h"
#include "wybsdk/WybEDIDDetailedTiming.h"
#include "wybsdk/WybFrameRate.h"
#include "wybsdk/WybHDRMetadata.h"
#include "wybsdk/WybKrestelStatus.h"
#include "wybsdk/WybList.h"
#include "wybsdk/WybMediaType.h"
#include "wybsdk/WybPasornLED.h"
#include "wybsdk/WybResolution.h"
#include "wybsdk/WybString.h"
#include "wybsdk/WybU16String.h"
#include "wybsdk/WybVideoFormat.h"

#include <memory>

namespace WYBSDK::Device::Controller {

class WYBDeviceControllerImpl;

// The class through which a program reaches the maker-specific features of one device. It holds
// no device logic: every method writes DEBUG "Enter", calls the implementation operation of the
// same name, writes its ERROR failure line when the result fails the method's failure test,
// writes DEBUG "Leave" and returns the implementation's status unchanged. Statuses: 0 success;
// -1 an outside library failed; -2 not supported; -3 no implementation (the Pasorn methods);
// -5 no readable hardware id; -10 argument out of range; -11 device or interface not found, or
// gone; -12 not open; -13 a device request failed; -14 busy (only the calls that do not wait);
// -15 version not readable; -16 a device value did not decode; -17 cancelled (a wait given up
// by cancelWaits or close, not logged as a failure); -23 already open; -27 no current video;
// -41 forced timing refused; -45 no HID connection to the lighting controller; 10 a scaler-chip
// AT command failed.
//
// Unless a method says otherwise, -2 is not logged as a failure. Methods marked "[-2 logged]"
// write their failure line for every non-zero result.
//
// Thread-safety: thread-safe as far as the implementation is; the controller itself holds no
// state besides its implementation, which serialises calls on one device.
class WybWYBDeviceController
{
public:
    // Copies the device record; touches no hardware.
    explicit WybWYBDeviceController(const WYBSDK::Device::WybDevice &device);
    // Builds a controller around an empty device record (the identifier is not looked up), so
    // `open` answers -2.
    explicit WybWYBDeviceController(const char *id);
    // Closes the device when open, then frees the implementation. Writes no log line.
    ~WybWYBDeviceController();

    WybWYBDeviceController(const WybWYBDeviceController &) = delete;
    WybWYBDeviceController &operator=(const WybWYBDeviceController &) = delete;

    int open();
    // Ends the waits of the calls in flight first (as cancelWaits), then waits for those calls,
    // so a close never waits out a long device wait. A call made while the close is under way
    // answers -12 at once, as on a closed controller.
    void close();
    // For a caller that will not use the results of its calls in flight: ends at once the waits
    // of every call that entered before this one (an EDID timing read of the Jasorn waits 5 s for
    // the card), running or still waiting for the device; each answers -17 and sends the device
    // nothing more. Calls made afterwards wait as usual. Does not wait itself.
    void cancelWaits();

    // Signal, clock, encoding and recording.
    int getDeviceState(WybDeviceStateInfo &info);
    // getDeviceState without waiting: -14 at once while another call holds the device (an EDID
    // read holds it for seconds), so a GUI thread's poll can try again later. -14 is not logged.
    int tryGetDeviceState(WybDeviceStateInfo &info);
    int getRTCDateTime(WybRTCDateTime &dateTime);
    int setRTCDateTime(const WybRTCDateTime &dateTime); // [-2 logged]
    int getH264EncodingQuality(WybEncodeQuality &quality);
    int setH264EncodingQuality(const WybEncodeQuality &quality); // [-2 logged]
    int getH265EncodingQuality(WybEncodeQuality &quality);
    int setH265EncodingQuality(const WybEncodeQuality &quality); // [-2 logged]
    int getMJPEGEncodingQuality(WybEncodeQuality &quality);
    int setMJPEGEncodingQuality(const WybEncodeQuality &quality); // [-2 logged]
    int getHDCPMode(bool &enabled);
    int setHDCPMode(const bool &enabled); // [-2 logged]
    int getHDRToSDR(bool &enabled);
    int setHDRToSDR(const bool &enabled); // [-2 logged]
    int getHDRMetadata(WYBSDK::Graph::HDR::WybHDRMetadata &metadata);
    int getRecordCodec(WybMediaCodec &codec);
    int setRecordCodec(const WybMediaCodec &codec); // [-2 logged]
    int startRecording(const bool &start); // [-2 logged]
    int getAPControl(bool &enabled);
    int setAPControl(const bool &enabled); // [-2 logged]
    int burnUsbDescription(const WybString &path, const WybUSBDescription &description,
        int index); // [-2 logged]

    // Lighting.
    int getLEDControlType(WybLEDControlType &type);
    int setLEDControlType(const WybLEDControlType &type);
    int getDynamicLighting(bool &active);
    // Appends to the list; callers pass an empty one.
    int getSupportedLEDPattern(WybList<WybLEDPattern> &patterns);
    int getLEDPattern(WybLEDPattern &pattern);
    int setLEDPattern(const WybLEDPattern &pattern); // [-2 logged]
    int getLEDPatternCapability(
        const WybLEDPattern &pattern, bool &color, bool &speed, bool &brightness, bool &direction);
    int getLEDPatternSpeedRange(int &min, int &max, int &step);
    int getLEDPatternBrightnessRange(int &min, int &max, int &step);
    int setLEDPatternColor(int &red, int &green, int &blue);
    int setLEDPatternSpeed(const int &speed);
    int setLEDPatternBrightness(const int &brightness);
    int setLEDPatternDirection(const bool &direction);
    int getLED(WybLED &led);
    int setLED(const WybLED &led); // [-2 logged]
    int getLamornLED(WybLamornLED &led);
    // No implementation on this platform: -3, arguments untouched, no failure line.
    int getPasornLEDSpeedRange(int &min, int &max, int &step);
    int getPasornLEDCapability(const WybPasornLED &led, bool &speed, bool &color);
    int getPasornLED(WybPasornLED &led, int &red, int &green, int &blue, int &speed);
    int setPasornLED(const WybPasornLED &led);
    int setPasornLED(const WybPasornLED &led, int &red, int &green, int &blue, int &speed);
    int getPasornStartUpLED(WybPasornLED &led, int &red, int &green, int &blue, int &speed);
    int setPasornStartUpLED(const WybPasornLED &led, int red, int green, int blue, int speed);

    // HDMI version and EDID. Output lists are appended to; callers pass empty ones.
    int getSupportedHDMIVersion(WybList<WybHDMIVersion> &versions);
    int setHDMIVersion(WybHDMIVersion version);
    int getHDMIVersion(WybHDMIVersion &version);
    int getSupportedEDIDDetailedTimings(
        WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &preferred);
    int restoreEDIDDetailedTimings();
    // A negative width or height (cm) leaves that EDID byte unchanged; `preferred` holds at most
    // one timing.
    int setEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int width, int height,
        WybList<WybEDIDDetailedTiming> preferred);
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height,
        bool &vrr, WybList<WybEDIDDetailedTiming> &preferred);
    int setEDIDDetailedTimingForce(WybEDIDDetailedTiming &timing);
    int getEDIDDetailedTimingForce(WybEDIDDetailedTiming &timing);
    int setEDIDSplitterMode(const WybEDIDSplitterMode &mode);
    int getEDIDSplitterMode(WybEDIDSplitterMode &mode);
    int getEDIDSize(unsigned long &size);
    // `size` must equal what getEDIDSize gives; the buffer is the caller's.
    int importEDID(unsigned char *data, unsigned long size);
    int exportEDID(unsigned char *data, unsigned long size);

    // Versions. The output is always replaced: on any failure, and on -2, it becomes empty.
    int getMainVersion(WybString &version);
    int getSubVersion(WybString &version);
    int getThirdVersion(WybString &version);
    int getFourthVersion(WybString &version);
    int getAPVersion(WybString &version);
    int getDriverVersion(WybString &version);
    // No implementation on this platform: -3, the text untouched.
    int getPasornFirmwareVersion(WybString &version);
    int getPasornDriverVersion(WybString &version);

    // Audio levels (minimum, maximum, step) and mutes.
    int getHDMIVolumeRange(int &min, int &max, int &step);
    int getLineInVolumeRange(int &min, int &max, int &step);
    int getMicVolumeRange(int &min, int &max, int &step);
    int getHeadphoneVolumeRange(int &min, int &max, int &step);
    int getHDMIVolume(int &volume);
    int setHDMIVolume(const int &volume); // [-2 logged]
    int getLineInVolume(int &volume);
    int setLineInVolume(const int &volume); // [-2 logged]
    int getMicVolume(int &volume);
    int setMicVolume(const int &volume); // [-2 logged]
    int getHeadphoneVolume(int &volume);
    int setHeadphoneVolume(const int &volume); // [-2 logged]
    int getHDMIVolumeMute(bool &mute);
    int setHDMIVolumeMute(const bool &mute); // [-2 logged]
    int getLineInVolumeMute(bool &mute);
    // `mute` takes the line-in off both outputs, `computerMute` off the computer audio only.
    int setLineInVolumeMute(const bool &mute, const bool &computerMute); // [-2 logged]
    int getMicVolumeMute(bool &mute);
    int setMicVolumeMute(const bool &mute); // [-2 logged]
    int getHeadphoneVolumeMute(bool &mute);
    int setHeadphoneVolumeMute(const bool &mute); // [-2 logged]

    // Camera image features; from getHoleskNoiseReductionMode on, every method is [-2 logged].
    int getColorRange(WybColorRange &range);
    int setColorRange(const WybColorRange &range); // [-2 logged]
    int getHoleskNoiseReductionMode(WybHoleskNR &mode);
    int setHoleskNoiseReductionMode(const WybHoleskNR &mode);
    int getPreviewState(bool &streaming);
    // -27 (no current video) is not logged as a failure; -2 is.
    int getVideoInfo(WybVideoFormat &format, WybResolution &resolution, WybFrameRate &frameRate);
    int getAutoFramingMode(bool &enabled);
    int setAutoFramingMode(const bool &enabled);
    int getAutoFramingStatus(WybAFStatus &status);
    int setAutoFramingStatus(const WybAFStatus &status);
    int getAutoFramingOSDMode(bool &enabled);
    int setAutoFramingOSDMode(const bool &enabled);
    int getAutoFramingSensitivity(WybAFSensitivity &sensitivity);
    int setAutoFramingSensitivity(const WybAFSensitivity &sensitivity);
    int getAutoFramingLastPausedPosition(WybRect &rect);
    int getAutoFramingPosition(WybRect &rect);
    int setAutoFramingPosition(const WybRect &rect);
    int getHDRMode(bool &enabled);
    int setHDRMode(const bool &enabled);
    int get3DNRMode(bool &enabled);
    int set3DNRMode(const bool &enabled);
    int getFaceAutoFocusMode(bool &enabled);
    int setFaceAutoFocusMode(const bool &enabled);
    int getActiveNoiseReductionMode(bool &enabled);
    int setActiveNoiseReductionMode(const bool &enabled);
    int getHorizontalMirrorMode(bool &enabled);
    int setHorizontalMirrorMode(const bool &enabled);
    int getVerticalMirrorMode(bool &enabled);
    int setVerticalMirrorMode(const bool &enabled);
    int getAWBParameters(int &first, int &second);
    int setAWBParameters(const int &first, const int &second);
    int getAINRLevelRange(WybSettingRange<int> &range);
    int getAINRLevel(int &level);
    int setAINRLevel(const int &level);

    // Link, microphone and maintenance; every method is [-2 logged].
    int getLinkMode(WybLinkMode &mode);
    int setLinkMode(const WybLinkMode &mode);
    int getBeamformingMode(bool &enabled);
    int setBeamformingMode(const bool &enabled);
    int getWBStatus(WybWBStatus &status, int &value);
    int startColorCheckerAWB();
    int getColorCheckerAWBStatus(WybColorCheckerAWBStatus &status, int &value);
    int getKrestelStatus(WybKrestelStatus &status);
    int factoryReset();

    // Debug channel and card options.
    int getDebugState(bool &enabled); // [-2 logged]
    int setDebugState(const bool &enabled); // [-2 logged]
    int getDebugLevel(WybDebugLevel &level);
    int setDebugLevel(const WybDebugLevel &level); // [-2 logged]
    int getDebugConnect(bool &connected);
    int setDebugConnect(const bool &connected); // [-2 logged]
    int get4K144(bool &enabled);
    int set4K144(const bool &enabled); // [-2 logged]
    int getDolbyOutput(bool &enabled);
    int setDolbyOutput(const bool &enabled); // [-2 logged]
    int getDolbyDevice(bool &enabled);
    int setDolbyDevice(const bool &enabled); // [-2 logged]
    int getVRRFollowMode(bool &enabled);
    int setVRRFollowMode(const bool &enabled); // [-2 logged]
    int getForceSpeed(WybUSBForceSpeed &speed);
    int setForceSpeed(const WybUSBForceSpeed &speed); // [-2 logged]
    int getSuffixName(WybU16String &name);
    int setSuffixName(const WybU16String &name); // [-2 logged]
    int getYadornSourceMode(WybYadornSourceMode &mode);
    int setYadornSourceMode(const WybYadornSourceMode &mode); // [-2 logged]

private:
    std::unique_ptr<WYBDeviceControllerImpl> m_impl;
};

} // namespace WYBSDK::Device::Controller
