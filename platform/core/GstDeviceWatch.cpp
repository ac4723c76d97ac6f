// Device monitor watch; see the header for threading.
#include "GstDeviceWatch.h"

#include "wybplatform/GstDeviceHub.h"

#include <gst/gst.h>

namespace wyb::platform {

// Turns the hub's device objects into hot-plug notices and keeps a table of the devices it could
// describe. start() takes a use of the hub and subscribes: the devices already present go to
// remember(), which fills the table without notifying, and later changes go to changed(), which
// updates it and calls the notifier. Both rely on describe(), which flattens a device's properties
// and has the device facts turn them into a kind and a key. stop() unsubscribes and releases the
// hub before it drops the table's references.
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
        // Strings are copied as they are, because serializing can add quotes and escapes that
        // would end up in the facts.
        if (G_VALUE_HOLDS_STRING(value)) {
            const char *text = g_value_get_string(value);
            result[name] = text ? text : "";
            continue;
        }
        // The caller owns the serialized text; a value with no text form leaves its field out of
        // the result.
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
    auto &hub = GstDeviceHub::instance();
    if (!hub.acquire())
        return false;
    // Set before subscribing, since the hub's thread may call changed() as soon as the
    // subscription exists.
    m_notify = std::move(notify);
    m_subscription
        = hub.subscribe([this](GstDevice *device, bool added) { changed(device, added); },
            [this](GstDevice *device) { remember(device); });
    if (m_subscription == 0) {
        hub.release();
        m_notify = nullptr;
        return false;
    }
    return true;
}

void GstDeviceWatch::stop()
{
    if (m_subscription == 0)
        return;
    auto &hub = GstDeviceHub::instance();
    // Waits for the hub's delivery lock, so no changed() runs once this returns and m_known can be
    // emptied below without a lock.
    hub.unsubscribe(m_subscription);
    m_subscription = 0;
    hub.release();
    for (auto &[device, notice] : m_known)
        gst_object_unref(device);
    m_known.clear();
    m_notify = nullptr;
}

void GstDeviceWatch::remember(GstDevice *device)
{
    HotplugNotice notice;
    if (!m_known.count(device) && describe(device, notice))
        m_known.emplace(GST_DEVICE(gst_object_ref(device)), notice);
}

void GstDeviceWatch::changed(GstDevice *device, bool added)
{
    HotplugNotice notice;
    if (added) {
        // A device that arrives during the subscription can be listed as present and still be
        // queued as added; the lookup drops that second report.
        if (!m_known.count(device) && describe(device, notice)) {
            // The reference keeps the address from being reused by another device while it serves
            // as the key.
            m_known.emplace(GST_DEVICE(gst_object_ref(device)), notice);
            notice.event = HotplugEvent::Arrived;
            m_notify(notice);
        }
        return;
    }
    const auto it = m_known.find(device);
    if (it != m_known.end()) {
        notice = it->second;
        gst_object_unref(it->first);
        m_known.erase(it);
    } else if (!describe(device, notice)) {
        return;
    }
    notice.event = HotplugEvent::Removed;
    m_notify(notice);
}

} // namespace wyb::platform
