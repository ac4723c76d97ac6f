// Device facts from sysfs; reentrant.
#include "LinuxDeviceFacts.h"

#include "wybplatform/DeviceIdentity.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <tuple>
#include <vector>

#include <sys/utsname.h>

namespace fs = std::filesystem;

namespace wyb::platform {

namespace {

// The kind of the nearest ancestor that says how a node is attached.
struct Ancestry
{
    // Stays Unknown when the walk meets neither a USB device nor a PCI function.
    DeviceAttachment attachment = DeviceAttachment::Unknown;
    // Filled only when attachment is Usb; pciFunction likewise only for Pci. The other path stays
    // empty.
    fs::path usbDevice;   // USB device directory ("1-2.3")
    fs::path pciFunction; // PCI function directory ("0000:03:00.0")
    // -1 until a directory on the way up supplies bInterfaceNumber.
    int interfaceNumber = -1;
};

// The error_code overload makes a path that cannot be examined count as absent instead of
// throwing.
bool hasFile(const fs::path &p)
{
    std::error_code error;
    return fs::exists(p, error);
}

// USB interface directories lack these attributes, so the walk passes through them to the device
// that owns them.
bool isUsbDevice(const fs::path &dir)
{
    return hasFile(dir / "idVendor") && hasFile(dir / "busnum") && hasFile(dir / "devpath");
}

// Asks for the same four id files that readPciIds needs later.
bool isPciFunction(const fs::path &dir)
{
    return hasFile(dir / "vendor") && hasFile(dir / "device") && hasFile(dir / "subsystem_vendor")
           && hasFile(dir / "subsystem_device");
}

// Climbs from a resolved device directory towards the root and stops at the first USB device or
// PCI function. The nearest one decides: a USB camera hangs below a PCI host controller, yet is
// reported as Usb because its own device directory comes first.
Ancestry walkUp(const SysfsTree &tree, fs::path dir)
{
    Ancestry found;
    // Decided from the path text before climbing, so a virtual device gets no interface number and
    // no bus directory.
    if (dir.string().find("/devices/virtual/") != std::string::npos) {
        found.attachment = DeviceAttachment::Virtual;
        return found;
    }
    // sysfs device chains are shallow; the bound keeps a looping fixture from spinning.
    for (int depth = 0; depth < 32 && tree.insideDevices(dir); ++depth, dir = dir.parent_path()) {
        // Checked before the two bus tests, and only until a number is found, so the interface
        // nearest to the node wins.
        if (found.interfaceNumber < 0 && hasFile(dir / "bInterfaceNumber")) {
            // The attribute is hexadecimal: "0a" is interface 10.
            if (const auto number = SysfsTree::readNumber(dir / "bInterfaceNumber", 16))
                found.interfaceNumber = static_cast<int>(*number & 0xff);
        }
        if (isUsbDevice(dir)) {
            found.attachment = DeviceAttachment::Usb;
            found.usbDevice = dir;
            return found;
        }
        if (isPciFunction(dir)) {
            found.attachment = DeviceAttachment::Pci;
            found.pciFunction = dir;
            return found;
        }
    }
    return found;
}

struct UsbFacts
{
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint32_t locationId = 0;
    bool builtIn = false;
};

// Reads and checks everything required before writing to out, so a false return leaves it as it
// was. devnum and removable are optional: without them the address counts as 0 and the device as
// not built in.
bool readUsbFacts(const fs::path &dir, UsbFacts &out)
{
    const auto vendor = SysfsTree::readNumber(dir / "idVendor", 16);
    const auto product = SysfsTree::readNumber(dir / "idProduct", 16);
    const auto bus = SysfsTree::readNumber(dir / "busnum", 10);
    const auto address = SysfsTree::readNumber(dir / "devnum", 10);
    const auto devpath = SysfsTree::readText(dir / "devpath", 64);
    std::vector<int> ports;
    if (!vendor || !product || !bus || !devpath || *vendor > 0xffff || *product > 0xffff
        || *bus > 255 || !parseUsbDevpath(*devpath, ports))
        return false;
    out.vendorId = static_cast<std::uint16_t>(*vendor);
    out.productId = static_cast<std::uint16_t>(*product);
    // The mask keeps 23 bits, so the cast to int cannot turn negative.
    out.locationId = usbLocationId(static_cast<int>(*bus), ports,
                                   address ? static_cast<int>(*address & 0x7fffff) : 0);
    // Ports wired inside the computer are marked "fixed" by the hub descriptor.
    const auto removable = SysfsTree::readText(dir / "removable", 64);
    out.builtIn = removable && *removable == "fixed";
    return true;
}

struct PciIds
{
    std::uint16_t vendor = 0;
    std::uint16_t device = 0;
    std::uint32_t subsystem = 0;
    std::uint32_t packedSlot = 0;
    std::string slot;
    std::uint32_t pciClass = 0;
};

// "dddd:bb:dd.f" packed as domain << 16 | bus << 8 | device << 3 | function.
bool parsePciSlot(const std::string &slot, std::uint32_t &packed)
{
    unsigned domain = 0, bus = 0, device = 0, function = 0;
    char tail = 0;
    // The length test admits only the full form with a four-digit domain. The extra %c catches
    // leftovers: "000:03:00.0x" also has 12 characters but converts five fields, so it is refused.
    if (slot.size() != 12
        || std::sscanf(slot.c_str(), "%4x:%2x:%2x.%1x%c", &domain, &bus, &device, &function, &tail) != 4
        || device > 31 || function > 7)
        return false;
    // "0000:03:00.0" gives 0x0300, and "0000:00:1f.3" gives 0x1f << 3 | 3 = 0xfb.
    packed = (domain & 0xffff) << 16 | (bus & 0xff) << 8 | device << 3 | function;
    return true;
}

// On false, out may be partly filled, as the slot is stored before it is parsed; callers drop it
// and answer -EINVAL.
bool readPciIds(const fs::path &dir, PciIds &out)
{
    const auto vendor = SysfsTree::readNumber(dir / "vendor", 16);
    const auto device = SysfsTree::readNumber(dir / "device", 16);
    const auto subVendor = SysfsTree::readNumber(dir / "subsystem_vendor", 16);
    const auto subDevice = SysfsTree::readNumber(dir / "subsystem_device", 16);
    if (!vendor || !device || !subVendor || !subDevice || *vendor > 0xffff || *device > 0xffff
        || *subVendor > 0xffff || *subDevice > 0xffff)
        return false;
    out.slot = dir.filename().string();
    if (!parsePciSlot(out.slot, out.packedSlot))
        return false;
    out.vendor = static_cast<std::uint16_t>(*vendor);
    out.device = static_cast<std::uint16_t>(*device);
    // Device in the high half, vendor in the low: vendor 0x1234 with device 0x5678 gives
    // 0x56781234.
    out.subsystem = *subDevice << 16 | *subVendor;
    // Optional, 0 when unreadable. soundCardFacts compares it without its low byte: 0x040300 >> 8
    // is 0x0403.
    out.pciClass = SysfsTree::readNumber(dir / "class", 16).value_or(0);
    return true;
}

// "videoN" -> N; -1 for anything else.
int nodeNumber(const std::string &name, const char *prefix)
{
    const std::string p(prefix);
    // Asks for one to six characters after the prefix, which keeps the number well inside an int.
    if (name.size() <= p.size() || name.compare(0, p.size(), p) != 0 || name.size() > p.size() + 6)
        return -1;
    int number = -1;
    const char *begin = name.data() + p.size();
    const char *end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The digits must reach the end of the name, so "video1a" is refused rather than read as 1.
    return error == std::errc() && stop == end ? number : -1;
}

// Capture nodes below one device directory: (interface, node index, node number) of each
// "videoN" whose index attribute is even (uvcvideo pairs each stream with a metadata node).
struct NodeRank
{
    int interfaceNumber;
    int index;
    int number;
    bool operator<(const NodeRank &o) const
    {
        // Interface first, then node index; the node number only breaks ties. The front of a
        // sorted list is the node that keeps the plain unique id in videoNodeFacts.
        return std::tie(interfaceNumber, index, number) < std::tie(o.interfaceNumber, o.index, o.number);
    }
};

// Scans the whole video4linux class and keeps the nodes that resolve to somewhere below deviceDir.
// A class directory that cannot be opened gives an empty list, which callers must allow for.
std::vector<NodeRank> captureNodesBelow(const SysfsTree &tree, const fs::path &deviceDir)
{
    std::vector<NodeRank> nodes;
    std::error_code error;
    const auto classDir = tree.at("class/video4linux");
    for (const auto &entry : fs::directory_iterator(classDir, error)) {
        const std::string name = entry.path().filename().string();
        const int number = nodeNumber(name, "video");
        if (number < 0)
            continue;
        const auto resolved = tree.resolveDevice(entry.path());
        if (!resolved)
            continue;
        const std::string text = resolved->string();
        // The trailing slash stops "1-2" from also matching a sibling "1-20".
        const std::string base = deviceDir.string() + "/";
        if (text.compare(0, base.size(), base) != 0)
            continue;
        // A node without a readable index counts as index 0 and is therefore kept.
        const int index = static_cast<int>(SysfsTree::readNumber(*resolved / "index", 10).value_or(0));
        if (index % 2 != 0)
            continue;
        const Ancestry ancestry = walkUp(tree, *resolved);
        nodes.push_back({ancestry.interfaceNumber, index, number});
    }
    // Directory order is unspecified; sorting makes the ranks, and the ids built from them,
    // repeatable.
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

std::optional<int> readCardNumber(const ProviderProperties &properties)
{
    // Pulse publishes the ALSA card of its source as "alsa.card", PipeWire as "api.alsa.card".
    for (const char *key : {"alsa.card", "api.alsa.card"}) {
        const auto it = properties.find(key);
        if (it == properties.end())
            continue;
        int card = -1;
        const std::string &text = it->second;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), card);
        // The whole text must be a number from 0 to 999, the range soundCardFacts accepts. An
        // unusable value does not end the search: the next key is still tried.
        if (error == std::errc() && end == text.data() + text.size() && card >= 0 && card < 1000)
            return card;
    }
    return std::nullopt;
}

// Zero-padded lowercase digits keep the id text at a fixed width: 0x1020000 becomes "01020000".
std::string hex8(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::string hex4(std::uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

// Generation of a "8.0 GT/s PCIe" link speed text; 0 when unknown.
int linkGeneration(const std::optional<std::string> &text)
{
    if (!text)
        return 0;
    // Whole-number speeds appear in two spellings, with and without ".0".
    static const struct
    {
        const char *prefix;
        int generation;
    } kSpeeds[] = {{"2.5 GT/s", 1}, {"5.0 GT/s", 2}, {"5 GT/s", 2}, {"8.0 GT/s", 3}, {"8 GT/s", 3},
                   {"16.0 GT/s", 4}, {"16 GT/s", 4}, {"32.0 GT/s", 5}, {"32 GT/s", 5},
                   {"64.0 GT/s", 6}, {"64 GT/s", 6}};
    for (const auto &speed : kSpeeds) {
        // Compares at the start of the text only. A search anywhere would find "5 GT/s" inside
        // "2.5 GT/s".
        if (text->rfind(speed.prefix, 0) == 0)
            return speed.generation;
    }
    return 0;
}

// Accepts "16" as well as "x16", both giving 16. Missing text, trailing characters, 0 and widths
// above 64 all give 0.
int linkWidth(const std::optional<std::string> &text)
{
    if (!text)
        return 0;
    std::string_view digits(*text);
    if (!digits.empty() && digits.front() == 'x')
        digits.remove_prefix(1);
    int width = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), width);
    return error == std::errc() && end == digits.data() + digits.size() && width > 0 && width <= 64
               ? width
               : 0;
}

} // namespace

