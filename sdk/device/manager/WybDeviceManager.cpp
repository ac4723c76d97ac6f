// The exported device manager: argument checks, logging and conversion to public types
// around the registry. Stateless; see the header for threading.
#include "wybsdk/WybDeviceManager.h"

#include "core/SdkStatus.h"

#include "DeviceManager.h"

#include "wybsdk/WybLogger.h"
#include "wybsdk/WybToString.h"

namespace WYBSDK {

using namespace ::WYBSDK::Status;
namespace Device {
namespace Manager {

namespace {

const char *const MODULE_NAME = "WybDeviceManager";

// The frame of every operation: "Enter" and "Leave" at DEBUG around the body, both under
// the operation's own name.
struct Frame
{
    // Only the pointer is kept, so the text must outlive the frame. Every caller passes its own
    // `__func__`, which has static storage and so meets that.
    const char *function;
    explicit Frame(const char *name) : function(name)
    {
        WYB_LOG_AS_FUNCTION(function, Log::WybLogLevel::DEBUG, "Enter");
    }
    // The destructor writes "Leave", so early returns for a null id or a wrong transport are
    // closed off just like the normal path, with no log call at each return.
    ~Frame() { WYB_LOG_AS_FUNCTION(function, Log::WybLogLevel::DEBUG, "Leave"); }
};

// Sources are written in their own text forms; sinks and serial ports as their device part.
std::string recordText(const WybVideoSourceDevice &record)
{
    return Utility::toString(record);
}

std::string recordText(const WybAudioSourceDevice &record)
{
    return Utility::toString(record);
}

// Fallback of the overload set: a record with no overload of its own binds here through its device
// part. The video and audio source overloads win for their own types because they match exactly.
std::string recordText(const WybDevice &record)
{
    return Utility::toString(record);
}

// Appends to the caller's list without clearing it, so entries already there stay in front of the
// new ones. The operation's name comes in as an argument because `__func__` in here would log this
// helper's name instead.
template <class Record>
void appendAll(const char *function, const std::vector<Record> &records, WybList<Record> &list)
{
    WYB_LOG_AS_FUNCTION(function, Log::WybLogLevel::DEBUG, "Device List:");
    for (const auto &record : records) {
        // The text goes through "%s" because device names come from outside; a percent sign in one
        // would otherwise be read as a format directive.
        WYB_LOG_AS_FUNCTION(function, Log::WybLogLevel::DEBUG, "%s", recordText(record).c_str());
        list.pushBack(record);
    }
}

// Shared path of the four single-record getters: log the id, refuse null, then let the caller's
// lambda pick the registry lookup. The lambda's status is returned unchanged, and after a refusal
// the record has not been touched.
template <class Record, class Lookup>
int32_t lookup(const char *function, const char *id, Record &device, Lookup find)
{
    WYB_LOG_AS_FUNCTION(function, Log::WybLogLevel::INFO, "Device id: %s", id ? id : "NULL");
    // This has to come before the `std::string` below, because building a string from a null
    // pointer is undefined.
    if (!id) {
        WYB_LOG_AS_FUNCTION(function, Log::WybLogLevel::ERROR, "Device id can not be null");
        return kInvalidArgument;
    }
    return find(DeviceManager::instance(), std::string(id), device);
}

} // namespace

void WybDeviceManager::getVideoSourceDeviceList(WybList<WybVideoSourceDevice> &list)
{
    // The frame needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, and "Leave" would be logged before the work began.
    Frame frame(__func__);
    appendAll(__func__, DeviceManager::instance()->getVideoDeviceList(), list);
}

void WybDeviceManager::getAudioSourceDeviceList(WybList<WybAudioSourceDevice> &list)
{
    Frame frame(__func__);
    appendAll(__func__, DeviceManager::instance()->getAudioDeviceList(), list);
}

void WybDeviceManager::getAudioSinkDeviceList(WybList<WybAudioSinkDevice> &list)
{
    Frame frame(__func__);
    appendAll(__func__, DeviceManager::instance()->getAudioSinkDeviceList(), list);
}

void WybDeviceManager::getSerialDeviceList(WybList<WybSerialDevice> &list)
{
    Frame frame(__func__);
    appendAll(__func__, DeviceManager::instance()->getSerialDeviceList(), list);
}

int32_t WybDeviceManager::getVideoSourceDevice(const char *id, WybVideoSourceDevice &device)
{
    Frame frame(__func__);
    // The lambda captures nothing and takes the record as `auto &`, so the same helper serves all
    // record types. `__func__` is evaluated out here, not in the lambda, and so names the
    // operation.
    return lookup(__func__, id, device, [](DeviceManager *m, const std::string &i, auto &d) { return m->getVideoDevice(i, d); });
}

int32_t WybDeviceManager::getAudioSourceDevice(const char *id, WybAudioSourceDevice &device)
{
    Frame frame(__func__);
    return lookup(__func__, id, device, [](DeviceManager *m, const std::string &i, auto &d) { return m->getAudioDevice(i, d); });
}

int32_t WybDeviceManager::getAudioSinkDevice(const char *id, WybAudioSinkDevice &device)
{
    Frame frame(__func__);
    // Calls the same `getAudioDevice` name as the source getter; the type of the record passed as
    // `d` selects the overload for sinks.
    return lookup(__func__, id, device, [](DeviceManager *m, const std::string &i, auto &d) { return m->getAudioDevice(i, d); });
}

int32_t WybDeviceManager::getSerialDevice(const char *id, WybSerialDevice &device)
{
    Frame frame(__func__);
    return lookup(__func__, id, device, [](DeviceManager *m, const std::string &i, auto &d) { return m->getSerialDevice(i, d); });
}

int32_t WybDeviceManager::isDeviceAvailable(const char *id, WybDeviceType type, bool &available)
{
    Frame frame(__func__);
    WYB_LOG_INFO("Device id: %s WybDeviceType: %s", id ? id : "NULL",
                 Utility::toString(type).c_str());
    if (!id) {
        WYB_LOG_ERROR("Device id is NULL");
        return kInvalidArgument;
    }
    // The registry takes the type first and the id second, the reverse of this method's own
    // parameters.
    const int32_t result = DeviceManager::instance()->isDeviceAvailable(type, id, available);
    WYB_LOG_DEBUG("Result %d available %s", result, available ? "TRUE" : "FALSE");
    return result;
}

int32_t WybDeviceManager::getUSBDeviceInfo(const char *id, WybDeviceType type, WybUSBDeviceInfo &info)
{
    Frame frame(__func__);
    WYB_LOG_INFO("Device id: %s WybDeviceType: %s", id ? id : "NULL",
                 Utility::toString(type).c_str());
    if (!id) {
        WYB_LOG_ERROR("Device id is NULL");
        return kInvalidArgument;
    }
    DeviceManager *manager = DeviceManager::instance();
    // The transport is checked before any reading, so a device on another bus is reported as an
    // invalid argument rather than as a failed USB read.
    if (!manager->checkWybTransportType(type, id, WybTransportType::USB)) {
        WYB_LOG_ERROR("Device transport type is not USB");
        return kInvalidArgument;
    }
    // Passes false where the overload for the simple record passes true. The caller's record is
    // handed straight to the registry, so whatever a failed read leaves in it is what the caller
    // sees.
    const int32_t status = manager->getUSBInfo(id, type, info, false);
    if (status != 0)
        WYB_LOG_ERROR("Failed to get USB device info.");
    return status;
}

int32_t WybDeviceManager::getUSBDeviceInfo(const char *id, WybDeviceType type, WybUSBDeviceInfoSimple &info)
{
    Frame frame(__func__);
    WYB_LOG_INFO("Device id: %s WybDeviceType: %s", id ? id : "NULL",
                 Utility::toString(type).c_str());
    if (!id) {
        WYB_LOG_ERROR("Device id is NULL");
        return kInvalidArgument;
    }
    DeviceManager *manager = DeviceManager::instance();
    if (!manager->checkWybTransportType(type, id, WybTransportType::USB)) {
        WYB_LOG_ERROR("Device transport type is not USB");
        return kInvalidArgument;
    }
    // Reads into a zeroed local record and copies three fields once the read has succeeded, so a
    // failure leaves the caller's record as it was.
    WybUSBDeviceInfo full{};
    const int32_t status = manager->getUSBInfo(id, type, full, true);
    if (status != 0) {
        WYB_LOG_ERROR("Failed to get USB device info.");
        return status;
    }
    info.vid = full.vid;
    info.pid = full.pid;
    info.uniqueId = full.uniqueId;
    return 0;
}

int32_t WybDeviceManager::getThunderboltDeviceInfo(const char *id, WybDeviceType type,
                                                   WybThunderboltDeviceInfo &info)
{
    Frame frame(__func__);
    WYB_LOG_INFO("Device id: %s WybDeviceType: %s", id ? id : "NULL",
                 Utility::toString(type).c_str());
    if (!id) {
        WYB_LOG_ERROR("Device id is NULL");
        return kInvalidArgument;
    }
    DeviceManager *manager = DeviceManager::instance();
    if (!manager->checkWybTransportType(type, id, WybTransportType::Thunderbolt)) {
        WYB_LOG_ERROR("Device transport type is not thunderbolt");
        return kInvalidArgument;
    }
    // The two ids are written straight into the caller's record. Unlike the USB and PCI reads,
    // this one takes no device type; the type serves only the transport check above.
    const int32_t status = manager->getDeviceVIDAndPID(id, info.vid, info.pid);
    if (status != 0)
        WYB_LOG_ERROR("Failed to get thunderbolt device info.");
    return status;
}

int32_t WybDeviceManager::getPCIDeviceInfo(const char *id, WybDeviceType type, WybPCIDeviceInfo &info)
{
    Frame frame(__func__);
    WYB_LOG_INFO("Device id: %s WybDeviceType: %s", id ? id : "NULL",
                 Utility::toString(type).c_str());
    if (!id) {
        WYB_LOG_ERROR("Device id is NULL");
        return kInvalidArgument;
    }
    DeviceManager *manager = DeviceManager::instance();
    // Either transport is accepted, so a USB device gets through to the PCI read as well. The
    // second check runs only when the first one fails.
    if (!manager->checkWybTransportType(type, id, WybTransportType::PCI)
        && !manager->checkWybTransportType(type, id, WybTransportType::USB)) {
        WYB_LOG_ERROR("Device transport type is not pci or usb");
        return kInvalidArgument;
    }
    const int32_t status = manager->getPCIInfo(id, type, info, false);
    if (status != 0)
        WYB_LOG_ERROR("Failed to get pci device info.");
    return status;
}

// Delegates to the full overload, which does the logging, the null check and the transport check.
// It has no frame of its own, since both overloads share one name and the log would show each
// "Enter" and "Leave" twice. The caller's record is written only on success.
int32_t WybDeviceManager::getPCIDeviceInfo(const char *id, WybDeviceType type, WybPCIDeviceInfoSimple &info)
{
    WybPCIDeviceInfo full{};
    const int32_t status = getPCIDeviceInfo(id, type, full);
    if (status != 0)
        return status;
    info.vendor = full.vendor;
    info.device = full.device;
    info.subsystem = full.subsystem;
    return 0;
}

int32_t WybDeviceManager::registerHotplugCallback(WybHotplugCallback callback, void *context)
{
    Frame frame(__func__);
    // A null function would be called for every event; refusing it keeps the table clean.
    if (!callback)
        return kInvalidArgument;
    // The context pointer is passed on untouched and is not checked, so null is accepted for it.
    // The registry's result and the refusal above share one return value.
    return DeviceManager::instance()->registerHotPlugCallback(callback, context);
}

// The handle is passed on unchecked, so one that matches no registration is left for the registry
// to deal with.
void WybDeviceManager::deregisterHotplugCallback(int32_t handle)
{
    Frame frame(__func__);
    WYB_LOG_INFO("id: %d", handle);
    DeviceManager::instance()->deregisterHotPlugCallback(handle);
}

} // namespace Manager
} // namespace Device
} // namespace WYBSDK
