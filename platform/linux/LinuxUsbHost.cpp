// Linux USB road for UVC control requests.
#include "LinuxUsbHost.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <libusb.h>
#include <linux/uvcvideo.h>
#include <mutex>

#include "UvcV4l2Controls.h"
#include "wybplatform/DeviceIdentity.h"
#include "wybplatform/UvcDescriptors.h"

namespace wyb::platform {

namespace {

namespace fs = std::filesystem;

// The video node of an interface: the lowest-numbered videoN below it.
std::string videoNodeOf(const std::string &interfaceDir, const std::string &devRoot)
{
    std::error_code error;
    fs::directory_iterator it(fs::path(interfaceDir) / "video4linux", error);
    int best = -1;
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("video", 0) != 0)
            continue;
        int number = 0;
        const char *begin = name.data() + 5;
        const char *end = name.data() + name.size();
        const auto [ptr, ec] = std::from_chars(begin, end, number);
        if (ec != std::errc() || ptr != end || begin == end)
            continue;
        if (best < 0 || number < best)
            best = number;
    }
    return best < 0 ? std::string() : devRoot + "/video" + std::to_string(best);
}

int libusbToErrno(int code)
{
    switch (code) {
    case LIBUSB_ERROR_TIMEOUT: return -ETIMEDOUT;
    case LIBUSB_ERROR_PIPE: return -EPIPE;
    case LIBUSB_ERROR_NO_DEVICE: return -ENODEV;
    case LIBUSB_ERROR_NOT_FOUND: return -ENOENT;
    case LIBUSB_ERROR_BUSY: return -EBUSY;
    case LIBUSB_ERROR_ACCESS: return -EACCES;
    case LIBUSB_ERROR_INVALID_PARAM: return -EINVAL;
    case LIBUSB_ERROR_NO_MEM: return -ENOMEM;
    case LIBUSB_ERROR_OVERFLOW: return -EOVERFLOW;
    case LIBUSB_ERROR_INTERRUPTED: return -EINTR;
    default: return -EIO;
    }
}

libusb_context *libusbContext()
{
    static libusb_context *context = [] {
        libusb_context *c = nullptr;
        return libusb_init(&c) == 0 ? c : nullptr;
    }();
    return context;
}

class LinuxOpenedDevice : public UsbDevice
{
public:
    LinuxOpenedDevice(UsbDeviceRecord record, std::vector<std::uint8_t> configuration, std::string node,
                      bool driverBound, int interfaceNumber, V4l2Io &io)
        : m_record(std::move(record))
        , m_configuration(std::move(configuration))
        , m_units(parseVideoControlUnits(m_configuration.data(), m_configuration.size()))
        , m_node(std::move(node))
        , m_driverBound(driverBound)
        , m_interfaceNumber(interfaceNumber)
        , m_io(io)
    {}

    ~LinuxOpenedDevice() override
    {
        if (m_handle)
            libusb_close(m_handle);
    }

    std::uint32_t locationId() const override { return m_record.locationId; }
    std::uint16_t vendorId() const override { return m_record.vendorId; }
    std::uint16_t productId() const override { return m_record.productId; }
    std::vector<std::uint8_t> configurationDescriptors() const override { return m_configuration; }

