// Linux device manager; see the header for threading.
#include "LinuxDeviceManager.h"

#include "core/SdkStatus.h"

#include "wybplatform/AudioFormats.h"
#include "wybplatform/DeviceFacts.h"
#include "wybplatform/HotplugSource.h"
#include "wybplatform/Platform.h"
#include "wybplatform/SerialPortCatalog.h"
#include "wybplatform/UsbRegistry.h"
#include "wybplatform/VideoBusyProbe.h"

#include "device/controller/WYBDeviceControllerImpl.h"

#include "wybsdk/GstHelper.h"
#include "wybsdk/WybDeviceIdentifier.h"
#include "wybsdk/WybLogger.h"
#include "wybsdk/WybUtility.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <gst/gst.h>

namespace WYBSDK {
namespace Device {
namespace Manager {

using namespace ::WYBSDK::Status;

namespace {

// The platform part of the manager keeps the module name its log readers know.
const char *const MODULE_NAME = "MacDeviceManager";

using wyb::platform::DeviceAttachment;
using wyb::platform::Platform;

// Transport codes of the republished properties; "pci " is the Linux addition for capture
// cards on PCI Express.
constexpr uint32_t kTransportUsb = 0x75736220;
constexpr uint32_t kTransportThunderbolt = 0x7468756E;
constexpr uint32_t kTransportVirtual = 0x76697274;
// Each code packs four ASCII characters, high byte first: 0x70 0x63 0x69 0x20 spell "pci " with
// its trailing space. All four codes stay below 0x80000000, so they pass unchanged through the
// signed int property that video devices use.
constexpr uint32_t kTransportPci = 0x70636920;
// Identifiers are written into 256-byte buffers: 255 characters at most.
constexpr std::size_t kMaxIdLength = 255;
// Shared by the webcam check, the serial card check and the fixed identities of the virtual
// devices, so changing it moves all three.
constexpr uint16_t kMakerVendorId = 0x07CA;
constexpr uint16_t kSerialCardProductId = 0x3131;
constexpr int kVirtualCameraProductId = 2;
constexpr int kVirtualAudioProductId = 1;

// Webcams whose extension unit reports whether they stream: the camera itself knows it is in
// use, whichever program or platform holds it.
bool answersPreviewState(int vid, int pid)
{
    // A match sends isDeviceAvailable to the camera's own controller instead of the busy probe.
    // The vendor has to match as well, because product ids are only unique within one vendor.
    return vid == kMakerVendorId && (pid == 0x3110 || pid == 0x513D || pid == 0x511D);
}

// Writes the attachment as the number that readTransport and transportOf turn back into a type. An
// attachment without a case here becomes 0, which transportOf maps to Unknown;
// parseDeviceProperties then leaves the vendor and product at 0 and 0.
uint32_t transportCode(DeviceAttachment attachment)
{
    switch (attachment) {
    case DeviceAttachment::Usb:
        return kTransportUsb;
    case DeviceAttachment::Thunderbolt:
        return kTransportThunderbolt;
    case DeviceAttachment::Virtual:
        return kTransportVirtual;
    case DeviceAttachment::Pci:
        return kTransportPci;
    default:
        return 0;
    }
}

// The inverse of transportCode; a transport added to one switch needs its case in the other, or
// its devices come out as Unknown.
WybTransportType transportOf(uint32_t code)
{
    switch (code) {
    case kTransportUsb:
        return WybTransportType::USB;
    case kTransportThunderbolt:
        return WybTransportType::Thunderbolt;
    case kTransportVirtual:
        return WybTransportType::Virtual;
    case kTransportPci:
        return WybTransportType::PCI;
    default:
        return WybTransportType::Unknown;
    }
}

// The width is a minimum, filled with leading zeros: hex(0x7ca, 4) gives "07ca", while a longer
// value keeps all its digits. Eight digits of a 32-bit value fit the 16-byte buffer with room to
// spare.
std::string hex(unsigned value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", width, value);
    return text;
}

// Reads a hexadecimal id text ("0x" allowed); -1 when it does not start with a hex digit.
int hexId(const char *text)
{
    constexpr int kNoId = -1;
    if (!text)
        return kNoId;
    char *end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 16);
    // When strtoul consumes nothing it leaves end at the start of the text, which separates "no
    // number" from a real 0. Text after the digits is ignored, and anything wider than 32 bits is
    // refused before the cast. "0x07ca" and "07ca" both give 1994.
    return end == text || value > 0xffffffffUL ? kNoId : static_cast<int>(value);
}

// The facts of one provider device, republished under the property names the parser reads.
GstStructure *republish(GstDevice *device, WybDeviceType type, std::string &node)
{
    // On success the caller owns the returned structure and has to free it. A null result means
    // the platform gave no facts for the device or the type is neither video nor audio. The node
    // is filled for video only.
    const auto properties = wyb::platform::gstProviderProperties(device);
    auto &facts = Platform::deviceFacts();
    if (type == WybDeviceType::VideoSource) {
        wyb::platform::VideoFacts video;
        if (facts.videoFacts(properties, video) != 0)
            return nullptr;
        node = video.node;
        // GStreamer copies string values into the structure, so the temporaries built in this call
        // may end with it. The location is padded to eight digits: 0x1a2 is stored as
        // "0x000001a2". The list of fields has to end with the null pointer.
        GstStructure *s = gst_structure_new("wyb-device", "device.transport", G_TYPE_INT,
                                            static_cast<int>(transportCode(video.attachment)),
                                            "device.built-in", G_TYPE_BOOLEAN, video.builtIn, "device.uid",
                                            G_TYPE_STRING, video.uniqueId.c_str(), "device.locationId",
                                            G_TYPE_STRING, ("0x" + hex(video.locationId, 8)).c_str(), nullptr);
        // The id properties are left out, not written as 0, when the device has none. readVideoIds
        // then fails, which rejects a USB, Thunderbolt or PCI camera but keeps a virtual one with
        // 0 and 0.
        if (video.hasIds) {
            gst_structure_set(s, "device.vendor.id", G_TYPE_STRING, ("0x" + hex(video.vendorId, 4)).c_str(),
                              "device.product.id", G_TYPE_STRING, ("0x" + hex(video.productId, 4)).c_str(),
                              nullptr);
        }
        if (video.attachment == DeviceAttachment::Pci)
            gst_structure_set(s, "device.subsystem.id", G_TYPE_STRING,
                              ("0x" + hex(video.pciSubsystem, 8)).c_str(), nullptr);
        return s;
    }
    if (type == WybDeviceType::AudioSource) {
        wyb::platform::AudioFacts audio;
        if (facts.audioFacts(properties, audio) != 0)
            return nullptr;
        // Audio uses other property names than video and stores the transport as a 64-bit unsigned
        // value, not an int. GStreamer's typed getters fail on a different type, so these types
        // and the readers further down have to change together.
        GstStructure *s = gst_structure_new("wyb-device", "transport", G_TYPE_UINT64,
                                            static_cast<guint64>(transportCode(audio.attachment)), "built-in",
                                            G_TYPE_BOOLEAN, audio.builtIn, "uid", G_TYPE_STRING,
                                            audio.uniqueId.c_str(), "device", G_TYPE_INT, audio.card, nullptr);
        if (audio.hasIds) {
            // Builds the three-part text that readAudioIds splits again: vendor 0x07ca and product
            // 0x0002 give "audio:07ca:0002". A different number of colons would make that reader
            // refuse the device.
            const std::string model = "audio:" + hex(audio.vendorId, 4) + ":" + hex(audio.productId, 4);
            gst_structure_set(s, "model-uid", G_TYPE_STRING, model.c_str(), nullptr);
        }
        return s;
    }
    return nullptr;
}

} // namespace

LinuxDeviceManager::LinuxDeviceManager()
{
    Platform::deviceFacts().prepareProviders();
}

LinuxDeviceManager::~LinuxDeviceManager() = default;

// Goes through an intermediate structure: republish gathers the platform's facts under fixed
// property names and parseDeviceProperties turns them into the record. The type is set before any
// check, so it is filled in even when the result is false.
bool LinuxDeviceManager::parseDevice(GstDevice *device, WybDeviceType type, WybDevice &record)
{
    record.type = type;
    if (type != WybDeviceType::VideoSource && type != WybDeviceType::AudioSource) {
        WYB_LOG_WARNING("Device Type [%s] is not supported.", "UNKNOWN");
        WYB_LOG_WARNING("Failed to get transport type.");
        return false;
    }
    std::string node;
    GstStructure *props = republish(device, type, node);
    if (!props) {
        WYB_LOG_WARNING("Failed to get device property.");
        return false;
    }
    const bool ok = parseDeviceProperties(props, type, record);
    // Freed on success and failure alike, and only after parsing, because the strings that the
    // readers get from it point into the structure.
    gst_structure_free(props);
    // isDeviceAvailable later receives only the device record, so the capture node is kept here
    // under the encoded id. Parsing the same device again overwrites the entry, which keeps the
    // node current if it changed. The map has its own lock, separate from devicesLock.
    if (ok && type == WybDeviceType::VideoSource) {
        std::lock_guard<std::mutex> guard(m_nodesLock);
        m_nodes[record.id.getString()] = node;
    }
    return ok;
}

namespace {

// The readers of the device properties: each logs its own warning and fails, the caller
// adds the warning of the step that failed.
bool readTransport(const GstStructure *props, bool video, uint32_t &code)
{
    // The property name and its stored type both depend on the kind of device, so each branch uses
    // the getter that matches what republish wrote.
    if (video) {
        int value = 0;
        if (!gst_structure_get_int(props, "device.transport", &value)) {
            WYB_LOG_WARNING("Failed to query transport type.");
            return false;
        }
        code = static_cast<uint32_t>(value);
        return true;
    }
    guint64 value = 0;
    if (!gst_structure_get_uint64(props, "transport", &value)) {
        WYB_LOG_WARNING("Failed to query transport type.");
        return false;
    }
    code = static_cast<uint32_t>(value);
    return true;
}

bool readBuiltIn(const GstStructure *props, bool video, bool &builtIn)
{
    gboolean value = FALSE;
    if (!gst_structure_get_boolean(props, video ? "device.built-in" : "built-in", &value)) {
        WYB_LOG_WARNING("Failed to query built-in.");
        return false;
    }
    builtIn = value;
    return true;
}

// Two texts that are not both hexadecimal numbers give -1 and -1 and still succeed.
bool readVideoIds(const GstStructure *props, int &vid, int &pid)
{
    const char *vendor = gst_structure_get_string(props, "device.vendor.id");
    if (!vendor) {
        WYB_LOG_WARNING("Failed to query vendor id.");
        return false;
    }
    const char *product = gst_structure_get_string(props, "device.product.id");
    if (!product) {
        WYB_LOG_WARNING("Failed to query product id.");
        return false;
    }
    vid = hexId(vendor);
    pid = hexId(product);
    // A half-readable pair is dropped as a whole: "0x07ca" with "xyz" becomes -1 and -1, and the
    // identifier built from it starts with "-1--1-".
    if (vid < 0 || pid < 0)
        vid = pid = -1;
    return true;
}

bool readAudioIds(const GstStructure *props, int &vid, int &pid)
{
    const char *model = gst_structure_get_string(props, "model-uid");
    if (!model) {
        WYB_LOG_WARNING("Failed to get model-uid.");
        return false;
    }
    // The first piece is not checked; only the count and the two ids matter. "audio:07ca:0002"
    // gives 1994 and 2. As with video, one unreadable id turns both into -1.
    const auto pieces = Utility::splitString(model, ":");
    if (pieces.size() != 3) {
        WYB_LOG_WARNING("Failed to parse VID and PID due to invalid Model UID.");
        return false;
    }
    vid = hexId(pieces[1].c_str());
    pid = hexId(pieces[2].c_str());
    if (vid < 0 || pid < 0)
        vid = pid = -1;
    return true;
}

// The two kinds order their halves differently: video is "uid&&0x14200000", audio is "2&&uid" with
// the card index first. The path parsers used by the capability, removal and USB code take these
// halves apart again, so the separator and the order are a contract with them.
bool readPath(const GstStructure *props, bool video, std::string &path)
{
    const char *uid = gst_structure_get_string(props, video ? "device.uid" : "uid");
    if (!uid) {
        WYB_LOG_WARNING("Failed to get uid.");
        return false;
    }
    if (video) {
        const char *location = gst_structure_get_string(props, "device.locationId");
        if (!location) {
            WYB_LOG_WARNING("Failed to get location id");
            return false;
        }
        path = std::string(uid) + "&&" + location;
        return true;
    }
    int card = -1;
    if (!gst_structure_get_int(props, "device", &card))
        return false; // no device index: the provider gave no source to open, no line
    path = std::to_string(card) + "&&" + uid;
    return true;
}

} // namespace

// Fills the record step by step, so after a false result the type, transport, built-in flag or
// path may already be set while the identifiers are not; such a record is not to be used. The
// order matters: the transport decides how the ids are read, and ids and path together decide the
// unique part of the identifier.
bool LinuxDeviceManager::parseDeviceProperties(
    const GstStructure *props, WybDeviceType type, WybDevice &record)
{
    record.type = type;
    const bool video = type == WybDeviceType::VideoSource;
    uint32_t code = 0;
    if (!readTransport(props, video, code)) {
        WYB_LOG_WARNING("Failed to get transport type.");
        return false;
    }
    record.transport = transportOf(code);
    bool builtIn = false;
    if (!readBuiltIn(props, video, builtIn)) {
        WYB_LOG_WARNING("Failed to get built-in.");
        return false;
    }
    record.builtIn = builtIn;

    // Two kinds of missing ids stay apart: 0 and 0 means the transport is Unknown or an ordinary
    // virtual device, -1 and -1 means that id texts were present but could not be read.
    int vid = 0, pid = 0, subsystem = 0;
    const bool pci = record.transport == WybTransportType::PCI;
    if (record.transport == WybTransportType::USB
        || record.transport == WybTransportType::Thunderbolt || pci) {
        if (!(video ? readVideoIds(props, vid, pid) : readAudioIds(props, vid, pid))) {
            WYB_LOG_WARNING("Failed to get vid and pid.");
            return false;
        }
        // The subsystem becomes part of a PCI camera's identifier. If the property is absent the
        // getter returns null, which hexId turns into -1 without failing the device.
        if (video && pci)
            subsystem = hexId(gst_structure_get_string(props, "device.subsystem.id"));
    } else if (record.transport == WybTransportType::Virtual) {
        // The maker's own virtual camera and virtual audio device keep their fixed identities;
        // every other virtual device stays 0 and 0. A virtual camera without the id
        // properties has only the reader's warning.
        if (video) {
            // Read into separate variables so that the ids of some other virtual camera never
            // reach vid and pid, which have to stay 0 and 0 for it.
            int v = 0, p = 0;
            if (readVideoIds(props, v, p) && v == kMakerVendorId && p == kVirtualCameraProductId) {
                vid = v;
                pid = p;
            }
        } else {
            // The whole model text has to match, not ids parsed from it. The null test comes first
            // because building a std::string from a null pointer is undefined.
            const char *model = gst_structure_get_string(props, "model-uid");
            if (model && std::string(model) == kVirtualAudioModelUid) {
                vid = kMakerVendorId;
                pid = kVirtualAudioProductId;
            }
        }
    }

    std::string path;
    if (!readPath(props, video, path)) {
        WYB_LOG_WARNING("Failed to get device path.");
        return false;
    }
    record.path.setString(path.c_str());
    // Cannot be null here: readPath has just succeeded, and it fails when this property is
    // missing. The same holds for the location text read below for video.
    const char *uid = gst_structure_get_string(props, video ? "device.uid" : "uid");

    // Video: the USB serial number when the registry knows one, else the location text.
    std::string uniqueId;
    if (video) {
        uniqueId = gst_structure_get_string(props, "device.locationId");
        if (record.transport == WybTransportType::USB) {
            uint32_t location = 0;
            // Goes from the path to the USB location and from there to the registry record. If a
            // step fails, or nothing is left of the serial number after cleaning, the location
            // text stays in place, and the identifier then depends on where the camera is plugged
            // in.
            if (Utility::parseVideoLocationID(path, location) == 0) {
                wyb::platform::UsbDeviceRecord usb;
                if (Platform::usbRegistry().find(location, usb) == 0 && !usb.serialNumber.empty()) {
                    const auto safe
                        = wyb::platform::DeviceFacts::identifierSafeSerial(usb.serialNumber);
                    if (!safe.empty())
                        uniqueId = safe;
                }
            }
        } else if (pci) {
            // A PCI camera is told apart by its uid instead of the location text.
            uniqueId = uid;
        }
    } else {
        uniqueId = uid;
    }
    // Without a unique part, two devices of the same model would get the same identifier.
    if (uniqueId.empty()) {
        WYB_LOG_WARNING("Failed to get unique id.");
        return false;
    }

    // The readable form of the identifier, with ids in decimal. A USB camera 0x07ca, 0x513a
    // without a known serial number gives "1994-20794-0x14200000"; a PCI camera has the subsystem
    // as an additional number before the unique part.
    std::string plain;
    if (video && pci) {
        plain = std::to_string(vid) + "-" + std::to_string(pid) + "-" + std::to_string(subsystem)
            + "-" + uniqueId;
    } else if (video) {
        plain = std::to_string(vid) + "-" + std::to_string(pid) + "-" + uniqueId;
    } else {
        // An audio identifier carries a short unique part followed by the full uid. For 1994 and
        // 2, the uid "AudioEngine:a:b:123:1" gives "1994-2-123-AudioEngine:a:b:123:1". A uid with
        // another first piece or fewer than four pieces is simply written twice.
        const auto pieces = Utility::splitString(uniqueId, ":");
        const bool engine = pieces.size() > 3
            && (pieces[0] == "AppleUSBAudioEngine" || pieces[0] == "AudioEngine");
        plain = std::to_string(vid) + "-" + std::to_string(pid) + "-"
            + (engine ? pieces[3] : uniqueId) + "-" + uniqueId;
    }
    // The cut only bounds the encoder's input; a text that was cut is still refused by the size
    // check that follows, so no shortened identifier gets out. Padded Base64 turns 189 characters
    // into 252 but 190 into 256, so the encoded length is the limit reached first.
    const std::string id = Utility::encodeBase64(plain.substr(0, kMaxIdLength));
    if (plain.size() > kMaxIdLength || id.size() > kMaxIdLength) {
        WYB_LOG_WARNING("Device ID is too long.");
        return false;
    }
    record.id.setString(id.c_str());
    // Both identities of the webcam with product 0x513B share the container of 0x513A.
    const int containerPid = pid == 0x513B ? 0x513A : pid;
    // The container groups the functions of one physical device, so it leaves out what differs
    // between them. Product 0x513B keeps 20795 in its id but gets 20794 here. A PCI device uses
    // its plain identifier unchanged.
    const std::string container = pci ? plain
                                      : std::to_string(vid) + "-" + std::to_string(containerPid)
            + "-" + (video ? uniqueId : std::string(uid));
    record.containerId.setString(Utility::encodeBase64(container).c_str());
    return true;
}

bool LinuxDeviceManager::parseAudioDeviceCapability(GstDevice *device, WybAudioSourceDevice &record)
{
    int card = -1;
    // The card index is the first half of the audio path: "2&&uid" gives 2. The record therefore
    // has to come out of parseDeviceProperties before its capabilities can be read.
    if (Utility::parseAudioDeviceIndex(record.path.getString(), card) != 0) {
        WYB_LOG_WARNING("Failed to get device index");
        return false;
    }
    std::vector<wyb::platform::AudioStreamFormat> formats;
    const int status = Platform::audioFormats().captureFormats(card, formats);
    if (status == -ENOENT) {
        // Only USB audio describes its stream formats to the system; a PCI capture card or an
        // on-board input is described by the caps its provider publishes, and stays listed.
        return DeviceManager::parseAudioDeviceCapability(device, record);
    }
    if (status != 0) {
        WYB_LOG_ERROR("Failed to get available stream format.");
        return false;
    }
    // Regroups the flat format list into one capability per sample rate. Formats 48000/2, 48000/1,
    // 44100/2 and 48000/2 become 48000 with channels 2 and 1, and 44100 with channel 2. Rates and
    // channels keep the order in which they were first seen.
    std::vector<WybAudioDeviceCapability> collected;
    for (const auto &format : formats) {
        if (format.sampleRate == 0)
            continue;
        auto it = collected.begin();
        for (; it != collected.end(); ++it) {
            if (static_cast<double>(it->sampleRate) == format.sampleRate)
                break;
        }
        if (it == collected.end()) {
            WybAudioDeviceCapability capability;
            capability.format = Utility::getAudioCaptureFormat();
            capability.sampleRate = static_cast<int32_t>(format.sampleRate);
            capability.channels.pushBack(format.channels);
            collected.push_back(capability);
            continue;
        }
        // The same rate and channel count can occur more than once in the list, for formats that
        // differ in something not kept here, so a count is added once.
        bool known = false;
        for (unsigned long i = 0; i < it->channels.size(); ++i)
            known = known || it->channels.at(i) == format.channels;
        if (!known)
            it->channels.pushBack(format.channels);
    }
    // Added only after all formats are grouped. A device that reports no usable format still
    // succeeds, with nothing added.
    for (const auto &capability : collected)
        record.capabilities.pushBack(capability);
    return true;
}

// Looks the port up in the catalog and accepts just one model of serial card. The record is
// written only on success; after a false result it is as the caller passed it.
bool LinuxDeviceManager::parseSerialPort(const std::string &path, WybSerialDevice &record)
{
    wyb::platform::SerialPortInfo port;
    if (!Platform::serialPortCatalog().findPort(path, port))
        return false;
    // The serial number is required because it is the only part of the identifier that differs
    // between two cards of this model.
    if (port.vendorId != kMakerVendorId || port.productId != kSerialCardProductId || !port.hasSerial)
        return false;
    // Same layout as a USB camera's identifier: 0x07ca and 0x3131 give "1994-12593-" followed by
    // the cleaned serial number.
    const std::string plain = std::to_string(port.vendorId) + "-" + std::to_string(port.productId) + "-"
                              + wyb::platform::DeviceFacts::identifierSafeSerial(port.serial);
    const std::string id = Utility::encodeBase64(plain);
    if (plain.size() > kMaxIdLength || id.size() > kMaxIdLength) {
        WYB_LOG_WARNING("Device ID is too long");
        return false;
    }
    WybSerialDevice result;
    result.displayName.setString(port.name.c_str());
    result.type = WybDeviceType::Serial;
    result.transport = WybTransportType::USB;
    result.builtIn = false;
    result.path.setString(port.path.c_str());
    result.id.setString(id.c_str());
    record = result;
    return true;
}

bool LinuxDeviceManager::scanSerialDevice(std::vector<WybSerialDevice> &devices)
{
    // Ports of other hardware are skipped without a warning, and finding none is still a success.
    // Results are appended to the caller's list; the manager's own serialDevices is not touched.
    for (const auto &port : Platform::serialPortCatalog().ports()) {
        WybSerialDevice record;
        if (parseSerialPort(port.path, record))
            devices.push_back(record);
    }
    return true;
}

bool LinuxDeviceManager::startDeviceDetector()
{
    // The callback holds a plain pointer to this manager, so stopDeviceDetector has to be called
    // before the manager is destroyed.
    m_detecting = Platform::hotplugSource().start(
        [this](const wyb::platform::HotplugNotice &notice) { onNotice(notice); });
    return m_detecting;
}

void LinuxDeviceManager::stopDeviceDetector()
{
    Platform::hotplugSource().stop();
    m_detecting = false;
}

// Turns a platform notice into the matching list update. The key is a uid for video and audio and
// a port path for serial. A sound card notice uses no key: it compares the whole audio list with a
// new scan.
void LinuxDeviceManager::onNotice(const wyb::platform::HotplugNotice &notice)
{
    using wyb::platform::HotplugEvent;
    using wyb::platform::HotplugKind;
    const bool arrived = notice.event == HotplugEvent::Arrived;
    switch (notice.kind) {
    case HotplugKind::Video:
        arrived ? onDeviceArrived(WybDeviceType::VideoSource, notice.key)
                : onDeviceRemoved(WybDeviceType::VideoSource, notice.key);
        break;
    case HotplugKind::Audio:
        arrived ? onDeviceArrived(WybDeviceType::AudioSource, notice.key)
                : onDeviceRemoved(WybDeviceType::AudioSource, notice.key);
        break;
    case HotplugKind::Serial:
        arrived ? onSerialArrived(notice.key) : onSerialRemoved(notice.key);
        break;
    case HotplugKind::SoundCard:
        // No provider may post the card's inputs (ALSA's, with no sound server, only probes),
        // and a card can complete after its video arrival was scanned.
        arrived ? listAppearedAudio() : dropVanishedAudio();
        break;
    }
}

// Scans first without the lock, merges the result into the list under devicesLock, and notifies
// after releasing it. The scan is needed because the notice brings only a uid, not a full record.
void LinuxDeviceManager::onDeviceArrived(WybDeviceType type, const std::string &uniqueId)
{
    const bool video = type == WybDeviceType::VideoSource;
    if (!video && type != WybDeviceType::AudioSource) {
        WYB_LOG_WARNING("Device Type [%s] is not supported.", "UNKNOWN");
        return;
    }
    std::vector<WybVideoSourceDevice> videos;
    std::vector<WybAudioSourceDevice> audios;
    // A card's audio function arrives with its video function, but not every provider
    // announces audio itself (ALSA's, with no sound server, can only be probed), so a video
    // arrival lists the audio inputs that appeared with it as well.
    if (!scan(video ? &videos : nullptr, &audios, nullptr))
        return;
    // Set only when a device is newly listed. It carries the result out of the locked block, so
    // the listener is called without devicesLock; a listener that took this non-recursive mutex
    // again would otherwise deadlock.
    std::string id;
    {
        std::lock_guard<std::mutex> guard(devicesLock);
        const auto merge = [&](auto &scanned, auto &listed) {
            for (const auto &record : scanned) {
                std::string uid;
                // The notice's uid is compared with the uid inside the path, not with the record's
                // id, which is encoded and may contain a serial number instead.
                const int status = video ? Utility::parseVideoUID(record.path.getString(), uid)
                                         : Utility::parseAudioUID(record.path.getString(), uid);
                if (status != 0 || uid != uniqueId)
                    continue;
                // A notice repeated for a device already listed refreshes its record instead of
                // listing it twice, and is not reported again.
                for (auto &existing : listed) {
                    if (existing.id == record.id) {
                        existing = record;
                        return;
                    }
                }
                listed.push_back(record);
                id = record.id.getString();
                return;
            }
        };
        if (video)
            merge(videos, videoSourceDevices);
        else
            merge(audios, audioSourceDevices);
    }
    // Still empty when the scan did not find the device or when it was already listed; neither
    // case is reported.
    if (!id.empty())
        onNotifyDeviceChanges(type, WybDeviceEvent::Arrived, id);
    if (video)
        addAppearedAudio(audios);
}

// For a sound card that appears without a video arrival. A failed scan changes nothing.
void LinuxDeviceManager::listAppearedAudio()
{
    std::vector<WybAudioSourceDevice> audios;
    if (scan(nullptr, &audios, nullptr))
        addAppearedAudio(audios);
}

// Adds the scanned inputs that are not yet listed and reports each one. Unlike the merge in
// onDeviceArrived, it leaves a listed record as it is.
void LinuxDeviceManager::addAppearedAudio(const std::vector<WybAudioSourceDevice> &scanned)
{
    std::vector<std::string> arrivals;
    {
        std::lock_guard<std::mutex> guard(devicesLock);
        if (discoveryStopped.load())
            return; // scanned before a callback that returned after the shutdown
        for (const auto &record : scanned) {
            // The check runs against the growing list, so an id that occurs twice in one scan is
            // added and reported once.
            const bool listed = std::any_of(audioSourceDevices.begin(), audioSourceDevices.end(),
                [&](const auto &existing) { return existing.id == record.id; });
            if (!listed) {
                audioSourceDevices.push_back(record);
                arrivals.push_back(record.id.getString());
            }
        }
    }
    for (const std::string &audioId : arrivals)
        onNotifyDeviceChanges(WybDeviceType::AudioSource, WybDeviceEvent::Arrived, audioId);
}

// Works from the stored records without a scan, since a device that is gone can no longer be
// described. It is found by the uid in its path, and its id is kept for the notification after the
// lock is released.
void LinuxDeviceManager::onDeviceRemoved(WybDeviceType type, const std::string &uniqueId)
{
    const bool video = type == WybDeviceType::VideoSource;
    if (!video && type != WybDeviceType::AudioSource) {
        WYB_LOG_WARNING("Device Type [%s] is not supported.", "UNKNOWN");
        return;
    }
    std::string id;
    {
        std::lock_guard<std::mutex> guard(devicesLock);
        const auto drop = [&](auto &listed) {
            for (auto it = listed.begin(); it != listed.end(); ++it) {
                std::string uid;
                const int status = video ? Utility::parseVideoUID(it->path.getString(), uid)
                                         : Utility::parseAudioUID(it->path.getString(), uid);
                if (status == 0 && uid == uniqueId) {
                    id = it->id.getString();
                    // Erasing invalidates the iterator, so the search ends here; the id has to be
                    // copied before.
                    listed.erase(it);
                    return;
                }
            }
        };
        if (video)
            drop(videoSourceDevices);
        else
            drop(audioSourceDevices);
    }
    if (!id.empty())
        onNotifyDeviceChanges(type, WybDeviceEvent::Removed, id);
    if (video)
        dropVanishedAudio();
}

void LinuxDeviceManager::dropVanishedAudio()
{
    // The counterpart of listing audio with a video arrival: a provider that never announced
    // the card's audio input does not announce its removal either.
    std::vector<WybAudioSourceDevice> audios;
    // A failed scan must not reach the comparison: its empty list would look as if all audio
    // inputs had vanished, and each would be dropped and reported as removed.
    if (!scan(nullptr, &audios, nullptr))
        return;
    std::vector<std::string> removed;
    {
        std::lock_guard<std::mutex> guard(devicesLock);
        for (auto it = audioSourceDevices.begin(); it != audioSourceDevices.end();) {
            const bool present = std::any_of(audios.begin(), audios.end(),
                [&](const auto &record) { return record.id == it->id; });
            if (present) {
                ++it;
                continue;
            }
            // Copied before the erase destroys the record. The erase returns the next element, so
            // the iterator is advanced only when a record is kept.
            removed.push_back(it->id.getString());
            it = audioSourceDevices.erase(it);
        }
    }
    for (const std::string &audioId : removed)
        onNotifyDeviceChanges(WybDeviceType::AudioSource, WybDeviceEvent::Removed, audioId);
}

void LinuxDeviceManager::onSerialArrived(const std::string &path)
{
    // The port is parsed before taking the lock. Ports that are not the accepted serial card end
    // here without a notification.
    WybSerialDevice record;
    if (!parseSerialPort(path, record))
        return;
    {
        std::lock_guard<std::mutex> guard(devicesLock);
        for (const auto &existing : serialDevices) {
            // Both id and path have to match for a repeated notice. The same card under another
            // path is listed as a further entry, so that a removal, which brings only the path,
            // finds the right one.
            if (existing.id == record.id && existing.path == record.path)
                return;
        }
        serialDevices.push_back(record);
    }
    onNotifyDeviceChanges(record.type, WybDeviceEvent::Arrived, record.id.getString());
}

// Matches on the path alone, because the port may already have left the catalog and its id could
// no longer be worked out from there.
void LinuxDeviceManager::onSerialRemoved(const std::string &path)
{
    std::string id;
    WybDeviceType type = WybDeviceType::Serial;
    {
        std::lock_guard<std::mutex> guard(devicesLock);
        for (auto it = serialDevices.begin(); it != serialDevices.end(); ++it) {
            if (std::string(it->path.getString()) == path) {
                id = it->id.getString();
                type = it->type;
                serialDevices.erase(it);
                break;
            }
        }
    }
    if (!id.empty())
        onNotifyDeviceChanges(type, WybDeviceEvent::Removed, id);
}

// Writes the answer only when it returns 0; on an error the caller's value is unchanged. Audio
// inputs are reported as available without a check, and types other than audio and video are not
// supported.
int32_t LinuxDeviceManager::isDeviceAvailable(const WybDevice &device, WybDeviceType type, bool &available)
{
    if (type == WybDeviceType::AudioSource) {
        available = true;
        return 0;
    }
    if (type != WybDeviceType::VideoSource)
        return kNotSupported;
    int vid = 0, pid = 0;
    // The ids are taken from the device's encoded identifier, so no new scan is needed to choose
    // between the two ways of checking.
    const int32_t parsed = parseVIDAndPID(device.id.getString(), vid, pid);
    if (parsed != 0) {
        WYB_LOG_WARNING("Failed to get device vid and pid.");
        return parsed;
    }
    if (answersPreviewState(vid, pid)) {
        Controller::WYBDeviceControllerImpl controller(device);
        const int opened = controller.openDevice();
        if (opened != 0) {
            WYB_LOG_WARNING("Failed to open device");
            return opened;
        }
        bool previewing = false;
        const int read = controller.getPreviewState(previewing);
        // Closed before the result of the read is looked at, so a failed read does not leave the
        // device open.
        controller.closeDevice();
        if (read != 0) {
            WYB_LOG_WARNING("Failed to get preview state");
            return read;
        }
        available = !previewing;
        return 0;
    }
    // The node is copied under the lock and probed after releasing it, so a slow probe does not
    // hold up parseDevice when it records another node.
    std::string node;
    {
        std::lock_guard<std::mutex> guard(m_nodesLock);
        const auto it = m_nodes.find(device.id.getString());
        if (it != m_nodes.end())
            node = it->second;
    }
    bool busy = false;
    // The busy probe answers for every other model what the other platform asked its several
    // frameworks: whether another program holds the capture node.
    if (node.empty() || Platform::videoBusyProbe().probe(node, busy) != 0) {
        // Also reached for an id that parseDevice has not recorded: without a node there is
        // nothing to probe, and the device is reported as an error instead of as available.
        WYB_LOG_WARNING("Failed to check device availability by v4l2.");
        return kDecodeFailed;
    }
    available = !busy;
    return 0;
}

int32_t LinuxDeviceManager::parseVIDAndPID(const std::string &id, int &vid, int &pid)
{
    return Utility::parseVIDAndPID(id, vid, pid);
}

int32_t LinuxDeviceManager::parseVenAndDevAndSubsys(const std::string &id, int &vendor, int &device, int &subsystem)
{
    return Utility::parseVenAndDevAndSubsys(id, vendor, device, subsystem);
}

namespace {

// Binary-coded decimal holds one decimal digit per four bits, so printing it as hexadecimal gives
// the readable number: 0x0210 becomes "2.10" and 0x0105 becomes "1.05".
std::string versionText(uint16_t bcd)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x.%02x", (bcd >> 8) & 0xff, bcd & 0xff);
    return text;
}

// Each limit is the nominal rate of the next class, so an exact rate falls into its own class: 12
// is Full, 480 is High, 5000 is Super, and 10000 or more is SuperPlus. Zero or a negative rate
// counts as Unknown.
WybUSBTransferSpeed speedOf(int mbps)
{
    if (mbps <= 0)
        return WybUSBTransferSpeed::Unknown;
    if (mbps < 12)
        return WybUSBTransferSpeed::Low;
    if (mbps < 480)
        return WybUSBTransferSpeed::Full;
    if (mbps < 5000)
        return WybUSBTransferSpeed::High;
    if (mbps < 10000)
        return WybUSBTransferSpeed::Super;
    return WybUSBTransferSpeed::SuperPlus;
}

} // namespace

// Finds the registry record of the device and reads version and speed from it. Video is looked up
// by location, audio by serial number first and location second. The last output parameter is not
// written.
int32_t LinuxDeviceManager::getUSBInfo(const char *id, WybDeviceType type, std::string &version,
                                       WybUSBTransferSpeed &speed, std::string &)
{
    wyb::platform::UsbDeviceRecord usb;
    auto &registry = Platform::usbRegistry();
    if (type == WybDeviceType::AudioSource) {
        WybAudioSourceDevice record;
        const int32_t status = getAudioDevice(id, record);
        if (status != 0) {
            WYB_LOG_WARNING("Failed to get audio device");
            return status;
        }
        std::string serial;
        const int32_t parsed = Utility::parseDeviceSerialNumber(record.id.getString(), serial);
        if (parsed != 0)
            return parsed;
        bool found = false;
        // The registry keeps serial numbers as the devices report them, so each is cleaned in the
        // same way before it is compared with the one from the identifier. Devices without a
        // serial number are skipped, and the first match wins.
        for (const auto &candidate : registry.devices()) {
            if (!candidate.serialNumber.empty()
                && wyb::platform::DeviceFacts::identifierSafeSerial(candidate.serialNumber) == serial) {
                usb = candidate;
                found = true;
                break;
            }
        }
        if (!found) {
            char *end = nullptr;
            const unsigned long location = std::strtoul(serial.c_str(), &end, 16);
            // Without a serial match, the text may be a location. It has to be hexadecimal to its
            // last character and fit 32 bits: "0x14200000" is looked up, "14200000Z" is not.
            found = end && *end == '\0' && !serial.empty() && location <= 0xffffffffUL
                    && registry.find(static_cast<uint32_t>(location), usb) == 0;
        }
        if (!found) {
            WYB_LOG_WARNING("Failed to get version.");
            return kVersionFailed;
        }
    } else if (type == WybDeviceType::VideoSource) {
        WybVideoSourceDevice record;
        const int32_t status = getVideoDevice(id, record);
        if (status != 0) {
            WYB_LOG_WARNING("Failed to get video device");
            return status;
        }
        uint32_t location = 0;
        // Taken from the path, not the id: the id holds the serial number instead of the location
        // when one is known, while the path always contains the location.
        const int32_t parsed = Utility::parseVideoLocationID(record.path.getString(), location);
        if (parsed != 0) {
            WYB_LOG_WARNING("Unknown device path [%s].", record.path.getString());
            return parsed;
        }
        if (registry.find(location, usb) != 0) {
            WYB_LOG_WARNING("Failed to get version.");
            return kVersionFailed;
        }
    } else {
        // Other types succeed without a value: version and speed stay as the caller set them.
        return 0;
    }
    version = versionText(usb.bcdDevice);
    speed = speedOf(usb.speedMbps);
    return 0;
}

// Returns 0 in every case, so the return value does not tell whether a link was found. The four
// outputs are written together or not at all; a caller has to set them beforehand to recognise a
// device without link facts.
int32_t LinuxDeviceManager::getPCIInfo(const char *path, WybDeviceType, int &currentLinkSpeed,
                                       int &currentLinkWidth, int &maxLinkSpeed, int &maxLinkWidth)
{
    std::string uid;
    if (!path || Utility::parseVideoUID(path, uid) != 0)
        return 0; // a USB function has no PCI link of its own to report
    wyb::platform::PciLinkFacts link;
    if (Platform::deviceFacts().pciLink(uid, link) != 0)
        return 0;
    currentLinkSpeed = link.currentSpeed;
    currentLinkWidth = link.currentWidth;
    maxLinkSpeed = link.maxSpeed;
    maxLinkWidth = link.maxWidth;
    return 0;
}

} // namespace Manager
} // namespace Device
} // namespace WYBSDK
