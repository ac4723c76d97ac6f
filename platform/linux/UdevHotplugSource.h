// Hot-plug on Linux: cameras and microphones from the GStreamer device monitor, serial
// control ports and sound cards from a udev monitor on the tty and sound subsystems.
#pragma once

#include "wybplatform/HotplugSource.h"

#include "LinuxDeviceFacts.h"
#include "SysfsSerialPortCatalog.h"
#include "core/GstDeviceWatch.h"
#include "core/HotplugQueue.h"

#include <atomic>
#include <set>
#include <thread>

struct udev;
struct udev_monitor;

namespace wyb::platform {

// start/stop from one thread; the handler runs on the source's delivery thread.
class UdevHotplugSource : public HotplugSource
{
public:
    UdevHotplugSource();
    ~UdevHotplugSource() override;

    bool start(Handler handler) override;
    void stop() override;

private:
    void watchUdev(udev *context, udev_monitor *monitor);

    LinuxDeviceFacts m_facts;
    SysfsSerialPortCatalog m_catalog;
    GstDeviceWatch m_devices;
    HotplugQueue m_queue;
    std::atomic<bool> m_running { false };
    int m_stopEvent = -1; // an eventfd that stop() signals to wake the udev thread
    std::thread m_udevThread;
    std::set<std::string> m_knownPorts; // udev thread only
};

} // namespace wyb::platform
