// The Linux device manager: turns what the device providers and the platform's device facts
// report into SDK records, lists serial control ports, answers availability from the busy
// probe, keeps the lists current from hot-plug notices and reads USB and PCI link facts.
#pragma once

#include "DeviceManager.h"

#include <map>

namespace wyb::platform {
struct HotplugNotice;
}

namespace WYBSDK {
namespace Device {
namespace Manager {

// Thread-safe as its base; the hot-plug handlers run on the platform's notice thread.
class LinuxDeviceManager : public DeviceManager
{
public:
    LinuxDeviceManager();
    ~LinuxDeviceManager() override;

    void onDeviceArrived(WybDeviceType type, const std::string &uniqueId);
    void onDeviceRemoved(WybDeviceType type, const std::string &uniqueId);
    void onSerialArrived(const std::string &path);
    void onSerialRemoved(const std::string &path);
    // Lists and reports the audio inputs that a fresh scan finds and the list lacks.
    void listAppearedAudio();
    // Drops and reports the listed audio inputs that a fresh scan no longer finds.
    void dropVanishedAudio();

    // Fills a record from the properties a device was republished with (transport, built-in,
    // ids, path, unique id, identifiers); false, with the failed step's warnings, otherwise.
    static bool parseDeviceProperties(
        const GstStructure *props, WybDeviceType type, WybDevice &record);

    // The "model-uid" under which the maker's audio plug-in publishes its virtual audio device.
    static constexpr const char *kVirtualAudioModelUid = "org.tavrin.audio.VirtualDevice";

protected:
    bool scanSerialDevice(std::vector<WybSerialDevice> &devices) override;
    bool parseAudioDeviceCapability(GstDevice *device, WybAudioSourceDevice &record) override;
    bool startDeviceDetector() override;
    void stopDeviceDetector() override;
    bool parseDevice(GstDevice *device, WybDeviceType type, WybDevice &record) override;
    int32_t isDeviceAvailable(const WybDevice &device, WybDeviceType type, bool &available) override;
    int32_t parseVIDAndPID(const std::string &id, int &vid, int &pid) override;
    int32_t parseVenAndDevAndSubsys(const std::string &id, int &vendor, int &device, int &subsystem) override;
    int32_t getUSBInfo(const char *id, WybDeviceType type, std::string &version, WybUSBTransferSpeed &speed,
                       std::string &path) override;
    int32_t getPCIInfo(const char *path, WybDeviceType type, int &currentLinkSpeed, int &currentLinkWidth,
                       int &maxLinkSpeed, int &maxLinkWidth) override;

private:
    void onNotice(const wyb::platform::HotplugNotice &notice);
    // Lists and reports the scanned audio inputs that the list lacks.
    void addAppearedAudio(const std::vector<WybAudioSourceDevice> &scanned);
    // Builds the record of one serial port; false for ports of other devices.
    static bool parseSerialPort(const std::string &path, WybSerialDevice &record);

    // Capture node of each video unique id seen by a scan, for the busy probe.
    std::mutex m_nodesLock;
    std::map<std::string, std::string> m_nodes;
    bool m_detecting = false;
};

} // namespace Manager
} // namespace Device
} // namespace WYBSDK
