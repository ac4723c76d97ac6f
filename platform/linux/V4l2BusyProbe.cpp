// V4L2 busy probe; reentrant.
#include "V4l2BusyProbe.h"

#include <cerrno>
#include <linux/videodev2.h>

namespace wyb::platform {

namespace {

// Only "/dev/videoN" is opened: the node name comes from device properties.
bool isVideoNode(const std::string &node)
{
    // The prefix has 10 characters, so names of 11 to 16 pass the length test: one to six digits
    // after it.
    const std::string prefix = "/dev/video";
    if (node.size() <= prefix.size() || node.size() > prefix.size() + 6
        || node.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < node.size(); ++i) {
        if (node[i] < '0' || node[i] > '9')
            return false;
    }
    return true;
}

// With count 0 the request allocates no buffers; only its result matters to the caller.
int requestNoBuffers(V4l2Io &io, int fd, std::uint32_t type)
{
    v4l2_requestbuffers request{};
    request.count = 0;
    request.type = type;
    request.memory = V4L2_MEMORY_MMAP;
    return io.ioctl(fd, VIDIOC_REQBUFS, &request);
}

} // namespace

int V4l2BusyProbe::probe(const std::string &node, bool &busy) const
{
    if (!isVideoNode(node))
        return -EINVAL;
    return probeNode(V4l2Io::system(), node, busy);
}

int V4l2BusyProbe::probeNode(V4l2Io &io, const std::string &node, bool &busy)
{
    const int fd = io.open(node);
    if (fd < 0)
        return fd;
    int result = requestNoBuffers(io, fd, V4L2_BUF_TYPE_VIDEO_CAPTURE);
    // EINVAL here can mean that the node captures through the multi-planar API only, so that
    // buffer type is tried before giving up.
    if (result == -EINVAL)
        result = requestNoBuffers(io, fd, V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE);
    // Closed before the result is judged, so every return below leaves no descriptor open. `busy`
    // is set only when 0 is returned.
    io.close(fd);
    if (result == -EBUSY) {
        busy = true;
        return 0;
    }
    if (result < 0)
        return result;
    busy = false;
    return 0;
}

} // namespace wyb::platform
