// Linux USB road for UVC control requests.
#include "LinuxUsbHost.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <libusb.h>
#include <linux/uvcvideo.h>
#include <mutex>

#include "SysfsTree.h"
#include "UvcV4l2Controls.h"
#include "V4l2BusyProbe.h"
#include "core/DriverDetachTracker.h"
#include "wybplatform/DeviceIdentity.h"
#include "wybplatform/UvcDescriptors.h"

namespace wyb::platform {

namespace {

namespace fs = std::filesystem;

// The video nodes of an interface, lowest number first: the first is the capture node the
// extension-unit requests go through.
std::vector<std::string> videoNodesOf(const std::string &interfaceDir, const std::string &devRoot)
{
    std::error_code error;
    fs::directory_iterator it(fs::path(interfaceDir) / "video4linux", error);
    std::vector<int> numbers;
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
        numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> nodes;
    for (int number : numbers)
        nodes.push_back(devRoot + "/video" + std::to_string(number));
    return nodes;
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
    LinuxOpenedDevice(UsbDeviceRecord record, std::string deviceDir, std::string interfaceDir,
        std::vector<std::uint8_t> configuration, std::vector<std::string> nodes, bool driverBound,
        int interfaceNumber, V4l2Io &io)
        : m_record(std::move(record))
        , m_deviceDir(std::move(deviceDir))
        , m_interfaceDir(std::move(interfaceDir))
        , m_configuration(std::move(configuration))
        , m_units(parseVideoControlUnits(m_configuration.data(), m_configuration.size()))
        , m_nodes(std::move(nodes))
        , m_driverBound(driverBound)
        , m_interfaceNumber(interfaceNumber)
        , m_io(io)
    {}

    ~LinuxOpenedDevice() override
    {
        while (m_runs.active())
            endRawRun();
        if (m_handle)
            libusb_close(m_handle);
    }

    std::uint32_t locationId() const override { return m_record.locationId; }
    std::uint16_t vendorId() const override { return m_record.vendorId; }
    std::uint16_t productId() const override { return m_record.productId; }
    std::vector<std::uint8_t> configurationDescriptors() const override { return m_configuration; }
    bool driverBound() const override { return m_driverBound; }
    std::vector<std::string> captureNodes() const override { return m_nodes; }

    int controlTransfer(std::uint8_t bmRequestType, std::uint8_t bRequest, std::uint16_t wValue,
                        std::uint16_t wIndex, std::uint8_t *data, std::uint16_t wLength,
                        int timeoutMs) override
    {
        if (timeoutMs <= 0)
            timeoutMs = kUsbDefaultTimeoutMs;
        if (wLength > 0 && !data)
            return -EFAULT;
        if (!m_driverBound || inRun())
            return rawTransfer(bmRequestType, bRequest, wValue, wIndex, data, wLength, timeoutMs);

        const int result = driverTransfer(bmRequestType, bRequest, wValue, wIndex, data, wLength);
        // Only extension-unit controls have lengths of the firmware's choosing; a standard
        // control of the wrong size is the caller's mistake on any road.
        const UvcUnit *unit = findUvcUnit(m_units, static_cast<std::uint8_t>(wIndex >> 8));
        if (result != -ENOBUFS || !unit || unit->kind != UvcUnitKind::Extension)
            return result;
        // uvcvideo holds the control at another length: the raw road, on a run of its own.
        UsbRawRun run(*this);
        if (run.status() != 0)
            return run.status();
        return rawTransfer(bmRequestType, bRequest, wValue, wIndex, data, wLength, timeoutMs);
    }

    int beginRawRun() override
    {
        std::lock_guard guard(RawRunCount::lock());
        return m_runs.begin(m_record.locationId, [this] { return detachDriver(); });
    }

    void endRawRun() override
    {
        std::lock_guard guard(RawRunCount::lock());
        m_runs.end(m_record.locationId, [this] {
            if (m_driverBound)
                reattach();
        });
    }

private:
    bool inRun()
    {
        std::lock_guard guard(RawRunCount::lock());
        return m_runs.active() && m_driverBound;
    }

    // The first run of the process takes uvcvideo off the card, only when no program streams:
    // detaching it ends every stream of the function.
    int detachDriver()
    {
        if (!m_driverBound)
            return 0; // no driver to take away: the raw road is open already
        bool busy = false;
        if (const int probed = probeBusy(busy); probed < 0)
            return nodeGoneAnswer(probed);
        if (busy)
            return -EBUSY;
        {
            std::lock_guard handleGuard(m_lock);
            if (!m_handle) {
                if (const int opened = openRaw(); opened < 0)
                    return opened;
            }
        }
        const int detached = libusb_detach_kernel_driver(m_handle, m_interfaceNumber);
        if (detached < 0 && detached != LIBUSB_ERROR_NOT_FOUND)
            return libusbToErrno(detached);
        // Claimed so the kernel does not bind a driver in between and usbfs accepts requests
        // addressed to the interface.
        if (const int claimed = libusb_claim_interface(m_handle, m_interfaceNumber); claimed < 0) {
            reattach();
            return libusbToErrno(claimed);
        }
        return 0;
    }

    // The request as uvcvideo passes it: extension units through UVCIOC_CTRL_QUERY, camera
    // terminal and processing unit through V4L2 controls.
    int driverTransfer(std::uint8_t bmRequestType, std::uint8_t bRequest, std::uint16_t wValue,
        std::uint16_t wIndex, std::uint8_t *data, std::uint16_t wLength)
    {
        const bool set = bRequest == kUvcSetCur && bmRequestType == kUsbClassInterfaceOut;
        const bool get = bRequest >= kUvcGetCur && bRequest <= kUvcGetDef && bmRequestType == kUsbClassInterfaceIn;
        if (!set && !get)
            return -EINVAL; // uvcvideo passes nothing else to the device
        const auto unitId = static_cast<std::uint8_t>(wIndex >> 8);
        const auto selector = static_cast<std::uint8_t>(wValue >> 8);
        const UvcUnit *unit = findUvcUnit(m_units, unitId);
        if (!unit || m_nodes.empty())
            return -ENOENT;

        const int fd = m_io.open(m_nodes.front());
        if (fd < 0)
            return nodeGoneAnswer(fd);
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

    // Each request opens the capture node afresh, and a node that has gone answers ENOENT alike
    // whether the card was unplugged or only its driver was unbound; only a request already
    // under way hears ENODEV. The card's sysfs entry tells the two apart, so that a caller can
    // tell a card gone from a request that failed.
    int nodeGoneAnswer(int error) const
    {
        return error == -ENOENT && !stillAttached() ? -ENODEV : error;
    }

    // A USB disconnect takes the interfaces (and their nodes) away before the device itself, so
    // the video-control interface's entry is asked too; another address in the device's entry is
    // another device plugged into the same port.
    bool stillAttached() const
    {
        const auto address = SysfsTree::readNumber(m_deviceDir + "/devnum", 10);
        if (!address
            || (m_record.deviceAddress != 0
                && static_cast<int>(*address) != m_record.deviceAddress))
            return false;
        std::error_code error;
        return fs::is_directory(m_interfaceDir, error);
    }

    // Busy when any capture node of the function is streaming. Nodes that are no capture
    // queue (the metadata node) answer EINVAL and do not count; when no node can be asked
    // at all, the first error is the answer.
    int probeBusy(bool &busy)
    {
        int firstError = 0;
        bool asked = false;
        for (const std::string &node : m_nodes) {
            bool nodeBusy = false;
            const int result = V4l2BusyProbe::probeNode(m_io, node, nodeBusy);
            if (result < 0) {
                if (firstError == 0 && result != -EINVAL)
                    firstError = result;
                continue;
            }
            asked = true;
            if (nodeBusy) {
                busy = true;
                return 0;
            }
        }
        busy = false;
        return asked || firstError == 0 ? 0 : firstError;
    }

    void reattach()
    {
        // A failed release or reattach leaves the function without its video driver until it
        // is plugged in again; nothing better can be done from here.
        (void)libusb_release_interface(m_handle, m_interfaceNumber);
        (void)libusb_attach_kernel_driver(m_handle, m_interfaceNumber);
    }

    // The interface byte of wIndex addresses the real VC interface.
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
    std::string m_deviceDir; // sysfs
    std::string m_interfaceDir; // sysfs, the video-control interface's
    std::vector<std::uint8_t> m_configuration;
    std::vector<UvcUnit> m_units;
    std::vector<std::string> m_nodes;
    bool m_driverBound;
    int m_interfaceNumber;
    V4l2Io &m_io;
    std::mutex m_lock; // guards m_handle's opening and the raw transfers
    libusb_device_handle *m_handle = nullptr;
    RawRunCount m_runs;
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
        std::vector<std::string> nodes;
        std::string interfaceDir;
        bool driverBound = false;
        if (vc.found) {
            interfaceDir = found.directory + "/" + found.record.sysfsName + ":1."
                + std::to_string(vc.interfaceNumber);
            std::error_code error;
            driverBound = fs::exists(fs::path(interfaceDir) / "driver", error);
            nodes = videoNodesOf(interfaceDir, m_devRoot);
        }
        device = std::make_unique<LinuxOpenedDevice>(std::move(found.record),
            std::move(found.directory), std::move(interfaceDir), std::move(configuration),
            std::move(nodes), driverBound, vc.interfaceNumber, *m_io);
        return 0;
    }
    return -ENODEV;
}

} // namespace wyb::platform
