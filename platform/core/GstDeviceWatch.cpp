// Device monitor watch; see the header for threading.
#include "GstDeviceWatch.h"

#include <gst/gst.h>
#include <pthread.h>

namespace wyb::platform {

namespace {

// The structure name of the message that stop() posts to end the wait on the bus.
constexpr const char *kStopMessage = "wyb-device-watch-stop";

} // namespace

GstDeviceWatch::~GstDeviceWatch()
{
    stop();
}

ProviderProperties GstDeviceWatch::properties(GstDevice *device)
{
    return gstProviderProperties(device);
}

ProviderProperties gstProviderProperties(void *gstDevice)
{
    auto *device = static_cast<GstDevice *>(gstDevice);
    ProviderProperties result;
    GstStructure *structure = device ? gst_device_get_properties(device) : nullptr;
    if (!structure)
        return result;
    const int fields = gst_structure_n_fields(structure);
    for (int i = 0; i < fields; ++i) {
        const char *name = gst_structure_nth_field_name(structure, i);
        const GValue *value = gst_structure_get_value(structure, name);
        if (!name || !value)
            continue;
        if (G_VALUE_HOLDS_STRING(value)) {
            const char *text = g_value_get_string(value);
            result[name] = text ? text : "";
            continue;
        }
        gchar *text = gst_value_serialize(value);
        if (text) {
            result[name] = text;
            g_free(text);
        }
    }
    gst_structure_free(structure);
    return result;
}

bool GstDeviceWatch::describe(GstDevice *device, HotplugNotice &notice) const
{
    const ProviderProperties props = properties(device);
    if (gst_device_has_classes(device, "Video/Source")) {
        VideoFacts facts;
        if (m_facts.videoFacts(props, facts) != 0)
            return false;
        notice.kind = HotplugKind::Video;
        notice.key = facts.uniqueId;
        if (facts.attachment == DeviceAttachment::Usb)
            notice.locationId = facts.locationId;
        return true;
    }
    if (gst_device_has_classes(device, "Audio/Source")) {
        AudioFacts facts;
        if (m_facts.audioFacts(props, facts) != 0)
            return false;
        notice.kind = HotplugKind::Audio;
        notice.key = facts.uniqueId;
        notice.locationId = facts.locationId;
        return true;
    }
    return false;
}

bool GstDeviceWatch::start(Notify notify)
{
    stop();
    if (!gst_is_initialized())
        return false;
    m_notify = std::move(notify);
    m_monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(m_monitor, "Video/Source", nullptr);
    gst_device_monitor_add_filter(m_monitor, "Audio/Source", nullptr);
    if (!gst_device_monitor_start(m_monitor)) {
        gst_object_unref(m_monitor);
        m_monitor = nullptr;
        return false;
    }
    GList *devices = gst_device_monitor_get_devices(m_monitor);
    for (GList *link = devices; link; link = link->next) {
        auto *device = GST_DEVICE(link->data);
        HotplugNotice notice;
        if (describe(device, notice))
            m_known.emplace(GST_DEVICE(gst_object_ref(device)), notice);
    }
    g_list_free_full(devices, gst_object_unref);
    m_running = true;
    m_thread = std::thread(&GstDeviceWatch::run, this);
    return true;
}

void GstDeviceWatch::stop()
{
    m_running = false;
    if (m_thread.joinable()) {
        // The thread sleeps on the bus until a message comes; this one wakes it to end.
        GstBus *bus = gst_device_monitor_get_bus(m_monitor);
        gst_bus_post(
            bus, gst_message_new_application(nullptr, gst_structure_new_empty(kStopMessage)));
        gst_object_unref(bus);
        m_thread.join();
    }
    if (m_monitor) {
        gst_device_monitor_stop(m_monitor);
        gst_object_unref(m_monitor);
        m_monitor = nullptr;
    }
    for (auto &[device, notice] : m_known)
        gst_object_unref(device);
    m_known.clear();
}

void GstDeviceWatch::run()
{
    pthread_setname_np(pthread_self(), "wyb-devwatch");
    GstBus *bus = gst_device_monitor_get_bus(m_monitor);
    while (m_running) {
        // No timeout: an idle watch does not wake until a device comes or goes, or stop().
        GstMessage *message = gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE,
            static_cast<GstMessageType>(
                GST_MESSAGE_DEVICE_ADDED | GST_MESSAGE_DEVICE_REMOVED | GST_MESSAGE_APPLICATION));
        if (!message)
            continue;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_APPLICATION) {
            gst_message_unref(message);
            continue; // stop()'s wake-up: the loop condition decides
        }
        GstDevice *device = nullptr;
        const bool added = GST_MESSAGE_TYPE(message) == GST_MESSAGE_DEVICE_ADDED;
        if (added)
            gst_message_parse_device_added(message, &device);
        else
            gst_message_parse_device_removed(message, &device);
        if (device) {
            HotplugNotice notice;
            if (added) {
                if (describe(device, notice) && !m_known.count(device)) {
                    m_known.emplace(GST_DEVICE(gst_object_ref(device)), notice);
                    notice.event = HotplugEvent::Arrived;
                    m_notify(notice);
                }
            } else {
                const auto it = m_known.find(device);
                if (it != m_known.end() || describe(device, notice)) {
                    if (it != m_known.end()) {
                        notice = it->second;
                        gst_object_unref(it->first);
                        m_known.erase(it);
                    }
                    notice.event = HotplugEvent::Removed;
                    m_notify(notice);
                }
            }
            gst_object_unref(device);
        }
        gst_message_unref(message);
    }
    gst_object_unref(bus);
}

} // namespace wyb::platform
