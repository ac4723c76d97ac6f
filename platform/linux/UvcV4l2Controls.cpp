// UVC <-> V4L2 control translation.
#include "UvcV4l2Controls.h"

#include <cerrno>
#include <cstring>
#include <linux/videodev2.h>

#include "wybplatform/UsbHost.h"

namespace wyb::platform {

namespace {

using E = UvcV4l2Controls::Encoding;
using M = UvcV4l2Controls::Mapping;

// The controls uvcvideo maps to V4L2, with the UVC size of each.
const M kMappings[] = {
    {UvcUnitKind::Processing, 0x01, V4L2_CID_BACKLIGHT_COMPENSATION, 0, 2, E::Unsigned},
    {UvcUnitKind::Processing, 0x02, V4L2_CID_BRIGHTNESS, 0, 2, E::Signed},
    {UvcUnitKind::Processing, 0x03, V4L2_CID_CONTRAST, 0, 2, E::Unsigned},
    {UvcUnitKind::Processing, 0x04, V4L2_CID_GAIN, 0, 2, E::Unsigned},
    {UvcUnitKind::Processing, 0x05, V4L2_CID_POWER_LINE_FREQUENCY, 0, 1, E::Unsigned},
    {UvcUnitKind::Processing, 0x06, V4L2_CID_HUE, 0, 2, E::Signed},
    {UvcUnitKind::Processing, 0x07, V4L2_CID_SATURATION, 0, 2, E::Unsigned},
    {UvcUnitKind::Processing, 0x08, V4L2_CID_SHARPNESS, 0, 2, E::Unsigned},
    {UvcUnitKind::Processing, 0x09, V4L2_CID_GAMMA, 0, 2, E::Unsigned},
    {UvcUnitKind::Processing, 0x0A, V4L2_CID_WHITE_BALANCE_TEMPERATURE, 0, 2, E::Unsigned},
    {UvcUnitKind::Processing, 0x0B, V4L2_CID_AUTO_WHITE_BALANCE, 0, 1, E::Boolean},
    {UvcUnitKind::Processing, 0x10, V4L2_CID_HUE_AUTO, 0, 1, E::Boolean},
    {UvcUnitKind::CameraTerminal, 0x02, V4L2_CID_EXPOSURE_AUTO, 0, 1, E::AutoExposureMode},
    {UvcUnitKind::CameraTerminal, 0x03, V4L2_CID_EXPOSURE_AUTO_PRIORITY, 0, 1, E::Boolean},
    {UvcUnitKind::CameraTerminal, 0x04, V4L2_CID_EXPOSURE_ABSOLUTE, 0, 4, E::Unsigned},
    {UvcUnitKind::CameraTerminal, 0x06, V4L2_CID_FOCUS_ABSOLUTE, 0, 2, E::Unsigned},
    {UvcUnitKind::CameraTerminal, 0x08, V4L2_CID_FOCUS_AUTO, 0, 1, E::Boolean},
    {UvcUnitKind::CameraTerminal, 0x0B, V4L2_CID_ZOOM_ABSOLUTE, 0, 2, E::Unsigned},
    {UvcUnitKind::CameraTerminal, 0x0D, V4L2_CID_PAN_ABSOLUTE, V4L2_CID_TILT_ABSOLUTE, 8, E::PanTilt},
};

// Writes the low `size` bytes of the value, least significant first, as UVC lays out its fields.
// 300 in two bytes becomes 2C 01, and -2 becomes FE FF because the unsigned cast keeps the two's
// complement bits.
void put(std::uint8_t *data, std::size_t size, std::int64_t value)
{
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<std::uint8_t>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
}

// The reverse of put(). The caller says whether the field is signed, since the bytes alone do not
// tell.
std::int64_t get(const std::uint8_t *data, std::size_t size, bool isSigned)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(data[i]) << (8 * i);
    // Copies the field's top bit into all the bits above it. FE FF reads as 0xFFFE with bit 15
    // set, so it becomes -2; unsigned it stays 65534. The size test keeps the shift below 64,
    // beyond which it is undefined.
    if (isSigned && size < 8 && ((value >> (8 * size - 1)) & 1))
        value |= ~0ull << (8 * size);
    return static_cast<std::int64_t>(value);
}

// Fills `query` with the control's range, default and flags. A control the driver does not know
// and one it marks disabled both end as -ENOENT, so callers have a single answer for "not here".
int queryControl(V4l2Io &io, int fd, std::uint32_t id, v4l2_queryctrl &query)
{
    std::memset(&query, 0, sizeof query);
    query.id = id;
    const int result = io.ioctl(fd, VIDIOC_QUERYCTRL, &query);
    // V4L2 reports an unknown control id as EINVAL, which request() keeps for an unknown UVC
    // request code.
    if (result == -EINVAL)
        return -ENOENT;
    if (result < 0)
        return result;
    if (query.flags & V4L2_CTRL_FLAG_DISABLED)
        return -ENOENT;
    return 0;
}

// Leaves `value` untouched on failure and turns EINVAL into -ENOENT, as queryControl() does.
int getControl(V4l2Io &io, int fd, std::uint32_t id, std::int32_t &value)
{
    v4l2_control control{};
    control.id = id;
    const int result = io.ioctl(fd, VIDIOC_G_CTRL, &control);
    if (result < 0)
        return result == -EINVAL ? -ENOENT : result;
    value = control.value;
    return 0;
}

int setControl(V4l2Io &io, int fd, std::uint32_t id, std::int32_t value)
{
    v4l2_control control{};
    control.id = id;
    control.value = value;
    const int result = io.ioctl(fd, VIDIOC_S_CTRL, &control);
    // uvcvideo answers an out-of-range value with ERANGE already; keep the errno.
    return result;
}

// The UVC bytes of one V4L2 value of the mapping.
int toUvc(const M &m, std::int32_t value, std::int64_t &out)
{
    // The menu value is an index while UVC wants one bit per mode, so 3 (aperture priority)
    // becomes 8. A menu value with no UVC bit gives -EPIPE and leaves `out` unset.
    if (m.encoding == E::AutoExposureMode) {
        const int mode = UvcV4l2Controls::aeModeToUvc(value);
        if (mode < 0)
            return -EPIPE;
        out = mode;
        return 0;
    }
    out = m.encoding == E::Boolean ? (value ? 1 : 0) : value;
    return 0;
}

// Picks the one member of a query result that a MIN, MAX, RES or DEF request asks for. Pan/tilt
// calls it once for each of its two controls.
int fieldOf(const v4l2_queryctrl &query, std::uint8_t bRequest, std::int32_t &value)
{
    switch (bRequest) {
    case kUvcGetMin: value = query.minimum; return 0;
    case kUvcGetMax: value = query.maximum; return 0;
    case kUvcGetRes: value = query.step; return 0;
    case kUvcGetDef: value = query.default_value; return 0;
    default: return -EPIPE;
    }
}

} // namespace

