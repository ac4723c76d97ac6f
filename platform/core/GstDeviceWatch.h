// Camera and microphone arrivals and removals from a GStreamer device monitor, turned into
// platform unique ids through the device facts.
#pragma once

#include "wybplatform/DeviceFacts.h"
#include "wybplatform/HotplugSource.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

typedef struct _GstDeviceMonitor GstDeviceMonitor;
typedef struct _GstDevice GstDevice;

namespace wyb::platform {

// start/stop from one thread; the callback runs on the watch's own thread.
class GstDeviceWatch
{
public:
    using Notify = std::function<void(HotplugNotice)>;

    explicit GstDeviceWatch(const DeviceFacts &facts) : m_facts(facts) {}
    ~GstDeviceWatch();

    // False when GStreamer is not initialised or the monitor does not start.
    bool start(Notify notify);
    void stop();

    // The text form of every field of a device's property structure.
    static ProviderProperties properties(GstDevice *device);

private:
    void run();
    bool describe(GstDevice *device, HotplugNotice &notice) const;

    const DeviceFacts &m_facts;
    Notify m_notify;
    GstDeviceMonitor *m_monitor = nullptr;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    // Removal notices need the unique id of a device whose sysfs entry is already gone, so
    // it is remembered from its arrival (the provider removes the same device object).
    std::map<GstDevice *, HotplugNotice> m_known;
};

} // namespace wyb::platform
