// The process-wide registry of attached devices: scans the media framework's devices into
// SDK records, keeps the video, audio and serial lists, answers lookups, and fans hot-plug
// events out to the registered callbacks. The platform subclass provides the hooks.
#pragma once

#include "wybsdk/WybAudioSinkDevice.h"
#include "wybsdk/WybAudioSourceDevice.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybSerialDevice.h"
#include "wybsdk/WybUSBDeviceInfo.h"
#include "wybsdk/WybVideoSourceDevice.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

typedef struct _GstDevice GstDevice;
typedef struct _GstStructure GstStructure;
typedef struct _GValue GValue;

namespace WYBSDK {
namespace Device {
namespace Manager {

using HotPlugCallback = WybHotplugCallback;

// Thread-safe after creation. Two locks, never held together: devicesLock guards the four
// lists (held for a whole scan and availability check), callbackLock guards the callback
// table and is never held while callbacks run.
class DeviceManager
{
public:
    static DeviceManager *instance();
    static void destroy();
    // Stops the hot-plug detector and gives the device monitor back, keeping the registry:
    // its lists and callbacks stay and answer as they were, so a call after the SDK's
    // shut-down starts nothing again and meets no device thread. True when it stopped a
    // registry's device discovery.
    static bool shutdown();

    // False, scanning nothing, once the discovery has stopped.
    bool scan(std::vector<WybVideoSourceDevice> *video, std::vector<WybAudioSourceDevice> *audio,
              std::vector<WybAudioSinkDevice> *sink);

    std::vector<WybVideoSourceDevice> getVideoDeviceList();
    std::vector<WybAudioSourceDevice> getAudioDeviceList();
    std::vector<WybAudioSinkDevice> getAudioSinkDeviceList();
    std::vector<WybSerialDevice> getSerialDeviceList();

    int32_t getVideoDevice(const std::string &id, WybVideoSourceDevice &device);
    int32_t getAudioDevice(const std::string &id, WybAudioSourceDevice &device);
    int32_t getAudioDevice(const std::string &id, WybAudioSinkDevice &device);
    int32_t getSerialDevice(const std::string &id, WybSerialDevice &device);

    bool checkDeviceExists(WybDeviceType type, const std::string &id);
    bool checkWybTransportType(WybDeviceType type, const std::string &id, WybTransportType transport);
    int32_t getDeviceVIDAndPID(const std::string &id, int &vid, int &pid);
    int32_t getUSBInfo(const char *id, WybDeviceType type, WybUSBDeviceInfo &info, bool simple);
    int32_t getPCIInfo(const char *id, WybDeviceType type, WybPCIDeviceInfo &info, bool ignored);
    int32_t isDeviceAvailable(WybDeviceType type, const std::string &id, bool &available);

    int32_t registerHotPlugCallback(HotPlugCallback callback, void *context);
    void deregisterHotPlugCallback(int32_t handle);
    void onNotifyDeviceChanges(WybDeviceType type, WybDeviceEvent event, const std::string &id);

    void addVideoSourceDevice(std::vector<WybVideoSourceDevice> &list,
                              std::vector<WybAudioSourceDevice> *audio, GstDevice *device,
                              bool skipCapabilities);
    void addAudioSourceDevice(std::vector<WybAudioSourceDevice> &list, GstDevice *device,
                              bool skipCapabilities);
    void addAudioSinkDevice(std::vector<WybAudioSinkDevice> &list, GstDevice *device,
                            bool skipCapabilities);
    bool onGetVideoSourceDevice(GstDevice *device, WybVideoSourceDevice &record, bool skipCapabilities);
    bool onGetAudioSourceDevice(GstDevice *device, WybAudioSourceDevice &record, bool skipCapabilities);
    bool onGetAudioSinkDevice(GstDevice *device, WybAudioSinkDevice &record, bool skipCapabilities);

    bool parseDeviceDisplayName(GstDevice *device, WybDevice &record);
    bool parseVideoDeviceCapability(GstDevice *device, WybVideoSourceDevice &record);
    bool parseVideoDeviceCapability(GstStructure *structure, WybVideoDeviceCapability &capability);
    bool parseAudioDeviceCapability(GstStructure *structure, WybAudioDeviceCapability &capability);
    bool parseVideoDeviceFrameRate(const GValue *value, WybList<WybVideoDeviceFrameRate> &list);
    void parseVideoDeviceFrameRate(const GValue *value, WybFrameRate &rate);

protected:
    DeviceManager();

    virtual bool scanSerialDevice(std::vector<WybSerialDevice> &devices) = 0;

public:
    virtual ~DeviceManager();

protected:
    virtual bool parseAudioDeviceCapability(GstDevice *device, WybAudioSourceDevice &record);
    virtual bool parseAudioDeviceCapability(GstDevice *device, WybAudioSinkDevice &record);
    virtual bool startDeviceDetector();
    virtual void stopDeviceDetector();
    virtual bool parseDevice(GstDevice *device, WybDeviceType type, WybDevice &record) = 0;
    virtual int32_t isDeviceAvailable(const WybDevice &device, WybDeviceType type, bool &available) = 0;
    virtual int32_t parseVIDAndPID(const std::string &id, int &vid, int &pid) = 0;
    virtual int32_t parseVenAndDevAndSubsys(const std::string &id, int &vendor, int &device,
                                            int &subsystem) = 0;
    virtual int32_t getUSBInfo(const char *id, WybDeviceType type, std::string &version,
                               WybUSBTransferSpeed &speed, std::string &path) = 0;
    virtual int32_t getPCIInfo(const char *path, WybDeviceType type, int &currentLinkSpeed,
                               int &currentLinkWidth, int &maxLinkSpeed, int &maxLinkWidth) = 0;
    virtual void addVideoExtraCapabilities(WybVideoSourceDevice &record);
    virtual void addAudioExtraCapabilities(WybAudioSourceDevice &record);
    virtual void addExtraVideoSourceDevice(std::vector<WybVideoSourceDevice> &devices);
    virtual void addPCIAudioDevice(std::vector<WybAudioSourceDevice> &audio,
                                   WybVideoSourceDevice &video, GstDevice *device);

    // A use of the process's one device monitor (wybplatform/GstDeviceHub.h), which the
    // scans and the hot-plug watch share; held from creation until shutdown or destruction.
    bool monitorInUse = false;
    std::vector<WybVideoSourceDevice> videoSourceDevices;
    std::vector<WybAudioSourceDevice> audioSourceDevices;
    std::vector<WybAudioSinkDevice> audioSinkDevices;
    std::vector<WybSerialDevice> serialDevices;
    std::mutex devicesLock;
    int32_t lastCallbackHandle = 0;
    std::map<int32_t, std::pair<HotPlugCallback, void *>> callbacks;
    // Guards the callbacks and the round in progress; never held while a callback runs.
    std::mutex callbackLock;
    // The thread calling the callbacks of an event, while it does; signalled as it ends.
    std::thread::id dispatchThread;
    std::condition_variable dispatchEnded;
    // Set as shutdown begins: no callback is called and no scan made after that, so a hot-plug
    // thread that the stop let go, whose callback returns later, calls no other and leaves the
    // lists as they were.
    std::atomic<bool> discoveryStopped { false };
};

} // namespace Manager
} // namespace Device
} // namespace WYBSDK
