// The simulated device providers. GObject code: the watching provider's own lock guards its
// device map; bus listeners run on the thread that changes the bus.
#include "SimDeviceProvider.h"

#include <gst/gst.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

#include "SimDiscoveryModel.h"
#include "SimNodeTable.h"
#include "SimUsbBus.h"

namespace wyb::platform::sim {

namespace {

// Presents the devices of the simulated bus to GStreamer through two device providers. Both build
// GstDevice objects from a device's discovery model, with properties like those of the Linux
// providers. The watching one hides the real providers when it starts, announces what is on the
// bus and then follows arrivals, driver changes and sound card registrations. Its `announced` map,
// guarded by the state's lock, decides what each event adds or removes, while GStreamer is told
// outside the lock. Stopping unsubscribes first, then withdraws the devices, then unhides the real
// providers. The second provider only answers probes.
constexpr const char *kProviderName = "wybsimdeviceprovider";
constexpr const char *kProbedProviderName = "wybsimprobedaudioprovider";
// Start hides and stop unhides by walking this one list, which keeps the two matched.
constexpr const char *kHiddenProviders[] = {"v4l2deviceprovider", "pulsedeviceprovider",
                                            "alsadeviceprovider", "pipewiredeviceprovider"};

std::string hex4(unsigned value)
{
    char text[8];
    // The mask keeps the text to four digits, so it fits the buffer with its terminator. 0x46d
    // becomes "046d".
    std::snprintf(text, sizeof text, "%04x", value & 0xffff);
    return text;
}

// --- the device class: a GstDevice whose element is a test source -------------------------

struct WybSimDevice
{
    // The parent has to be the first member: GObject treats a pointer to this struct as a pointer
    // to its parent, and the casts in this code rely on that.
    GstDevice parent;
    // Picks the test source that simCreateElement makes. It is set by newDevice after
    // construction.
    gboolean video;
};

struct WybSimDeviceClass
{
    GstDeviceClass parentClass;
};

// The macro defines wyb_sim_device_get_type and refers to wyb_sim_device_init and
// wyb_sim_device_class_init by name, so those functions cannot be renamed on their own.
G_DEFINE_TYPE(WybSimDevice, wyb_sim_device, GST_TYPE_DEVICE)

GstElement *simCreateElement(GstDevice *device, const gchar *name)
{
    auto *self = reinterpret_cast<WybSimDevice *>(device);
    GstElement *element = gst_element_factory_make(self->video ? "videotestsrc" : "audiotestsrc", name);
    // A live source produces data at the pace of the clock, as a capture device does. The element
    // is null when the test source's plugin is not installed, and that null goes back to the
    // caller.
    if (element)
        g_object_set(element, "is-live", TRUE, nullptr);
    return element;
}

void wyb_sim_device_class_init(WybSimDeviceClass *klass)
{
    GST_DEVICE_CLASS(klass)->create_element = simCreateElement;
}

void wyb_sim_device_init(WybSimDevice *) {}

// Takes over `caps` and `props`: the new device keeps its own reference or copy and both originals
// are released here, so callers must not use them again. The returned device has a floating
// reference, which the caller has to sink.
GstDevice *newDevice(bool video, const std::string &name, GstCaps *caps, GstStructure *props)
{
    auto *device = static_cast<WybSimDevice *>(g_object_new(
        wyb_sim_device_get_type(), "display-name", name.c_str(), "device-class",
        video ? "Video/Source" : "Audio/Source", "caps", caps, "properties", props, nullptr));
    device->video = video;
    gst_caps_unref(caps);
    gst_structure_free(props);
    return GST_DEVICE(device);
}

GstCaps *videoCaps()
{
    // Each simulated video function offers these same modes, whatever its scenario says: raw video
    // at two frame rates and JPEG at one.
    return gst_caps_from_string("video/x-raw, format=(string)YUY2, width=(int)1920, height=(int)1080, "
                                "framerate=(fraction){ 60/1, 30/1 }; "
                                "image/jpeg, width=(int)3840, height=(int)2160, framerate=(fraction)30/1");
}

GstCaps *audioCaps(const SimDiscoveryModel &model)
{
    GstCaps *caps = gst_caps_new_empty();
    for (const auto &format : model.audioFormats) {
        // The rate is a double in the model but an int in the caps. The cast is needed because a
        // variadic call does not convert it, and G_TYPE_INT would read the wrong argument. An
        // empty format list leaves the caps empty.
        gst_caps_append_structure(caps, gst_structure_new("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "rate",
                                                          G_TYPE_INT, static_cast<int>(format.sampleRate),
                                                          "channels", G_TYPE_INT, format.channels, nullptr));
    }
    return caps;
}

// A device's audio input in the shape the Linux providers give it.
GstDevice *audioDevice(const SimUsbDevice &usb, const SimDiscoveryModel &model)
{
    const SimDeviceDescription &d = usb.description();
    const int card = SimNodeTable::instance().soundCard(usb.locationId());
    // This text is what SimDeviceFacts::audioFacts parses back to find the device, so it has to
    // stay a plain decimal number.
    const std::string cardText = std::to_string(card);
    GstStructure *props = gst_structure_new("pulse-proplist", "device.api", G_TYPE_STRING, "alsa",
        "alsa.card", G_TYPE_STRING, cardText.c_str(), "device.bus", G_TYPE_STRING,
        model.pci ? "pci" : "usb", "device.vendor.id", G_TYPE_STRING,
        hex4(model.pci ? model.pciVendor : d.vendorId).c_str(), "device.product.id", G_TYPE_STRING,
        hex4(model.pci ? model.pciDevice : d.productId).c_str(), "device.class", G_TYPE_STRING,
        "sound", nullptr);
    // Without a serial number the property is left out, so a reader finds no property instead of
    // an empty one.
    if (!d.serialNumber.empty())
        gst_structure_set(props, "device.serial", G_TYPE_STRING, d.serialNumber.c_str(), nullptr);
    return newDevice(false, model.audioName, audioCaps(model), props);
}

// The devices of one simulated USB device that the watching provider lists and posts: its
// video functions and the audio input a sound server would announce.
std::vector<GstDevice *> devicesOf(const SimUsbDevice &usb)
{
    // The devices are returned with floating references. Each caller sinks them all, including
    // those it does not want, as they would leak otherwise.
    std::vector<GstDevice *> devices;
    const SimDiscoveryModel model = SimDiscoveryModel::of(usb);
    const SimDeviceDescription &d = usb.description();
    const std::string bus = model.pci ? "pci" : "usb";
    const std::string vendor = hex4(model.pci ? model.pciVendor : d.vendorId);
    const std::string product = hex4(model.pci ? model.pciDevice : d.productId);
    // While uvcvideo is detached for a raw run the device has no video nodes.
    const std::size_t videoFunctions = usb.driverDetached() ? 0 : model.video.size();
    for (std::size_t i = 0; i < videoFunctions; ++i) {
        // The node belongs to the function's position in `model.video`. SimDeviceFacts::videoFacts
        // maps the same path back to that location and position.
        const std::string node = SimNodeTable::instance().videoNode(usb.locationId(), static_cast<int>(i));
        GstStructure *props = gst_structure_new(
            "v4l2deviceprovider", "device.api", G_TYPE_STRING, "v4l2", "device.path", G_TYPE_STRING,
            node.c_str(), "device.bus", G_TYPE_STRING, bus.c_str(), "device.vendor.id", G_TYPE_STRING,
            vendor.c_str(), "device.product.id", G_TYPE_STRING, product.c_str(), "v4l2.device.card",
            G_TYPE_STRING, model.video[i].name.c_str(), "v4l2.device.driver", G_TYPE_STRING,
            model.pci ? "pcie-capture" : "uvcvideo", nullptr);
        if (!d.serialNumber.empty())
            gst_structure_set(props, "device.serial", G_TYPE_STRING, d.serialNumber.c_str(), nullptr);
        devices.push_back(newDevice(true, model.video[i].name, videoCaps(), props));
    }
    // An input that is not announced is left to soundCardOf, which tests `audioAnnounced` the
    // other way round, so one audio input does not show up in both providers.
    if (model.hasAudio && model.audioAnnounced && usb.soundCardRegistered())
        devices.push_back(audioDevice(usb, model));
    return devices;
}

// --- the provider ----------------------------------------------------------------------------

struct ProviderState
{
    // Guards the members below. It is not held while a device is added to or removed from the
    // provider, because that posts a message whose handlers may run at once.
    std::mutex lock;
    // Kept from start to stop, so that stop unsubscribes from the bus it subscribed to even if
    // another has become active since.
    std::shared_ptr<SimUsbBus> bus;
    // For this token and the two below, 0 means not subscribed.
    int token = 0;
    int driverToken = 0;
    int soundCardToken = 0;
    // Each holds a reference of its own: the provider's list lets go of its devices when it
    // stops, while a removal may still name one.
    std::map<std::uint32_t, std::vector<GstDevice *>> announced;
};

struct WybSimProvider
{
    GstDeviceProvider parent;
    // A separate C++ object, because GObject allocates the instance as zeroed memory and runs no
    // constructors for the mutex and map. It is created in the instance init and deleted in
    // finalize.
    ProviderState *state;
};

struct WybSimProviderClass
{
    GstDeviceProviderClass parentClass;
};

G_DEFINE_TYPE(WybSimProvider, wyb_sim_provider, GST_TYPE_DEVICE_PROVIDER)

// What a probe of the active bus finds: `of` gives each USB device's devices.
GList *probeBus(std::vector<GstDevice *> (*of)(const SimUsbDevice &))
{
    GList *list = nullptr;
    if (const auto bus = SimUsbBus::active()) {
        for (const auto &usb : bus->devices()) {
            for (GstDevice *device : of(*usb))
                list = g_list_append(list, gst_object_ref_sink(device));
        }
    }
    return list;
}

// Builds new devices on each call and leaves `announced` alone, so probing does not affect what
// the running provider has posted.
GList *simProbe(GstDeviceProvider *)
{
    return probeBus(devicesOf);
}

void announce(GstDeviceProvider *provider, ProviderState &state, const SimUsbDevice &usb)
{
    std::vector<GstDevice *> devices = devicesOf(usb);
    {
        std::lock_guard<std::mutex> guard(state.lock);
        if (state.announced.count(usb.locationId())) {
            // Sinking and then releasing frees a device that still has only its floating
            // reference.
            for (GstDevice *device : devices)
                gst_object_unref(gst_object_ref_sink(device));
            return; // announced already: an arrival never lists a device twice
        }
        // The entry is made even when `devices` is empty, for example while the sound card has yet
        // to register. It marks the location as known, and functionsChanged ignores locations
        // without an entry.
        auto &known = state.announced[usb.locationId()];
        for (GstDevice *device : devices)
            known.push_back(GST_DEVICE(gst_object_ref_sink(device)));
    }
    for (GstDevice *device : devices)
        gst_device_provider_device_add(provider, device);
}

// Takes a location and not a device, as stop has only the map's keys. The entry leaves the map
// under the lock, so of two withdrawals of one location only the first gets the devices, and the
// other does nothing.
void withdraw(GstDeviceProvider *provider, ProviderState &state, std::uint32_t location)
{
    std::vector<GstDevice *> devices;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        const auto it = state.announced.find(location);
        if (it != state.announced.end()) {
            devices = std::move(it->second);
            state.announced.erase(it);
        }
    }
    for (GstDevice *device : devices) {
        // The map's reference, now held by this list, keeps the device alive through the removal
        // and is dropped only afterwards.
        gst_device_provider_device_remove(provider, device);
        gst_object_unref(device);
    }
}

// A function of a device on the bus leaving or joining: uvcvideo leaving takes the video nodes
// with it and rejoining brings new ones; a sound card registering brings the audio input a sound
// server announces.
void functionsChanged(GstDeviceProvider *provider, ProviderState &state, const SimUsbDevice &usb,
    const char *functionClass, bool present)
{
    // Tells the video functions from the audio input, so an event touches one kind and leaves the
    // other listed.
    const auto ofClass
        = [&](GstDevice *device) { return gst_device_has_classes(device, functionClass); };
    std::vector<GstDevice *> changed;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        const auto it = state.announced.find(usb.locationId());
        if (it == state.announced.end())
            return; // not announced (or already gone): nothing of it to change
        auto &known = it->second;
        if (present) {
            // Listed already when the provider started after the function came.
            const bool listed = std::any_of(known.begin(), known.end(), ofClass);
            // Rebuilds all current devices of this USB device and keeps only the new ones of the
            // right class. When a webcam's sound card registers, its video devices are built again
            // too, but those copies are freed and the listed ones stay.
            for (GstDevice *device : devicesOf(usb)) {
                if (!listed && ofClass(device)) {
                    changed.push_back(device);
                    known.push_back(GST_DEVICE(gst_object_ref_sink(device)));
                } else {
                    gst_object_unref(gst_object_ref_sink(device));
                }
            }
        } else {
            // Moves the devices of this class to the end, with the others keeping their order, so
            // the tail can be cut off. The map holds plain pointers: the erase releases nothing,
            // and the references pass to `changed`, to be dropped after each removal below.
            const auto gone = std::stable_partition(
                known.begin(), known.end(), [&](GstDevice *device) { return !ofClass(device); });
            changed.assign(gone, known.end());
            known.erase(gone, known.end());
        }
    }
    for (GstDevice *device : changed) {
        if (present) {
            gst_device_provider_device_add(provider, device);
        } else {
            gst_device_provider_device_remove(provider, device);
            gst_object_unref(device);
        }
    }
}