int UvcV4l2Controls::aeModeToV4l2(int uvcMode)
{
    // Only single bits are modes here: a combination such as 3 (1 | 2) falls to the default.
    switch (uvcMode) {
    case 1: return V4L2_EXPOSURE_MANUAL;
    case 2: return V4L2_EXPOSURE_AUTO;
    case 4: return V4L2_EXPOSURE_SHUTTER_PRIORITY;
    case 8: return V4L2_EXPOSURE_APERTURE_PRIORITY;
    default: return -1;
    }
}

int UvcV4l2Controls::aeModeToUvc(int v4l2Value)
{
    switch (v4l2Value) {
    case V4L2_EXPOSURE_MANUAL: return 1;
    case V4L2_EXPOSURE_AUTO: return 2;
    case V4L2_EXPOSURE_SHUTTER_PRIORITY: return 4;
    case V4L2_EXPOSURE_APERTURE_PRIORITY: return 8;
    default: return -1;
    }
}

// The unit kind is part of the key because selectors repeat between units: 0x02 is brightness on
// the processing unit and auto-exposure mode on the camera terminal. The result points into a
// static table, so the caller never frees it.
const UvcV4l2Controls::Mapping *UvcV4l2Controls::find(UvcUnitKind unit, std::uint8_t selector)
{
    for (const M &m : kMappings) {
        if (m.unit == unit && m.selector == selector)
            return &m;
    }
    return nullptr;
}

