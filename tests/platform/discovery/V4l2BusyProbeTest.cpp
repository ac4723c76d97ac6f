// The busy probe opens only V4L2 node names and reports a missing node as an error.
#include "linux/V4l2BusyProbe.h"

#include <cerrno>
#include <gtest/gtest.h>

using wyb::platform::V4l2BusyProbe;

TEST(V4l2BusyProbe, OpensOnlyVideoNodes)
{
    const V4l2BusyProbe probe;
    for (const char *node : {"/etc/passwd", "/dev/video", "/dev/video0x", "/dev/video../x", "video0"}) {
        bool busy = true;
        EXPECT_EQ(probe.probe(node, busy), -EINVAL) << node;
        EXPECT_TRUE(busy);
    }
    bool busy = true;
    EXPECT_EQ(probe.probe("/dev/video987654", busy), -ENOENT);
    EXPECT_TRUE(busy);
}