gboolean simStart(GstDeviceProvider *provider)
{
    auto *self = reinterpret_cast<WybSimProvider *>(provider);
    ProviderState &state = *self->state;
    const auto bus = SimUsbBus::active();
    // Without a simulated bus the start succeeds but does nothing, so the real providers stay
    // visible.
    if (!bus)
        return TRUE;
    for (const char *hidden : kHiddenProviders)
        gst_device_provider_hide_provider(provider, hidden);
    {
        std::lock_guard<std::mutex> guard(state.lock);
        state.bus = bus;
    }
    for (const auto &usb : bus->devices())
        announce(provider, state, *usb);
    // The listeners capture a plain pointer and hold no reference to the provider. They are valid
    // only until simStop unsubscribes them, which has to happen before the provider is finalised.
    const int token = bus->subscribe([provider](const std::shared_ptr<SimUsbDevice> &usb, bool arrived) {
        auto *me = reinterpret_cast<WybSimProvider *>(provider);
        if (arrived)
            announce(provider, *me->state, *usb);
        else
            withdraw(provider, *me->state, usb->locationId());
    });
    const int driverToken
        = bus->subscribeDriver([provider](const std::shared_ptr<SimUsbDevice> &usb, bool bound) {
              auto *me = reinterpret_cast<WybSimProvider *>(provider);
              functionsChanged(provider, *me->state, *usb, "Video/Source", bound);
          });
    const int soundCardToken = bus->subscribeSoundCards(
        [provider](const std::shared_ptr<SimUsbDevice> &usb, bool registered) {
            auto *me = reinterpret_cast<WybSimProvider *>(provider);
            functionsChanged(provider, *me->state, *usb, "Audio/Source", registered);
        });
    // The lock is taken only after subscribing, since the listeners take it themselves and
    // std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> guard(state.lock);
    state.token = token;
    state.driverToken = driverToken;
    state.soundCardToken = soundCardToken;
    return TRUE;
}

