// The simulated USB bus: the devices attached to it, hot-plug notifications, the
// request log and the transfer road (faults, latency, logging) around each
// device's firmware. One bus is active at a time (install()); the simulated
// platform implementations reach the devices through it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "SimListenerList.h"
#include "SimUsbDevice.h"

namespace wyb::platform::sim {

// One request as it reached a device.
struct SimRequestRecord
{
    std::uint32_t locationId = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint8_t bmRequestType = 0;
    std::uint8_t request = 0; // bRequest
    std::uint16_t wValue = 0;
    std::uint16_t wIndex = 0;
    std::uint16_t length = 0; // wLength
    std::uint8_t unit = 0; // wIndex >> 8
    std::uint8_t selector = 0; // wValue >> 8
    std::vector<std::uint8_t> data; // bytes sent (SET_CUR) or received (GET_*, on success)
    int result = 0; // bytes transferred or -errno
};

// Thread-safe. Hot-plug listeners run on the thread that adds or removes the
// device, after the change, with no lock of the bus held. unsubscribe() returns once no
// call of the listener runs on another thread (see SimListenerList), so a listener may
// capture what its subscriber destroys after unsubscribing; whoever unsubscribes must hold
// no lock the listener takes.
class SimUsbBus : public std::enable_shared_from_this<SimUsbBus>
{
public:
    using HotplugListener
        = std::function<void(const std::shared_ptr<SimUsbDevice> &device, bool arrived)>;

    // The bus the simulated platform uses; nullptr when none is installed.
    static std::shared_ptr<SimUsbBus> active();
    // Makes the bus the active one (nullptr uninstalls: the platform is real again,
    // unless TAVRIN_SIMULATE names a scenario).
    static void install(std::shared_ptr<SimUsbBus> bus);

    SimUsbBus();
    ~SimUsbBus();

    // Attaches a device: assigns its device address when it has none, notifies
    // the listeners, then registers its sound card if it has an audio input. With
    // `soundCardNow` false the card waits for registerSoundCard(), as a real one can register
    // a moment after the device's video has arrived. -EEXIST when a device with the same
    // location id is attached.
    int add(const std::shared_ptr<SimUsbDevice> &device, bool soundCardNow = true);
    // Detaches a device (open handles then answer -ENODEV) and drops its sound card; notifies
    // the listeners, then the sound card listeners, unless `announce` is false, which holds
    // the bus in the moment a real one has between a device going and its removal event
    // reaching anyone. False when it was not attached.
    bool remove(const std::shared_ptr<SimUsbDevice> &device, bool announce = true);
    bool remove(std::uint32_t locationId);
    void clear();

    std::vector<std::shared_ptr<SimUsbDevice>> devices() const;
    std::shared_ptr<SimUsbDevice> find(std::uint32_t locationId) const;

    int subscribe(HotplugListener listener);
    // Waits for calls of the listener on other threads to end.
    void unsubscribe(int token);

    // uvcvideo leaving or rejoining a device's video-control interface: its video nodes go
    // and come back (the device stays on the bus). Driver listeners run on the thread that
    // changes the binding, with no lock of the bus held; unsubscribeDriver() waits as
    // unsubscribe() does.
    using DriverListener
        = std::function<void(const std::shared_ptr<SimUsbDevice> &device, bool bound)>;
    void setDriverDetached(const std::shared_ptr<SimUsbDevice> &device, bool detached);
    int subscribeDriver(DriverListener listener);
    void unsubscribeDriver(int token);

    // The sound card of an attached device with an audio input registering (complete, its
    // capture devices in place) or going with its device: what udev reports of a card.
    // Sound card listeners run as the hot-plug listeners do; unsubscribeSoundCards() waits as
    // unsubscribe() does.
    using SoundCardListener
        = std::function<void(const std::shared_ptr<SimUsbDevice> &device, bool registered)>;
    void registerSoundCard(const std::shared_ptr<SimUsbDevice> &device);
    int subscribeSoundCards(SoundCardListener listener);
    void unsubscribeSoundCards(int token);

    // One control transfer to an attached device: latency, faults, the device's
    // answer and a log record. A device that has gone answers as the kernel does: -ENOENT to a
    // request made afterwards on the driver's road (it opens the capture node, which went with
    // the device), -ENODEV on the raw road and to a request already under way.
    int transfer(const std::shared_ptr<SimUsbDevice> &device, std::uint8_t bmRequestType,
        std::uint8_t bRequest, std::uint16_t wValue, std::uint16_t wIndex, std::uint8_t *data,
        std::uint16_t wLength, int timeoutMs);

    std::vector<SimRequestRecord> requestLog() const;
    void clearRequestLog();

private:
    void notify(const std::shared_ptr<SimUsbDevice> &device, bool arrived);
    void log(SimRequestRecord record);

    mutable std::mutex m_lock;
    std::vector<std::shared_ptr<SimUsbDevice>> m_devices;
    std::map<int, int> m_nextAddress; // per bus number
    SimListenerList<const std::shared_ptr<SimUsbDevice> &, bool> m_listeners;
    SimListenerList<const std::shared_ptr<SimUsbDevice> &, bool> m_driverListeners;
    SimListenerList<const std::shared_ptr<SimUsbDevice> &, bool> m_soundCardListeners;
    std::vector<SimRequestRecord> m_log;
};

} // namespace wyb::platform::sim
