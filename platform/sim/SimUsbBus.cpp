// Simulated USB bus.
#include "SimUsbBus.h"

#include "SimDebugPorts.h"
#include "SimDiscoveryModel.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "wybplatform/Delays.h"

namespace wyb::platform::sim {

namespace {

// Carries control transfers to simulated devices and tells subscribers when devices, driver
// bindings and sound cards change. A process-wide holder with its own lock names the bus in use.
// Attaching and detaching change the device list under m_lock and call the listeners after
// releasing it, so a listener may call back into the bus. A transfer passes the connection check,
// the latency, one fault and then the device's own processing, in that order. Each way out of it
// goes through one closure that writes the log record.
struct ActiveBus
{
    std::mutex lock;
    std::shared_ptr<SimUsbBus> bus;
};

// Never destroyed: the SDK's start reaches it on its own thread, which goes on while exit()
// runs the static destructors.
ActiveBus &activeBus()
{
    static ActiveBus *const instance = new ActiveBus;
    return *instance;
}

// A device stall comes back as the errno uvcvideo makes of the request error code.
int stallErrno(int uvcErrorCode)
{
    switch (uvcErrorCode) {
    case 1:
        return -EBUSY; // not ready
    case 4:
        return -ERANGE; // out of range
    default:
        return -EPIPE;
    }
}

} // namespace

// Copies the shared pointer under the holder's lock, so the caller's bus stays alive even if
// another thread installs a different one meanwhile.
std::shared_ptr<SimUsbBus> SimUsbBus::active()
{
    ActiveBus &a = activeBus();
    std::lock_guard guard(a.lock);
    return a.bus;
}

void SimUsbBus::install(std::shared_ptr<SimUsbBus> bus)
{
    ActiveBus &a = activeBus();
    std::lock_guard guard(a.lock);
    // Dropping the last reference to the previous bus runs its destructor here, with the holder's
    // lock held, so nothing that destructor runs may call active() or install().
    a.bus = std::move(bus);
}

SimUsbBus::SimUsbBus() = default;

SimUsbBus::~SimUsbBus()
{
    // Others may still hold the devices after the bus has gone, so each is marked disconnected and
    // loses its sound card. No listener is called.
    SimDebugPorts::forget(this);
    for (const auto &device : m_devices) {
        device->setConnected(false);
        device->exchangeSoundCard(false);
    }
}

int SimUsbBus::add(const std::shared_ptr<SimUsbDevice> &device, bool soundCardNow)
{
    if (!device)
        return -EINVAL;
    {
        std::lock_guard guard(m_lock);
        if (std::find(m_devices.begin(), m_devices.end(), device) != m_devices.end())
            return -EEXIST;
        const int bus = device->description().busNumber;
        int &next = m_nextAddress[bus];
        if (next < 2)
            next = 2; // address 1 is the root hub
        if (device->deviceAddress() <= 0)
            device->setDeviceAddress(next++);
        else
            next = std::max(next, device->deviceAddress() + 1);
        // Read only now, because the location id is built from the device address settled just
        // above.
        const std::uint32_t location = device->locationId();
        for (const auto &other : m_devices) {
            if (other->locationId() == location)
                return -EEXIST;
        }
        // Connected before the listeners hear of it, so a listener can send a transfer to the
        // device at once.
        device->setConnected(true);
        m_devices.push_back(device);
    }
    notify(device, true);
    if (soundCardNow)
        registerSoundCard(device);
    return 0;
}

bool SimUsbBus::remove(const std::shared_ptr<SimUsbDevice> &device, bool announce)
{
    bool hadSoundCard = false;
    {
        std::lock_guard guard(m_lock);
        const auto it = std::find(m_devices.begin(), m_devices.end(), device);
        if (it == m_devices.end())
            return false;
        // Finding and erasing under one lock lets only one of two concurrent removals succeed, so
        // a departure is announced at most once.
        m_devices.erase(it);
        device->setConnected(false);
        hadSoundCard = device->exchangeSoundCard(false);
    }
    if (announce) {
        notify(device, false);
        if (hadSoundCard)
            m_soundCardListeners.call(device, false);
    }
    return true;
}

bool SimUsbBus::remove(std::uint32_t locationId)
{
    const auto device = find(locationId);
    return device && remove(device);
}

void SimUsbBus::clear()
{
    // Walks a copy of the list, since remove() takes m_lock and erases from the list itself.
    for (const auto &device : devices())
        remove(device);
}

std::vector<std::shared_ptr<SimUsbDevice>> SimUsbBus::devices() const
{
    std::lock_guard guard(m_lock);
    return m_devices;
}

std::shared_ptr<SimUsbDevice> SimUsbBus::find(std::uint32_t locationId) const
{
    std::lock_guard guard(m_lock);
    for (const auto &device : m_devices) {
        if (device->locationId() == locationId)
            return device;
    }
    return nullptr;
}

int SimUsbBus::subscribe(HotplugListener listener)
{
    return m_listeners.add(std::move(listener));
}

void SimUsbBus::unsubscribe(int token)
{
    m_listeners.remove(token);
}

void SimUsbBus::setDriverDetached(const std::shared_ptr<SimUsbDevice> &device, bool detached)
{
    if (device->driverDetached() == detached)
        return;
    device->setDriverDetached(detached);
    // Listeners get the opposite sense: detached true arrives as bound false.
    m_driverListeners.call(device, !detached);
}

int SimUsbBus::subscribeDriver(DriverListener listener)
{
    return m_driverListeners.add(std::move(listener));
}

void SimUsbBus::unsubscribeDriver(int token)
{
    m_driverListeners.remove(token);
}

void SimUsbBus::registerSoundCard(const std::shared_ptr<SimUsbDevice> &device)
{
    if (!SimDiscoveryModel::of(*device).hasAudio)
        return;
    {
        // Under the bus lock, so a removal under way either drops the card or finds none.
        std::lock_guard guard(m_lock);
        // The order of the two tests matters: the card flag is set only on an attached device. A
        // flag that was already set ends the call, so registering twice announces once.
        if (std::find(m_devices.begin(), m_devices.end(), device) == m_devices.end()
            || device->exchangeSoundCard(true))
            return;
    }
    m_soundCardListeners.call(device, true);
}

int SimUsbBus::subscribeSoundCards(SoundCardListener listener)
{
    return m_soundCardListeners.add(std::move(listener));
}

void SimUsbBus::unsubscribeSoundCards(int token)
{
    m_soundCardListeners.remove(token);
}

void SimUsbBus::notify(const std::shared_ptr<SimUsbDevice> &device, bool arrived)
{
    m_listeners.call(device, arrived);
}

int SimUsbBus::transfer(const std::shared_ptr<SimUsbDevice> &device, std::uint8_t bmRequestType,
    std::uint8_t bRequest, std::uint16_t wValue, std::uint16_t wIndex, std::uint8_t *data,
    std::uint16_t wLength, int timeoutMs)
{
    SimRequestRecord record;
    record.locationId = device->locationId();
    record.vendorId = device->vendorId();
    record.productId = device->productId();
    record.bmRequestType = bmRequestType;
    record.request = bRequest;
    record.wValue = wValue;
    record.wIndex = wIndex;
    record.length = wLength;
    record.unit = static_cast<std::uint8_t>(wIndex >> 8);
    record.selector = static_cast<std::uint8_t>(wValue >> 8);
    const bool out = !(bmRequestType & 0x80);
    // Copied before the device sees the buffer, because a unit handler gets a writable pointer and
    // could change it.
    if (out && data)
        record.data.assign(data, data + wLength);

    const auto finish = [&](int result) {
        record.result = result;
        if (!out && data && result > 0)
            record.data.assign(data, data + std::min<int>(result, wLength));
        // The record is moved away here, so finish() may run only once in a transfer.
        log(std::move(record));
        return result;
    };

    // A request made after the device went. On the driver's road it opens the capture node
    // afresh, and that node went with the device; a usbfs handle (the raw road) answers as libusb
    // does for a device that has gone.
    if (!device->connected()) {
        const bool driverRoad = device->description().hasVideoControl && !device->driverDetached();
        return finish(driverRoad ? -ENOENT : -ENODEV);
    }
    // The wait holds no lock, so the device can be removed meanwhile.
    const auto latency = device->latency();
    if (latency.count() > 0) {
        Delays::sleep(latency);
        // Gone while the request waited for its answer: the kernel answers ENODEV whatever the
        // device would have said.
        if (!device->connected())
            return finish(-ENODEV);
    }

    // Negative means no override. Zero is a real value: a GET_LEN fault of 0 reports a length of
    // 0.
    int getLenOverride = -1;
    int wrongLength = -1;
    // The fault is used up before the device checks the request, so a request the device then
    // refuses still counts against it.
    if (const auto fault = device->takeFault(bRequest, record.unit, record.selector)) {
        switch (fault->kind) {
        case SimFault::Kind::Stall:
            return finish(stallErrno(fault->value));
        case SimFault::Kind::Timeout:
            // The caller waited its whole (scaled) timeout for nothing.
            Delays::sleep(
                std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : kUsbDefaultTimeoutMs));
            return finish(-ETIMEDOUT);
        case SimFault::Kind::Unplug:
            // The removal listeners run on this thread before the caller gets its error.
            remove(device);
            return finish(-ENODEV);
        case SimFault::Kind::ShortGetLen:
            getLenOverride = fault->value;
            break;
        case SimFault::Kind::WrongLength:
            wrongLength = fault->value;
            break;
        }
    }
    int result
        = device->process(bmRequestType, bRequest, wValue, wIndex, data, wLength, getLenOverride);
    // The device can go while its handler runs, and then even a successful answer becomes -ENODEV.
    if (!device->connected())
        return finish(-ENODEV);
    // The device has already acted, so a SET_CUR took effect and only the reported count changes.
    // For a request of 8 bytes, a fault value of 3 reports 3 and a value of 20 reports 8.
    if (result >= 0 && wrongLength >= 0)
        result = std::min<int>(wrongLength, wLength);
    return finish(result);
}

std::vector<SimRequestRecord> SimUsbBus::requestLog() const
{
    std::lock_guard guard(m_lock);
    return m_log;
}

void SimUsbBus::clearRequestLog()
{
    std::lock_guard guard(m_lock);
    m_log.clear();
}

void SimUsbBus::log(SimRequestRecord record)
{
    std::lock_guard guard(m_lock);
    // Records stand in the order the requests finished, not the order they started.
    m_log.push_back(std::move(record));
}

} // namespace wyb::platform::sim
