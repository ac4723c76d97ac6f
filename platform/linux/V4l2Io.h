// The seam through which the Linux USB road reaches video nodes: open, ioctl,
// close. The real one calls the kernel; tests put a fake in its place.
#pragma once

#include <string>

namespace wyb::platform {

// Thread-safe (the real implementation keeps no state).
class V4l2Io
{
public:
    virtual ~V4l2Io() = default;
    // A file descriptor, or -errno.
    virtual int open(const std::string &path) = 0;
    virtual void close(int fd) = 0;
    // 0, or -errno; EINTR is retried.
    virtual int ioctl(int fd, unsigned long request, void *argument) = 0;

    // The kernel.
    static V4l2Io &system();
};

} // namespace wyb::platform
