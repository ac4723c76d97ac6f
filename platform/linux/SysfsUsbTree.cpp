// sysfs USB device attributes; every file is read with a bound and every number
// checked, since the tree is outside input.
#include "SysfsUsbTree.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "wybplatform/DeviceIdentity.h"

namespace wyb::platform {

namespace {

bool parseNumber(const std::string &text, int base, long &value)
{
    if (text.empty())
        return false;
    long parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, base);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

bool readHex16(const std::string &path, std::uint16_t &value)
{
    std::string text;
    long number = 0;
    if (!SysfsUsbTree::readAttribute(path, text) || text.size() > 4 || !parseNumber(text, 16, number))
        return false;
    value = static_cast<std::uint16_t>(number);
    return true;
}

int parseSpeed(const std::string &text)
{
    if (text == "1.5")
        return 1;
    long value = 0;
    return parseNumber(text, 10, value) && value > 0 && value <= 1000000 ? static_cast<int>(value) : 0;
}

} // namespace

SysfsUsbTree::SysfsUsbTree(std::string sysRoot)
    : m_root(std::move(sysRoot))
{}

bool SysfsUsbTree::readAttribute(const std::string &path, std::string &value, std::size_t maxBytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::string text(maxBytes, '\0');
    file.read(text.data(), static_cast<std::streamsize>(maxBytes));
    text.resize(static_cast<std::size_t>(file.gcount()));
    const auto end = text.find('\n');
    if (end != std::string::npos)
        text.resize(end);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
        text.pop_back();
    value = std::move(text);
    return true;
}

std::vector<std::uint8_t> SysfsUsbTree::readBinary(const std::string &path, std::size_t maxBytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::vector<std::uint8_t> data(maxBytes);
    file.read(reinterpret_cast<char *>(data.data()), static_cast<std::streamsize>(maxBytes));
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
    if (error)
        return result;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        const std::string name = it->path().filename().string();
        int bus = 0;
        std::vector<int> ports;
        if (!parseUsbDeviceName(name, bus, ports) || ports.empty())
            continue;
        const std::string dir = it->path().string();
        SysfsUsbDevice device;
        device.directory = dir;
        UsbDeviceRecord &r = device.record;
        std::string text;
        long number = 0;
        r.busNumber = bus;
        if (readAttribute(dir + "/busnum", text) && parseNumber(text, 10, number) && number > 0 && number < 256)
            r.busNumber = static_cast<int>(number);
        if (readAttribute(dir + "/devnum", text) && parseNumber(text, 10, number) && number > 0 && number < 256)
            r.deviceAddress = static_cast<int>(number);
        r.ports = ports;
        if (!readHex16(dir + "/idVendor", r.vendorId) || !readHex16(dir + "/idProduct", r.productId))
            continue;
        readHex16(dir + "/bcdDevice", r.bcdDevice);
        // Optional string attributes: a device without them simply has none.
        if (!readAttribute(dir + "/serial", r.serialNumber, 256))
            r.serialNumber.clear();
        if (!readAttribute(dir + "/manufacturer", r.manufacturer, 256))
            r.manufacturer.clear();
        if (!readAttribute(dir + "/product", r.productName, 256))
            r.productName.clear();
        if (readAttribute(dir + "/speed", text))
            r.speedMbps = parseSpeed(text);
        r.locationId = usbLocationId(r.busNumber, r.ports, r.deviceAddress);
        r.sysfsName = name;
        result.push_back(std::move(device));
    }
    std::sort(result.begin(), result.end(), [](const SysfsUsbDevice &a, const SysfsUsbDevice &b) {
        return a.record.busNumber != b.record.busNumber ? a.record.busNumber < b.record.busNumber
                                                        : a.record.ports < b.record.ports;
    });
    return result;
}

} // namespace wyb::platform