void simStop(GstDeviceProvider *provider)
{
    auto *self = reinterpret_cast<WybSimProvider *>(provider);
    ProviderState &state = *self->state;
    std::shared_ptr<SimUsbBus> bus;
    int token = 0;
    int driverToken = 0;
    int soundCardToken = 0;
    {
        // Moves the bus and tokens out and zeroes them, so a second stop finds nothing to
        // unsubscribe. The unsubscribing is done without the lock, which a listener still running
        // may need in order to finish.
        std::lock_guard<std::mutex> guard(state.lock);
        bus = std::move(state.bus);
        token = state.token;
        state.token = 0;
        driverToken = state.driverToken;
        state.driverToken = 0;
        soundCardToken = state.soundCardToken;
        state.soundCardToken = 0;
    }
    if (bus && token)
        bus->unsubscribe(token);
    if (bus && driverToken)
        bus->unsubscribeDriver(driverToken);
    if (bus && soundCardToken)
        bus->unsubscribeSoundCards(soundCardToken);
    // Taken only now: an arrival already under way when the stop began has announced its
    // devices by the time the listeners are gone, and goes with the rest.
    std::vector<std::uint32_t> locations;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // Only the keys are copied here. withdraw takes the lock itself and erases from the map,
        // so it can be called neither under this lock nor inside this loop.
        for (const auto &[location, devices] : state.announced)
            locations.push_back(location);
    }
    for (const auto location : locations)
        withdraw(provider, state, location);
    // Comes last, so the real providers return only after the simulated devices have gone.
    for (const char *hidden : kHiddenProviders)
        gst_device_provider_unhide_provider(provider, hidden);
}

