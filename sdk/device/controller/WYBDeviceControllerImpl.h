// The object behind the public maker-feature controller: opens a device's control paths, picks
// at open the one backend object its routed features go to, and maps the other features to
// extension-unit blocks.
#pragma once

#include "CallWaits.h"
#include "ControllerDeps.h"
#include "device/backends/ExtensionBlock.h"
#include "device/backends/ExtensionUnitBackend.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace WYBSDK::Device::Controller {

class WYBDeviceControllerBase;
class YadornDeviceController;
class EDIDController;

// Thread-safe: one recursive mutex serialises every feature call with the others and with
// openDevice/closeDevice, because pages, worker threads and the volume and lighting threads
// share one controller and an extension-unit block is read, changed and written back (an
// unserialised pair of calls would lose a write). closeDevice therefore waits for calls in
// flight. The volume writer thread (in the extension-unit backend) takes only its own block's
// mutex, never the call mutex. A call that gets the controller while a close waits for it
// answers -12 at once, as on a closed controller.
class WYBDeviceControllerImpl
{
public:
    // Six cached firmware version texts, filled on demand and kept across reopening.
    using Version = FirmwareVersions;

    explicit WYBDeviceControllerImpl(const WybDevice &device);
    // The id text is not read: such a controller holds an empty record and cannot open.
    explicit WYBDeviceControllerImpl(const char *id);
    ~WYBDeviceControllerImpl();

    WYBDeviceControllerImpl(const WYBDeviceControllerImpl &) = delete;
    WYBDeviceControllerImpl &operator=(const WYBDeviceControllerImpl &) = delete;

    int openDevice();
    // Ends the waits of the calls in flight first (their results would go to nobody), then
    // waits for those calls; a call made meanwhile answers -12 without reaching the device.
    void closeDevice();
    // Ends at once the waits of the calls that entered before now; each answers -17.
    void cancelWaits();
    bool isVRRSupported();
    // Reads one whole extension-unit block into a new buffer that the caller releases with
    // delete[]; nothing is handed out on failure.
    int getExtension(bool supported, int selector, int &size, unsigned char *&buffer);

    // Device state.
    int getDeviceState(WybDeviceStateInfo &info);
    // getDeviceState for a caller that must not wait (a poll on a GUI thread): -14 at once when
    // another call holds the device, which can take seconds (an EDID read).
    int tryGetDeviceState(WybDeviceStateInfo &info);

    // LED.
    int getLEDControlType(WybLEDControlType &type);
    int setLEDControlType(const WybLEDControlType &type);
    int getDynamicLighting(bool &enabled);
    int getSupportedLEDPattern(WybList<WybLEDPattern> &patterns);
    int getLEDPattern(WybLEDPattern &pattern);
    int setLEDPattern(const WybLEDPattern &pattern);
    int getLEDPatternCapability(const WybLEDPattern &pattern, bool &color, bool &speed,
                                bool &brightness, bool &direction);
    int getLEDPatternSpeedRange(int &min, int &max, int &step);
    int getLEDPatternBrightnessRange(int &min, int &max, int &step);
    int setLEDPatternColor(int &red, int &green, int &blue);
    int setLEDPatternSpeed(const int &speed);
    int setLEDPatternBrightness(const int &brightness);
    int setLEDPatternDirection(const bool &direction);
    int getLED(WybLED &led);
    int setLED(const WybLED &led);
    int getLamornLED(WybLamornLED &led);
    int getJasornSupportedLEDPattern(WybList<WybLEDPattern> &patterns);
    WybLEDPattern getJasornLEDPattern(unsigned char value);
    unsigned char getJasornLEDIndex(WybLEDPattern pattern);

    // General settings.
    int getRTCDateTime(WybRTCDateTime &dateTime);
    int setRTCDateTime(const WybRTCDateTime &dateTime);
    int getH264EncodingQuality(WybEncodeQuality &quality);
    int setH264EncodingQuality(const WybEncodeQuality &quality);
    int getH265EncodingQuality(WybEncodeQuality &quality);
    int setH265EncodingQuality(const WybEncodeQuality &quality);
    int getMJPEGEncodingQuality(WybEncodeQuality &quality);
    int setMJPEGEncodingQuality(const WybEncodeQuality &quality);
    int getHDCPMode(bool &enabled);
    int setHDCPMode(const bool &enabled);
    int getHDRToSDR(bool &enabled);
    int setHDRToSDR(const bool &enabled);
    int getHDRMetadata(Graph::HDR::WybHDRMetadata &metadata);
    int getRecordCodec(WybMediaCodec &codec);
    int setRecordCodec(const WybMediaCodec &codec);
    int startRecording(const bool &start);
    int setAPControl(const bool &enabled);
    int getAPControl(bool &enabled);

