// Hot-plug of the simulated bus: cameras and microphones through the device monitor (which
// sees the simulated provider), serial ports and sound cards from the bus's own notifications,
// as the Linux source has them from udev.
#pragma once

#include "wybplatform/HotplugSource.h"

#include "core/GstDeviceWatch.h"
#include "core/HotplugQueue.h"
#include "SimDeviceFacts.h"

#include <memory>

namespace wyb::platform::sim {

class SimUsbBus;

// start/stop from one thread; the handler runs on the source's delivery thread.
class SimHotplugSource : public HotplugSource
{
public:
    SimHotplugSource();
    ~SimHotplugSource() override;

    bool start(Handler handler) override;
    void stop() override;

private:
    SimDeviceFacts m_facts;
    GstDeviceWatch m_devices;
    HotplugQueue m_queue;
    std::shared_ptr<SimUsbBus> m_bus;
    int m_token = 0;
    int m_soundCardToken = 0;
};

} // namespace wyb::platform::sim