void simFinalize(GObject *object)
{
    auto *self = reinterpret_cast<WybSimProvider *>(object);
    // Deleting the state does not release devices still in its map, as it holds plain pointers.
    // They are released by the withdrawals in simStop. The parent's finalize then has to run to
    // free the instance itself.
    delete self->state;
    self->state = nullptr;
    G_OBJECT_CLASS(wyb_sim_provider_parent_class)->finalize(object);
}

void wyb_sim_provider_class_init(WybSimProviderClass *klass)
{
    GstDeviceProviderClass *providerClass = GST_DEVICE_PROVIDER_CLASS(klass);
    providerClass->probe = simProbe;
    providerClass->start = simStart;
    providerClass->stop = simStop;
    G_OBJECT_CLASS(klass)->finalize = simFinalize;
    gst_device_provider_class_set_static_metadata(providerClass, "Simulated capture devices",
                                                  "Source/Video/Audio", "Devices of the simulated USB bus",
                                                  "Tavrin");
}

void wyb_sim_provider_init(WybSimProvider *self)
{
    // Instance init runs before GStreamer can call any method of the provider, so start, stop and
    // finalize can use `state` without a null check.
    self->state = new ProviderState;
}

// --- the sound cards that can only be probed --------------------------------------------------

// Like ALSA's provider, it has no start of its own: GStreamer starts it by probing once, and
// its list stays as that probe found it. Only a new probe sees a card plugged in or out since.
struct WybSimProbedProvider
{
    GstDeviceProvider parent;
};