    // HDMI version and USB descriptors.
    int burnUsbDescription(const WybString &path, const WybUSBDescription &description, int index);
    int getSupportedHDMIVersion(WybList<WybHDMIVersion> &versions);
    int setHDMIVersion(WybHDMIVersion version);
    int getHDMIVersion(WybHDMIVersion &version);

    // EDID.
    int getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings,
                                        WybList<WybEDIDDetailedTiming> &extra);
    int restoreEDIDDetailedTimings();
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width,
                               int height, WybList<WybEDIDDetailedTiming> extra);
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height,
                               bool &vrr, WybList<WybEDIDDetailedTiming> &extra);
    int setEDIDDetailedTimingForce(const WybEDIDDetailedTiming &timing);
    int getEDIDDetailedTimingForce(WybEDIDDetailedTiming &timing);
    int getEDIDSplitterMode(WybEDIDSplitterMode &mode);
    int setEDIDSplitterMode(const WybEDIDSplitterMode &mode);
    int getEDIDSize(unsigned long &size);
    int importEDID(unsigned char *buffer, unsigned long size);
    int exportEDID(unsigned char *buffer, unsigned long size);

    // Firmware versions.
    int getMainVersion(std::string &version);
    int getSubVersion(std::string &version);
    int getThirdVersion(std::string &version);
    int getFourthVersion(std::string &version);
    int getAPVersion(std::string &version);
    int getDriverVersion(std::string &version);

    // Audio.
    int getHDMIVolumeRange(int &min, int &max, int &step);
    int getLineInVolumeRange(int &min, int &max, int &step);
    int getMicVolumeRange(int &min, int &max, int &step);
    int getHeadphoneVolumeRange(int &min, int &max, int &step);
    int getHDMIVolume(int &volume);
    int setHDMIVolume(const int &volume);
    int getLineInVolume(int &volume);
    int setLineInVolume(const int &volume);
    int getMicVolume(int &volume);
    int setMicVolume(const int &volume);
    int getHeadphoneVolume(int &volume);
    int setHeadphoneVolume(const int &volume);
    int getHDMIVolumeMute(bool &mute);
    int setHDMIVolumeMute(const bool &mute);
    int getLineInVolumeMute(bool &mute);
    int setLineInVolumeMute(const bool &computerMute, const bool &headphoneMute);
    int getMicVolumeMute(bool &mute);
    int setMicVolumeMute(const bool &mute);
    int getHeadphoneVolumeMute(bool &mute);
    int setHeadphoneVolumeMute(const bool &mute);

    // Colour range, noise reduction, preview and video information.
    int getColorRange(WybColorRange &range);
    int setColorRange(const WybColorRange &range);
    int getHoleskNoiseReductionMode(WybHoleskNR &mode);
    int setHoleskNoiseReductionMode(const WybHoleskNR &mode);
    int getPreviewState(bool &streaming);
    int getVideoInfo(WybVideoFormat &format, WybResolution &resolution, WybFrameRate &frameRate);
    int parseVideoInfo(unsigned char value, WybVideoFormat &format);
    int parseVideoInfo(unsigned char value, WybResolution &resolution);
    int parseVideoInfo(unsigned char value, WybFrameRate &frameRate);

    // Camera features.
    int getAutoFramingMode(bool &enabled);
    int setAutoFramingMode(const bool &enabled);
    int getAutoFramingStatus(WybAFStatus &status);
    int setAutoFramingStatus(const WybAFStatus &status);
    int getAutoFramingOSDMode(bool &enabled);
    int setAutoFramingOSDMode(const bool &enabled);
    int getAutoFramingSensitivity(WybAFSensitivity &sensitivity);
    int setAutoFramingSensitivity(const WybAFSensitivity &sensitivity);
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
    int getAutoFramingLastPausedPosition(WybRect &rect);
    int getAutoFramingPosition(WybRect &rect);
    int setAutoFramingPosition(const WybRect &rect);
    int getAWBParameters(int &first, int &second);
    int setAWBParameters(const int &first, const int &second);
    int getAINRLevelRange(WybSettingRange<int> &range);
    int getAINRLevel(int &level);
    int setAINRLevel(const int &level);

    // Microphone, colour checker, link and maintenance.
    int getBeamformingMode(bool &enabled);
    int setBeamformingMode(const bool &enabled);
    int getWBStatus(WybWBStatus &status, int &value);
    int startColorCheckerAWB();
    int getColorCheckerAWBStatus(WybColorCheckerAWBStatus &status, int &value);
    int getLinkMode(WybLinkMode &mode);
    int setLinkMode(const WybLinkMode &mode);
    int getKrestelStatus(WybKrestelStatus &status);
    int factoryReset();

    // Debug channel and card options.
    int getDebugState(bool &enabled);
    int setDebugState(const bool &enabled);
    int getDebugLevel(WybDebugLevel &level);
    int setDebugLevel(const WybDebugLevel &level);
    int getDebugConnect(bool &connected);
    int setDebugConnect(const bool &connected);
    int get4K144(bool &enabled);
    int set4K144(const bool &enabled);
    int getDolbyOutput(bool &enabled);
    int setDolbyOutput(const bool &enabled);
    int getDolbyDevice(bool &enabled);
    int setDolbyDevice(const bool &enabled);
    int getVRRFollowMode(bool &enabled);
    int setVRRFollowMode(const bool &enabled);
    int getForceSpeed(WybUSBForceSpeed &speed);
    int setForceSpeed(const WybUSBForceSpeed &speed);
    int getSuffixName(WybU16String &name);
    int setSuffixName(const WybU16String &name);
    int getYadornSourceMode(WybYadornSourceMode &mode);
    int setYadornSourceMode(const WybYadornSourceMode &mode);