LinuxDeviceFacts::LinuxDeviceFacts(std::filesystem::path sysRoot) : m_tree(std::move(sysRoot)) {}

// The location is part of both forms, so two devices reporting the same serial still get different
// ids. Vendor 0x1234, product 0x5678, a filtered serial "ABC" and location 0x01020000 give
// "AudioEngine:1234:5678:ABC:01020000"; without a usable serial the id is just "01020000".
std::string LinuxDeviceFacts::usbAudioUniqueId(std::uint16_t vendorId, std::uint16_t productId,
                                               const std::string &serial, std::uint32_t locationId)
{
    const std::string safe = identifierSafeSerial(serial);
    if (safe.empty())
        return hex8(locationId);
    return "AudioEngine:" + hex4(vendorId) + ":" + hex4(productId) + ":" + safe + ":" + hex8(locationId);
}

// Cuts the node name out of "device.path", so "/dev/video2" is looked up as "video2". Properties
// without that key answer -ENOENT, a path outside /dev/ -EINVAL.
int LinuxDeviceFacts::videoFacts(const ProviderProperties &properties, VideoFacts &facts) const
{
    const auto it = properties.find("device.path");
    if (it == properties.end())
        return -ENOENT;
    const std::string &node = it->second;
    const std::string prefix = "/dev/";
    if (node.compare(0, prefix.size(), prefix) != 0)
        return -EINVAL;
    return videoNodeFacts(node.substr(prefix.size()), facts);
}

