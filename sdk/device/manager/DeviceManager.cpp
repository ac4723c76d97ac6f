// Device registry; see the header for locking.
#include "DeviceManager.h"

#include "core/SdkStatus.h"
#include "core/StartAtExit.h"

#include "LinuxDeviceManager.h"

#include "wybplatform/ClientCall.h"
#include "wybplatform/Delays.h"
#include "wybplatform/GstDeviceHub.h"

#include "wybsdk/GstHelper.h"
#include "wybsdk/WybDeviceIdentifier.h"
#include "wybsdk/WYBDeviceInfo.h"
#include "wybsdk/WybLogger.h"
#include "wybsdk/WybToString.h"

#include <algorithm>
#include <atomic>
#include <gst/gst.h>
#include <utility>

namespace WYBSDK {

using namespace ::WYBSDK::Status;
namespace Device {
namespace Manager {

namespace {

const char *const MODULE_NAME = "DeviceManager";

// Stored before the first scan, so a non-null pointer alone does not mean the lists are filled;
// the lock-free path of instance() goes by the flag below instead.
std::atomic<DeviceManager *> gDeviceManager{nullptr};
// Set once the build is complete and cleared by destroy(). shutdown() leaves it set, so the
// stopped registry goes on being handed out.
std::atomic<bool> gCreated{false};
// Held by the thread that creates the manager; hooks that run during creation on the same
// thread reach the half-built manager, other threads wait until it is complete.
std::recursive_mutex gCreationLock;

std::string text(const WybString &value)
{
    return value.getString();
}

// Linear search by id text; the first match is copied out while the lock is held, so the caller's
// record does not depend on the list afterwards. With no match the out record stays as it was. It
// takes the lock itself, and std::mutex is not recursive, so a caller already holding devicesLock
// must not come here.
template <class Record>
int32_t findById(std::mutex &lock, const std::vector<Record> &list, const std::string &id, Record &out)
{
    std::lock_guard<std::mutex> guard(lock);
    for (const auto &record : list) {
        if (text(record.id) == id) {
            out = record;
            return 0;
        }
    }
    return kNotListed;
}

// The rate a capture would run at. A USB card publishes one fixed rate; other sound cards
// publish a range or a list, which is fixated the way GStreamer itself would, nearest to
// 48 kHz, the rate of the cards' HDMI audio.
constexpr int kPreferredAudioRate = 48000;

// Settles the rate on a copy, since the structure belongs to the caller's caps. A range of 8000 to
// 192000 gives 48000, a range of 8000 to 44100 gives 44100, the list 32000, 44100, 96000 gives
// 44100, and a fixed 96000 stays 96000.
bool fixedAudioRate(const GstStructure *structure, int &rate)
{
    const GValue *value = gst_structure_get_value(structure, "rate");
    if (!value)
        return false;
    GstStructure *copy = gst_structure_copy(structure);
    // The fixation answers false for a value that is fixed already; reading it tells.
    (void)gst_structure_fixate_field_nearest_int(copy, "rate", kPreferredAudioRate);
    // A field that fixation could not turn into an int fails here, as does a rate of zero or less.
    const bool fixed = gst_structure_get_int(copy, "rate", &rate) && rate > 0;
    gst_structure_free(copy);
    return fixed;
}

// Every channel count a fixed value, list or range offers; a range's counts are bounded so a
// provider's [1, 2147483647] does not become millions of entries.
constexpr int kMaxAudioChannels = 32;

// Appends to the vector and answers whether it holds anything. A fixed 2 gives one entry, the
// range 1 to 2147483647 gives 1 to 32, and the list 2, 4, 8 gives those three. The bound applies
// to ranges only; fixed values and list entries are taken as they are.
bool offeredChannelCounts(const GValue *value, std::vector<int> &counts)
{
    if (!value)
        return false;
    if (G_VALUE_HOLDS_INT(value)) {
        counts.push_back(g_value_get_int(value));
    } else if (GST_VALUE_HOLDS_INT_RANGE(value)) {
        // A range from 0 to 8 starts at 1, as zero channels is no usable count. A range that lies
        // wholly above the bound, such as 64 to 128, leaves low above high, so the loop adds
        // nothing and the answer is false.
        const int low = std::max(1, gst_value_get_int_range_min(value));
        const int high = std::min(kMaxAudioChannels, gst_value_get_int_range_max(value));
        for (int count = low; count <= high; ++count)
            counts.push_back(count);
    } else if (GST_VALUE_HOLDS_LIST(value)) {
        for (guint i = 0; i < gst_value_list_get_size(value); ++i) {
            const GValue *entry = gst_value_list_get_value(value, i);
            // Entries that are not plain ints, such as a range nested in the list, are passed
            // over.
            if (G_VALUE_HOLDS_INT(entry))
                counts.push_back(g_value_get_int(entry));
        }
    }
    return !counts.empty();
}

// What a registry that was never built answers: nothing listed, no device watched, as a
// registry that found no device. Its hooks are reached only for listed devices.
class UnbuiltRegistry final : public DeviceManager
{
protected:
    bool scanSerialDevice(std::vector<WybSerialDevice> &) override { return false; }
    bool parseDevice(GstDevice *, WybDeviceType, WybDevice &) override { return false; }
    int32_t isDeviceAvailable(const WybDevice &, WybDeviceType, bool &) override
    {
        return kNotListed;
    }
    int32_t parseVIDAndPID(const std::string &, int &, int &) override { return kNotListed; }
    int32_t parseVenAndDevAndSubsys(const std::string &, int &, int &, int &) override
    {
        return kNotListed;
    }
    int32_t getUSBInfo(const char *, WybDeviceType, std::string &, WybUSBTransferSpeed &,
                       std::string &) override
    {
        return kNotListed;
    }
    int32_t getPCIInfo(const char *, WybDeviceType, int &, int &, int &, int &) override
    {
        return kNotListed;
    }
};

// Never destroyed: it is handed out while exit() runs the static destructors.
DeviceManager *unbuiltRegistry()
{
    // A function static is initialised once even when several threads arrive together. The object
    // takes no monitor and starts no detector, because those steps are in instance() and not in
    // the constructor.
    static DeviceManager *const registry = new UnbuiltRegistry;
    return registry;
}

// Said where a wait for the hot-plug thread gave a callback up, with no lock held.
void sayCallbackLetGo()
{
    WYB_LOG_WARNING("A hot-plug callback has not returned for %lld ms; the SDK goes on without "
                    "waiting for it.",
        static_cast<long long>(
            wyb::platform::Delays::scaled(wyb::platform::kClientCallbackBound).count()));
}

} // namespace

// Returns the one registry, building it on the first call. The build stores the pointer, acquires
// the monitor, fills the lists, starts the detector and raises the flag last. The registry stays
// owned here: callers must not delete it, and a pointer they keep is dead after destroy().
DeviceManager *DeviceManager::instance()
{
    // A thread that finds the flag down during a build goes on to the lock and waits there for the
    // build to end.
    if (gCreated.load())
        return gDeviceManager.load();
    // The registry's first build is part of the SDK's start: exit() waits for it. Refused once
    // the process is exiting, it answers before the creation lock, which a start that called
    // exit() itself holds for good.
    const StartAtExit::Running start;
    if (!start.admitted())
        return unbuiltRegistry();
    std::lock_guard<std::recursive_mutex> guard(gCreationLock);
    // Reached with a manager present in two cases: another thread finished the build while this
    // one waited, or a hook of the build called back on the same thread, which the recursive mutex
    // lets in.
    if (DeviceManager *existing = gDeviceManager.load())
        return existing;
    DeviceManager *manager = new LinuxDeviceManager();
    // Must come before the scan. A hook that calls instance() during the build would otherwise
    // find null above and start building a second manager.
    gDeviceManager.store(manager);
    // A table that is already filled is kept, so building again after destroy() does not load over
    // it.
    if (gWYBDevices.empty())
        WYBDeviceInfo::loadWYBDeviceInfo();
    // Taken once the platform part has registered its device providers (its constructor): the
    // shared monitor picks the providers when it is first made.
    manager->monitorInUse = wyb::platform::GstDeviceHub::instance().acquire();
    // The lists are filled before the detector starts, so the watch begins with a registry that
    // already knows the devices present.
    manager->scan(&manager->videoSourceDevices, &manager->audioSourceDevices, &manager->audioSinkDevices);
    manager->scanSerialDevice(manager->serialDevices);
    // Failure here is not fatal: the registry still answers from the lists just scanned, only
    // without hot-plug events.
    if (!manager->startDeviceDetector())
        WYB_LOG_WARNING("Device detector is not supported.");
    // Raised last, because from here on other threads take the manager without the lock and must
    // find it complete.
    gCreated.store(true);
    return manager;
}

// Does nothing when there is no registry. The detector is stopped while the object is still whole,
// so that no notice reaches a manager being deleted. A later instance() builds a new one with
// empty callbacks.
void DeviceManager::destroy()
{
    std::lock_guard<std::recursive_mutex> guard(gCreationLock);
    DeviceManager *manager = gDeviceManager.load();
    if (!manager)
        return;
    manager->stopDeviceDetector();
    gCreated.store(false);
    gDeviceManager.store(nullptr);
    delete manager;
}

// May be called again: the monitor is given back only the first time, while the answer stays true
// for as long as a registry exists. False means that none was built.
bool DeviceManager::shutdown()
{
    bool letGo = false;
    {
        std::lock_guard<std::recursive_mutex> guard(gCreationLock);
        DeviceManager *manager = gDeviceManager.load();
        if (!manager)
            return false;
        manager->discoveryStopped.store(true);
        // The watch first: it shares the monitor, and its notices would scan through it.
        manager->stopDeviceDetector();
        // Clearing the mark in the same step as testing it keeps a second shutdown() or the
        // destructor from releasing the same use twice.
        if (std::exchange(manager->monitorInUse, false))
            wyb::platform::GstDeviceHub::instance().release();
        // Taken after the stop and not before it: a round under way needs this lock before each
        // callback and at its end, so holding it across the stop would keep the round from
        // finishing.
        std::lock_guard<std::mutex> callbacksGuard(manager->callbackLock);
        // A round still under way on another thread is one whose callback the stop let go.
        letGo = manager->dispatchThread != std::thread::id()
            && manager->dispatchThread != std::this_thread::get_id();
    }
    if (letGo)
        sayCallbackLetGo();
    return true;
}

DeviceManager::DeviceManager() = default;

// Gives the monitor back only if shutdown() has not done so. Stopping the detector is left to
// destroy(), since a virtual call made from here would no longer reach the platform subclass.
DeviceManager::~DeviceManager()
{
    if (monitorInUse)
        wyb::platform::GstDeviceHub::instance().release();
}

// Sorts the devices of the moment into the given lists by device class; a null list skips its
// class. Records are appended and nothing is cleared, so a caller wanting no duplicates passes
// empty lists. A device that cannot be parsed is logged and left out without failing the scan. The
// parse hooks run with devicesLock held and so must not call a lookup that takes it.
bool DeviceManager::scan(std::vector<WybVideoSourceDevice> *video,
                         std::vector<WybAudioSourceDevice> *audio, std::vector<WybAudioSinkDevice> *sink)
{
    std::lock_guard<std::mutex> guard(devicesLock);
    // Tested after the lock is taken, so a scan that queued behind another one still notices a
    // stop made meanwhile.
    if (discoveryStopped.load())
        return false;
    // The monitor is not restarted for a scan: the hot-plug watch shares it, and a restart
    // would repost every device to the watch. The hub gives each provider's devices of the
    // moment instead, probing those that cannot watch for changes.
    GList *devices = wyb::platform::GstDeviceHub::instance().devices();
    // An empty GList is a null pointer, so with no devices the loop is skipped and the free below
    // does nothing.
    for (GList *link = devices; link; link = link->next) {
        auto *device = GST_DEVICE(link->data);
        // The class is a newly allocated string, copied so that it can be freed at once. A null
        // class becomes an empty text, which matches no branch.
        gchar *deviceClass = gst_device_get_device_class(device);
        const std::string cls = deviceClass ? deviceClass : "";
        g_free(deviceClass);
        // The whole class text is compared, so a class with a further part, such as
        // Audio/Source/Monitor, is ignored by these branches.
        if (cls == "Video/Source" || cls == "Source/Video") {
            if (video)
                addVideoSourceDevice(*video, nullptr, device, false);
        } else if (cls == "Audio/Source") {
            if (audio)
                addAudioSourceDevice(*audio, device, false);
        } else if (cls == "Audio/Sink") {
            if (sink)
                addAudioSinkDevice(*sink, device, false);
        }
    }
    // Frees the nodes and drops the reference the list holds on each device; the raw pointers from
    // the loop must not be used past this point.
    g_list_free_full(devices, gst_object_unref);
    return true;
}

namespace {

// Serialises the properties for the warnings of the add methods. Both the structure and the string
// belong to the caller and are freed here; a device without properties gives an empty text.
std::string propertyText(GstDevice *device)
{
    GstStructure *props = gst_device_get_properties(device);
    if (!props)
        return {};
    gchar *serialized = gst_structure_to_string(props);
    std::string result = serialized ? serialized : "";
    g_free(serialized);
    gst_structure_free(props);
    return result;
}

} // namespace

// Builds the record in steps and appends it last, so a device that fails midway never shows up
// half filled. A missing display name does not stop it. The list's lock is the caller's concern:
// scan() holds devicesLock, while onGetVideoSourceDevice() passes a list of its own.
void DeviceManager::addVideoSourceDevice(std::vector<WybVideoSourceDevice> &list,
                                         std::vector<WybAudioSourceDevice> *, GstDevice *device,
                                         bool skipCapabilities)
{
    WybVideoSourceDevice record;
    parseDeviceDisplayName(device, record);
    if (!parseDevice(device, WybDeviceType::VideoSource, record)) {
        WYB_LOG_WARNING("Failed to parse video source device. [Property: %s]", propertyText(device).c_str());
        return;
    }
    // Fails only when the device has no caps at all. A device whose formats are all unknown is
    // still listed, with whatever capabilities the platform hook adds.
    if (!skipCapabilities && !parseVideoDeviceCapability(device, record)) {
        WYB_LOG_WARNING("Failed to parse video device capability.");
        return;
    }
    WYB_LOG_DEBUG("Find Video Source Device: %s", Utility::toString(record).c_str());
    list.push_back(record);
}

// Takes the same steps as for a video source and appends only a complete record. A refusal by the
// platform hook is logged as information rather than as a warning.
void DeviceManager::addAudioSourceDevice(std::vector<WybAudioSourceDevice> &list, GstDevice *device,
                                         bool skipCapabilities)
{
    WybAudioSourceDevice record;
    parseDeviceDisplayName(device, record);
    if (!parseDevice(device, WybDeviceType::AudioSource, record)) {
        WYB_LOG_INFO("Failed to add audio source device. [Property: %s]", propertyText(device).c_str());
        return;
    }
    if (!skipCapabilities && !parseAudioDeviceCapability(device, record)) {
        WYB_LOG_WARNING("Failed to parse audio device capability.");
        return;
    }
    WYB_LOG_DEBUG("Find Audio Source Device: %s", Utility::toString(record).c_str());
    list.push_back(record);
}

void DeviceManager::addAudioSinkDevice(std::vector<WybAudioSinkDevice> &list, GstDevice *device,
                                       bool skipCapabilities)
{
    WybAudioSinkDevice record;
    parseDeviceDisplayName(device, record);
    if (!parseDevice(device, WybDeviceType::AudioSink, record)) {
        WYB_LOG_INFO("Failed to add audio sink device. [Property: %s]", propertyText(device).c_str());
        return;
    }
    // The type of the record picks the sink overload, which calls no hook for extra capabilities.
    if (!skipCapabilities && !parseAudioDeviceCapability(device, record)) {
        WYB_LOG_WARNING("Failed to parse audio device capability.");
        return;
    }
    // A sink is written as its device part.
    WYB_LOG_DEBUG("%s", Utility::toString(static_cast<const WybDevice &>(record)).c_str());
    list.push_back(record);
}

// Runs one device through the same path as a scan, using a private list. The add method appends
// one record or none, so a size of one means success. On failure the caller's record is untouched;
// the registry's own lists are not changed either way.
bool DeviceManager::onGetVideoSourceDevice(GstDevice *device, WybVideoSourceDevice &record, bool skip)
{
    std::vector<WybVideoSourceDevice> found;
    addVideoSourceDevice(found, nullptr, device, skip);
    if (found.size() != 1) {
        WYB_LOG_WARNING("Failed to get video device.");
        return false;
    }
    record = found.front();
    return true;
}

// Works as the video variant does; the add method has already logged the reason for a failure.
bool DeviceManager::onGetAudioSourceDevice(GstDevice *device, WybAudioSourceDevice &record, bool skip)
{
    std::vector<WybAudioSourceDevice> found;
    addAudioSourceDevice(found, device, skip);
    if (found.size() != 1)
        return false;
    record = found.front();
    return true;
}

bool DeviceManager::onGetAudioSinkDevice(GstDevice *device, WybAudioSinkDevice &record, bool skip)
{
    std::vector<WybAudioSinkDevice> found;
    addAudioSinkDevice(found, device, skip);
    if (found.size() != 1)
        return false;
    record = found.front();
    return true;
}

// With no name the record keeps the one it had. The add methods ignore the result, so such a
// device is still listed.
bool DeviceManager::parseDeviceDisplayName(GstDevice *device, WybDevice &record)
{
    gchar *name = gst_device_get_display_name(device);
    if (!name)
        return false;
    record.displayName.setString(name);
    g_free(name);
    return true;
}

// Turns each caps structure into one capability and drops those that do not parse: three
// structures, one of them without a width, give two capabilities. The structures belong to the
// caps and must not be used after the unref.
bool DeviceManager::parseVideoDeviceCapability(GstDevice *device, WybVideoSourceDevice &record)
{
    GstCaps *caps = gst_device_get_caps(device);
    if (!caps) {
        WYB_LOG_WARNING("Device caps is null.");
        return false;
    }
    const guint count = gst_caps_get_size(caps);
    for (guint i = 0; i < count; ++i) {
        GstStructure *structure = gst_caps_get_structure(caps, i);
        if (!structure)
            continue;
        WybVideoDeviceCapability capability;
        if (parseVideoDeviceCapability(structure, capability))
            record.capabilities.pushBack(capability);
    }
    // Runs after the device's own formats are in the record, so a platform override can see them
    // and add to them.
    addVideoExtraCapabilities(record);
    gst_caps_unref(caps);
    return true;
}

// Needs a known format, an int width and height, and a frame rate. For example video/x-raw with
// 1920, 1080 and 60/1 gives a 1920 by 1080 capability with one rate of 60/1, provided its format
// text is known. On failure the capability may be partly filled, so the caller must discard it.
bool DeviceManager::parseVideoDeviceCapability(GstStructure *structure, WybVideoDeviceCapability &capability)
{
    const std::string name = gst_structure_get_name(structure);
    WybVideoFormat format = WybVideoFormat::Unknown;
    // Raw video names its pixel format in a field, while for other media, such as image/jpeg, the
    // structure name itself is the format. A format field holding a list is not a string, reads as
    // null and leaves the format unknown.
    if (name == "video/x-raw") {
        // A raw structure without a format text is an unrecognised format, not a null text.
        const gchar *formatText = gst_structure_get_string(structure, "format");
        if (formatText)
            format = Utility::getVideoFormat(formatText);
    } else {
        format = Utility::getVideoFormat(name);
    }
    if (format == WybVideoFormat::Unknown) {
        WYB_LOG_WARNING("Unknown video format.");
        return false;
    }
    capability.format = format;
    const GValue *width = gst_structure_get_value(structure, "width");
    // Only a fixed size is accepted; a structure offering a range of widths is dropped.
    if (!width || !G_VALUE_HOLDS_INT(width)) {
        WYB_LOG_WARNING("Failed to get width.");
        return false;
    }
    capability.resolution.width = g_value_get_int(width);
    const GValue *height = gst_structure_get_value(structure, "height");
    if (!height || !G_VALUE_HOLDS_INT(height)) {
        WYB_LOG_WARNING("Failed to get height.");
        return false;
    }
    capability.resolution.height = g_value_get_int(height);
    const GValue *rate = gst_structure_get_value(structure, "framerate");
    if (!rate) {
        WYB_LOG_WARNING("Failed to get framerate.");
        return false;
    }
    return parseVideoDeviceFrameRate(rate, capability.frameRates);
}

// Reads the first structure only, unlike the video variant. If that one does not parse, the device
// still succeeds without a capability of its own; false means that there were no caps.
bool DeviceManager::parseAudioDeviceCapability(GstDevice *device, WybAudioSourceDevice &record)
{
    GstCaps *caps = gst_device_get_caps(device);
    if (!caps) {
        WYB_LOG_WARNING("Device caps is null.");
        return false;
    }
    // Caps may hold no structure, and then index 0 must not be read.
    if (gst_caps_get_size(caps) > 0) {
        WybAudioDeviceCapability capability;
        if (parseAudioDeviceCapability(gst_caps_get_structure(caps, 0), capability))
            record.capabilities.pushBack(capability);
    }
    addAudioExtraCapabilities(record);
    gst_caps_unref(caps);
    return true;
}

// The same reading as for a source, first structure only, but without the platform's extra
// capabilities.
bool DeviceManager::parseAudioDeviceCapability(GstDevice *device, WybAudioSinkDevice &record)
{
    GstCaps *caps = gst_device_get_caps(device);
    if (!caps) {
        WYB_LOG_WARNING("Device caps is null.");
        return false;
    }
    if (gst_caps_get_size(caps) > 0) {
        WybAudioDeviceCapability capability;
        if (parseAudioDeviceCapability(gst_caps_get_structure(caps, 0), capability))
            record.capabilities.pushBack(capability);
    }
    gst_caps_unref(caps);
    return true;
}

// Accepts raw audio only. The format is the SDK's capture format rather than one read from the
// structure. A rate range of 8000 to 192000 with channels 1 to 8 gives 48000 and the eight counts
// 1 to 8.
bool DeviceManager::parseAudioDeviceCapability(GstStructure *structure, WybAudioDeviceCapability &capability)
{
    const char *name = gst_structure_get_name(structure);
    if (!name || std::string(name) != "audio/x-raw") {
        WYB_LOG_WARNING("Unknown audio format [%s].", name ? name : "");
        return false;
    }
    capability.format = Utility::getAudioCaptureFormat();
    int rate = 0;
    if (!fixedAudioRate(structure, rate)) {
        WYB_LOG_WARNING("Failed to get rate.");
        return false;
    }
    capability.sampleRate = rate;
    std::vector<int> channels;
    if (!offeredChannelCounts(gst_structure_get_value(structure, "channels"), channels)) {
        WYB_LOG_WARNING("Failed to get channels.");
        return false;
    }
    for (int count : channels)
        capability.channels.pushBack(count);
    return true;
}

// Every entry is a span from min to max, and equal ends mean one fixed rate. The list 30/1, 60/1
// gives two entries, 30 to 30 and 60 to 60; the range 1/1 to 60/1 gives one entry, 1 to 60. The
// answer is true for any value, since an unreadable one becomes 0/1.
bool DeviceManager::parseVideoDeviceFrameRate(const GValue *value, WybList<WybVideoDeviceFrameRate> &list)
{
    if (GST_VALUE_HOLDS_LIST(value)) {
        const guint count = gst_value_list_get_size(value);
        for (guint i = 0; i < count; ++i) {
            WybVideoDeviceFrameRate entry;
            // The second argument is a single rate, so this picks the overload below and does not
            // recurse. A range nested in a list is no fraction and reads as 0/1.
            parseVideoDeviceFrameRate(gst_value_list_get_value(value, i), entry.min);
            entry.max = entry.min;
            list.pushBack(entry);
        }
    } else if (GST_VALUE_HOLDS_FRACTION_RANGE(value)) {
        WybVideoDeviceFrameRate entry;
        parseVideoDeviceFrameRate(gst_value_get_fraction_range_min(value), entry.min);
        parseVideoDeviceFrameRate(gst_value_get_fraction_range_max(value), entry.max);
        list.pushBack(entry);
    } else {
        WybVideoDeviceFrameRate entry;
        parseVideoDeviceFrameRate(value, entry.min);
        entry.max = entry.min;
        list.pushBack(entry);
    }
    return true;
}

void DeviceManager::parseVideoDeviceFrameRate(const GValue *value, WybFrameRate &rate)
{
    // Anything that is not a fraction reads as 0/1 rather than as garbage.
    int numerator = 0;
    int denominator = 1;
    if (value && GST_VALUE_HOLDS_FRACTION(value)) {
        numerator = gst_value_get_fraction_numerator(value);
        denominator = gst_value_get_fraction_denominator(value);
    }
    // Keeps the denominator from being zero, so that dividing by it to get a rate is defined.
    if (denominator == 0) {
        numerator = 0;
        denominator = 1;
    }
    rate.numerator = static_cast<uint32_t>(numerator);
    rate.denominator = static_cast<uint32_t>(denominator);
}

// Hands out a copy made under the lock, so the caller can walk it freely, but later changes do not
// show in it. The call waits while a scan is running.
std::vector<WybVideoSourceDevice> DeviceManager::getVideoDeviceList()
{
    std::lock_guard<std::mutex> guard(devicesLock);
    return videoSourceDevices;
}

std::vector<WybAudioSourceDevice> DeviceManager::getAudioDeviceList()
{
    std::lock_guard<std::mutex> guard(devicesLock);
    return audioSourceDevices;
}

std::vector<WybAudioSinkDevice> DeviceManager::getAudioSinkDeviceList()
{
    std::lock_guard<std::mutex> guard(devicesLock);
    return audioSinkDevices;
}

std::vector<WybSerialDevice> DeviceManager::getSerialDeviceList()
{
    std::lock_guard<std::mutex> guard(devicesLock);
    return serialDevices;
}

// Returns 0 and a copy of the record, or kNotListed with the record unchanged. Takes devicesLock,
// so it must not be called from a hook that runs under that lock.
int32_t DeviceManager::getVideoDevice(const std::string &id, WybVideoSourceDevice &device)
{
    return findById(devicesLock, videoSourceDevices, id, device);
}

int32_t DeviceManager::getAudioDevice(const std::string &id, WybAudioSourceDevice &device)
{
    return findById(devicesLock, audioSourceDevices, id, device);
}

// Chosen by the record's type: the same id is looked up among the sinks instead of the sources.
int32_t DeviceManager::getAudioDevice(const std::string &id, WybAudioSinkDevice &device)
{
    return findById(devicesLock, audioSinkDevices, id, device);
}

int32_t DeviceManager::getSerialDevice(const std::string &id, WybSerialDevice &device)
{
    return findById(devicesLock, serialDevices, id, device);
}

// Compares in place without copying a record. Serial devices are not covered and answer false, as
// does any other type.
bool DeviceManager::checkDeviceExists(WybDeviceType type, const std::string &id)
{
    std::lock_guard<std::mutex> guard(devicesLock);
    // Generic, because the three lists hold different record types; it relies on the lock taken
    // above.
    const auto has = [&id](const auto &list) {
        for (const auto &record : list) {
            if (text(record.id) == id)
                return true;
        }
        return false;
    };
    switch (type) {
    case WybDeviceType::VideoSource:
        return has(videoSourceDevices);
    case WybDeviceType::AudioSource:
        return has(audioSourceDevices);
    case WybDeviceType::AudioSink:
        return has(audioSinkDevices);
    default:
        return false;
    }
}

// False stands for three cases that only the log tells apart or leaves silent: an unsupported
// type, an unlisted id, and a listed device with another transport.
bool DeviceManager::checkWybTransportType(WybDeviceType type, const std::string &id, WybTransportType transport)
{
    WybDevice found;
    int32_t status = kNotListed;
    if (type == WybDeviceType::VideoSource) {
        WybVideoSourceDevice record;
        status = getVideoDevice(id, record);
        // Keeps only the WybDevice part of the record, which is where the transport is.
        found = record;
    } else if (type == WybDeviceType::AudioSource) {
        WybAudioSourceDevice record;
        status = getAudioDevice(id, record);
        found = record;
    } else {
        // Types other than video and audio source all read "UNKNOWN" in text form.
        WYB_LOG_WARNING("Device Type [%s] is not supported.", "UNKNOWN");
        return false;
    }
    if (status != 0) {
        WYB_LOG_WARNING("Device is not found.");
        return false;
    }
    return found.transport == transport;
}

// Parses the id text through the platform hook without consulting the lists, so an id need not be
// listed to be answered.
int32_t DeviceManager::getDeviceVIDAndPID(const std::string &id, int &vid, int &pid)
{
    return parseVIDAndPID(id, vid, pid);
}

// Looks up the record, checks that it is a USB device, then takes vid and pid from the id. These
// must succeed; the unique id, version and speed are extras whose failure still returns 0. The id
// becomes a std::string for the lookup, so it must not be null.
int32_t DeviceManager::getUSBInfo(const char *id, WybDeviceType type, WybUSBDeviceInfo &info, bool simple)
{
    WybDevice device;
    if (type == WybDeviceType::AudioSource) {
        WybAudioSourceDevice record;
        if (getAudioDevice(id, record) != 0) {
            WYB_LOG_WARNING("Failed to get audio device");
            return kNotListed;
        }
        device = record;
    } else if (type == WybDeviceType::VideoSource) {
        WybVideoSourceDevice record;
        if (getVideoDevice(id, record) != 0) {
            WYB_LOG_WARNING("Failed to get video device");
            return kNotListed;
        }
        device = record;
    } else {
        WYB_LOG_WARNING("Unsupported device type");
        return kInvalidArgument;
    }
    if (device.transport != WybTransportType::USB) {
        WYB_LOG_WARNING("Transport type is not USB");
        return kInvalidArgument;
    }
    const int32_t parsed = parseVIDAndPID(id, info.vid, info.pid);
    if (parsed != 0) {
        WYB_LOG_WARNING("Failed to parse device vid and pid");
        return parsed;
    }
    std::string uniqueId;
    // When the container id yields no unique id, the field keeps what the caller had in it.
    if (Utility::parseVideoDeviceUniqueID(text(device.containerId), uniqueId) == 0)
        info.uniqueId.setString(uniqueId.c_str());
    if (!simple) {
        // Reset first, so that a hook that fails without writing leaves Unknown and not the
        // caller's old value.
        info.transferSpeed = WybUSBTransferSpeed::Unknown;
        std::string version;
        std::string path;
        // The five-argument overload is the platform hook, not this method again. It runs on a
        // copied record's id, with devicesLock released.
        if (getUSBInfo(id, type, version, info.transferSpeed, path) == 0)
            info.version.setString(version.c_str());
    }
    return 0;
}

// Covers video sources only. Both branches settle the ids and a path, and the shared last step
// asks the platform hook for the link speeds and widths at that path. If that step fails, the ids
// in info have already been written.
int32_t DeviceManager::getPCIInfo(const char *id, WybDeviceType type, WybPCIDeviceInfo &info, bool)
{
    if (type != WybDeviceType::VideoSource) {
        WYB_LOG_WARNING("Unsupported device type");
        return kInvalidArgument;
    }
    WybVideoSourceDevice device;
    if (getVideoDevice(id, device) != 0) {
        WYB_LOG_WARNING("Failed to get video device");
        return kNotListed;
    }
    std::string path;
    int32_t parsed = 0;
    if (device.transport == WybTransportType::USB) {
        std::string version;
        WybUSBTransferSpeed speed = WybUSBTransferSpeed::Unknown;
        // Called for the path; the version and speed are dropped.
        const int32_t status = getUSBInfo(id, WybDeviceType::VideoSource, version, speed, path);
        if (status != 0) {
            WYB_LOG_WARNING("Failed to get usb info");
            return status;
        }
        // For a USB device the vendor and device fields carry its vid and pid, and there is no
        // subsystem, hence the zero.
        parsed = parseVIDAndPID(id, info.vendor, info.device);
        info.subsystem = 0;
    } else {
        path = text(device.path);
        parsed = parseVenAndDevAndSubsys(id, info.vendor, info.device, info.subsystem);
    }
    if (parsed != 0)
        return parsed;
    return getPCIInfo(path.c_str(), WybDeviceType::VideoSource, info.currentLinkSpeed,
                      info.currentLinkWidth, info.maxLinkSpeed, info.maxLinkWidth);
}

// Answers for audio and video sources; other types give kNotListed. The platform hook is asked
// with devicesLock held, so it must not call back into a lookup.
int32_t DeviceManager::isDeviceAvailable(WybDeviceType type, const std::string &id, bool &available)
{
    std::lock_guard<std::mutex> guard(devicesLock);
    const auto check = [&](const auto &list) {
        int32_t result = kNotListed;
        for (const auto &record : list) {
            // The walk does not end at a match: if two records share the id, the hook is asked
            // about both and the later answer stands. The first failure ends it with the hook's
            // status.
            if (text(record.id) != id)
                continue;
            const int32_t status = isDeviceAvailable(record, type, available);
            if (status != 0) {
                WYB_LOG_AS_FUNCTION("isDeviceAvailable", Log::WybLogLevel::WARNING,
                                    "Failed to check device availability.");
                return status;
            }
            result = 0;
        }
        return result;
    };
    if (type == WybDeviceType::AudioSource)
        return check(audioSourceDevices);
    if (type == WybDeviceType::VideoSource)
        return check(videoSourceDevices);
    return kNotListed;
}

// The first handle is 1, and erasing an entry does not free its number for reuse. Registering the
// same callback twice gives two handles and two calls per event. The map is ordered by handle, so
// callbacks run in the order of registration.
int32_t DeviceManager::registerHotPlugCallback(HotPlugCallback callback, void *context)
{
    std::lock_guard<std::mutex> guard(callbackLock);
    callbacks[++lastCallbackHandle] = {callback, context};
    return lastCallbackHandle;
}

void DeviceManager::deregisterHotPlugCallback(int32_t handle)
{
    std::unique_lock<std::mutex> lock(callbackLock);
    // Erased before any wait, so a round that has not yet reached this callback skips it. An
    // unknown handle erases nothing, but a round under way is waited for all the same.
    callbacks.erase(handle);
    // Once this returns the callback is not called again: a round under way on another thread
    // may have it in hand, so that round is waited for. On the round's own thread (a callback
    // that deregisters) it is skipped from here on instead. A round whose callback has not
    // returned for the bound is let go: that callback may be inside exit(), whose handlers wait
    // for this thread.
    if (dispatchThread == std::thread::id() || dispatchThread == std::this_thread::get_id())
        return;
    // The round takes callbackLock before each callback and again to finish, so the wait has to
    // let go of it meanwhile. When this answers false, the callback may still be running with its
    // context.
    const bool ended = wyb::platform::ClientCall::waitFor(dispatchThread, dispatchEnded, lock,
        [this] { return dispatchThread == std::thread::id(); });
    lock.unlock();
    if (!ended)
        sayCallbackLetGo();
}

// Copies the table, calls each callback in turn on the calling thread, then marks the round as
// ended. The device lists are not touched here. A callback registered during the round is not in
// the copy and is first called for the next event. The id text passed on lives only as long as the
// call.
void DeviceManager::onNotifyDeviceChanges(WybDeviceType type, WybDeviceEvent event, const std::string &id)
{
    // The callbacks run without the lock: a client's callback may register, deregister, log,
    // stop the SDK or call exit(), none of which may wait for a lock its own thread holds.
    std::vector<std::pair<int32_t, std::pair<HotPlugCallback, void *>>> round;
    {
        std::lock_guard<std::mutex> guard(callbackLock);
        round.assign(callbacks.begin(), callbacks.end());
        // Set in the same locked step as the copy, so a deregistration either removes its entry
        // before the copy or sees the round and waits for it.
        dispatchThread = std::this_thread::get_id();
    }
    for (const auto &[handle, entry] : round) {
        {
            // Deregistered by an earlier callback of this round, or the discovery has stopped.
            std::lock_guard<std::mutex> guard(callbackLock);
            if (discoveryStopped.load() || callbacks.find(handle) == callbacks.end())
                continue;
        }
        // An exception must not leave the loop: dispatchThread would stay set, and later
        // deregistrations on other threads would wait for a round that is already gone.
        try {
            const wyb::platform::ClientCall call;
            entry.first(type, event, id.c_str(), entry.second);
        } catch (...) {
            // The client's fault, said once; the other callbacks and later events still come.
            static std::atomic<bool> said { false };
            if (!said.exchange(true))
                WYB_LOG_ERROR("A hot-plug callback threw an exception; the SDK goes on without "
                              "its rest of the call.");
        }
    }
    {
        // Cleared under the lock, so a waiter cannot test the old value and then fall asleep after
        // the signal has passed.
        std::lock_guard<std::mutex> guard(callbackLock);
        dispatchThread = std::thread::id();
    }
    // Several threads may be deregistering at once, so all of them are woken.
    dispatchEnded.notify_all();
    WYB_LOG_DEBUG("Device ID [%s] is %s", id.c_str(), event == WybDeviceEvent::Arrived ? "ARRIVED" : "REMOVED");
}

// Default for a platform without a hot-plug watch; the false makes instance() go on with the
// scanned lists alone.
bool DeviceManager::startDeviceDetector()
{
    WYB_LOG_WARNING("Device detector is not supported.");
    return false;
}

// Both shutdown() and destroy() call this, so an override must bear a second call on a detector
// already stopped.
void DeviceManager::stopDeviceDetector()
{
    WYB_LOG_WARNING("Device detector is not supported.");
}

// These hooks are optional: a platform with nothing to add inherits the empty bodies, and the
// records stay as the caps gave them.
void DeviceManager::addVideoExtraCapabilities(WybVideoSourceDevice &) {}
void DeviceManager::addAudioExtraCapabilities(WybAudioSourceDevice &) {}
void DeviceManager::addExtraVideoSourceDevice(std::vector<WybVideoSourceDevice> &) {}
void DeviceManager::addPCIAudioDevice(std::vector<WybAudioSourceDevice> &, WybVideoSourceDevice &, GstDevice *) {}

} // namespace Manager
} // namespace Device
} // namespace WYBSDK
