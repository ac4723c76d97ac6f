// Interface of the backends that drive a device by another road than the UVC extension unit.
#pragma once

#include "ControllerDeps.h"

#include <string>

namespace WYBSDK::Device::Controller {

// The firmware version texts of a device, as the controller caches them.
struct FirmwareVersions
{
    // An empty text means "not read yet": the controller fills a field on first use and answers
    // from it afterwards. Pointers to these members also act as keys in readVersion, so a new
    // field needs a matching branch there, or its read answers "not supported".
    std::string main;
    std::string sub;
    // The third and fourth texts are located by an offset and a length kept in the model's record;
    // the other four getters take no position.
    std::string third;
    std::string fourth;
    std::string ap;
    std::string driver;
};

// Every maker feature is a virtual operation whose default answers -2 ("not supported") and
// touches no argument, so a backend overrides only what its hardware has.
//
// Thread-safety: not locked. The owning WYBDeviceControllerImpl serialises every call.
class WYBDeviceControllerBase
{
public:
    // Building a backend does not touch the hardware; opening is a separate call, so a constructed
    // but unopened backend can be destroyed without closing it.
    explicit WYBDeviceControllerBase(const WYBDeviceInfo &info);
    // Virtual because the controller owns its backends through a base-class pointer, and deleting
    // a derived object that way needs it.
    virtual ~WYBDeviceControllerBase();

    // A backend stands for one device connection, so it cannot be copied. Declaring the copy
    // operations deleted also leaves the class without implicit moves, so it is held and passed by
    // pointer.
    WYBDeviceControllerBase(const WYBDeviceControllerBase &) = delete;
    WYBDeviceControllerBase &operator=(const WYBDeviceControllerBase &) = delete;