// Resolves the node in sysfs, lets walkUp find its bus and builds the id from that bus's facts.
// Everything is collected in a local result, so facts is untouched on any error.
int LinuxDeviceFacts::videoNodeFacts(const std::string &nodeName, VideoFacts &facts) const
{
    // Also keeps slashes and ".." out of the sysfs path put together below.
    if (nodeNumber(nodeName, "video") < 0)
        return -EINVAL;
    const auto dir = m_tree.resolveDevice(m_tree.at("class/video4linux/" + nodeName));
    if (!dir)
        return -ENOENT;
    const Ancestry ancestry = walkUp(m_tree, *dir);
    VideoFacts result;
    result.node = "/dev/" + nodeName;
    result.attachment = ancestry.attachment;
    switch (ancestry.attachment) {
    case DeviceAttachment::Usb: {
        UsbFacts usb;
        // The device was found but its attributes are missing or out of range, hence -EINVAL and
        // not the -ENOENT of an absent node.
        if (!readUsbFacts(ancestry.usbDevice, usb))
            return -EINVAL;
        VideoFunctionIdentity identity;
        identity.locationId = usb.locationId;
        identity.vendorId = usb.vendorId;
        identity.productId = usb.productId;
        const auto nodes = captureNodesBelow(m_tree, ancestry.usbDevice);
        const int own = nodeNumber(nodeName, "video");
        // The first node in rank order keeps the plain identity, so secondNodeInterface is set for
        // the others only.
        if (!nodes.empty() && nodes.front().number != own) {
            // A second capture node: name it by its interface, or by its node index when both
            // streams hang from one control interface.
            const auto mine = std::find_if(nodes.begin(), nodes.end(),
                                           [own](const NodeRank &n) { return n.number == own; });
            // A node with an odd index is not in the list, so mine can be the end; such a node is
            // named by its interface.
            const bool sameInterface = mine != nodes.end()
                                       && mine->interfaceNumber == nodes.front().interfaceNumber;
            // With two nodes on interface 0 at indexes 0 and 2, the second gets 2, its index. With
            // nodes on interfaces 0 and 3, the second gets 3, its interface. An unknown interface
            // of -1 is raised to 0.
            identity.secondNodeInterface = sameInterface && mine != nodes.end()
                                               ? mine->index
                                               : std::max(ancestry.interfaceNumber, 0);
        }
        result.builtIn = usb.builtIn;
        result.hasIds = true;
        result.vendorId = usb.vendorId;
        result.productId = usb.productId;
        result.locationId = usb.locationId;
        result.uniqueId = usbVideoUniqueId(identity);
        break;
    }
    case DeviceAttachment::Pci: {
        PciIds pci;
        if (!readPciIds(ancestry.pciFunction, pci))
            return -EINVAL;
        result.hasIds = true;
        result.vendorId = pci.vendor;
        result.productId = pci.device;
        result.pciSubsystem = pci.subsystem;
        // A PCI function has no USB location, so its packed slot serves: "0000:03:00.0" gives
        // 0x0300.
        result.locationId = pci.packedSlot;
        result.uniqueId = pciVideoUniqueId(pci.vendor, pci.device, pci.subsystem, pci.slot);
        // Cards with several inputs give one node per input on one function.
        const auto nodes = captureNodesBelow(m_tree, ancestry.pciFunction);
        const int own = nodeNumber(nodeName, "video");
        const auto mine = std::find_if(nodes.begin(), nodes.end(),
                                       [own](const NodeRank &n) { return n.number == own; });
        // The suffix is the rank among the function's nodes, not the N of "videoN": the first
        // stays bare, the third gets ":2".
        if (mine != nodes.end() && mine != nodes.begin())
            result.uniqueId += ":" + std::to_string(mine - nodes.begin());
        break;
    }
    // Neither bus was found, so there are no vendor or product ids. Id and location both come from
    // the node number and change when the kernel numbers the node differently.
    default: {
        const int number = nodeNumber(nodeName, "video");
        result.uniqueId = (ancestry.attachment == DeviceAttachment::Virtual ? "virtual#" : "node#")
                          + nodeName;
        result.locationId = static_cast<std::uint32_t>(number);
        break;
    }
    }
    facts = std::move(result);
    return 0;
}

