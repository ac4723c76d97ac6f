// Camera and microphone arrivals and removals from the process's device monitor
// (GstDeviceHub), turned into platform unique ids through the device facts.
#pragma once

#include "wybplatform/DeviceFacts.h"
#include "wybplatform/HotplugSource.h"

#include <functional>
#include <map>

typedef struct _GstDevice GstDevice;

namespace wyb::platform {

// start/stop from one thread; the callback runs on the device monitor's thread.
class GstDeviceWatch
{
public:
    using Notify = std::function<void(HotplugNotice)>;

    explicit GstDeviceWatch(const DeviceFacts &facts) : m_facts(facts) {}
    ~GstDeviceWatch();

    // False when GStreamer is not initialised or the monitor does not start.
    bool start(Notify notify);
    // Returns once the callback is not running and will not run again.
    void stop();

    // The text form of every field of a device's property structure.
    static ProviderProperties properties(GstDevice *device);

private:
    void remember(GstDevice *device);
    void changed(GstDevice *device, bool added);
    bool describe(GstDevice *device, HotplugNotice &notice) const;

    const DeviceFacts &m_facts;
    Notify m_notify;
    int m_subscription = 0; // the monitor's token while started
    // Removal notices need the unique id of a device whose sysfs entry is already gone, so
    // it is remembered from its arrival (the provider removes the same device object). Used
    // by the monitor's calls while subscribed, by stop() after.
    std::map<GstDevice *, HotplugNotice> m_known;
};

} // namespace wyb::platform
