// Backend of the cards driven through the maker's UVC extension unit alone.
#pragma once

#include "VolumeBlock.h"
#include "device/controller/WYBDeviceControllerBase.h"

#include <chrono>
#include <string>

namespace WYBSDK::Device::Controller {

class CallWaits;
class ExtensionBlock;

// The extension-unit road of a card: the input-signal state block, and the LED, its pattern, HDCP
// detection, HDR-to-SDR conversion, the link mode, the EDID splitter and the debug state in the
// general-settings block, the HDR metadata of the EDID block, the version block, the volume
// block (cached, with its writer thread) and the headphone mute of the record-codec block. It
// has no EDID timings, EDID image, HDMI version or source mode of its own. Families with more
// on the extension unit (JasornBackend) or beside it (EdidBridgeCardBackend, YadornCardBackend)
// derive from it.
//
// Thread-safety: not locked; the owning controller serialises every call. The extension unit
// is borrowed from the controller, which keeps it open while the backend lives.
class ExtensionUnitBackend : public WYBDeviceControllerBase
{
public:
    ExtensionUnitBackend(const WYBDeviceInfo &info, UVC::XUControl &xu);

    // The owning controller's record of which calls are given up; borrowed, and outlives the
    // backend. Without one, waits run in full.
    void setCallWaits(CallWaits *waits) { m_waits = waits; }

    int getSupportedEDIDDetailedTimings(
        WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra) override;
    int restoreEDIDDetailedTimings() override;
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width, int height,
        WybList<WybEDIDDetailedTiming> extra) override;
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height,
        bool &vrr, WybList<WybEDIDDetailedTiming> &extra) override;
    int getEDIDSplitterMode(WybEDIDSplitterMode &mode) override;
    int setEDIDSplitterMode(const WybEDIDSplitterMode &mode) override;
    int getEDIDSize(unsigned long &size) override;
    int importEDID(unsigned char *buffer, unsigned long size) override;
    int exportEDID(unsigned char *buffer, unsigned long size) override;
    int getHDCPMode(bool &enabled) override;
    int setHDCPMode(const bool &enabled) override;
    int getHDRToSDR(bool &enabled) override;
    int setHDRToSDR(const bool &enabled) override;
    int getHDMIVersion(WybHDMIVersion &version) override;
    int setHDMIVersion(const WybHDMIVersion &version) override;
    int getYadornSourceMode(WybYadornSourceMode &mode) override;
    int setYadornSourceMode(const WybYadornSourceMode &mode) override;
    int getDebugState(bool &enabled) override;
    int setDebugState(const bool &enabled) override;
    int getDeviceState(WybDeviceStateInfo &info) override;
    int getSupportedLEDPattern(WybList<WybLEDPattern> &patterns) override;
    int getLEDPattern(WybLEDPattern &pattern) override;
    int setLEDPattern(const WybLEDPattern &pattern) override;
    int getLED(unsigned char &value) override;
    int setLED(const unsigned char &value) override;
    int getHDRMetadata(Graph::HDR::WybHDRMetadata &metadata) override;
    int getLinkMode(WybLinkMode &mode) override;
    int setLinkMode(const WybLinkMode &mode) override;
    // The volume block's levels run 0..20 in steps of 1 (the microphone's 0..4).
    int getHDMIVolumeRange(int &min, int &max, int &step) override;
    int getLineInVolumeRange(int &min, int &max, int &step) override;
    int getMicVolumeRange(int &min, int &max, int &step) override;
    int getHeadphoneVolumeRange(int &min, int &max, int &step) override;
    // The levels live in the volume block cached at open (openVolumes); the headphone mute in
    // the record-codec block. The other mutes have no road on the extension unit.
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

    // Reads the volume block and starts its writer, for a model with volume control; the
    // writer stops (sending a change still pending) when the backend is released.
    int openVolumes();

    // Reads the version block (the webcam one for the maker's webcams) and fills every text the
    // model reports at once; the others are left as they were.
    int readVersion(std::string FirmwareVersions::*text, FirmwareVersions &versions,
        const char *failText, const char *function) override;

protected:
    // The splitter codes on the device: 0 merge, 1 internal, 2 copy.
    static WybEDIDSplitterMode splitterFromCode(unsigned code);
    static unsigned char codeFromSplitter(WybEDIDSplitterMode mode);

    // Reads a whole block, logging the texts the EDID features use.
    int readEdidBlock(int selector, std::size_t needed, ExtensionBlock &block, const char *function,
        const char *readText = "Failed to extension data");
    int writeEdidBlock(int selector, ExtensionBlock &block, const char *function);

    UVC::XUControl &xu() { return m_xu; }

    // A device wait of the current call that ends early when the call is given up (its caller
    // gone, the controller closing); true when the whole wait ran.
    bool waitForDevice(std::chrono::milliseconds wait);
    // Whether the current call has been given up.
    bool callCancelled() const;

    // Reads the version block into every text the model reports.
    int readVersionBlock(FirmwareVersions &versions);

    // Where the model's third and fourth version bytes lie: in the version block unless a
    // family says otherwise.
    virtual bool thirdInBlock() const;
    virtual bool fourthInBlock() const;
    // The texts of the standard version block, and its third version text.
    virtual int formatVersions(ExtensionBlock &block, FirmwareVersions &versions);
    virtual int readThirdVersion(ExtensionBlock &block, std::string &third);
    // `count` bytes printed with `format` and joined by dots.
    static std::string joinedBytes(const unsigned char *bytes, int count, const char *format);
    // A printed byte takes at most four characters with its dot; more than 15 bytes would not
    // be a version text any more.
    static bool versionCountOk(int count);

    // One byte of the general-settings block. The write sets `command` in `commandByte` and
    // writes the block only when the byte changes; a flag is a byte that holds 1 for on.
    int readSettingsByte(int byte, unsigned char &value, const char *function);
    int writeSettingsByte(int byte, int commandByte, unsigned char command, unsigned char value,
        const char *failText, const char *function);
    int readSettingsFlag(int byte, bool &enabled, const char *function);

    // The bytes of the input-signal state block that the parser reads.
    virtual std::size_t stateBlockLength() const;
    // The LED byte of a pattern and back; a card without patterns leaves the pattern as it was
    // and writes 0.
    virtual void patternFromByte(unsigned char value, WybLEDPattern &pattern) const;
    virtual unsigned char byteFromPattern(WybLEDPattern pattern) const;

    // One level of the cached volume block; an index outside the block fails the request.
    int volumeLevel(int index, int *get, const int *set, const char *function);
    // Reads (and with `write` changes the bits of `mask` in) the headphone byte of the
    // record-codec block.
    int headphoneByte(bool write, unsigned char mask, unsigned char &current, const char *function,
        unsigned char value = 0);

    // Reads whether the low nibble of a settings byte says "on" (1).
    int readDebugNibble(int byte, bool &enabled, const char *function);

    // The answer of a feature the extension unit has no road for: the card is treated as if
    // nothing that serves it were open.
    static int noRoad(const char *function);

private:
    UVC::XUControl &m_xu;
    VolumeBlock m_volumes;
    CallWaits *m_waits = nullptr;
};

} // namespace WYBSDK::Device::Controller
