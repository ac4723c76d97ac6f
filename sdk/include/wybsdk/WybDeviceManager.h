// The SDK's exported device manager: attached cameras, microphones, capture cards and serial
// control ports, their USB and PCI information, availability and hot-plug events.
#pragma once

#include "wybsdk/WybAudioSinkDevice.h"
#include "wybsdk/WybAudioSourceDevice.h"
#include "wybsdk/WybDeviceEnums.h"
#include "wybsdk/WybList.h"
#include "wybsdk/WybSerialDevice.h"
#include "wybsdk/WybUSBDeviceInfo.h"
#include "wybsdk/WybVideoSourceDevice.h"

#include <cstdint>

namespace WYBSDK {
namespace Device {
namespace Manager {

// Called for every arrival and removal; `id` is valid only during the call. Runs on the
// platform's notification thread, one event at a time, with no lock of the SDK's held: it may
// call any entry point of the SDK, register and deregister callbacks among them (WybCore.h says
// what init and uninit do there). An exception it throws is caught and logged once.
using WybHotplugCallback = void (*)(WybDeviceType type, WybDeviceEvent event, const char *id,
                                    void *context);

// Stateless; every operation may be called from any thread once the first call has returned
// (the first call scans the devices and starts hot-plug detection). A first call made on
// another thread while the process's exit() is under way scans nothing: the calls answer at
// once as with no device attached, and no hot-plug event comes.
class WybDeviceManager
{
public:
    // Append the listed devices to `list` (which is not emptied first).
    static void getVideoSourceDeviceList(WybList<WybVideoSourceDevice> &list);
    static void getAudioSourceDeviceList(WybList<WybAudioSourceDevice> &list);
    static void getAudioSinkDeviceList(WybList<WybAudioSinkDevice> &list);
    static void getSerialDeviceList(WybList<WybSerialDevice> &list);

    // 0, -4 when no listed device has the id, -10 for a null id.
    static int32_t getVideoSourceDevice(const char *id, WybVideoSourceDevice &device);
    static int32_t getAudioSourceDevice(const char *id, WybAudioSourceDevice &device);
    static int32_t getAudioSinkDevice(const char *id, WybAudioSinkDevice &device);
    static int32_t getSerialDevice(const char *id, WybSerialDevice &device);

    static int32_t isDeviceAvailable(const char *id, WybDeviceType type, bool &available);

    static int32_t getUSBDeviceInfo(const char *id, WybDeviceType type, WybUSBDeviceInfo &info);
    static int32_t getUSBDeviceInfo(const char *id, WybDeviceType type, WybUSBDeviceInfoSimple &info);
    static int32_t getThunderboltDeviceInfo(const char *id, WybDeviceType type,
                                            WybThunderboltDeviceInfo &info);
    static int32_t getPCIDeviceInfo(const char *id, WybDeviceType type, WybPCIDeviceInfo &info);
    static int32_t getPCIDeviceInfo(const char *id, WybDeviceType type, WybPCIDeviceInfoSimple &info);

    // Handles count up from 1 and are never reused. A null callback is refused with -10.
    static int32_t registerHotplugCallback(WybHotplugCallback callback, void *context);
    // Once it returns the callback is not called again: an event's callbacks running on another
    // thread are waited for (from a callback, nothing is waited for). A callback that has not
    // returned for 10 seconds (one call; the next callback starts the time again) is not waited
    // for any longer: it may be inside exit(), whose handlers wait for this call. The callback
    // may then still be inside that one call when this returns, which a WARNING record says.
    static void deregisterHotplugCallback(int32_t handle);
};

} // namespace Manager
} // namespace Device
} // namespace WYBSDK
