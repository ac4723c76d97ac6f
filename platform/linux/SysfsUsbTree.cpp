// sysfs USB device attributes; every file is read with a bound (SysfsTree) and
// every number checked, since the tree is outside input.
#include "SysfsUsbTree.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "SysfsTree.h"
#include "wybplatform/DeviceIdentity.h"

namespace wyb::platform {

namespace {

// Turns the entries of bus/usb/devices into records: the entry name gives bus and port chain, and
// the attribute files give the rest. Vendor and product ids are required, while the other
// attributes may be missing. Hex ids are checked to fit 16 bits before they are stored. The list
// is sorted at the end because directory order is unspecified.
bool readHex16(const std::string &path, std::uint16_t &value)
{
    const auto number = SysfsTree::readNumber(path, 16);
    if (!number || *number > 0xffff)
        return false;
    value = static_cast<std::uint16_t>(*number);
    return true;
}

// Speed in whole Mbps: "480" gives 480 and low speed "1.5" is stored as 1. Text that is not a
// whole number from 1 to 1000000 gives 0.
int parseSpeed(const std::string &text)
{
    if (text == "1.5")
        return 1;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 && value <= 1000000 ? value : 0;
}

// An optional string attribute: empty when the device has none.
std::string readString(const std::string &path)
{
    return SysfsTree::readText(path, 256).value_or(std::string());
}

} // namespace

SysfsUsbTree::SysfsUsbTree(std::string sysRoot)
    : m_root(std::move(sysRoot))
{}

std::vector<std::uint8_t> SysfsUsbTree::readBinary(const std::string &path, std::size_t maxBytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::vector<std::uint8_t> data(maxBytes);
    file.read(reinterpret_cast<char *>(data.data()), static_cast<std::streamsize>(maxBytes));
    // Shrinks the buffer to what was read, since a file may be shorter than maxBytes; a longer one
    // is cut there.
    data.resize(static_cast<std::size_t>(file.gcount()));
    return data;
}

std::vector<SysfsUsbDevice> SysfsUsbTree::devices() const
{
    std::vector<SysfsUsbDevice> result;
    namespace fs = std::filesystem;
    const fs::path base = fs::path(m_root) / "bus" / "usb" / "devices";
    std::error_code error;
    fs::directory_iterator it(base, error);
    // Without this directory, as on a system with no USB support, the list is simply empty.
    if (error)
        return result;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        const std::string name = it->path().filename().string();
        int bus = 0;
        std::vector<int> ports;
        // Skips names that do not parse as a device, and entries without a port chain.
        if (!parseUsbDeviceName(name, bus, ports) || ports.empty())
            continue;
        const std::string dir = it->path().string();
        SysfsUsbDevice device;
        device.directory = dir;
        UsbDeviceRecord &r = device.record;
        r.busNumber = bus;
        // The bus number from the name stands unless busnum holds a value from 1 to 255.
        if (const auto busnum = SysfsTree::readNumber(dir + "/busnum", 10); busnum && *busnum > 0 && *busnum < 256)
            r.busNumber = static_cast<int>(*busnum);
        if (const auto devnum = SysfsTree::readNumber(dir + "/devnum", 10); devnum && *devnum > 0 && *devnum < 256)
            r.deviceAddress = static_cast<int>(*devnum);
        r.ports = ports;
        // Without both ids the entry is dropped, which also covers a device unplugged during the
        // scan.
        if (!readHex16(dir + "/idVendor", r.vendorId) || !readHex16(dir + "/idProduct", r.productId))
            continue;
        // A device without a readable release number keeps 0.
        (void)readHex16(dir + "/bcdDevice", r.bcdDevice);
        r.serialNumber = readString(dir + "/serial");
        r.manufacturer = readString(dir + "/manufacturer");
        r.productName = readString(dir + "/product");
        if (const auto speed = SysfsTree::readText(dir + "/speed"))
            r.speedMbps = parseSpeed(*speed);
        // Must follow the bus, port and address steps above, since it is computed from their final
        // values.
        r.locationId = usbLocationId(r.busNumber, r.ports, r.deviceAddress);
        r.sysfsName = name;
        // r refers into device, so it must not be used after this move.
        result.push_back(std::move(device));
    }
    // Port chains compare element by element: on one bus, {1} comes before {1, 4}, and that before
    // {2}, so a hub precedes the devices behind it.
    std::sort(result.begin(), result.end(), [](const SysfsUsbDevice &a, const SysfsUsbDevice &b) {
        return a.record.busNumber != b.record.busNumber ? a.record.busNumber < b.record.busNumber
                                                        : a.record.ports < b.record.ports;
    });
    return result;
}

} // namespace wyb::platform
