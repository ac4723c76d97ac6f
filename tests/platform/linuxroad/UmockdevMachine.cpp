// The emulated machine of the Linux-road tests; see the header.
#include "UmockdevMachine.h"

#include "sim/SimMakerFirmware.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/UsbHost.h"

#include <gst/gst.h>
#include <umockdev.h>

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <utility>

using wyb::platform::sim::SimDeviceDescription;
using wyb::platform::sim::SimExtensionUnit;
using wyb::platform::sim::SimUsbDevice;

namespace linuxroad {

namespace {

// Emulates a machine with USB, PCI, sound, serial and video devices in a umockdev testbed. Before
// main, the program executes itself again with umockdev's library preloaded, and an environment
// variable marks the second run. The constructor and the plug methods then write devices through
// Impl, parent before child, as each path returned is the parent of the next. An ioctl on a video
// node reaches handleIoctl(), which locks the node's state, logs the request and lets answer()
// reply, from simulated UVC firmware where controls are concerned. Tests and the testbed's worker
// thread share that state under its lock.
constexpr const char *kActive = "TAVRIN_UMOCKDEV_ACTIVE";
// Given without a directory, so the dynamic loader looks for it on its usual library path.
constexpr const char *kPreload = "libumockdev-preload.so.0";

// Reads to the end of the stream and does not ask for a size, which suits /proc files, as these
// report zero. Embedded NUL bytes are kept, and a file that cannot be opened gives an empty
// string.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sanitizer runtime this program was linked with, if any: it has to come first in
// LD_PRELOAD, before umockdev's library, or it refuses to start.
std::string sanitizerRuntime()
{
    const std::string maps = readFile("/proc/self/maps");
    // ASan (or TSan) is the one that checks its place; UBSan alone only when neither is there.
    for (const char *name : { "/libasan.so", "/libtsan.so", "/libubsan.so" }) {
        // Each name gets its own pass over the whole map, so the order of the names decides and
        // not the order in which the libraries were loaded.
        std::istringstream lines(maps);
        std::string line;
        while (std::getline(lines, line)) {
            // The path is what follows the address, mode and inode columns: from a line ending in
            // "/usr/lib/libasan.so.8", everything from the first slash on is returned.
            const auto path = line.find('/');
            if (line.find(name) != std::string::npos && path != std::string::npos)
                return line.substr(path);
        }
    }
    // An empty result tells the caller to put nothing, not even a colon, before umockdev's
    // library.
    return {};
}

// Filled when execv() fails, and handed out by why() as the reason for skipping.
std::string gReexecFailure;

// Runs before main: the program starts again with umockdev's preload library, so every file
// and ioctl of the real Linux code reaches the testbed.
__attribute__((constructor)) void reexecUnderUmockdev()
{
    // The marker is inherited by the new program image, so the second run returns here instead of
    // starting itself over and over.
    if (std::getenv(kActive))
        return;
    // Builds the list as sanitizer runtime, umockdev, then what was preloaded before, joined by
    // colons.
    std::string preload = sanitizerRuntime();
    if (!preload.empty())
        preload += ":";
    preload += kPreload;
    if (const char *old = std::getenv("LD_PRELOAD"); old && *old)
        preload += std::string(":") + old;
    // A constructor function is not handed the arguments in a portable way, so they are read back
    // from /proc, where each one ends with a NUL byte.
    const std::string cmdline = readFile("/proc/self/cmdline");
    std::vector<std::string> args;
    for (std::size_t start = 0; start < cmdline.size();) {
        // For "a", NUL, NUL, "b", NUL the loop gives "a", an empty argument and "b". Without a
        // last NUL, the rest of the text becomes the final argument.
        const auto end = cmdline.find('\0', start);
        args.push_back(cmdline.substr(start, end - start));
        start = end == std::string::npos ? cmdline.size() : end + 1;
    }
    // These pointers lead into the strings of args, so args must not change between here and
    // execv().
    std::vector<char *> argv;
    for (auto &arg : args)
        argv.push_back(arg.data());
    // execv() finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    setenv("LD_PRELOAD", preload.c_str(), 1);
    setenv(kActive, "1", 1);
    execv("/proc/self/exe", argv.data());
    // Reached only when execv() failed, since on success it does not return. Taking the marker
    // away again makes available() answer false.
    gReexecFailure = std::string("cannot re-execute under umockdev: ") + std::strerror(errno);
    unsetenv(kActive);
}

// The media framework's device provider that reads the emulated video nodes.
constexpr const char *kVideoProvider = "v4l2deviceprovider";

// Only the video nodes are emulated, so every other device provider would probe the host past
// the testbed: ALSA's card scan (Debian's alsa plug-in) opens /dev/snd/controlC0..31 and
// /dev/aloadC0..31, none of which exist here, and umockdev 0.17's preload keeps a table entry and
// a connected socket for each failed open under /dev and never releases them; one scan fills its
// table of 50 and it aborts the program. A sound server's provider would list the host's own
// devices beside the machine's. Device monitors use only providers ranked above none, so the
// others are ranked none, once per process, before any monitor starts.
void leaveOnlyTheVideoProvider()
{
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        // GST_RANK_NONE as the minimum rank leaves no provider out of the list.
        GList *factories = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
        for (GList *link = factories; link; link = link->next) {
            auto *feature = GST_PLUGIN_FEATURE(link->data);
            if (std::strcmp(gst_plugin_feature_get_name(feature), kVideoProvider) != 0)
                gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
        }
        // Frees the list together with the reference it holds on each factory; the changed ranks
        // stay in GStreamer's registry.
        gst_plugin_feature_list_free(factories);
    });
}

