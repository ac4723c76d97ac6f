// Linux hot-plug; see the header for threading.
#include "UdevHotplugSource.h"

#include <cstdint>
#include <cstring>
#include <libudev.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace wyb::platform {

namespace {

// The notice of an event of a sound card itself ("cardN", not its pcm or control nodes). The
// card's add event comes before its capture devices exist, so a probe then would not find its
// inputs; udev's sound rules send a change event on the card, marked SOUND_INITIALIZED, once
// they are all in place (and mark a replayed add event so). Sound servers wait for the same.
bool soundCardNotice(udev_device *device, const char *action, HotplugNotice &notice)
{
    const char *name = udev_device_get_sysname(device);
    if (!name || std::strncmp(name, "card", 4) != 0 || !name[4]
        || std::strspn(name + 4, "0123456789") != std::strlen(name + 4))
        return false;
    const bool removed = std::strcmp(action, "remove") == 0;
    const bool complete = (std::strcmp(action, "add") == 0 || std::strcmp(action, "change") == 0)
        && udev_device_get_property_value(device, "SOUND_INITIALIZED");
    if (!removed && !complete)
        return false;
    notice
        = { HotplugKind::SoundCard, removed ? HotplugEvent::Removed : HotplugEvent::Arrived, name };
    return true;
}

} // namespace

UdevHotplugSource::UdevHotplugSource()
    : m_devices(m_facts)
{
}

UdevHotplugSource::~UdevHotplugSource()
{
    stop();
}

bool UdevHotplugSource::start(Handler handler)
{
    stop();
    m_queue.start(std::move(handler));
    const bool devices
        = m_devices.start([this](HotplugNotice notice) { m_queue.post(std::move(notice)); });
    // The monitor listens before start returns, so a port or card that comes or goes right
    // after start is not missed; the ports present are read after that, so none falls in
    // between.
    udev *context = udev_new();
    udev_monitor *monitor = context ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0
        || udev_monitor_filter_add_match_subsystem_devtype(monitor, "sound", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
        return devices;
    }
    m_knownPorts.clear();
    for (const auto &port : m_catalog.ports())
        m_knownPorts.insert(port.path);
    m_stopEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stopEvent < 0) {
        udev_monitor_unref(monitor);
        udev_unref(context);
        return devices;
    }
    m_running = true;
    m_udevThread = std::thread(&UdevHotplugSource::watchUdev, this, context, monitor);
    return devices;
}

void UdevHotplugSource::stop()
{
    m_running = false;
    if (m_udevThread.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_stopEvent, &one, sizeof one);
        m_udevThread.join();
    }
    if (m_stopEvent >= 0) {
        ::close(m_stopEvent);
        m_stopEvent = -1;
    }
    m_devices.stop();
    m_queue.stop();
}

void UdevHotplugSource::watchUdev(udev *context, udev_monitor *monitor)
{
    pthread_setname_np(pthread_self(), "wyb-udevwatch");
    // No timeout: the thread sleeps until udev reports a change or stop() signals its event.
    pollfd fds[2] = { { udev_monitor_get_fd(monitor), POLLIN, 0 }, { m_stopEvent, POLLIN, 0 } };
    while (m_running) {
        if (::poll(fds, 2, -1) <= 0)
            continue;
        // A monitor socket in error never becomes readable again: without this the loop
        // would spin on it until stop().
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL))
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        udev_device *device = udev_monitor_receive_device(monitor);
        if (!device)
            continue;
        const char *action = udev_device_get_action(device);
        const char *subsystem = udev_device_get_subsystem(device);
        const char *name = udev_device_get_sysname(device);
        HotplugNotice notice;
        if (action && subsystem && std::strcmp(subsystem, "sound") == 0) {
            if (soundCardNotice(device, action, notice))
                m_queue.post(std::move(notice));
        } else if (action && name) {
            const std::string path = std::string("/dev/") + name;
            if (std::strcmp(action, "add") == 0) {
                SerialPortInfo info;
                if (m_catalog.describe(name, info) && m_knownPorts.insert(path).second)
                    m_queue.post({ HotplugKind::Serial, HotplugEvent::Arrived, path });
            } else if (std::strcmp(action, "remove") == 0 && m_knownPorts.erase(path)) {
                m_queue.post({ HotplugKind::Serial, HotplugEvent::Removed, path });
            }
        }
        udev_device_unref(device);
    }
    udev_monitor_unref(monitor);
    udev_unref(context);
}

} // namespace wyb::platform
