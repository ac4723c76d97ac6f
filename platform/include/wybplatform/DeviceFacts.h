// What the media framework's device providers leave out about a capture device: how it is
// attached, where, and under which platform unique id. Discovery republishes these facts as
// the device properties its parser reads, so the parser is shared by Linux and the simulator.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace wyb::platform {

// The properties a device provider published for one device, as text.
using ProviderProperties = std::map<std::string, std::string>;

enum class DeviceAttachment { Unknown, Usb, Thunderbolt, Virtual, Pci };

struct VideoFacts
{
    DeviceAttachment attachment = DeviceAttachment::Unknown;
    bool builtIn = false;
    bool hasIds = false;           // vendorId/productId hold the USB (or PCI vendor/device) ids
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint32_t pciSubsystem = 0; // PCI only: subsystem device << 16 | subsystem vendor
    std::string uniqueId;           // platform unique id; never holds "-" or "&&"
    std::uint32_t locationId = 0;   // USB location id; PCI: domain/bus/device/function packed
    std::string node;               // capture node the busy probe opens
};

struct AudioFacts
{
    DeviceAttachment attachment = DeviceAttachment::Unknown;
    bool builtIn = false;
    bool hasIds = false;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string uniqueId;         // never holds "-" or "&&"; "AudioEngine:..." with a USB serial
    int card = -1;                // sound card number: the audio path's device index
    std::uint32_t locationId = 0; // USB location id of the card's device, 0 otherwise
};

// PCI Express link of a capture card: generation (1 = 2.5 GT/s ... 5 = 32 GT/s) and lanes.
struct PciLinkFacts
{
    int currentSpeed = 0;
    int currentWidth = 0;
    int maxSpeed = 0;
    int maxWidth = 0;
};

// Reentrant: every call reads the system (or the simulated bus) afresh.
class DeviceFacts
{
public:
    virtual ~DeviceFacts() = default;

    // Makes sure the device providers that announce this side's devices are registered.
    // Called once GStreamer is initialised, before the first scan; does nothing on Linux.
    virtual void prepareProviders() {}

    // 0 with `facts` filled; -ENOENT when the properties name no device this side knows
    // (another provider's device, or one gone already); -EINVAL for unusable properties.
    virtual int videoFacts(const ProviderProperties &properties, VideoFacts &facts) const = 0;
    virtual int audioFacts(const ProviderProperties &properties, AudioFacts &facts) const = 0;

    // Link of the PCI function whose video unique id is `uniqueId`. 0 with the values that
    // could be read filled in; -ENOENT when it is not a PCI function this side knows.
    virtual int pciLink(const std::string &uniqueId, PciLinkFacts &link) const = 0;

    // Version of the driver bound to that PCI function: the version its kernel module declares,
    // else the running kernel's release (a module built with the kernel declares none). 0 with
    // `version` set; -ENOENT when it is not a PCI function this side knows or none is bound.
    virtual int pciDriverVersion(const std::string &uniqueId, std::string &version) const = 0;

    // A USB serial number as identifiers and unique ids carry it: printable ASCII, with the
    // separators of identifiers, paths and audio unique ids ("-", "&", ":") made "_".
    static std::string identifierSafeSerial(const std::string &serial);
};

// The text form of every field of a device provider's property structure (GstDevice*).
ProviderProperties gstProviderProperties(void *gstDevice);

} // namespace wyb::platform