// --- the video node handler --------------------------------------------------------------

struct VideoNodeHandler
{
    // Has to be the first member: GObject treats the start of the instance as its parent, and
    // handleIoctl() casts the base pointer back to this type.
    UMockdevIoctlBase parent;
    // Borrowed. The machine's m_nodes holds the state and must keep it for as long as the handler
    // can be called.
    VideoNodeState *state;
};

struct VideoNodeHandlerClass
{
    UMockdevIoctlBaseClass parent;
};

// Defines video_node_handler_get_type() and expects the class_init and init functions further down
// under exactly these names.
G_DEFINE_TYPE(VideoNodeHandler, video_node_handler, UMOCKDEV_TYPE_IOCTL_BASE)

// V4L2 controls uvcvideo maps onto the processing unit: (control id, selector, signed).
struct PuControl
{
    std::uint32_t id;
    std::uint8_t selector;
    bool isSigned;
};
// The sign matters when two bytes are widened: 0xFFFF is -1 as a brightness and 65535 as a
// contrast.
constexpr PuControl kPuControls[]
    = { { V4L2_CID_BRIGHTNESS, 0x02, true }, { V4L2_CID_CONTRAST, 0x03, false } };
constexpr std::uint8_t kProcessingUnit = 2;

// Low byte first. The bytes 0xFB 0xFF make 0xFFFB, which is -5 when signed and 65531 when not.
std::int32_t le16(const std::uint8_t *b, bool isSigned)
{
    const auto raw = static_cast<std::uint16_t>(b[0] | b[1] << 8);
    return isSigned ? static_cast<std::int16_t>(raw) : raw;
}

// One UVC request to the firmware as uvcvideo sends it; -errno or bytes.
int uvcRequest(VideoNodeState &state, std::uint8_t request, std::uint8_t unit,
    std::uint8_t selector, std::uint8_t *data, std::uint16_t size)
{
    // 0x21 is a class request to an interface going out to the device, and 0xA1 is the same coming
    // in; SET_CUR is the one request here that sends data. Unit 2 becomes 0x0200 in the index.
    const std::uint8_t type = request == UVC_SET_CUR ? 0x21 : 0xA1;
    return state.firmware->process(type, request, selector << 8, unit << 8, data, size);
}

// Returns 0 and not the byte count on success, so VIDIOC_G_CTRL can pass the result on as it is.
// On failure value is left untouched.
int puValue(
    VideoNodeState &state, const PuControl &control, std::uint8_t request, std::int32_t &value)
{
    std::uint8_t bytes[2] = {};
    const int result = uvcRequest(state, request, kProcessingUnit, control.selector, bytes, 2);
    if (result < 0)
        return result;
    value = le16(bytes, control.isSigned);
    return 0;
}

