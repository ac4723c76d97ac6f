// Camera-terminal and processing-unit controls as V4L2 controls: uvcvideo owns
// those units, so their UVC requests are answered through VIDIOC_QUERYCTRL,
// G_CTRL and S_CTRL and the values re-encoded as the UVC bytes.
#pragma once

#include <cstdint>

#include "V4l2Io.h"
#include "wybplatform/UvcDescriptors.h"

namespace wyb::platform {

// Reentrant: stateless.
class UvcV4l2Controls
{
public:
    enum class Encoding { Signed, Unsigned, Boolean, AutoExposureMode, PanTilt };

    struct Mapping
    {
        UvcUnitKind unit;
        std::uint8_t selector;
        std::uint32_t controlId;
        std::uint32_t secondControlId; // tilt of pan/tilt; 0 otherwise
        std::uint8_t size;
        Encoding encoding;
    };

    // The mapping of a selector of a camera terminal or processing unit, or nullptr.
    static const Mapping *find(UvcUnitKind unit, std::uint8_t selector);

    // Answers one UVC request on the video node fd: bytes transferred or -errno
    // (-ENOENT when the node has no such control, -ENOBUFS a wrong length, -EPIPE
    // a request the control does not answer).
    static int request(V4l2Io &io, int fd, const Mapping &mapping, std::uint8_t bRequest,
                       std::uint8_t *data, std::uint16_t length);

    // uvcvideo's auto-exposure menu (0 auto, 1 manual, 2 shutter, 3 aperture
    // priority) from and to the UVC mode bits (2, 1, 4, 8); -1 when unknown.
    static int aeModeToV4l2(int uvcMode);
    static int aeModeToUvc(int v4l2Value);
};

} // namespace wyb::platform