private:
    using Block = ExtensionBlock;
    using CallLock = std::unique_lock<std::recursive_mutex>;
    using Flag = bool WYBDeviceInfo::*;
    using Requirement = std::function<bool(const WYBDeviceInfo &)>;

    CallLock lockCall();
    bool checkOpened(const char *function);
    bool checkSupported(bool supported, const char *function);

    int openPaths(int vendorId, int productId);
    void chooseBackend();
    void releaseAll();

    int readBlock(bool supported, int selector, std::size_t needed, Block &block,
                  const char *function);
    int readSettings(bool supported, int selector, std::size_t needed, Block &block,
        bool silentNotSupported, const char *function);
    int writeBlock(int selector, Block &block);
    int writeChecked(int selector, Block &block, const char *failText, const char *function);
    int readFeatureBit(bool supported, int selector, int byte, int bit, bool &value,
                       const char *function);
    int writeFeatureBit(bool supported, int selector, int byte, int bit, bool value,
                        const char *failText, const char *function);
    int requestAnswer(bool supported, unsigned char command, unsigned char subCommand,
                      std::size_t needed, Block &answer, const char *queryFailText,
                      const char *function);
    int sendRequest(unsigned char command, unsigned char subCommand, std::size_t needed,
                    const char *failText, const char *function);

    enum class Target { Backend, Chosen };
    // `supported` is a model flag or any other rule on the model.
    template <typename Call>
    int dispatch(Target target, const Requirement &supported, const char *function, Call &&call,
        const char *backendFailText = nullptr);
    template <typename Call>
    int backendOnly(const Requirement &supported, const char *function, Call &&call,
        const char *failText = nullptr);
    int readQuality(Flag flag, int byte, bool highNibble, WybEncodeQuality &quality,
                    const char *function);
    int writeQuality(Flag flag, int byte, bool highNibble, WybEncodeQuality quality,
        const char *failText, const char *function);
    int readVersionText(std::string Version::*cache, Requirement requirement, std::string &out,
        const char *failText, const char *function);
    int cameraBitGet(Flag flag, int selector, int byte, int bit, bool &value,
                     const char *function);
    int cameraBitSet(Flag flag, int selector, int byte, int bit, bool value,
                     const char *failText, const char *function);

    WybDevice device;
    // Lent to the extension-unit backend, so it lives longer than the backend.
    CallWaits m_waits;
    std::unique_ptr<UVC::XUControl> xuControl;
    std::unique_ptr<WYBDeviceControllerBase> backend;
    std::unique_ptr<YadornDeviceController> yadornController;
    std::unique_ptr<EDIDController> edidController;
    // The extension-unit road of a card with an extension unit (built over xuControl and, for
    // the bridge cards, edidController, so it is released before them).
    std::unique_ptr<ExtensionUnitBackend> xuBackend;
    // The object the routed feature calls go to, chosen at open; null while closed and for a
    // device with none.
    WYBDeviceControllerBase *route = nullptr;
    std::unique_ptr<WYBDeviceInfo> deviceInfo;
    Version version;
    std::recursive_mutex m_callMutex;
    // Closes under way: raised by closeDevice before it waits for the call mutex, read by
    // checkOpened under it.
    std::atomic<int> m_closing { 0 };
};

} // namespace WYBSDK::Device::Controller
