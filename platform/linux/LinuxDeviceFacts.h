// Device facts from sysfs: which USB device or PCI function a V4L2 node or sound card hangs
// from, named in the fixed identity form. The root is injectable so fixture trees stand in.
#pragma once

#include "wybplatform/DeviceFacts.h"

#include "SysfsTree.h"

namespace wyb::platform {

// Reentrant: reads sysfs on every call.
class LinuxDeviceFacts : public DeviceFacts
{
public:
    explicit LinuxDeviceFacts(std::filesystem::path sysRoot = "/sys");

    int videoFacts(const ProviderProperties &properties, VideoFacts &facts) const override;
    int audioFacts(const ProviderProperties &properties, AudioFacts &facts) const override;
    int pciLink(const std::string &uniqueId, PciLinkFacts &link) const override;
    int pciDriverVersion(const std::string &uniqueId, std::string &version) const override;

    // Video facts of the node "videoN" itself (the provider properties only lead here).
    int videoNodeFacts(const std::string &nodeName, VideoFacts &facts) const;
    // Audio facts of sound card N.
    int soundCardFacts(int card, AudioFacts &facts) const;

    // Unique id of a USB sound card. With a serial number it carries it as its fourth ":"
    // piece, where the audio serial lookup reads it; without one it is the location in hex,
    // which the USB information lookup reads back as a location id.
    static std::string usbAudioUniqueId(std::uint16_t vendorId, std::uint16_t productId,
                                        const std::string &serial, std::uint32_t locationId);

private:
    // The function's directory for a PCI video unique id; nothing for any other text.
    std::optional<std::filesystem::path> pciFunction(const std::string &uniqueId) const;

    SysfsTree m_tree;
};

} // namespace wyb::platform
