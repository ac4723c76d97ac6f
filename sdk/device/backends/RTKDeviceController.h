// Backend of the cards built around a scaler chip (the models with the Realtek flag).
#pragma once

#include "device/controller/WYBDeviceControllerBase.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace wyb::platform {
class HidDevice;
}

namespace WYBSDK::Device::Controller {
class MacNamedMutex;
}

namespace WYBSDK::Device::Controller {

// One AT command through the chip I/O library for callers outside the backend: no lock, no
// card selection. 0; the port's failure when it could not be opened; 10 when the command
// failed.
int sendAT2Command(unsigned int command, unsigned char *data, unsigned char *reply,
                   unsigned short length, int type);

using namespace WYBSDK::Device::Controller;

// Backend of the scaler-chip cards: the chip's signal state, HDMI version and EDID, audio
// gains and mixers, LED, versions, HDCP and settings through our scaler-chip layer, and the
// LED companion of three models over HID.
//
// Thread-safety: thread-safe. Every chip access of every backend in every process runs under
// the named lock "RTK_SDK_LOCK_NAME", which also guards the process-wide record of the card
// selected last. Cached gains and masks are single atomic words, read without the lock and
// written only with it held. The LED companion state is touched under the lock too.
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

    // Selects this card in the chip layer when another (or none) was selected last; called
    // with the lock held. 0 or -11.
    int reopenDevice();
    // Waits until `gapMs` have passed since the last chip command, then restamps the clock.
    void delay(int gapMs);
    // The image of the chip's current EDID table; the chip layer's non-zero result otherwise.
    int getEDID(unsigned char *buffer, int length);
    int setEDID(unsigned char *buffer, int length);

    static constexpr const char *RTK_SDK_LOCK_NAME = "RTK_SDK_LOCK_NAME";

private:
    class Locked;
    // A value the chip gave or took last, with its valid flag, in one atomic word.
    class Cached
    {
    public:
        bool get(int &value) const;
        void set(int value);
        void invalidate();

    private:
        std::atomic<std::int64_t> m_word{0};
    };

    int readGain(Cached &cache, std::uint32_t command, int &volume);
    int writeGain(Cached &cache, std::uint32_t command, int volume, bool asInt);
    int readMask(Cached &cache, std::uint8_t mixer, int &mask);
    int writeMask(Cached &cache, std::uint8_t mixer, int mask);
    int setMaskBit(Cached &cache, std::uint8_t mixer, int bit, bool on);
    int readFlag(std::uint32_t command, std::size_t size, bool equalsOne, bool &enabled);
    int writeFlag(std::uint32_t command, bool enabled);
    int readMcu(std::uint8_t reg, std::uint8_t &value);
    int writeMcu(std::uint8_t reg, std::uint8_t value);
    int sendLEDEffect();
    // Whether the LED companion is open; logs the refusal under the calling operation's name.
    bool companionOpened(const char *caller) const;
    int sendLEDColor(int red, int green, int blue);
    // Companion command 0x10; failures are logged as the caller's.
    int companionQuery(std::uint8_t what, std::uint8_t *answer, const char *caller);
    int readProprietary(std::uint8_t *record);
    bool isHDMI21() const;
    bool usesLEDCommands() const;
    std::int64_t nowMs() const;

    std::unique_ptr<MacNamedMutex> m_lock;
    int m_vendorId = 0;
    int m_productId = 0;
    std::string m_serial;
    std::unique_ptr<wyb::platform::HidDevice> m_companion;
    Cached m_hdmiGain;
    Cached m_lineInGain;
    Cached m_micGain;
    Cached m_headphoneGain;
    Cached m_uacOut2Mask;
    Cached m_i2sOutMask;
    Cached m_dacHeadphoneMask;
    int m_ledPattern = -1;
    int m_ledCode = 0;
    int m_ledSpeed = 0;
    bool m_ledDirection = false;
    int m_ledBrightness = 8;
    std::int64_t m_clock = 0;
    bool m_opened = false;
};

} // namespace WYBSDK::Device::Controller