    // For a backend that the controller opens, this comes before every routed call, and
    // closeDevice() comes last. A failed open is followed by closeDevice() too, so closing has to
    // cope with a half-opened state.
    virtual int openDevice(const WybDevice &device);
    virtual void closeDevice();
    virtual int getDeviceState(WybDeviceStateInfo &info);
    virtual int getLEDControlType(WybLEDControlType &type);
    virtual int setLEDControlType(const WybLEDControlType &type);
    virtual int getDynamicLighting(bool &enabled);
    virtual int getSupportedLEDPattern(WybList<WybLEDPattern> &patterns);
    virtual int getLEDPattern(WybLEDPattern &pattern);
    virtual int setLEDPattern(const WybLEDPattern &pattern);
    virtual int getLEDPatternCapability(const WybLEDPattern &pattern, bool &color, bool &speed,
                                        bool &brightness, bool &direction);
    virtual int getLEDPatternSpeedRange(int &min, int &max, int &step);
    virtual int getLEDPatternBrightnessRange(int &min, int &max, int &step);
    // The components are non-const references to the caller's variables, so an override is able to
    // change them; treat them as in and out values.
    virtual int setLEDPatternColor(int &red, int &green, int &blue);
    virtual int setLEDPatternSpeed(const int &speed);
    virtual int setLEDPatternBrightness(const int &brightness);
    virtual int setLEDPatternDirection(const bool &direction);
    // LED modes travel as plain bytes at this level; the public enumeration is converted and
    // range-checked in the controller.
    virtual int getLED(unsigned char &value);
    virtual int setLED(const unsigned char &value);
    virtual int getLamornLED(unsigned char &value);
    virtual int getMainVersion(std::string &version);
    virtual int getSubVersion(std::string &version);
    virtual int getThirdVersion(std::string &version, int offset, int length);
    virtual int getFourthVersion(std::string &version, int offset, int length);
    virtual int getAPVersion(std::string &version);
    virtual int getDriverVersion(std::string &version);
    // Fills `versions.*text` (a backend may fill more texts in the same read) and logs
    // `failText` under `function` when the read fails. The default asks the getter of that
    // text above, giving the third and fourth getters the model's offset and length.
    virtual int readVersion(std::string FirmwareVersions::*text, FirmwareVersions &versions,
        const char *failText, const char *function);
    virtual int setHDCPMode(const bool &enabled);
    virtual int getHDCPMode(bool &enabled);
    virtual int getSupportedHDMIVersion(WybList<WybHDMIVersion> &versions);
    virtual int setHDMIVersion(const WybHDMIVersion &version);
    virtual int getHDMIVersion(WybHDMIVersion &version);
    virtual int getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings,
                                                WybList<WybEDIDDetailedTiming> &extra);
    virtual int restoreEDIDDetailedTimings();
    // Both lists of timings come with one width and height. The second list is a copy, while
    // getEDIDDetailedTimings fills its counterpart by reference.
    virtual int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width,
                                       int height, WybList<WybEDIDDetailedTiming> extra);
    virtual int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width,
                                       int &height, bool &vrr,
                                       WybList<WybEDIDDetailedTiming> &extra);
    virtual int setEDIDDetailedTimingForce(const WybEDIDDetailedTiming &timing);
    virtual int getEDIDDetailedTimingForce(WybEDIDDetailedTiming &timing);
    virtual int getEDIDSplitterMode(WybEDIDSplitterMode &mode);
    virtual int setEDIDSplitterMode(const WybEDIDSplitterMode &mode);
    // The size query and exportEDID are guarded by the same model flag in the controller, whereas
    // importEDID has a separate one. A backend that overrides one of the first two should
    // therefore override the other as well.
    virtual int getEDIDSize(unsigned long &size);
    virtual int importEDID(unsigned char *buffer, unsigned long size);
    virtual int exportEDID(unsigned char *buffer, unsigned long size);
    virtual int getHDMIVolumeRange(int &min, int &max, int &step);
    virtual int getLineInVolumeRange(int &min, int &max, int &step);
    virtual int getMicVolumeRange(int &min, int &max, int &step);
    virtual int getHeadphoneVolumeRange(int &min, int &max, int &step);
    virtual int getHDMIVolume(int &volume);
    virtual int setHDMIVolume(const int &volume);
    virtual int getLineInVolume(int &volume);
    virtual int setLineInVolume(const int &volume);
    virtual int getMicVolume(int &volume);
    virtual int setMicVolume(const int &volume);
    virtual int getHeadphoneVolume(int &volume);
    virtual int setHeadphoneVolume(const int &volume);
    virtual int getHDMIVolumeMute(bool &mute);
    virtual int setHDMIVolumeMute(const bool &mute);
    // Reading yields a single state although setting takes two, one for the computer and one for
    // the headphones; an override decides how the pair is reduced to one value.
    virtual int getLineInVolumeMute(bool &mute);
    virtual int setLineInVolumeMute(const bool &computerMute, const bool &headphoneMute);
    virtual int getMicVolumeMute(bool &mute);
    virtual int setMicVolumeMute(const bool &mute);
    virtual int getHeadphoneVolumeMute(bool &mute);
    virtual int setHeadphoneVolumeMute(const bool &mute);
    virtual int getLinkMode(WybLinkMode &mode);
    virtual int setLinkMode(const WybLinkMode &mode);
    virtual int burnUsbDescription(const WybString &path, const WybUSBDescription &description,
                                   int index);
    virtual int setDebugState(const bool &enabled);
    virtual int getDebugState(bool &enabled);
    virtual int getHDRToSDR(bool &enabled);
    virtual int setHDRToSDR(const bool &enabled);
    // Reached under the model's HDR-to-SDR flag, so a backend that offers the conversion can be
    // asked for this as well.
    virtual int getHDRMetadata(Graph::HDR::WybHDRMetadata &metadata);
    virtual int get4K144(bool &enabled);
    virtual int set4K144(const bool &enabled);
    virtual int getDolbyOutput(bool &enabled);
    virtual int setDolbyOutput(const bool &enabled);
    virtual int getDolbyDevice(bool &enabled);
    virtual int setDolbyDevice(const bool &enabled);
    virtual int getVRRFollowMode(bool &enabled);
    virtual int setVRRFollowMode(const bool &enabled);
    virtual int getForceSpeed(WybUSBForceSpeed &speed);
    virtual int setForceSpeed(const WybUSBForceSpeed &speed);
    virtual int getSuffixName(WybU16String &name);
    virtual int setSuffixName(const WybU16String &name);
    virtual int getYadornSourceMode(WybYadornSourceMode &mode);
    virtual int setYadornSourceMode(const WybYadornSourceMode &mode);

protected:
    // The reference points into this object, so it must not be kept beyond the backend's lifetime.
    const WYBDeviceInfo &deviceInfo() const { return m_deviceInfo; }

private:
    // Held by value and exposed as const, so the record stays the same from construction to
    // destruction, whatever happens to the one passed in.
    WYBDeviceInfo m_deviceInfo;
};

} // namespace WYBSDK::Device::Controller
