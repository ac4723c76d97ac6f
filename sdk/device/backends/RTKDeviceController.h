// Backend of the scaler-chip (Realtek) cards (stand-in).
#pragma once

#include "device/controller/WYBDeviceControllerBase.h"

namespace WYBSDK::Device::Backend {

using namespace WYBSDK::Device::Controller;

// Stand-in until the HID and scaler-chip backends exist: it opens nothing and answers -11
// ("interface not reachable") for the features the real backend serves, -2 for the rest, so
// no caller mistakes it for a working device. Thread-safety: as the base, serialised by the
// owning controller.
class RTKDeviceController : public Controller::WYBDeviceControllerBase
{
public:
    explicit RTKDeviceController(const WYBDeviceInfo &info);
    ~RTKDeviceController() override;

    int openDevice(const WybDevice &device) override;
    void closeDevice() override;
    int getDeviceState(WybDeviceStateInfo &info) override;
    int getLEDControlType(WybLEDControlType &type) override;
    int setLEDControlType(const WybLEDControlType &type) override;
    int getDynamicLighting(bool &enabled) override;
    int getSupportedLEDPattern(WybList<WybLEDPattern> &patterns) override;
    int getLEDPattern(WybLEDPattern &pattern) override;
    int setLEDPattern(const WybLEDPattern &pattern) override;
    int getLEDPatternCapability(const WybLEDPattern &pattern, bool &color, bool &speed, bool &brightness, bool &direction) override;
    int getLEDPatternSpeedRange(int &min, int &max, int &step) override;
    int getLEDPatternBrightnessRange(int &min, int &max, int &step) override;
    int setLEDPatternColor(int &red, int &green, int &blue) override;
    int setLEDPatternSpeed(const int &speed) override;
    int setLEDPatternBrightness(const int &brightness) override;
    int setLEDPatternDirection(const bool &direction) override;
    int getLED(unsigned char &value) override;
    int setLED(const unsigned char &value) override;
    int getLamornLED(unsigned char &value) override;
    int getMainVersion(std::string &version) override;
    int getSubVersion(std::string &version) override;
    int getThirdVersion(std::string &version, int offset, int length) override;
    int getAPVersion(std::string &version) override;
    int setHDCPMode(const bool &enabled) override;
    int getHDCPMode(bool &enabled) override;
    int getSupportedHDMIVersion(WybList<WybHDMIVersion> &versions) override;
    int setHDMIVersion(const WybHDMIVersion &version) override;
    int getHDMIVersion(WybHDMIVersion &version) override;
    int getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra) override;
    int restoreEDIDDetailedTimings() override;
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width, int height, WybList<WybEDIDDetailedTiming> extra) override;
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height, bool &vrr, WybList<WybEDIDDetailedTiming> &extra) override;
    int setEDIDDetailedTimingForce(const WybEDIDDetailedTiming &timing) override;
    int getEDIDDetailedTimingForce(WybEDIDDetailedTiming &timing) override;
    int getEDIDSplitterMode(WybEDIDSplitterMode &mode) override;
    int setEDIDSplitterMode(const WybEDIDSplitterMode &mode) override;
    int getEDIDSize(unsigned long &size) override;
    int importEDID(unsigned char *buffer, unsigned long size) override;
    int exportEDID(unsigned char *buffer, unsigned long size) override;
    int getHDMIVolumeRange(int &min, int &max, int &step) override;
    int getLineInVolumeRange(int &min, int &max, int &step) override;
    int getMicVolumeRange(int &min, int &max, int &step) override;
    int getHeadphoneVolumeRange(int &min, int &max, int &step) override;
    int getHDMIVolume(int &volume) override;
    int setHDMIVolume(const int &volume) override;
    int getLineInVolume(int &volume) override;
    int setLineInVolume(const int &volume) override;
    int getMicVolume(int &volume) override;
    int setMicVolume(const int &volume) override;
    int getHeadphoneVolume(int &volume) override;
    int setHeadphoneVolume(const int &volume) override;
    int getHDMIVolumeMute(bool &mute) override;
    int setHDMIVolumeMute(const bool &mute) override;
    int getLineInVolumeMute(bool &mute) override;
    int setLineInVolumeMute(const bool &computerMute, const bool &headphoneMute) override;
    int getMicVolumeMute(bool &mute) override;
    int setMicVolumeMute(const bool &mute) override;
    int getHeadphoneVolumeMute(bool &mute) override;
    int setHeadphoneVolumeMute(const bool &mute) override;
    int getLinkMode(WybLinkMode &mode) override;
    int setLinkMode(const WybLinkMode &mode) override;
    int burnUsbDescription(const WybString &path, const WybUSBDescription &description, int index) override;
    int setDebugState(const bool &enabled) override;
    int getDebugState(bool &enabled) override;
    int getHDRToSDR(bool &enabled) override;
    int setHDRToSDR(const bool &enabled) override;
    int getHDRMetadata(Graph::HDR::WybHDRMetadata &metadata) override;
    int get4K144(bool &enabled) override;
    int set4K144(const bool &enabled) override;
    int getDolbyOutput(bool &enabled) override;
    int setDolbyOutput(const bool &enabled) override;
    int getDolbyDevice(bool &enabled) override;
    int setDolbyDevice(const bool &enabled) override;
    int getVRRFollowMode(bool &enabled) override;
    int setVRRFollowMode(const bool &enabled) override;
    int getForceSpeed(WybUSBForceSpeed &speed) override;
    int setForceSpeed(const WybUSBForceSpeed &speed) override;
    int getSuffixName(WybU16String &name) override;
    int setSuffixName(const WybU16String &name) override;
};

} // namespace WYBSDK::Device::Backend