int UvcV4l2Controls::request(V4l2Io &io, int fd, const Mapping &m, std::uint8_t bRequest,
                             std::uint8_t *data, std::uint16_t length)
{
    // GET_LEN always answers two bytes and GET_INFO one, whatever the control; every other request
    // carries the control's full size. The check comes before any device access and guarantees
    // that the reads and writes of `data` below stay within `length`.
    const std::uint16_t expected = bRequest == kUvcGetLen ? 2 : bRequest == kUvcGetInfo ? 1 : m.size;
    if (length != expected)
        return -ENOBUFS;
    if (!data)
        return -EFAULT;

    // Queried for every request, even GET_LEN, which needs nothing from it: a control the node
    // lacks then answers -ENOENT throughout.
    v4l2_queryctrl query;
    int result = queryControl(io, fd, m.controlId, query);
    if (result < 0)
        return result;

    switch (bRequest) {
    case kUvcGetLen:
        put(data, 2, m.size);
        return 2;
    case kUvcGetInfo:
        // Bit 0 says GET is supported and bit 1 SET, so a writable control answers 0x03 and a
        // read-only one 0x01.
        data[0] = static_cast<std::uint8_t>(0x01 | ((query.flags & V4L2_CTRL_FLAG_READ_ONLY) ? 0 : 0x02));
        return 1;
    case kUvcGetCur: {
        std::int32_t value = 0;
        if ((result = getControl(io, fd, m.controlId, value)) < 0)
            return result;
        // Two V4L2 controls share one UVC value: pan in bytes 0 to 3, tilt in bytes 4 to 7. Both
        // are read before either is stored, so a failed read leaves `data` as it was.
        if (m.encoding == E::PanTilt) {
            std::int32_t tilt = 0;
            if ((result = getControl(io, fd, m.secondControlId, tilt)) < 0)
                return result;
            put(data, 4, value);
            put(data + 4, 4, tilt);
            return 8;
        }
        std::int64_t bytes = 0;
        if ((result = toUvc(m, value, bytes)) < 0)
            return result;
        put(data, m.size, bytes);
        return m.size;
    }
    case kUvcGetMin:
    case kUvcGetMax:
    case kUvcGetRes:
    case kUvcGetDef: {
        if (m.encoding == E::AutoExposureMode) {
            // UVC knows only RES (the bitmap of offered modes) and DEF for AE mode.
            if (bRequest == kUvcGetRes) {
                int bitmap = 0;
                // Builds the bitmap by asking for each menu entry, since a driver may leave gaps
                // between minimum and maximum. With entries 1 and 3 offered it is 1 | 8 = 9. The
                // cap at 3 keeps aeModeToUvc() from returning -1, which would set every bit.
                for (int index = query.minimum; index <= query.maximum && index <= 3; ++index) {
                    v4l2_querymenu menu{};
                    menu.id = m.controlId;
                    menu.index = static_cast<std::uint32_t>(index);
                    if (index >= 0 && io.ioctl(fd, VIDIOC_QUERYMENU, &menu) == 0)
                        bitmap |= aeModeToUvc(index);
                }
                data[0] = static_cast<std::uint8_t>(bitmap);
                return 1;
            }
            // DEF goes on to the common path, where toUvc() turns the default menu index into its
            // mode bit.
            if (bRequest != kUvcGetDef)
                return -EPIPE;
        }
        std::int32_t value = 0;
        if ((result = fieldOf(query, bRequest, value)) < 0)
            return result;
        if (m.encoding == E::PanTilt) {
            v4l2_queryctrl tilt;
            std::int32_t tiltValue = 0;
            // The query made above covers pan only, so tilt needs its own for its range and
            // default.
            if ((result = queryControl(io, fd, m.secondControlId, tilt)) < 0
                || (result = fieldOf(tilt, bRequest, tiltValue)) < 0)
                return result;
            put(data, 4, value);
            put(data + 4, 4, tiltValue);
            return 8;
        }
        std::int64_t bytes = 0;
        if ((result = toUvc(m, value, bytes)) < 0)
            return result;
        put(data, m.size, bytes);
        return m.size;
    }
    case kUvcSetCur: {
        if (m.encoding == E::PanTilt) {
            if ((result = setControl(io, fd, m.controlId, static_cast<std::int32_t>(get(data, 4, true)))) < 0
                || (result = setControl(io, fd, m.secondControlId,
                                        static_cast<std::int32_t>(get(data + 4, 4, true))))
                       < 0)
                return result;
            return 8;
        }
        // Only the Signed encoding is sign-extended; a two-byte unsigned gain of FF FF stays 65535
        // and does not become -1.
        std::int64_t value = get(data, m.size, m.encoding == E::Signed);
        if (m.encoding == E::AutoExposureMode) {
            // A mode byte that is not exactly one known bit comes back as -1 and is refused before
            // the device is touched.
            value = aeModeToV4l2(static_cast<int>(value));
            if (value < 0)
                return -ERANGE;
        } else if (m.encoding == E::Boolean) {
            value = value ? 1 : 0;
        }
        // V4L2 control values are 32-bit signed, but a four-byte unsigned field can hold more: an
        // exposure of 0x80000000 is 2147483648 and would turn negative in the cast below.
        if (value < INT32_MIN || value > INT32_MAX)
            return -ERANGE;
        if ((result = setControl(io, fd, m.controlId, static_cast<std::int32_t>(value))) < 0)
            return result;
        return m.size;
    }
    default:
        return -EINVAL;
    }
}

} // namespace wyb::platform