    int controlTransfer(std::uint8_t bmRequestType, std::uint8_t bRequest, std::uint16_t wValue,
                        std::uint16_t wIndex, std::uint8_t *data, std::uint16_t wLength,
                        int timeoutMs) override
    {
        if (timeoutMs <= 0)
            timeoutMs = kUsbDefaultTimeoutMs;
        if (wLength > 0 && !data)
            return -EFAULT;
        if (!m_driverBound)
            return rawTransfer(bmRequestType, bRequest, wValue, wIndex, data, wLength, timeoutMs);

        const bool set = bRequest == kUvcSetCur && bmRequestType == kUsbClassInterfaceOut;
        const bool get = bRequest >= kUvcGetCur && bRequest <= kUvcGetDef && bmRequestType == kUsbClassInterfaceIn;
        if (!set && !get)
            return -EINVAL; // uvcvideo passes nothing else to the device
        const auto unitId = static_cast<std::uint8_t>(wIndex >> 8);
        const auto selector = static_cast<std::uint8_t>(wValue >> 8);
        const UvcUnit *unit = findUvcUnit(m_units, unitId);
        if (!unit || m_node.empty())
            return -ENOENT;

        const int fd = m_io.open(m_node);
        if (fd < 0)
            return fd;
        int result = -ENOENT;
        if (unit->kind == UvcUnitKind::Extension) {
            uvc_xu_control_query query{};
            query.unit = unitId;
            query.selector = selector;
            query.query = bRequest;
            query.size = wLength;
            query.data = data;
            // uvcvideo bounds the transfer with its own control timeout.
            result = m_io.ioctl(fd, UVCIOC_CTRL_QUERY, &query);
            if (result == 0)
                result = wLength;
        } else if (const auto *mapping = UvcV4l2Controls::find(unit->kind, selector)) {
            result = UvcV4l2Controls::request(m_io, fd, *mapping, bRequest, data, wLength);
        }
        m_io.close(fd);
        return result;
    }

private:
    // No kernel driver has the interface, so a raw transfer takes nothing from
    // anyone. The interface byte of wIndex addresses the real VC interface.
    int rawTransfer(std::uint8_t bmRequestType, std::uint8_t bRequest, std::uint16_t wValue,
                    std::uint16_t wIndex, std::uint8_t *data, std::uint16_t wLength, int timeoutMs)
    {
        std::lock_guard guard(m_lock);
        if (!m_handle) {
            const int opened = openRaw();
            if (opened < 0)
                return opened;
        }
        if ((bmRequestType & 0x1f) == 0x01 && m_interfaceNumber >= 0)
            wIndex = static_cast<std::uint16_t>((wIndex & 0xff00) | (m_interfaceNumber & 0xff));
        const int result = libusb_control_transfer(m_handle, bmRequestType, bRequest, wValue, wIndex, data,
                                                   wLength, static_cast<unsigned>(timeoutMs));
        return result < 0 ? libusbToErrno(result) : result;
    }

    int openRaw()
    {
        libusb_context *context = libusbContext();
        if (!context)
            return -EIO;
        libusb_device **list = nullptr;
        const ssize_t count = libusb_get_device_list(context, &list);
        if (count < 0)
            return libusbToErrno(static_cast<int>(count));
        int result = -ENODEV;
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device *device = list[i];
            if (libusb_get_bus_number(device) != m_record.busNumber)
                continue;
            std::uint8_t ports[8];
            const int depth = libusb_get_port_numbers(device, ports, sizeof ports);
            if (depth < 0 || static_cast<std::size_t>(depth) != m_record.ports.size()
                || !std::equal(ports, ports + depth, m_record.ports.begin()))
                continue;
            const int opened = libusb_open(device, &m_handle);
            result = opened < 0 ? libusbToErrno(opened) : 0;
            break;
        }
        libusb_free_device_list(list, 1);
        return result;
    }

    UsbDeviceRecord m_record;
    std::vector<std::uint8_t> m_configuration;
    std::vector<UvcUnit> m_units;
    std::string m_node;
    bool m_driverBound;
    int m_interfaceNumber;
    V4l2Io &m_io;
    std::mutex m_lock;
    libusb_device_handle *m_handle = nullptr;
};

} // namespace

LinuxUsbHost::LinuxUsbHost(std::string sysRoot, std::string devRoot, V4l2Io *io)
    : m_tree(std::move(sysRoot))
    , m_devRoot(std::move(devRoot))
    , m_io(io ? io : &V4l2Io::system())
{}

int LinuxUsbHost::open(std::uint32_t locationId, std::unique_ptr<UsbDevice> &device)
{
    for (SysfsUsbDevice &found : m_tree.devices()) {
        if (found.record.locationId != locationId)
            continue;
        std::vector<std::uint8_t> raw = SysfsUsbTree::readBinary(found.directory + "/descriptors",
                                                                 kMaxDescriptorBytes);
        if (raw.size() < 18 || raw[0] != 18 || raw[1] != 0x01)
            return -EIO;
        std::vector<std::uint8_t> configuration(raw.begin() + 18, raw.end());
        const VideoControlLocation vc = findVideoControlInterface(configuration.data(), configuration.size());
        std::string node;
        bool driverBound = false;
        if (vc.found) {
            const std::string interfaceDir = found.directory + "/" + found.record.sysfsName + ":1."
                                             + std::to_string(vc.interfaceNumber);
            std::error_code error;
            driverBound = fs::exists(fs::path(interfaceDir) / "driver", error);
            node = videoNodeOf(interfaceDir, m_devRoot);
        }
        device = std::make_unique<LinuxOpenedDevice>(std::move(found.record), std::move(configuration),
                                                     std::move(node), driverBound, vc.interfaceNumber, *m_io);
        return 0;
    }
    return -ENODEV;
}

} // namespace wyb::platform
