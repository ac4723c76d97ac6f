// Kernel-backed video node access.
#include "V4l2Io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace wyb::platform {

namespace {

class SystemV4l2Io : public V4l2Io
{
public:
    int open(const std::string &path) override
    {
        // Non-blocking: control requests must never wait for a frame.
        const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        return fd < 0 ? -errno : fd;
    }

    void close(int fd) override
    {
        // Nothing useful can be done about a failed close of a video node.
        (void)::close(fd);
    }

    int ioctl(int fd, unsigned long request, void *argument) override
    {
        int result;
        do {
            result = ::ioctl(fd, request, argument);
        } while (result < 0 && errno == EINTR);
        return result < 0 ? -errno : 0;
    }
};

} // namespace

// Never destroyed: the SDK's start reaches it on its own thread, which goes on while exit()
// runs the static destructors.
V4l2Io &V4l2Io::system()
{
    static SystemV4l2Io *const instance = new SystemV4l2Io;
    return *instance;
}

} // namespace wyb::platform