int LinuxDeviceFacts::audioFacts(const ProviderProperties &properties, AudioFacts &facts) const
{
    const auto card = readCardNumber(properties);
    if (!card)
        return -ENOENT;
    return soundCardFacts(*card, facts);
}

// The sound counterpart of videoNodeFacts: same walk, same error codes, and facts is written only
// on success.
int LinuxDeviceFacts::soundCardFacts(int card, AudioFacts &facts) const
{
    if (card < 0 || card >= 1000)
        return -EINVAL;
    const std::string cardName = "card" + std::to_string(card);
    const auto dir = m_tree.resolveDevice(m_tree.at("class/sound/" + cardName));
    if (!dir)
        return -ENOENT;
    const Ancestry ancestry = walkUp(m_tree, *dir);
    AudioFacts result;
    result.card = card;
    result.attachment = ancestry.attachment;
    switch (ancestry.attachment) {
    case DeviceAttachment::Usb: {
        UsbFacts usb;
        if (!readUsbFacts(ancestry.usbDevice, usb))
            return -EINVAL;
        result.builtIn = usb.builtIn;
        result.hasIds = true;
        result.vendorId = usb.vendorId;
        result.productId = usb.productId;
        result.locationId = usb.locationId;
        // An unreadable serial becomes empty, which makes usbAudioUniqueId fall back to the
        // location alone.
        const auto serial = SysfsTree::readText(ancestry.usbDevice / "serial", 256);
        result.uniqueId = usbAudioUniqueId(usb.vendorId, usb.productId, serial.value_or(""),
                                           usb.locationId);
        break;
    }
    case DeviceAttachment::Pci: {
        PciIds pci;
        if (!readPciIds(ancestry.pciFunction, pci))
            return -EINVAL;
        result.hasIds = true;
        result.vendorId = pci.vendor;
        result.productId = pci.device;
        // Class 0x0403xx is an on-board HD audio controller, not a capture card.
        result.builtIn = (pci.pciClass >> 8) == 0x0403;
        // The card name keeps this id apart from that of a video node on the same function.
        result.uniqueId = pciVideoUniqueId(pci.vendor, pci.device, pci.subsystem, pci.slot) + "#"
                          + cardName;
        break;
    }
    default:
        result.uniqueId = (ancestry.attachment == DeviceAttachment::Virtual ? "virtual#" : "sound#")
                          + cardName;
        break;
    }
    facts = std::move(result);
    return 0;
}

