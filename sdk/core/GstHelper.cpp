// Media-framework helpers: format tables, back-end element names, caps and pipelines.
#include "wybsdk/GstHelper.h"

#include "core/SdkStatus.h"

#include "GstCapsText.h"
#include "WybListImpl.h"
#include "wybplatform/Delays.h"
#include "wybsdk/WybLogger.h"

#include <gst/gst.h>
#include <gst/video/video.h>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace WYBSDK {

using namespace ::WYBSDK::Status;

// Translates between the SDK's enums and GStreamer's names, builds caps, and edits or runs
// pipelines. Static tables drive the format and element-name lookups; caps are first written as
// text and then parsed. Elements are inserted into or removed from a running pipeline inside a pad
// probe, while the calling thread blocks on a ProbeWait shared with that probe. The pad readers
// look only at the first structure of the pad's current caps. Functions that return caps or a
// sample hand the caller a reference to release.
template class WybList<GstElement *>;

namespace Utility {

namespace {

const char *const MODULE_NAME = "GstHelper";

// Rows with media type video/x-raw are told apart by formatName; compressed formats leave it empty
// and are identified by the media type alone.
struct VideoFormatEntry
{
    WybVideoFormat format;
    const char *mediaType;
    const char *formatName;
};

// Serves lookups in both directions, so a format name or compressed media type must stay unique
// here: the first matching row wins.
const VideoFormatEntry kVideoFormats[] = {
    {WybVideoFormat::YUY2, "video/x-raw", "YUY2"},
    {WybVideoFormat::UYVY, "video/x-raw", "UYVY"},
    {WybVideoFormat::I420, "video/x-raw", "I420"},
    {WybVideoFormat::YV12, "video/x-raw", "YV12"},
    {WybVideoFormat::NV12, "video/x-raw", "NV12"},
    {WybVideoFormat::NV21, "video/x-raw", "NV21"},
    {WybVideoFormat::P010, "video/x-raw", "P010_10LE"},
    {WybVideoFormat::RGB, "video/x-raw", "RGB"},
    {WybVideoFormat::BGR, "video/x-raw", "BGR"},
    {WybVideoFormat::JPEG, "image/jpeg", ""},
    {WybVideoFormat::H264, "video/x-h264", ""},
    {WybVideoFormat::H265, "video/x-h265", ""},
    {WybVideoFormat::TS, "video/mpegts", ""},
    {WybVideoFormat::RGBA, "video/x-raw", "RGBA"},
    {WybVideoFormat::BGRA, "video/x-raw", "BGRA"},
    {WybVideoFormat::BGRX, "video/x-raw", "BGRx"},
    {WybVideoFormat::RGB10A2, "video/x-raw", "RGB10A2_LE"},
};

struct AudioFormatEntry
{
    WybAudioFormat format;
    const char *name;
};

const AudioFormatEntry kAudioFormats[] = {
    {WybAudioFormat::S8, "S8"},           {WybAudioFormat::U8, "U8"},
    {WybAudioFormat::S16LE, "S16LE"},     {WybAudioFormat::S16BE, "S16BE"},
    {WybAudioFormat::U16LE, "U16LE"},     {WybAudioFormat::U16BE, "U16BE"},
    {WybAudioFormat::S24_32LE, "S24_32LE"}, {WybAudioFormat::S24_32BE, "S24_32BE"},
    {WybAudioFormat::U24_32LE, "U24_32LE"}, {WybAudioFormat::U24_32BE, "U24_32BE"},
    {WybAudioFormat::S32LE, "S32LE"},     {WybAudioFormat::S32BE, "S32BE"},
    {WybAudioFormat::U32LE, "U32LE"},     {WybAudioFormat::U32BE, "U32BE"},
    {WybAudioFormat::S24LE, "S24LE"},     {WybAudioFormat::U24BE, "U24BE"},
    {WybAudioFormat::S20LE, "S20LE"},     {WybAudioFormat::S20BE, "S20BE"},
    {WybAudioFormat::U20LE, "U20LE"},     {WybAudioFormat::U20BE, "U20BE"},
    {WybAudioFormat::S18LE, "S18LE"},     {WybAudioFormat::S18BE, "S18BE"},
    {WybAudioFormat::U18LE, "U18LE"},     {WybAudioFormat::U18BE, "U18BE"},
    {WybAudioFormat::F32LE, "F32LE"},     {WybAudioFormat::F32BE, "F32BE"},
    {WybAudioFormat::F64LE, "F64LE"},     {WybAudioFormat::F64BE, "F64BE"},
};

// One name per back end, in WybGraphicsAPI order (OpenGL, Vulkan, D3D11, Nvidia, Qualcomm);
// nullptr where a back end has no such element.
using BackendNames = const char *const[5];

// The enum value is the index into the table, so each table must keep the enum's order. An index
// outside 0 to 4 or a nullptr slot gives an empty string and a warning logged under the caller's
// name. quietForOpenGL drops that warning for OpenGL only.
std::string backendName(const BackendNames &names, Graph::WybGraphicsAPI api, const char *function,
                        bool quietForOpenGL = false)
{
    const int index = static_cast<int>(api);
    if (index >= 0 && index < 5 && names[index])
        return names[index];
    if (!(quietForOpenGL && api == Graph::WybGraphicsAPI::OpenGL))
        WYB_LOG_AS_FUNCTION(function, Log::WybLogLevel::WARNING, "Unknown graphics API %d.", index);
    return std::string();
}

// The returned structure belongs to `caps`, so the caller must finish with it, and with strings
// read from it, before releasing `caps`. When the result is null, `caps` is null too and there is
// nothing to release.
GstStructure *firstCurrentStructure(GstPad *pad, GstCaps *&caps)
{
    caps = pad ? gst_pad_get_current_caps(pad) : nullptr;
    if (!caps)
        return nullptr;
    if (gst_caps_get_size(caps) == 0) {
        gst_caps_unref(caps);
        caps = nullptr;
        return nullptr;
    }
    return gst_caps_get_structure(caps, 0);
}

// Null text counts as no match, so the result of a failed structure lookup can be passed in
// directly.
bool startsWith(const char *text, const char *prefix)
{
    return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Looks at the first structure only; null or empty caps have no feature.
bool capsHasFeature(const GstCaps *caps, const char *feature)
{
    if (!caps || gst_caps_get_size(caps) == 0)
        return false;
    GstCapsFeatures *features = gst_caps_get_features(caps, 0);
    return features && gst_caps_features_contains(features, feature);
}

std::string wideToUtf8(const wchar_t *text)
{
    static_assert(sizeof(wchar_t) == sizeof(gunichar), "wide text is UCS-4 here");
    // A length of -1 means the text runs to its terminating zero. Text that cannot be converted
    // yields null, which becomes an empty string below.
    gchar *utf8 = g_ucs4_to_utf8(reinterpret_cast<const gunichar *>(text), -1, nullptr, nullptr,
                                 nullptr);
    std::string result(utf8 ? utf8 : "");
    g_free(utf8);
    return result;
}

// Completion of a pad probe, handed to the streaming thread.
struct ProbeWait
{
    // Guards the two flags. The element list needs no lock because it is filled before a probe is
    // installed and only read afterwards.
    std::mutex mutex;
    std::condition_variable condition;
    // Set once the edit was carried out or found impossible. A later probe call that sees it
    // leaves the pipeline alone, which keeps the second probing round from repeating the edit.
    bool done = false;
    // Set when the first buffer has come out of the last inserted element.
    bool buffered = false;
    // Plain pointers in upstream-to-downstream order; this list takes no reference on the
    // elements.
    std::vector<GstElement *> elements;

    // The flag is passed as a member pointer, so one function serves both `done` and `buffered`.
    // Setting it under the mutex keeps a waiter from missing the wake-up between its test and its
    // sleep.
    void finish(bool ProbeWait::*flag)
    {
        std::lock_guard<std::mutex> guard(mutex);
        this->*flag = true;
        condition.notify_all();
    }

    bool waitFor(bool ProbeWait::*flag, std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate absorbs spurious wake-ups, and its value is returned on a time-out too, so
        // a flag set at the last moment still counts.
        return condition.wait_for(lock, wyb::platform::Delays::scaled(limit),
                                  [&] { return this->*flag; });
    }
};

using ProbeWaitRef = std::shared_ptr<ProbeWait>;

// The probe holds its own reference: a callback already running on the streaming thread when
// the caller gives up and removes the probe still finishes on a live object.
gulong addProbe(GstPad *pad, GstPadProbeType type, GstPadProbeCallback callback,
                const ProbeWaitRef &wait)
{
    // The probe's data is a heap-allocated shared pointer; GStreamer runs the deleter when the
    // probe goes away, which drops that reference.
    return gst_pad_add_probe(pad, type, callback, new ProbeWaitRef(wait),
                             [](gpointer data) { delete static_cast<ProbeWaitRef *>(data); });
}

ProbeWait &probeWait(gpointer data)
{
    return **static_cast<ProbeWaitRef *>(data);
}

// Applies to each of the two rounds in probeAndWait, so an edit that never completes costs about
// 2000 + 2000 = 4000 ms before scaling.
constexpr std::chrono::milliseconds kProbeWait(2000);
constexpr std::chrono::milliseconds kFirstBufferWait(1000);
constexpr GstPadProbeType kDataProbe = GST_PAD_PROBE_TYPE_DATA_DOWNSTREAM;
// The blocking type includes the idle probe, which GStreamer may call at once on the thread that
// adds it. That makes edits possible in a pipeline through which nothing flows.
constexpr GstPadProbeType kIdleOrDataProbe =
        static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BLOCKING | GST_PAD_PROBE_TYPE_DATA_DOWNSTREAM);

// Runs probe on pad, first on data, then (when no data flows) also on an idle pad.
bool probeAndWait(GstPad *pad, GstPadProbeCallback callback, const ProbeWaitRef &wait)
{
    for (const GstPadProbeType type : {kDataProbe, kIdleOrDataProbe}) {
        // Added without holding the wait's mutex, because an idle callback may run inside this
        // call and takes that mutex itself.
        const gulong id = addProbe(pad, type, callback, wait);
        if (wait->waitFor(&ProbeWait::done, kProbeWait))
            return true;
        // The id is 0 when an idle probe has already run and removed itself during the call that
        // added it, so there is nothing to remove.
        if (id != 0)
            gst_pad_remove_probe(pad, id);
        // The callback may have completed right after the time-out.
        std::lock_guard<std::mutex> guard(wait->mutex);
        if (wait->done)
            return true;
    }
    return false;
}

// Turns upstream -> downstream into upstream -> a -> b -> downstream for the elements {a, b}. The
// pad pushes nothing while this callback runs, so the chain can be open for a moment without data
// reaching an unlinked pad.
GstPadProbeReturn insertProbe(GstPad *pad, GstPadProbeInfo *, gpointer data)
{
    ProbeWait *wait = &probeWait(data);
    {
        std::lock_guard<std::mutex> guard(wait->mutex);
        if (wait->done)
            return GST_PAD_PROBE_REMOVE;
    }
    GstPad *peer = gst_pad_get_peer(pad);
    GstElement *upstream = gst_pad_get_parent_element(pad);
    GstElement *downstream = peer ? gst_pad_get_parent_element(peer) : nullptr;
    GstObject *bin = downstream ? gst_object_get_parent(GST_OBJECT(downstream)) : nullptr;
    // With no peer, parent or bin the links stay as they are, but `done` is still set below, so
    // the caller does not wait out its time limit.
    if (peer && downstream && bin && upstream) {
        gst_pad_unlink(pad, peer);
        // The new elements must share a bin with their neighbours before they can be linked.
        // Adding also passes a new element's floating reference to the bin.
        for (GstElement *element : wait->elements)
            gst_bin_add(GST_BIN(bin), element);
        GstElement *previous = upstream;
        for (GstElement *element : wait->elements) {
            // For {a, b} this links upstream to a, then a to b; the link after the loop closes the
            // chain from b to downstream.
            gst_element_link(previous, element);
            previous = element;
        }
        gst_element_link(previous, downstream);
        // Comes after linking: the elements join the bin's current state with the chain complete,
        // and until then they would refuse data.
        for (GstElement *element : wait->elements)
            gst_element_sync_state_with_parent(element);
    }
    // The peer and parent getters above each returned a new reference, released here whether or
    // not the edit was made.
    if (bin)
        gst_object_unref(bin);
    if (downstream)
        gst_object_unref(downstream);
    if (upstream)
        gst_object_unref(upstream);
    if (peer)
        gst_object_unref(peer);
    wait->finish(&ProbeWait::done);
    // Removing the probe also frees its reference to the wait, so `wait` must not be used once
    // this has returned.
    return GST_PAD_PROBE_REMOVE;
}

GstPadProbeReturn firstBufferProbe(GstPad *, GstPadProbeInfo *, gpointer data)
{
    probeWait(data).finish(&ProbeWait::buffered);
    return GST_PAD_PROBE_REMOVE;
}

// Runs on the source pad just before the first element to remove, and joins that pad to whatever
// followed the last one. As with insertion, the pad pushes nothing in the meantime.
GstPadProbeReturn removeProbe(GstPad *pad, GstPadProbeInfo *, gpointer data)
{
    ProbeWait *wait = &probeWait(data);
    {
        std::lock_guard<std::mutex> guard(wait->mutex);
        if (wait->done)
            return GST_PAD_PROBE_REMOVE;
    }
    // The pad after the chain has to be found first, because taking an element out of its bin
    // unlinks its pads. back() relies on removePipelineElement having refused an empty list.
    GstPad *lastSource = gst_element_get_static_pad(wait->elements.back(), "src");
    GstPad *downstream = lastSource ? gst_pad_get_peer(lastSource) : nullptr;
    for (GstElement *element : wait->elements)
        removeElement(element);
    // If nothing followed the last element, the elements are still removed and the upstream pad is
    // left unlinked.
    if (downstream) {
        gst_pad_link(pad, downstream);
        gst_object_unref(downstream);
    }
    if (lastSource)
        gst_object_unref(lastSource);
    wait->finish(&ProbeWait::done);
    return GST_PAD_PROBE_REMOVE;
}

} // namespace

#define WYB_GST_WARNING(...) WYB_LOG(Log::WybLogLevel::WARNING, __VA_ARGS__)

// Raw formats are matched by format name and the others by media type: "NV12" gives NV12 and
// "video/x-h264" gives H264, while "video/x-raw" alone names no format and gives Unknown.
WybVideoFormat getVideoFormat(const std::string &text)
{
    for (const VideoFormatEntry &entry : kVideoFormats) {
        const bool raw = std::strcmp(entry.mediaType, "video/x-raw") == 0;
        if (raw ? text == entry.formatName : text == entry.mediaType)
            return entry.format;
    }
    return WybVideoFormat::Unknown;
}

// Returns media type and format name. The name is empty for compressed formats, and both are empty
// for a format without a row.
std::pair<std::string, std::string> getVideoFormat(WybVideoFormat format)
{
    for (const VideoFormatEntry &entry : kVideoFormats) {
        if (entry.format == format)
            return {entry.mediaType, entry.formatName};
    }
    return {};
}

WybAudioFormat getAudioFormat(const std::string &text)
{
    for (const AudioFormatEntry &entry : kAudioFormats) {
        if (text == entry.name)
            return entry.format;
    }
    return WybAudioFormat::Unknown;
}

std::pair<std::string, std::string> getAudioFormat(WybAudioFormat format)
{
    // AC3 is described by its media type alone, so it has no row in the table and the lookup by
    // text does not find it.
    if (format == WybAudioFormat::AC3)
        return {"audio/x-ac3", ""};
    for (const AudioFormatEntry &entry : kAudioFormats) {
        if (entry.format == format)
            return {"audio/x-raw", entry.name};
    }
    return {};
}

// Returns 0 or kUnknownFormat. The outputs are written only on success, and formatName is left as
// it was for compressed formats, so callers should pass it in empty. The names can differ from the
// table's: P010 gives "P010" here, not "P010_10LE".
int32_t getVideoFormatString(WybVideoFormat format, std::string &mediaType,
                             std::string &formatName)
{
    if (format == WybVideoFormat::Unknown || format == WybVideoFormat::RGB10A2)
        return kUnknownFormat;
    for (const VideoFormatEntry &entry : kVideoFormats) {
        if (entry.format != format)
            continue;
        // The caps of a transport stream and of 10-bit 4:2:0 are named differently here.
        mediaType = format == WybVideoFormat::TS ? "video/x-mpegts" : entry.mediaType;
        if (format == WybVideoFormat::P010)
            formatName = "P010";
        else if (entry.formatName[0] != '\0')
            formatName = entry.formatName;
        return 0;
    }
    return kUnknownFormat;
}

bool isRGB(WybVideoFormat format)
{
    switch (format) {
    case WybVideoFormat::RGB:
    case WybVideoFormat::BGR:
    case WybVideoFormat::RGBA:
    case WybVideoFormat::BGRA:
    case WybVideoFormat::BGRX:
    case WybVideoFormat::RGB10A2:
        return true;
    default:
        return false;
    }
}

WybAudioFormat getAudioCaptureFormat()
{
    return WybAudioFormat::F32LE;
}

WybMediaType getMediaType(WybMediaCodec codec)
{
    static const WybMediaType kByCodec[] = {
        WybMediaType::Video, WybMediaType::Video, WybMediaType::Unknown, WybMediaType::Audio,
        WybMediaType::Unknown, WybMediaType::Audio, WybMediaType::Audio,
    };
    const int value = static_cast<int>(codec);
    // Codec values start at 1, so value 4 reads entry 3 and gives Audio. Values 3 and 5 are
    // Unknown by table, 0 and 8 by the range test.
    return value >= 1 && value <= 7 ? kByCodec[value - 1] : WybMediaType::Unknown;
}

// Values 1 to 5 pass through, 6 becomes 2002 and 7 becomes 2003; anything else falls back to 0.
int32_t getFlipMethod(Graph::WybFlipMethod method)
{
    const int32_t value = static_cast<int32_t>(method);
    if (value >= 1 && value <= 5)
        return value;
    if (value == 6)
        return 2002;
    if (value == 7)
        return 2003;
    return 0;
}

std::string getFormatName(Graph::WybGraphicsAPI api, bool tenBit)
{
    // tenBit matters only for D3D11. Another back end keeps its usual format, so Vulkan answers
    // "BGRA" with or without it.
    if (api == Graph::WybGraphicsAPI::D3D11 && tenBit)
        return "RGB10A2_LE";
    static BackendNames names = {"RGBA", "BGRA", "BGRA", "RGBA", "NV12"};
    return backendName(names, api, __func__);
}

// Defines one lookup function with its own table. The function name is turned into text so that a
// warning names the public function, not the helper. Give five entries in enum order: missing
// trailing ones would silently become nullptr.
#define WYB_BACKEND_NAMES(function, ...)                                                           \
    std::string function(Graph::WybGraphicsAPI api)                                                \
    {                                                                                              \
        static BackendNames names = {__VA_ARGS__};                                                 \
        return backendName(names, api, #function);                                                 \
    }

// A back end may use one element for several jobs, as Nvidia does with nvvidconv for upload,
// download and conversion. getMemoryName is the exception among these: it returns a caps feature
// in parentheses, ready to follow the media type, not an element name.
WYB_BACKEND_NAMES(getUploadName, "glupload", "vulkanupload", "d3d11upload", "nvvidconv",
                  "qtivtransform")
WYB_BACKEND_NAMES(getDownloadName, "gldownload", "vulkandownload", "d3d11download", "nvvidconv",
                  "qtivtransform")
WYB_BACKEND_NAMES(getTestName, "videotestsrc", "videotestsrc", "d3d11testsrc", "videotestsrc",
                  "videotestsrc")
WYB_BACKEND_NAMES(getMixerName, "glvideomixer", "wybvulkanmixer", "d3d11compositor",
                  "nvcompositor", "qtivcomposer")
WYB_BACKEND_NAMES(getMemoryName, "(memory:GLMemory)", "(memory:VulkanImage)",
                  "(memory:D3D11Memory)", "(memory:NVMM)", "(memory:GBM)")
WYB_BACKEND_NAMES(getConvertName, "glcolorconvert", "vulkancolorconvert", "d3d11colorconvert",
                  "nvvidconv", "qtivtransform")
WYB_BACKEND_NAMES(getPreviewName, "glimagesinkelement", "vulkansink", "d3d11videosink",
                  "xvimagesink", "waylandsink")
WYB_BACKEND_NAMES(getTransformationName, "wybgltransformation", "wybvulkantransformation",
                  "wybd3d11transformation", nullptr, "qtivtransform")
WYB_BACKEND_NAMES(getBeautyFaceName, "wybbeautyface", "wybvulkanbeautyface",
                  "wybd3d11beautyface", nullptr, nullptr)
WYB_BACKEND_NAMES(getHSLName, nullptr, "wybvulkancolorhoi", "wybd3d11colorhoi", nullptr, nullptr)
WYB_BACKEND_NAMES(getLUTName, "wyblut", "wybvulkanlut", "wybd3d11lut", nullptr, nullptr)
WYB_BACKEND_NAMES(getToneAdjustName, nullptr, "wybvulkantoneadjust", "wybd3d11toneadjust",
                  nullptr, nullptr)
WYB_BACKEND_NAMES(getProcAmpName, "glcolorbalance", "wybvulkancoloradjust",
                  "wybd3d11coloradjust", nullptr, nullptr)
WYB_BACKEND_NAMES(getColorCorrectionName, nullptr, "wybvulkanccm", "wybd3d11ccm", nullptr, nullptr)
WYB_BACKEND_NAMES(getLongLegName, nullptr, "wybvulkanlongleg", "wybd3d11longleg", nullptr, nullptr)
WYB_BACKEND_NAMES(getVibranceName, nullptr, "wybvulkanvibrance", "wybd3d11vibrance", nullptr,
                  nullptr)
WYB_BACKEND_NAMES(getRGBCurveName, nullptr, "wybvulkanrgbcurve", "wybd3d11rgbcurve", nullptr,
                  nullptr)
WYB_BACKEND_NAMES(getPerspectiveTransformName, nullptr, "wybvulkankeystone", "wybd3d11keystone",
                  nullptr, nullptr)
WYB_BACKEND_NAMES(getBlurName, nullptr, nullptr, "wybd3d11blur", nullptr, nullptr)

std::string getLGGName(Graph::WybGraphicsAPI api)
{
    // The last argument makes the empty OpenGL slot an expected answer: an empty name without a
    // warning. Nvidia and Qualcomm are empty as well but still warn.
    static BackendNames names = {nullptr, "wybvulkancolorlgg", "wybd3d11colorlgg", nullptr, nullptr};
    return backendName(names, api, __func__, true);
}

std::string getWhiteBalanceName(Graph::WybGraphicsAPI api)
{
    static BackendNames names = {nullptr, "wybvulkancolortnt", "wybd3d11colortnt", nullptr, nullptr};
    return backendName(names, api, __func__, true);
}

// A new element carries a floating reference, which the bin it is added to takes over. A null
// elementName lets GStreamer choose a unique name. Failure gives null and a warning.
GstElement *createElement(const char *factoryName, const char *elementName)
{
    GstElement *element = factoryName ? gst_element_factory_make(factoryName, elementName) : nullptr;
    if (!element)
        WYB_GST_WARNING("Failed to create %s plugin", factoryName ? factoryName : "(null)");
    return element;
}

// Once added, the element is owned by the bin and the returned pointer is borrowed. With a null
// bin the caller gets the element unowned by any bin and has to place or release it.
GstElement *addElement(GstBin *bin, const char *factoryName, const char *elementName)
{
    GstElement *element = createElement(factoryName, elementName);
    if (element && bin)
        gst_bin_add(bin, element);
    return element;
}

bool connectElement(GstPad *sourcePad, GstElement *element)
{
    if (!sourcePad || !element)
        return false;
    // Finds only a pad that exists under the name "sink". An element that creates its inputs on
    // request, as mixers do, therefore gives false.
    GstPad *sink = gst_element_get_static_pad(element, "sink");
    if (!sink)
        return false;
    const bool linked = GST_PAD_LINK_SUCCESSFUL(gst_pad_link(sourcePad, sink));
    gst_object_unref(sink);
    return linked;
}

// Gives up the element: the bin's reference if it has a parent, otherwise the caller's own. Do not
// use the pointer afterwards unless you hold another reference. A null element counts as removed.
bool removeElement(GstElement *element)
{
    if (!element)
        return true;
    GstObject *parent = gst_object_get_parent(GST_OBJECT(element));
    if (parent) {
        // The lock keeps a state change of the bin from starting the element again between the
        // next two steps. GStreamer wants an element in the NULL state before its last reference
        // goes.
        gst_element_set_locked_state(element, TRUE);
        gst_element_set_state(element, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(parent), element);
        gst_object_unref(parent);
    } else {
        gst_object_unref(element);
    }
    return true;
}

// Copies the text, since the original belongs to the structure. On failure `value` keeps its
// content, and unlike the boolean getter nothing is logged.
bool getStructureString(const GstStructure *structure, const char *field, std::string &value)
{
    if (!structure || !field)
        return false;
    const gchar *text = gst_structure_get_string(structure, field);
    if (!text)
        return false;
    value = text;
    return true;
}

bool getStructureBoolean(const GstStructure *structure, const char *field, bool &value)
{
    // gboolean is an int, so the value is read into a local of that type; a pointer to bool would
    // not fit. `value` changes only on success.
    gboolean flag = FALSE;
    if (!structure || !field || !gst_structure_get_boolean(structure, field, &flag)) {
        WYB_GST_WARNING("Failed to get %s value.", field ? field : "(null)");
        return false;
    }
    value = flag != FALSE;
    return true;
}

WybMediaType getPadMediaType(GstPad *pad)
{
    GstCaps *caps = nullptr;
    const GstStructure *structure = firstCurrentStructure(pad, caps);
    if (!structure)
        return WybMediaType::Unknown;
    const char *name = gst_structure_get_name(structure);
    const char *kind = name;
    // RTP caps share one name for every kind of stream, so the kind comes from the "media" field.
    // That field holds just "video" or "audio", without the slash found in names such as
    // "video/x-h264".
    if (startsWith(name, "application/x-rtp"))
        kind = gst_structure_get_string(structure, "media");
    WybMediaType type = WybMediaType::Unknown;
    // Compares pointers, not text. An RTP structure without a "media" field makes `kind` null,
    // which matches no prefix and ends as Unknown.
    const bool rtp = kind != name;
    if (startsWith(kind, rtp ? "video" : "video/"))
        type = WybMediaType::Video;
    else if (startsWith(kind, rtp ? "audio" : "audio/"))
        type = WybMediaType::Audio;
    gst_caps_unref(caps);
    return type;
}

WybResolution getPadResolution(GstPad *pad)
{
    GstCaps *caps = nullptr;
    const GstStructure *structure = firstCurrentStructure(pad, caps);
    WybResolution resolution;
    if (!structure)
        return resolution;
    int width = 0, height = 0;
    // Both fields are needed; with only one of them the default-constructed resolution is
    // returned.
    if (gst_structure_get_int(structure, "width", &width)
        && gst_structure_get_int(structure, "height", &height))
        resolution = WybResolution(width, height);
    gst_caps_unref(caps);
    return resolution;
}

// Appends at most one track to `info` and leaves existing tracks in place. An unrecognised stream
// returns false and adds nothing.
bool parsePadMediaInfo(GstPad *pad, WybMediaInfo &info)
{
    GstCaps *caps = nullptr;
    const GstStructure *structure = firstCurrentStructure(pad, caps);
    if (!structure)
        return false;
    const std::string name = gst_structure_get_name(structure);
    bool video = false, found = true;
    // Only a starting value: it is used in a track only when `found` stays true, and those
    // branches set the codec themselves.
    WybMediaCodec codec = WybMediaCodec::H264;
    if (startsWith(name.c_str(), "application/x-rtp")) {
        // For RTP only the encoding names H264 and OPUS are accepted; others, or a missing name,
        // count as not found.
        const char *encoding = gst_structure_get_string(structure, "encoding-name");
        if (encoding && std::strcmp(encoding, "H264") == 0)
            video = true, codec = WybMediaCodec::H264;
        else if (encoding && std::strcmp(encoding, "OPUS") == 0)
            codec = WybMediaCodec::Opus;
        else
            found = false;
    } else if (name == "video/x-h264") {
        video = true, codec = WybMediaCodec::H264;
    } else if (name == "video/x-h265") {
        video = true, codec = WybMediaCodec::H265;
    } else if (name == "audio/x-opus") {
        codec = WybMediaCodec::Opus;
    } else if (name == "audio/x-mulaw") {
        codec = WybMediaCodec::G711MuLaw;
    } else if (name == "audio/mpeg") {
        int version = 0;
        // The name audio/mpeg also covers MP3, which has mpegversion 1; only versions 2 and 4 are
        // AAC.
        found = gst_structure_get_int(structure, "mpegversion", &version)
                && (version == 2 || version == 4);
        codec = WybMediaCodec::AAC;
    } else {
        found = false;
    }
    if (found && video) {
        WybMediaInfo::WybVideoTrack track;
        track.codec = codec;
        // A missing field leaves the track's own initial value, so a stream is still listed when
        // its caps carry no size.
        gst_structure_get_int(structure, "width", &track.width);
        gst_structure_get_int(structure, "height", &track.height);
        info.videoTracks.pushBack(track);
    } else if (found) {
        WybMediaInfo::WybAudioTrack track;
        track.codec = codec;
        gst_structure_get_int(structure, "rate", &track.sampleRate);
        gst_structure_get_int(structure, "channels", &track.channels);
        info.audioTracks.pushBack(track);
    }
    gst_caps_unref(caps);
    return found;
}

bool parseAudioCaps(const GstCaps *caps, int &rate, int &channels)
{
    if (!caps || gst_caps_get_size(caps) == 0)
        return false;
    const GstStructure *structure = gst_caps_get_structure(caps, 0);
    const bool hasRate = gst_structure_get_int(structure, "rate", &rate);
    // Read separately, not behind a && after the rate, so `channels` is filled even if the rate is
    // missing. On a false result one of the outputs may therefore have changed.
    const bool hasChannels = gst_structure_get_int(structure, "channels", &channels);
    return hasRate && hasChannels;
}

// The prefix is 7 characters long, so "memory:GLMemory" gives "GLMemory". Text of 7 characters or
// fewer, such as "ANY", gives an empty string.
std::string getGstMemoryName(const GstCaps *caps)
{
    if (!caps || gst_caps_get_size(caps) == 0)
        return std::string();
    GstCapsFeatures *features = gst_caps_get_features(caps, 0);
    if (!features)
        return std::string();
    gchar *text = gst_caps_features_to_string(features);
    std::string name(text ? text : "");
    g_free(text);
    // Drop the "memory:" prefix.
    return name.size() > 7 ? name.substr(7) : std::string();
}

bool isSystemMemory(const GstCaps *caps)
{
    // GStreamer reports caps written without a feature as system memory, so plain caps pass as
    // well.
    return capsHasFeature(caps, "memory:SystemMemory");
}

bool isGLMemory(const GstCaps *caps)
{
    return capsHasFeature(caps, "memory:GLMemory");
}

bool isVulkanMemory(const GstCaps *caps)
{
    return capsHasFeature(caps, "memory:VulkanImage");
}

// For NV12 in GL memory at 1920x1080 and 30/1 the text is "video/x-raw(memory:GLMemory),
// format=NV12, width=1920, height=1080, framerate=30/1". The feature must touch the media type, so
// no separator is added. A null frameRate leaves the rate open.
std::string videoCapsText(WybVideoFormat format, const std::string &memoryFeature,
                          const std::string &formatName, const WybResolution &resolution,
                          const WybFrameRate *frameRate)
{
    std::string text = getVideoFormat(format).first + memoryFeature;
    if (!formatName.empty())
        text += ", format=" + formatName;
    text += ", width=" + std::to_string(resolution.width);
    text += ", height=" + std::to_string(resolution.height);
    if (frameRate)
        text += ", framerate=" + std::to_string(frameRate->numerator) + "/"
                + std::to_string(frameRate->denominator);
    return text;
}

// F32LE at 48000 Hz with 6 channels and no mask gives "audio/x-raw, format=F32LE, rate=48000,
// channels=6, channel-mask=(bitmask)0x3F, layout=interleaved".
std::string audioCapsText(WybAudioFormat format, int rate, int channels,
                          const std::string &channelMask)
{
    const auto names = getAudioFormat(format);
    std::string text = names.first;
    if (!names.second.empty())
        text += ", format=" + names.second;
    text += ", rate=" + std::to_string(rate) + ", channels=" + std::to_string(channels);
    // Mono and stereo need no channel mask in GStreamer, so a mask passed in for them is ignored.
    if (channels == 1 || channels == 2)
        return text;
    if (channels != 6 && channels != 8) {
        // Logged under the public operation whose caps are refused.
        WYB_LOG_AS_FUNCTION("createCaps", Log::WybLogLevel::WARNING,
                            "Unsupported number of channels: %d", channels);
        return std::string();
    }
    // GStreamer channel positions: 0x3F = 5.1, 0xC3F adds side left and right for 7.1.
    const std::string mask = !channelMask.empty() ? channelMask : channels == 6 ? "0x3F" : "0xC3F";
    return text + ", channel-mask=(bitmask)" + mask + ", layout=interleaved";
}

namespace {

// Empty text, as left by a refused channel count, becomes null caps instead of reaching the
// parser.
GstCaps *capsFromText(const std::string &text)
{
    return text.empty() ? nullptr : gst_caps_from_string(text.c_str());
}

} // namespace

GstCaps *createCaps(WybVideoFormat format, Graph::WybGraphicsAPI api,
                    const WybResolution &resolution, const WybFrameRate &frameRate)
{
    return capsFromText(videoCapsText(format, getMemoryName(api), getVideoFormat(format).second,
                                      resolution, &frameRate));
}

GstCaps *createCaps(Graph::WybGraphicsAPI api, const WybResolution &resolution,
                    const WybFrameRate &frameRate, bool tenBit, bool squarePixels)
{
    // The back end chooses the format, and the name is mapped back to the enum: OpenGL gives
    // "RGBA" and so RGBA, D3D11 with tenBit gives "RGB10A2_LE" and so RGB10A2.
    const WybVideoFormat format = getVideoFormat(getFormatName(api, tenBit));
    std::string text = videoCapsText(format, getMemoryName(api), getVideoFormat(format).second,
                                     resolution, &frameRate);
    if (squarePixels)
        text += ", pixel-aspect-ratio=1/1";
    return capsFromText(text);
}

GstCaps *createCaps(WybVideoFormat format, const WybResolution &resolution,
                    const WybFrameRate &frameRate)
{
    // No memory feature is written, which means system memory, and square pixels are always
    // demanded here.
    return capsFromText(videoCapsText(format, "", getVideoFormat(format).second, resolution,
                                      &frameRate)
                        + ", pixel-aspect-ratio=1/1");
}

GstCaps *createCaps(WybVideoFormat format, const WybResolution &resolution)
{
    // Leaves the frame rate out, so the caps accept any rate.
    return capsFromText(
            videoCapsText(format, "", getVideoFormat(format).second, resolution, nullptr));
}

GstCaps *createCaps(WybAudioFormat format, int rate, int channels, const std::string &channelMask)
{
    return capsFromText(audioCapsText(format, rate, channels, channelMask));
}

// Puts the elements, listed from upstream to downstream, right after `upstream` and blocks until
// the first buffer has passed through them or the time limits run out. It reports nothing, so a
// caller that must know has to check the links.
void insertElement(GstElement *upstream, const WybList<GstElement *> &elements)
{
    if (!upstream || elements.size() == 0)
        return;
    const auto wait = std::make_shared<ProbeWait>();
    for (unsigned long i = 0; i < elements.size(); ++i)
        wait->elements.push_back(elements.at(i));
    GstPad *pad = gst_element_get_static_pad(upstream, "src");
    // An element whose source pads appear only later has no static "src", and nothing is inserted.
    if (!pad)
        return;
    if (probeAndWait(pad, insertProbe, wait)) {
        GstPad *lastSource = gst_element_get_static_pad(wait->elements.back(), "src");
        if (lastSource) {
            // Waiting for a buffer at the end of the new chain means the new elements have begun
            // to deliver when the call returns.
            const gulong id =
                    addProbe(lastSource, GST_PAD_PROBE_TYPE_BUFFER, firstBufferProbe, wait);
            // No buffer in time is not an error, since the pipeline may be paused. The probe is
            // then taken off because nobody waits for it any more.
            if (!wait->waitFor(&ProbeWait::buffered, kFirstBufferWait) && id != 0)
                gst_pad_remove_probe(lastSource, id);
            gst_object_unref(lastSource);
        }
    }
    gst_object_unref(pad);
}

void insertElement(GstElement *upstream, GstElement *element)
{
    WybList<GstElement *> elements;
    elements.pushBack(element);
    insertElement(upstream, elements);
    wyb::platform::Delays::sleep(std::chrono::milliseconds(1));
}

// The elements must form one unbroken chain in upstream-to-downstream order: only the sink of the
// first and the source of the last are used to find the neighbours.
void removePipelineElement(const WybList<GstElement *> &elements)
{
    if (elements.size() == 0)
        return;
    const auto wait = std::make_shared<ProbeWait>();
    for (unsigned long i = 0; i < elements.size(); ++i)
        wait->elements.push_back(elements.at(i));
    GstPad *sink = gst_element_get_static_pad(wait->elements.front(), "sink");
    // This reference keeps the upstream pad alive through the edit. If the first element has no
    // sink pad or is not linked, nothing is removed.
    GstPad *upstream = sink ? gst_pad_get_peer(sink) : nullptr;
    if (sink)
        gst_object_unref(sink);
    if (!upstream)
        return;
    probeAndWait(upstream, removeProbe, wait);
    gst_object_unref(upstream);
}

void removePipelineElement(GstElement *element)
{
    WybList<GstElement *> elements;
    elements.pushBack(element);
    removePipelineElement(elements);
}

// Starts the pipeline and waits up to timeoutNs for it to be playing. A time-out counts as
// failure, and the pipeline is not stopped then, so the caller has to bring it back to NULL.
int32_t runPipeline(GstElement *pipeline, uint64_t timeoutNs)
{
    if (!pipeline || gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        WYB_GST_WARNING("Failed to run the pipeline.");
        return kPipelineFailed;
    }
    GstState current = GST_STATE_NULL;
    // Setting the state may only begin an asynchronous change, so its result does not prove that
    // the pipeline plays; this call waits for the end of the change.
    const GstStateChangeReturn result =
            gst_element_get_state(pipeline, &current, nullptr, static_cast<GstClockTime>(timeoutNs));
    if (result != GST_STATE_CHANGE_SUCCESS || current != GST_STATE_PLAYING) {
        WYB_GST_WARNING("Failed to change pipeline state.");
        return kPipelineFailed;
    }
    return 0;
}

void updateBackground(GstElement *element, const WybBackground &background)
{
    if (!element)
        return;
    switch (background.type) {
    case 0: {
        g_object_set(element, "background", 6, nullptr);
        // Colour parts from 0 to 255 are scaled to 0 to 1, so 128 becomes about 0.502.
        // g_object_set does not take over the structure, hence the free afterwards.
        GstStructure *colors = gst_structure_new(
                "custom-colors", "red", G_TYPE_FLOAT, background.color.red / 255.0f, "green",
                G_TYPE_FLOAT, background.color.green / 255.0f, "blue", G_TYPE_FLOAT,
                background.color.blue / 255.0f, "alpha", G_TYPE_FLOAT,
                background.color.alpha / 255.0f, nullptr);
        g_object_set(element, "custom-colors", colors, nullptr);
        gst_structure_free(colors);
        break;
    }
    case 1:
        g_object_set(element, "background", 7, nullptr);
        // The converted path is a temporary that lives until the end of this statement, long
        // enough for the call; do not keep its c_str().
        g_object_set(element, "background-image", wideToUtf8(background.image.getString()).c_str(),
                     nullptr);
        break;
    case 2:
        g_object_set(element, "background", 3, nullptr);
        break;
    default:
        g_object_set(element, "background", 1, nullptr);
        break;
    }
}

// Converts one frame in a throwaway pipeline: appsrc, back-end download, an NV12 filter on
// Qualcomm only, videoconvert, a filter with the target format, appsink. The input sample stays
// the caller's; the result is a new sample to release, or null on failure.
GstSample *downloadSample(GstSample *sample, WybVideoFormat format, Graph::WybGraphicsAPI api,
                          const char *pipelineName)
{
    if (!sample)
        return nullptr;
    GstElement *pipeline = gst_pipeline_new(pipelineName);
    GstElement *source = addElement(GST_BIN(pipeline), "appsrc", nullptr);
    GstElement *download = addElement(GST_BIN(pipeline), getDownloadName(api).c_str(), nullptr);
    GstElement *qualcommFilter = nullptr;
    if (api == Graph::WybGraphicsAPI::Qualcomm)
        qualcommFilter = addElement(GST_BIN(pipeline), "capsfilter", nullptr);
    GstElement *convert = addElement(GST_BIN(pipeline), "videoconvert", nullptr);
    GstElement *filter = addElement(GST_BIN(pipeline), "capsfilter", nullptr);
    GstElement *sink = addElement(GST_BIN(pipeline), "appsink", nullptr);
    GstSample *result = nullptr;
    // If an element could not be made, control drops to the clean-up at the end, where the
    // pipeline releases those already added.
    if (source && download && convert && filter && sink
        && (api != Graph::WybGraphicsAPI::Qualcomm || qualcommFilter)) {
        // A buffer carries no caps of its own, so the source has to be given those of the sample.
        g_object_set(source, "emit-signals", TRUE, "format", GST_FORMAT_TIME, "caps",
                     gst_sample_get_caps(sample), nullptr);
        if (qualcommFilter) {
            GstCaps *nv12 = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "NV12",
                                                nullptr);
            // The filter takes its own reference to the caps, so the local one is released right
            // after; the same holds for `target`.
            g_object_set(qualcommFilter, "caps", nv12, nullptr);
            gst_caps_unref(nv12);
        }
        std::string mediaType, formatName;
        getVideoFormatString(format, mediaType, formatName);
        GstCaps *target = gst_caps_new_empty_simple(mediaType.c_str());
        // Compressed formats have no format name, and their caps consist of the media type alone.
        if (!formatName.empty())
            gst_caps_set_simple(target, "format", G_TYPE_STRING, formatName.c_str(), nullptr);
        g_object_set(filter, "caps", target, nullptr);
        gst_caps_unref(target);
        g_object_set(sink, "sync", FALSE, "emit-signals", TRUE, nullptr);

        const bool linked = (qualcommFilter
                                     ? gst_element_link_many(source, download, qualcommFilter,
                                                             convert, filter, sink, nullptr)
                                     : gst_element_link_many(source, download, convert, filter,
                                                             sink, nullptr));
        if (linked) {
            // PAUSED is enough: the sink takes one buffer as its preroll, and no clock has to run
            // for a single frame.
            gst_element_set_state(pipeline, GST_STATE_PAUSED);
            GstFlowReturn flow = GST_FLOW_OK;
            // The signal, unlike the C function of the same purpose, does not take over the
            // buffer, so the sample keeps it.
            g_signal_emit_by_name(source, "push-buffer", gst_sample_get_buffer(sample), &flow);
            GstBus *bus = gst_element_get_bus(pipeline);
            // A bounded wait: a converter that never prerolls must not hang the caller.
            GstMessage *message = gst_bus_timed_pop_filtered(
                    bus, static_cast<GstClockTime>(wyb::platform::Delays::scaledMs(10000)) * GST_MSECOND,
                    static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE));
            // ASYNC_DONE says that the sink holds its preroll frame, so the pull returns at once.
            // An error message or a time-out leaves the result null.
            if (message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ASYNC_DONE)
                g_signal_emit_by_name(sink, "pull-preroll", &result);
            else if (message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
                WYB_GST_WARNING("failed to convert frame");
            else
                WYB_GST_WARNING("unknown message type");
            if (message)
                gst_message_unref(message);
            gst_object_unref(bus);
        }
    }
    // Reached on success and failure alike. A pipeline must be in NULL before its last reference
    // is dropped; the pulled sample has its own reference and outlives it.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return result;
}

} // namespace Utility
} // namespace WYBSDK