// Null means that the id has no mapping onto the processing unit, which the ioctl cases turn into
// EINVAL.
const PuControl *puControl(std::uint32_t id)
{
    for (const PuControl &c : kPuControls) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// What uvcvideo answers on a capture node (and its metadata node) for the calls the SDK and
// the v4l2 device provider make. 0 or -errno.
int answer(VideoNodeState &state, unsigned long request, UMockdevIoctlData *arg)
{
    GError *error = nullptr;
    // Gives access to the struct the caller's ioctl argument points at, or null if it cannot be
    // reached, which each case reports as EFAULT. The error is cleared at once so that the same
    // variable can serve the next call.
    const auto resolve = [&](gsize size) -> void * {
        UMockdevIoctlData *data = umockdev_ioctl_data_resolve(arg, 0, size, &error);
        g_clear_error(&error);
        return data ? data->data : nullptr;
    };
    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto *cap = static_cast<v4l2_capability *>(resolve(sizeof(v4l2_capability)));
        if (!cap)
            return -EFAULT;
        // Zeroing first and copying at most size - 1 characters leaves each string with its
        // terminating zero.
        std::memset(cap, 0, sizeof *cap);
        std::strncpy(reinterpret_cast<char *>(cap->driver), "uvcvideo", sizeof cap->driver - 1);
        std::strncpy(reinterpret_cast<char *>(cap->card), "Capture", sizeof cap->card - 1);
        std::strncpy(reinterpret_cast<char *>(cap->bus_info), "usb-0000:00:14.0-2",
            sizeof cap->bus_info - 1);
        cap->version = 0x060100;
        // device_caps describes this one node, while capabilities below covers the whole device,
        // so the capture node and the metadata node differ only in the former.
        cap->device_caps = state.metadata ? V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING
                                          : V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        cap->capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING
            | V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
    case VIDIOC_REQBUFS: {
        auto *req = static_cast<v4l2_requestbuffers *>(resolve(sizeof(v4l2_requestbuffers)));
        if (!req)
            return -EFAULT;
        const std::uint32_t own
            = state.metadata ? V4L2_BUF_TYPE_META_CAPTURE : V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // A node takes buffers of its own type only; asking the metadata node for video buffers is
        // an error even while nothing streams.
        if (req->type != own)
            return -EINVAL;
        // This is where the streaming flag shows: the request is refused as it would be while
        // another program owns the buffers. Otherwise it succeeds without allocating anything.
        return state.streaming ? -EBUSY : 0;
    }
    case VIDIOC_ENUM_FMT: {
        auto *fmt = static_cast<v4l2_fmtdesc *>(resolve(sizeof(v4l2_fmtdesc)));
        if (!fmt)
            return -EFAULT;
        // There is one format, at index 0. EINVAL at index 1 is how a caller that counts upwards
        // learns that the list has ended.
        if (state.metadata || fmt->index != 0 || fmt->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return -EINVAL;
        fmt->pixelformat = V4L2_PIX_FMT_YUYV;
        std::strncpy(
            reinterpret_cast<char *>(fmt->description), "YUYV 4:2:2", sizeof fmt->description - 1);
        return 0;
    }
    case VIDIOC_ENUM_FRAMESIZES: {
        auto *size = static_cast<v4l2_frmsizeenum *>(resolve(sizeof(v4l2_frmsizeenum)));
        if (!size)
            return -EFAULT;
        // The one frame size belongs to YUYV, so another pixel format has no sizes at all.
        if (size->index != 0 || size->pixel_format != V4L2_PIX_FMT_YUYV)
            return -EINVAL;
        size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
        size->discrete = { 1920, 1080 };
        return 0;
    }
    case VIDIOC_ENUM_FRAMEINTERVALS: {
        auto *interval = static_cast<v4l2_frmivalenum *>(resolve(sizeof(v4l2_frmivalenum)));
        if (!interval)
            return -EFAULT;
        if (interval->index != 0 || interval->pixel_format != V4L2_PIX_FMT_YUYV)
            return -EINVAL;
        interval->type = V4L2_FRMIVAL_TYPE_DISCRETE;
        // A frame interval in seconds, so 1/60 means 60 frames per second.
        interval->discrete = { 1, 60 };
        return 0;
    }
    case VIDIOC_G_FMT:
    case VIDIOC_TRY_FMT:
    case VIDIOC_S_FMT: {
        auto *fmt = static_cast<v4l2_format *>(resolve(sizeof(v4l2_format)));
        if (!fmt)
            return -EFAULT;
        if (state.metadata || fmt->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return -EINVAL;
        // Only setting the format fails during a stream; reading or trying one still works.
        if (request == VIDIOC_S_FMT && state.streaming)
            return -EBUSY;
        // The caller's wishes are overwritten with the only format there is, which is how V4L2
        // drivers adjust a request they cannot meet exactly.
        fmt->fmt.pix.width = 1920;
        fmt->fmt.pix.height = 1080;
        fmt->fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
        fmt->fmt.pix.field = V4L2_FIELD_NONE;
        // YUYV takes two bytes per pixel, so a line has 3840 bytes and a frame 3840 * 1080 =
        // 4147200.
        fmt->fmt.pix.bytesperline = 1920 * 2;
        fmt->fmt.pix.sizeimage = 1920 * 2 * 1080;
        fmt->fmt.pix.colorspace = V4L2_COLORSPACE_SRGB;
        return 0;
    }
    case VIDIOC_G_PARM: {
        auto *parm = static_cast<v4l2_streamparm *>(resolve(sizeof(v4l2_streamparm)));
        if (!parm)
            return -EFAULT;
        if (state.metadata || parm->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return -EINVAL;
        parm->parm.capture.capability = V4L2_CAP_TIMEPERFRAME;
        parm->parm.capture.timeperframe = { 1, 60 };
        return 0;
    }
    case VIDIOC_ENUMINPUT: {
        auto *input = static_cast<v4l2_input *>(resolve(sizeof(v4l2_input)));
        if (!input)
            return -EFAULT;
        if (input->index != 0)
            return -EINVAL;
        std::strncpy(reinterpret_cast<char *>(input->name), "Camera 1", sizeof input->name - 1);
        input->type = V4L2_INPUT_TYPE_CAMERA;
        return 0;
    }
    case VIDIOC_G_INPUT: {
        auto *index = static_cast<int *>(resolve(sizeof(int)));
        if (!index)
            return -EFAULT;
        *index = 0;
        return 0;
    }
    case VIDIOC_QUERYCTRL: {
        auto *q = static_cast<v4l2_queryctrl *>(resolve(sizeof(v4l2_queryctrl)));
        if (!q)
            return -EFAULT;
        // A metadata node has no firmware behind it, so it must be turned away here, before
        // puValue() would use the pointer.
        const PuControl *control = state.metadata ? nullptr : puControl(q->id);
        if (!control)
            return -EINVAL;
        std::int32_t min = 0, max = 0, step = 0, def = 0;
        // Asks the firmware for all four limits before the answer is written, so a failed request
        // leaves the caller's struct as it was.
        for (auto [request, value] : { std::pair { UVC_GET_MIN, &min }, { UVC_GET_MAX, &max },
                 { UVC_GET_RES, &step }, { UVC_GET_DEF, &def } }) {
            if (const int result = puValue(state, *control, request, *value); result < 0)
                return result;
        }
        // The id is both input and output and has to be saved before memset wipes it.
        const std::uint32_t id = q->id;
        std::memset(q, 0, sizeof *q);
        q->id = id;
        q->type = V4L2_CTRL_TYPE_INTEGER;
        std::strncpy(reinterpret_cast<char *>(q->name),
            id == V4L2_CID_BRIGHTNESS ? "Brightness" : "Contrast", sizeof q->name - 1);
        q->minimum = min;
        q->maximum = max;
        q->step = step;
        q->default_value = def;
        return 0;
    }
    case VIDIOC_G_CTRL:
    case VIDIOC_S_CTRL: {
        auto *c = static_cast<v4l2_control *>(resolve(sizeof(v4l2_control)));
        if (!c)
            return -EFAULT;
        const PuControl *control = state.metadata ? nullptr : puControl(c->id);
        if (!control)
            return -EINVAL;
        if (request == VIDIOC_G_CTRL)
            return puValue(state, *control, UVC_GET_CUR, c->value);
        // uvcvideo clamps an integer control to its range and step.
        std::int32_t min = 0, max = 0;
        // The limits come from the firmware on each write, so the range follows whatever the
        // simulated device says.
        if (const int result = puValue(state, *control, UVC_GET_MIN, min); result < 0)
            return result;
        if (const int result = puValue(state, *control, UVC_GET_MAX, max); result < 0)
            return result;
        // With a range of 0 to 100, a written 150 reaches the firmware as 100 and no error is
        // returned.
        const std::int32_t value = std::clamp(c->value, min, max);
        // Low byte first, the reverse of le16(): -5 goes out as 0xFB 0xFF.
        std::uint8_t bytes[2] = { static_cast<std::uint8_t>(value & 0xff),
            static_cast<std::uint8_t>((value >> 8) & 0xff) };
        const int result
            = uvcRequest(state, UVC_SET_CUR, kProcessingUnit, control->selector, bytes, 2);
        return result < 0 ? result : 0;
    }
    case UVCIOC_CTRL_QUERY: {
        auto *q = static_cast<uvc_xu_control_query *>(resolve(sizeof(uvc_xu_control_query)));
        if (!q)
            return -EFAULT;
        if (state.metadata || !state.firmware)
            return -ENOTTY;
        // Only extension units answer this call; anything else is an unknown entity.
        const auto *unit = wyb::platform::findUvcUnit(state.firmware->units(), q->unit);
        if (!unit || unit->kind != wyb::platform::UvcUnitKind::Extension)
            return -ENOENT;
        std::uint8_t *data = nullptr;
        if (q->size > 0) {
            // The payload is behind a second pointer inside the struct. The struct is resolved
            // first, then the pointer at the offset of its data member, for as many bytes as the
            // query names. A size of 0 skips this and leaves data null.
            UMockdevIoctlData *buffer = umockdev_ioctl_data_resolve(
                umockdev_ioctl_data_resolve(arg, 0, sizeof(uvc_xu_control_query), &error),
                offsetof(uvc_xu_control_query, data), q->size, &error);
            g_clear_error(&error);
            if (!buffer)
                return -EFAULT;
            data = buffer->data;
        }
        // Logged before the firmware is asked, so a query the firmware refuses is in the log too,
        // while one for an unknown unit is not.
        state.xuQueries.emplace_back(q->query, q->selector);
        const int result = uvcRequest(state, q->query, q->unit, q->selector, data, q->size);
        // The firmware returns a byte count, but the ioctl reports plain success as 0.
        return result < 0 ? result : 0;
    }
    default:
        return -ENOTTY;
    }
}

// Entry point for each ioctl on an attached node; state must have been set by attach() before the
// first one comes in.
gboolean handleIoctl(UMockdevIoctlBase *base, UMockdevIoctlClient *client)
{
    VideoNodeState &state = *reinterpret_cast<VideoNodeHandler *>(base)->state;
    const gulong request = umockdev_ioctl_client_get_request(client);
    int result = 0;
    {
        // Tests read the log and change the streaming flag from their own thread, so the log entry
        // and the answer are made under one lock. The reply to the client is sent after it is
        // released.
        std::lock_guard guard(state.lock);
        state.requests.push_back(request);
        result = answer(state, request, umockdev_ioctl_client_get_arg(client));
    }
    // Turns the -errno form into what a C caller sees: -EBUSY becomes a return value of -1 with
    // errno set to EBUSY.
    umockdev_ioctl_client_complete(client, result < 0 ? -1 : 0, result < 0 ? -result : 0);
    return TRUE;
}

void video_node_handler_class_init(VideoNodeHandlerClass *klass)
{
    UMOCKDEV_IOCTL_BASE_CLASS(klass)->handle_ioctl = handleIoctl;
}

void video_node_handler_init(VideoNodeHandler *self)
{
    self->state = nullptr;
}

// --- building the machine ----------------------------------------------------------------

using Pairs = std::initializer_list<std::pair<const char *, std::string>>;

// Flattens the pairs into key, value, key, value, null, as umockdev expects. The result borrows
// its pointers from the pairs, which have to outlive it.
std::vector<const gchar *> nullTerminated(const Pairs &pairs)
{
    std::vector<const gchar *> out;
    for (const auto &[key, value] : pairs) {
        out.push_back(key);
        out.push_back(value.c_str());
    }
    out.push_back(nullptr);
    return out;
}

// Pads to four lower-case digits as sysfs writes ids: 0x7ca becomes "07ca".
std::string hex4(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

// Describes the firmware side of a card. addCard() passes the same serial, port and product here
// and to sysfs, so both views of the device agree.
SimDeviceDescription cardDescription(
    const std::string &serial, std::vector<int> ports, std::uint16_t product, std::uint8_t unit)
{
    SimDeviceDescription d;
    d.name = "Capture";
    d.manufacturer = "Maker";
    d.serialNumber = serial;
    d.vendorId = UmockdevMachine::kMakerVendor;
    d.productId = product;
    d.ports = std::move(ports);
    SimExtensionUnit xu;
    xu.id = unit;
    xu.controls = wyb::platform::sim::SimMakerFirmware::extensionControls();
    d.extensionUnits.push_back(xu);
    return d;
}

} // namespace

struct UmockdevMachine::Impl
{
    UMockdevTestbed *testbed = nullptr;
    std::string root;
    // Holds one reference per attached handler, released in the machine's destructor.
    std::vector<VideoNodeHandler *> handlers;

    // Returns the new device's sysfs path, which callers pass as the parent of the next device. An
    // empty parent makes a device without one.
    std::string add(const char *subsystem, const std::string &name, const std::string &parent,
        const Pairs &attributes, const Pairs &properties)
    {
        // The arrays need a name of their own because the call below reads through their pointers.
        const auto attrs = nullTerminated(attributes);
        const auto props = nullTerminated(properties);
        gchar *path = umockdev_testbed_add_devicev(testbed, subsystem, name.c_str(),
            parent.empty() ? nullptr : parent.c_str(), const_cast<gchar **>(attrs.data()),
            const_cast<gchar **>(props.data()));
        if (!path)
            throw std::runtime_error("umockdev refused device " + name);
        std::string result = path;
        g_free(path);
        return result;
    }

    // Removes a device and the bus or class links umockdev leaves behind, so the same device
    // can be added again (a replug).
    void remove(const std::string &path, const char *linkDir)
    {
        umockdev_testbed_remove_device(testbed, path.c_str());
        std::error_code error;
        const auto name = std::filesystem::path(path).filename();
        // The error code is ignored on purpose: a link that is already gone is the wanted state.
        std::filesystem::remove(std::filesystem::path(root) / "sys" / linkDir / name, error);
    }

    // A capture node leaving as the kernel removes it: announced, then its sysfs entry goes and
    // with it (umockdev removes what DEVNAME names) the device file, so opening it finds nothing.
    void removeCaptureNode(const std::string &path)
    {
        umockdev_testbed_uevent(testbed, path.c_str(), "remove");
        remove(path, "class/video4linux");
    }

    // The interface's driver link, as the kernel shows a bound driver.
    void bind(const std::string &interfacePath, const char *driver)
    {
        namespace fs = std::filesystem;
        const fs::path target = fs::path(root) / "sys/bus/usb/drivers" / driver;
        fs::create_directories(target);
        // The link is made inside the interface's own directory, so a test can take away the
        // binding while the interface stays.
        fs::create_directory_symlink(target, fs::path(root + interfacePath) / "driver");
    }

    void attach(const std::string &node, const std::shared_ptr<VideoNodeState> &state)
    {
        // The node file itself: opening it connects the program to the handler.
        std::filesystem::create_directories(std::filesystem::path(root + node).parent_path());
        std::ofstream(root + node).flush();
        auto *handler
            = static_cast<VideoNodeHandler *>(g_object_new(video_node_handler_get_type(), nullptr));
        // The state has to be in place before the handler is attached, since handleIoctl() uses it
        // without a null check.
        handler->state = state.get();
        GError *error = nullptr;
        if (!umockdev_testbed_attach_ioctl(testbed, node.c_str(), &handler->parent, &error)) {
            const std::string what = error ? error->message : "unknown error";
            g_clear_error(&error);
            // A handler that was not attached is released here and never enters handlers, so the
            // destructor does not release it twice.
            g_object_unref(handler);
            throw std::runtime_error("cannot attach a handler to " + node + ": " + what);
        }
        handlers.push_back(handler);
    }

    // One capture card: device, video-control and streaming interfaces, capture node and,
    // when asked, metadata node, audio function and HID interface.
    std::string addCard(const std::string &name, int devnum, const std::string &serial, int port,
        int firstNode, bool full, std::vector<std::shared_ptr<VideoNodeState>> &nodes,
        const std::string &hub, std::uint16_t product = UmockdevMachine::kCardProduct,
        std::uint8_t unit = UmockdevMachine::kExtensionUnit)
    {
        auto firmware = SimUsbDevice::create(cardDescription(serial, { port }, product, unit));
        // The "descriptors" attribute holds the raw device descriptor directly followed by the
        // configuration, so both are joined before they are written.
        std::vector<std::uint8_t> descriptors = firmware->deviceDescriptor();
        const auto &configuration = firmware->configuration();
        descriptors.insert(descriptors.end(), configuration.begin(), configuration.end());

        char devnode[32];
        // Three digits, as in the kernel's own names: device number 2 gives /dev/bus/usb/001/002.
        std::snprintf(devnode, sizeof devnode, "/dev/bus/usb/001/%03d", devnum);
        Pairs attributes = { { "idVendor", hex4(kMakerVendor) }, { "idProduct", hex4(product) },
            { "busnum", "1" }, { "devnum", std::to_string(devnum) },
            { "devpath", std::to_string(port) }, { "speed", "480" }, { "bcdDevice", "0100" },
            { "product", "Capture" }, { "manufacturer", "Maker" }, { "removable", "removable" } };
        Pairs properties = { { "DEVTYPE", "usb_device" }, { "DEVNAME", devnode },
            { "BUSNUM", "001" }, { "DEVNUM", std::to_string(devnum) } };
        const std::string device = add("usb", name, hub, attributes, properties);
        // The attribute is left out for an empty serial number, as a device that has none shows no
        // such file.
        if (!serial.empty())
            umockdev_testbed_set_attribute(testbed, device.c_str(), "serial", serial.c_str());
        umockdev_testbed_set_attribute_binary(testbed, device.c_str(), "descriptors",
            descriptors.data(), static_cast<gssize>(descriptors.size()));

        // INTERFACE repeats class, subclass and protocol in decimal, so class 0e appears as 14.
        const std::string control = add("usb", name + ":1.0", device,
            { { "bInterfaceNumber", "00" }, { "bInterfaceClass", "0e" },
                { "bInterfaceSubClass", "01" } },
            { { "DEVTYPE", "usb_interface" }, { "DRIVER", "uvcvideo" },
                { "INTERFACE", "14/1/0" } });
        bind(control, "uvcvideo");
        const std::string stream = add("usb", name + ":1.1", device,
            { { "bInterfaceNumber", "01" }, { "bInterfaceClass", "0e" },
                { "bInterfaceSubClass", "02" } },
            { { "DEVTYPE", "usb_interface" }, { "DRIVER", "uvcvideo" },
                { "INTERFACE", "14/2/0" } });
        bind(stream, "uvcvideo");

        // Each node answers before it is announced (adding a device sends its "add" event), so
        // a device provider that probes it on that event finds it working.
        auto capture = std::make_shared<VideoNodeState>();
        capture->firmware = firmware;
        const std::string captureNode = "/dev/video" + std::to_string(firstNode);
        attach(captureNode, capture);
        add("video4linux", "video4linux/video" + std::to_string(firstNode), control,
            { { "name", "Capture" }, { "index", "0" },
                { "dev", "81:" + std::to_string(firstNode) } },
            { { "DEVNAME", captureNode }, { "ID_V4L_CAPABILITIES", ":capture:" },
                { "ID_V4L_VERSION", "2" }, { "ID_V4L_PRODUCT", "Capture" }, { "MAJOR", "81" },
                { "MINOR", std::to_string(firstNode) } });
        // The order matters: the main card is added first, so its capture state is entry 0, which
        // cardFirmware() relies on.
        nodes.push_back(capture);
        if (!full)
            return device;

        auto metadata = std::make_shared<VideoNodeState>();
        // No firmware is set here; this flag is what makes answer() refuse control requests on the
        // node.
        metadata->metadata = true;
        const std::string metadataNode = "/dev/video" + std::to_string(firstNode + 1);
        attach(metadataNode, metadata);
        add("video4linux", "video4linux/video" + std::to_string(firstNode + 1), control,
            { { "name", "Capture" }, { "index", "1" },
                { "dev", "81:" + std::to_string(firstNode + 1) } },
            { { "DEVNAME", metadataNode }, { "ID_V4L_CAPABILITIES", ":" },
                { "ID_V4L_VERSION", "2" }, { "MAJOR", "81" },
                { "MINOR", std::to_string(firstNode + 1) } });
        nodes.push_back(metadata);

        const std::string audio = add("usb", name + ":1.2", device,
            { { "bInterfaceNumber", "02" }, { "bInterfaceClass", "01" },
                { "bInterfaceSubClass", "01" } },
            { { "DEVTYPE", "usb_interface" }, { "DRIVER", "snd-usb-audio" },
                { "INTERFACE", "1/1/0" } });
        bind(audio, "snd-usb-audio");
        // The sound card and hidraw names are fixed, so a machine can hold one full card; further
        // cards are added with full set to false.
        add("sound", "sound/card1", audio, { { "id", "Capture" }, { "number", "1" } }, {});
        namespace fs = std::filesystem;
        fs::create_directories(root + "/proc/asound/card1");
        // The text follows the layout of the kernel's USB audio stream files; its Channels and
        // Rates lines are what the format test expects back as 2 and 48000.
        std::ofstream(root + "/proc/asound/card1/stream0")
            << "Maker Capture at usb-0000:00:14.0-2, high speed : USB Audio\n\n"
               "Capture:\n  Status: Stop\n  Interface 2\n    Altset 1\n    Format: S16_LE\n"
               "    Channels: 2\n    Endpoint: 0x82 (2 IN) (ASYNC)\n    Rates: 48000\n    Bits: "
               "16\n";

        const std::string hid = add("usb", name + ":1.4", device,
            { { "bInterfaceNumber", "04" }, { "bInterfaceClass", "03" },
                { "bInterfaceSubClass", "00" } },
            { { "DEVTYPE", "usb_interface" }, { "DRIVER", "usbhid" }, { "INTERFACE", "3/0/0" } });
        bind(hid, "usbhid");
        add("hidraw", "hidraw/hidraw0", hid, { { "dev", "244:0" } },
            { { "DEVNAME", "/dev/hidraw0" } });
        return device;
    }
};

// The marker alone proves only that a restart was tried, as the loader carries on without a
// preload library it cannot find. The memory map shows whether it was really loaded.
bool UmockdevMachine::available()
{
    return std::getenv(kActive)
        && readFile("/proc/self/maps").find("libumockdev-preload") != std::string::npos;
}

// Meant for use after available() said false: a failed restart is reported with its own error,
// anything else as the library not being loaded.
std::string UmockdevMachine::why()
{
    if (!gReexecFailure.empty())
        return gReexecFailure;
    return "the program does not run under umockdev's preload library (" + std::string(kPreload)
        + " missing? install umockdev)";
}

UmockdevMachine::UmockdevMachine()
    : d(std::make_unique<Impl>())
{
    // Has to come before any device monitor starts, as the ranks decide which providers a monitor
    // uses.
    leaveOnlyTheVideoProvider();
    d->testbed = umockdev_testbed_new();
    gchar *root = umockdev_testbed_get_root_dir(d->testbed);
    d->root = root;
    g_free(root);

    const std::string hub = d->add("usb", "usb1", "",
        { { "idVendor", "1d6b" }, { "idProduct", "0002" }, { "busnum", "1" }, { "devnum", "1" },
            { "devpath", "0" }, { "speed", "480" } },
        { { "DEVTYPE", "usb_device" }, { "DEVNAME", "/dev/bus/usb/001/001" } });
    // Device 2 on port 2, with video0 for capture and video1 for metadata, plus audio and HID.
    m_card = d->addCard("1-2", 2, kCardSerial, 2, 0, true, m_nodes, hub);
    // Device 3 on port 3 without a serial number and with video2 alone.
    m_plainCard = d->addCard("1-3", 3, "", 3, 2, false, m_nodes, hub);

    m_hub = hub;
    plugSerialCard();

    const std::string pci = d->add("pci", "0000:00:1f.3", "",
        { { "vendor", "0x8086" }, { "device", "0x51c8" }, { "subsystem_vendor", "0x17aa" },
            { "subsystem_device", "0x22e6" }, { "class", "0x040300" } },
        { { "DRIVER", "snd_hda_intel" }, { "PCI_SLOT_NAME", "0000:00:1f.3" } });
    // No /proc/asound entry is written for this card, so asking for its formats has to fail.
    d->add("sound", "sound/card0", pci, { { "id", "PCH" }, { "number", "0" } }, {});
}

UmockdevMachine::~UmockdevMachine()
{
    if (!d->testbed)
        return;
    // The handlers go before the testbed, and the node states they point at are still held by
    // m_nodes at this time.
    for (auto *handler : d->handlers)
        g_object_unref(handler);
    g_object_unref(d->testbed);
    // The testbed has stopped its worker, but that thread wrote the nodes' request logs under
    // their locks; taking each lock once before the nodes go orders their release after it.
    for (const auto &node : m_nodes)
        std::lock_guard guard(node->lock);
}

std::shared_ptr<SimUsbDevice> UmockdevMachine::cardFirmware() const
{
    return m_nodes.at(0)->firmware;
}

// Adds device, interface and tty in that order, each below the one before, so a walk upwards from
// the tty finds the USB ids. The constructor uses it too, and after unplugSerialCard() it can run
// again.
void UmockdevMachine::plugSerialCard()
{
    m_serialCard = d->add("usb", "1-4", m_hub,
        { { "idVendor", hex4(kMakerVendor) }, { "idProduct", hex4(kSerialCardProduct) },
            { "busnum", "1" }, { "devnum", "4" }, { "devpath", "4" }, { "speed", "12" },
            { "serial", "DV01" }, { "product", "Control" }, { "manufacturer", "Maker" } },
        { { "DEVTYPE", "usb_device" }, { "DEVNAME", "/dev/bus/usb/001/004" } });
    const std::string acm = d->add("usb", "1-4:1.0", m_serialCard,
        { { "bInterfaceNumber", "00" }, { "bInterfaceClass", "02" } },
        { { "DEVTYPE", "usb_interface" }, { "DRIVER", "cdc_acm" } });
    d->bind(acm, "cdc_acm");
    m_serialTty = d->add(
        "tty", "tty/ttyACM0", acm, { { "dev", "166:0" } }, { { "DEVNAME", "/dev/ttyACM0" } });
}

void UmockdevMachine::unplugSerialCard()
{
    // The event is sent while the tty is still in the tree, then the entries go from the innermost
    // outwards.
    umockdev_testbed_uevent(d->testbed, m_serialTty.c_str(), "remove");
    d->remove(m_serialTty, "class/tty");
    d->remove(m_serialCard + "/1-4:1.0", "bus/usb/devices");
    d->remove(m_serialCard, "bus/usb/devices");
}

void UmockdevMachine::plugSecondCard(std::uint16_t product, std::uint8_t unit)
{
    m_secondCard = d->addCard("1-5", 5, "CARD0002", 5, 4, false, m_nodes, m_hub, product, unit);
    // A card that is not full adds a single state, so the last entry is its capture node. Entries
    // are not erased on unplugging, since the old handler still points at its state.
    m_secondCardNode = m_nodes.size() - 1;
}

void UmockdevMachine::unplugSecondCard()
{
    // The path follows from the names plugSecondCard() uses: interface 1-5:1.0 and node video4.
    d->removeCaptureNode(m_secondCard + "/1-5:1.0/video4linux/video4");
    // Taking the device's own sysfs entry away is what sets an unplug apart from
    // unbindSecondCardDriver(), which leaves it there.
    d->remove(m_secondCard, "bus/usb/devices");
}

void UmockdevMachine::unbindSecondCardDriver()
{
    const std::string control = m_secondCard + "/1-5:1.0";
    d->removeCaptureNode(control + "/video4linux/video4");
    std::error_code error;
    // Removes the link and not the driver directory it points to, which the other cards'
    // interfaces share.
    std::filesystem::remove(d->root + control + "/driver", error);
    if (error)
        throw std::runtime_error("cannot unbind the driver of " + control + ": " + error.message());
}

void UmockdevMachine::plugMicrophone()
{
    m_microphone = d->add("usb", "1-6", m_hub,
        { { "idVendor", "1234" }, { "idProduct", "5678" }, { "busnum", "1" }, { "devnum", "6" },
            { "devpath", "6" }, { "speed", "12" }, { "product", "Microphone" } },
        { { "DEVTYPE", "usb_device" }, { "DEVNAME", "/dev/bus/usb/001/006" } });
    const std::string audio = d->add("usb", "1-6:1.0", m_microphone,
        { { "bInterfaceNumber", "00" }, { "bInterfaceClass", "01" },
            { "bInterfaceSubClass", "01" } },
        { { "DEVTYPE", "usb_interface" }, { "DRIVER", "snd-usb-audio" } });
    d->bind(audio, "snd-usb-audio");
    m_microphoneCard
        = d->add("sound", "sound/card2", audio, { { "id", "Microphone" }, { "number", "2" } }, {});
    // No device files: nothing here opens them, and ALSA's provider is off.
    m_microphoneNodes.clear();
    // The nodes come after the card and before it is marked complete, so a listener sees several
    // early events that are not yet an arrival.
    for (const char *node : { "controlC2", "pcmC2D0c" })
        m_microphoneNodes.push_back(
            d->add("sound", std::string("sound/") + node, m_microphoneCard, {}, {}));
    // The property has to be set before the change event is sent, so that whoever handles the
    // event finds the card marked as initialized.
    umockdev_testbed_set_property(d->testbed, m_microphoneCard.c_str(), "SOUND_INITIALIZED", "1");
    umockdev_testbed_uevent(d->testbed, m_microphoneCard.c_str(), "change");
}

void UmockdevMachine::unplugMicrophone()
{
    // Nodes leave in reverse order of their creation and before the card, which is their parent.
    for (auto node = m_microphoneNodes.rbegin(); node != m_microphoneNodes.rend(); ++node) {
        umockdev_testbed_uevent(d->testbed, node->c_str(), "remove");
        d->remove(*node, "class/sound");
    }
    umockdev_testbed_uevent(d->testbed, m_microphoneCard.c_str(), "remove");
    d->remove(m_microphoneCard, "class/sound");
    d->remove(m_microphone + "/1-6:1.0", "bus/usb/devices");
    d->remove(m_microphone, "bus/usb/devices");
}

} // namespace linuxroad
