// V4L2 busy probe; reentrant.
#include "V4l2BusyProbe.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace wyb::platform {

namespace {

// Only "/dev/videoN" is opened: the node name comes from device properties.
bool isVideoNode(const std::string &node)
{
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

int requestNoBuffers(int fd, std::uint32_t type)
{
    v4l2_requestbuffers request{};
    request.count = 0;
    request.type = type;
    request.memory = V4L2_MEMORY_MMAP;
    int result;
    do {
        result = ::ioctl(fd, VIDIOC_REQBUFS, &request);
    } while (result < 0 && errno == EINTR);
    return result < 0 ? -errno : 0;
}

} // namespace

int V4l2BusyProbe::probe(const std::string &node, bool &busy) const
{
    if (!isVideoNode(node))
        return -EINVAL;
    const int fd = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    int result = requestNoBuffers(fd, V4L2_BUF_TYPE_VIDEO_CAPTURE);
    if (result == -EINVAL)
        result = requestNoBuffers(fd, V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE);
    ::close(fd); // a close error on a node we only queried changes nothing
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
