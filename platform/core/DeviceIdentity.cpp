// Device naming on Linux; pure functions, reentrant.
#include "wybplatform/DeviceIdentity.h"

#include <charconv>
#include <cstdio>

namespace wyb::platform {

namespace {

// Converts between the kernel's USB device names, port chains, packed location numbers and the
// identifier strings built from them. Names are parsed into a bus number and a list of ports,
// which usbLocationId packs into 32 bits; the video identifiers then embed that number as hex
// text. The parsers write their outputs only on success, so a caller's values survive a refused
// name. This number parser accepts at most nine characters, which always fit an int, but lets zero
// and a minus sign through, so its callers check the sign themselves.
bool parsePositive(std::string_view text, int &value)
{
    if (text.empty() || text.size() > 9)
        return false;
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

} // namespace

std::uint32_t usbLocationId(int busNumber, const std::vector<int> &ports, int deviceAddress)
{
    const std::uint32_t bus = static_cast<std::uint32_t>(busNumber & 0xff) << 24;
    bool fits = ports.size() <= static_cast<std::size_t>(kMaxLocationPorts);
    for (int port : ports)
        fits = fits && port >= 0 && port <= kMaxLocationPort;
    // A chain that is too long or has a port out of range cannot be packed, so the device address
    // takes the place of the ports, marked by the fallback flag.
    if (!fits)
        return bus | kLocationFallbackFlag | (static_cast<std::uint32_t>(deviceAddress) & 0x7fffff);
    std::uint32_t location = bus;
    // Each port takes four bits, from bit 20 downwards: bus 1 with ports 2 and 3 gives 0x01230000.
    for (std::size_t i = 0; i < ports.size(); ++i)
        location |= static_cast<std::uint32_t>(ports[i]) << (20 - 4 * i);
    return location;
}

bool parseUsbDevpath(std::string_view devpath, std::vector<int> &ports)
{
    // Text read from sysfs ends in a newline, which would make the last number fail to parse.
    while (!devpath.empty() && (devpath.back() == '\n' || devpath.back() == ' '))
        devpath.remove_suffix(1);
    std::vector<int> result;
    // A devpath of 0 stands for the root hub, which has no ports above it; anywhere else a port of
    // 0 is refused.
    if (devpath == "0") {
        ports.clear();
        return true;
    }
    while (true) {
        const auto dot = devpath.find('.');
        int port = 0;
        // With no dot left, substr takes the whole rest, so the last port needs no special case.
        // 1.4 gives ports 1 and 4, while 1. fails on its empty last piece.
        if (!parsePositive(devpath.substr(0, dot), port) || port <= 0)
            return false;
        result.push_back(port);
        if (dot == std::string_view::npos)
            break;
        devpath.remove_prefix(dot + 1);
    }
    ports = std::move(result);
    return true;
}

bool parseUsbDeviceName(std::string_view name, int &busNumber, std::vector<int> &ports)
{
    if (name.substr(0, 3) == "usb") {
        int bus = 0;
        if (!parsePositive(name.substr(3), bus) || bus <= 0)
            return false;
        busNumber = bus;
        ports.clear();
        return true;
    }
    const auto dash = name.find('-');
    // A colon marks an interface, such as 3-1:1.0, rather than a device.
    if (dash == std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    int bus = 0;
    std::vector<int> chain;
    if (!parsePositive(name.substr(0, dash), bus) || bus <= 0)
        return false;
    const std::string_view rest = name.substr(dash + 1);
    // parseUsbDevpath would accept 0 as the root hub, but after a dash it names no device, so it
    // is refused here first.
    if (rest.empty() || rest == "0" || !parseUsbDevpath(rest, chain))
        return false;
    busNumber = bus;
    ports = std::move(chain);
    return true;
}

std::string usbDeviceName(int busNumber, const std::vector<int> &ports)
{
    if (ports.empty())
        return "usb" + std::to_string(busNumber);
    // The reverse of parseUsbDeviceName: bus 3 with ports 1 and 2 gives 3-1.2.
    std::string name = std::to_string(busNumber) + "-";
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (i)
            name += '.';
        name += std::to_string(ports[i]);
    }
    return name;
}

std::string formatLocationId(std::uint32_t locationId)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", locationId);
    return text;
}

std::string usbVideoUniqueId(const VideoFunctionIdentity &function)
{
    char text[64];
    std::snprintf(text, sizeof text, "0x%08x%04x%04x#vid_%04x&pid_%04x", function.locationId,
                  function.vendorId, function.productId, function.vendorId, function.productId);
    std::string id = text;
    // The function tag is added only when no second node interface is set; otherwise that
    // interface number becomes the suffix below, so an identifier never carries both.
    if (function.secondNodeInterface < 0 && function.vendorId == kMultiPortVendorId
        && function.productId == kMultiPortProductId)
        id += kMultiPortFunctionTag;
    if (function.secondNodeInterface >= 0)
        id += ":" + std::to_string(function.secondNodeInterface);
    return id;
}

std::string pciVideoUniqueId(std::uint16_t vendorId, std::uint16_t deviceId, std::uint32_t subsystemId,
                             std::string_view slot)
{
    char text[64];
    std::snprintf(text, sizeof text, "pci#ven_%04x&dev_%04x&subsys_%08x#", vendorId, deviceId,
                  subsystemId);
    std::string id = text;
    // The ampersand already joins the fields of the identifier, so one inside the slot would blur
    // where they end.
    for (char c : slot)
        id += (c == '-' || c == '&') ? '_' : c;
    return id;
}

std::string videoDevicePath(std::string_view uniqueId, std::uint32_t locationId)
{
    return std::string(uniqueId) + "&&" + formatLocationId(locationId);
}

} // namespace wyb::platform
