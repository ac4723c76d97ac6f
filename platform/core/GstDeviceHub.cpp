// The shared device monitor; see the header for threading.
#include "wybplatform/GstDeviceHub.h"

#include <gst/gst.h>
#include <pthread.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace wyb::platform {

namespace {

// The structure name of the message that release() posts to end the thread's wait on the bus.
constexpr const char *kStopMessage = "wyb-device-hub-stop";

// The devices one provider has now. A provider that watches for changes keeps its own list
// current. One with no start of its own (ALSA's) can only probe: GStreamer starts it with one
// probe and hands out that probe's list for as long as it stays started, so it is probed again.
// Nothing is posted for what a probe finds: the watch hears only what providers post.
GList *currentDevices(GstDeviceProvider *provider)
{
    GstDeviceProviderClass *klass = GST_DEVICE_PROVIDER_GET_CLASS(provider);
    if (klass->start || !klass->probe)
        return gst_device_provider_get_devices(provider);
    GList *devices = klass->probe(provider);
    for (GList *link = devices; link; link = link->next) {
        if (g_object_is_floating(link->data))
            gst_object_ref_sink(link->data);
    }
    return devices;
}

// Every device of the monitor's providers, leaving out those a provider hides (as the
// monitor's own listing does: pulse's hides ALSA's while it lists ALSA cards).
GList *listDevices(GstDeviceMonitor *monitor)
{
    std::vector<GstDeviceProvider *> providers;
    gchar **names = gst_device_monitor_get_providers(monitor);
    for (gchar **name = names; name && *name; ++name) {
        if (GstDeviceProvider *provider = gst_device_provider_factory_get_by_name(*name))
            providers.push_back(provider);
    }
    g_strfreev(names);
    std::set<std::string> hidden;
    for (GstDeviceProvider *provider : providers) {
        gchar **others = gst_device_provider_get_hidden_providers(provider);
        for (gchar **other = others; other && *other; ++other)
            hidden.insert(*other);
        g_strfreev(others);
    }
    GList *devices = nullptr;
    for (GstDeviceProvider *provider : providers) {
        const GstDeviceProviderFactory *factory = gst_device_provider_get_factory(provider);
        if (!factory || !hidden.count(GST_OBJECT_NAME(factory)))
            devices = g_list_concat(devices, currentDevices(provider));
        gst_object_unref(provider);
    }
    return devices;
}

} // namespace

GstDeviceHub &GstDeviceHub::instance()
{
    // Owned by the process and never destroyed: a destructor at exit would reach GStreamer
    // from a static destructor, and a thread still running then would end the process.
    static GstDeviceHub *const hub = new GstDeviceHub;
    return *hub;
}

bool GstDeviceHub::makeMonitor()
{
    if (!gst_is_initialized())
        return false;
    if (!m_monitor) {
        m_monitor = gst_device_monitor_new();
        // Every class of device: scans list audio outputs too, the watch picks its classes.
        gst_device_monitor_add_filter(m_monitor, nullptr, nullptr);
    }
    return true;
}

bool GstDeviceHub::acquire()
{
    std::lock_guard guard(m_lock);
    if (m_uses > 0) {
        ++m_uses;
        return true;
    }
    if (!makeMonitor() || !gst_device_monitor_start(m_monitor))
        return false;
    m_thread = std::thread(&GstDeviceHub::run, this, gst_device_monitor_get_bus(m_monitor));
    m_uses = 1;
    return true;
}

void GstDeviceHub::release()
{
    std::lock_guard guard(m_lock);
    if (m_uses == 0 || --m_uses > 0)
        return;
    // The thread sleeps on the bus until a message comes; this one wakes it to end. It ends
    // before the monitor stops, since a stopped monitor's bus drops every message.
    GstBus *bus = gst_device_monitor_get_bus(m_monitor);
    gst_bus_post(bus, gst_message_new_application(nullptr, gst_structure_new_empty(kStopMessage)));
    gst_object_unref(bus);
    m_thread.join();
    // Unless another monitor of the process keeps them started, the providers stop with it,
    // and their own threads with them (the simulator's stop waits for its bus listeners).
    gst_device_monitor_stop(m_monitor);
}

GList *GstDeviceHub::devices()
{
    std::lock_guard guard(m_lock);
    return makeMonitor() ? listDevices(m_monitor) : nullptr;
}

int GstDeviceHub::subscribe(Listener listener, const std::function<void(GstDevice *)> &present)
{
    std::lock_guard guard(m_lock);
    if (!makeMonitor())
        return 0;
    // Listed under the delivery lock: a change the thread has not handed out yet reaches the
    // new listener after the devices present, never before them.
    std::lock_guard delivery(m_deliveryLock);
    GList *devices = gst_device_monitor_get_devices(m_monitor);
    for (GList *link = devices; link; link = link->next)
        present(GST_DEVICE(link->data));
    g_list_free_full(devices, gst_object_unref);
    m_listeners.emplace(++m_lastToken, std::move(listener));
    return m_lastToken;
}

void GstDeviceHub::unsubscribe(int token)
{
    Listener released; // its captures go after the lock is given back
    std::lock_guard delivery(m_deliveryLock);
    const auto it = m_listeners.find(token);
    if (it == m_listeners.end())
        return;
    released = std::move(it->second);
    m_listeners.erase(it);
}

void GstDeviceHub::run(GstBus *bus)
{
    pthread_setname_np(pthread_self(), "wyb-devicehub");
    for (;;) {
        // No timeout: an idle hub does not wake until a device comes or goes, or release().
        GstMessage *message = gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE,
            static_cast<GstMessageType>(
                GST_MESSAGE_DEVICE_ADDED | GST_MESSAGE_DEVICE_REMOVED | GST_MESSAGE_APPLICATION));
        if (!message)
            continue;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_APPLICATION) {
            const GstStructure *structure = gst_message_get_structure(message);
            const bool stop
                = structure && std::strcmp(gst_structure_get_name(structure), kStopMessage) == 0;
            gst_message_unref(message);
            if (stop)
                break;
            continue;
        }
        GstDevice *device = nullptr;
        const bool added = GST_MESSAGE_TYPE(message) == GST_MESSAGE_DEVICE_ADDED;
        if (added)
            gst_message_parse_device_added(message, &device);
        else
            gst_message_parse_device_removed(message, &device);
        if (device) {
            {
                std::lock_guard delivery(m_deliveryLock);
                for (const auto &[token, listener] : m_listeners)
                    listener(device, added);
            }
            gst_object_unref(device);
        }
        gst_message_unref(message);
    }
    gst_object_unref(bus);
}

} // namespace wyb::platform