// Goes back from a unique id to the function's sysfs directory. Ids without the "pci#" prefix give
// nothing.
std::optional<fs::path> LinuxDeviceFacts::pciFunction(const std::string &uniqueId) const
{
    if (uniqueId.rfind("pci#", 0) != 0)
        return std::nullopt;
    const auto hash = uniqueId.rfind('#');
    // Twelve characters are exactly one slot, so the ":2" of a further video node is cut off. A
    // sound id ends in "#card0" or the like, which parsePciSlot refuses.
    const std::string slot = uniqueId.substr(hash + 1, 12);
    std::uint32_t packed = 0;
    // Parsed for its check alone: only text in slot form may go into the path below.
    if (!parsePciSlot(slot, packed))
        return std::nullopt;
    return m_tree.resolveDevice(m_tree.at("bus/pci/devices/" + slot));
}

// Fails only when the function cannot be found. An attribute that is missing or not understood
// leaves 0 in its own field while the call still returns 0.
int LinuxDeviceFacts::pciLink(const std::string &uniqueId, PciLinkFacts &link) const
{
    const auto dir = pciFunction(uniqueId);
    if (!dir)
        return -ENOENT;
    link.currentSpeed = linkGeneration(SysfsTree::readText(*dir / "current_link_speed", 64));
    link.currentWidth = linkWidth(SysfsTree::readText(*dir / "current_link_width", 64));
    link.maxSpeed = linkGeneration(SysfsTree::readText(*dir / "max_link_speed", 64));
    link.maxWidth = linkWidth(SysfsTree::readText(*dir / "max_link_width", 64));
    return 0;
}

// Prefers the version the module declares and falls back to the kernel release. version is written
// only on success.
int LinuxDeviceFacts::pciDriverVersion(const std::string &uniqueId, std::string &version) const
{
    const auto dir = pciFunction(uniqueId);
    if (!dir)
        return -ENOENT;
    // The bound driver links to its module, which must be one of the tree's own modules.
    std::error_code error;
    // Follows both links to the real module directory; it fails when no driver is bound or the
    // driver names no module.
    const fs::path module = fs::canonical(*dir / "driver" / "module", error);
    if (error)
        return -ENOENT;
    // Resolved as well, since a tree root reached through a symbolic link would otherwise never
    // equal the canonical parent.
    const fs::path modules = fs::weakly_canonical(m_tree.at("module"), error);
    if (error || module.parent_path() != modules)
        return -ENOENT;
    // A version is one short line.
    const auto declared = SysfsTree::readText(module / "version", 64);
    // A missing and an empty version file are treated alike.
    if (declared && !declared->empty()) {
        version = *declared;
        return 0;
    }
    // uname describes the running kernel, whatever root m_tree was given.
    utsname system {};
    if (uname(&system) != 0)
        return -ENOENT;
    version = system.release;
    return 0;
}

} // namespace wyb::platform