struct WybSimProbedProviderClass
{
    GstDeviceProviderClass parentClass;
};

G_DEFINE_TYPE(WybSimProbedProvider, wyb_sim_probed_provider, GST_TYPE_DEVICE_PROVIDER)

// A device's audio input that no sound server announces.
std::vector<GstDevice *> soundCardOf(const SimUsbDevice &usb)
{
    const SimDiscoveryModel model = SimDiscoveryModel::of(usb);
    // The opposite choice to devicesOf: only inputs marked as not announced, and only once their
    // sound card is registered.
    if (!model.hasAudio || model.audioAnnounced || !usb.soundCardRegistered())
        return {};
    return { audioDevice(usb, model) };
}

GList *simProbeSoundCards(GstDeviceProvider *)
{
    return probeBus(soundCardOf);
}

void wyb_sim_probed_provider_class_init(WybSimProbedProviderClass *klass)
{
    GstDeviceProviderClass *providerClass = GST_DEVICE_PROVIDER_CLASS(klass);
    providerClass->probe = simProbeSoundCards;
    gst_device_provider_class_set_static_metadata(providerClass, "Simulated sound cards",
        "Source/Audio", "Audio inputs of the simulated USB bus that are found by probing only",
        "Tavrin");
}

void wyb_sim_probed_provider_init(WybSimProbedProvider *) { }

} // namespace

bool SimDeviceProvider::registerProvider()
{
    // Tested before the call_once, so a call made too early does not use up the single attempt.
    if (!gst_is_initialized())
        return false;
    static std::once_flag once;
    static bool registered = false;
    std::call_once(once, [] {
        // The rank is one above primary, which puts these ahead of providers of primary rank. If
        // the first registration fails the second is not tried, and later calls return the
        // remembered false.
        registered = gst_device_provider_register(
                         nullptr, kProviderName, GST_RANK_PRIMARY + 1, wyb_sim_provider_get_type())
            && gst_device_provider_register(nullptr, kProbedProviderName, GST_RANK_PRIMARY + 1,
                wyb_sim_probed_provider_get_type());
    });
    return registered;
}

} // namespace wyb::platform::sim
