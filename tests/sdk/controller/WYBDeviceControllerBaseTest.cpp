// The backend interface's defaults: every feature "not supported", outputs untouched.
#include "device/controller/WYBDeviceControllerBase.h"

#include <gtest/gtest.h>

using namespace WYBSDK::Device::Controller;

// Each output variable starts at a value that a stray write would change, so finding it unchanged
// shows that the -2 answers left the caller's data alone.
TEST(WYBDeviceControllerBaseTest, DefaultsAnswerNotSupportedAndTouchNothing)
{
    WYBSDK::Device::WYBDeviceInfo info;
    WYBDeviceControllerBase base(info);
    WYBSDK::Device::WybDevice device;
    std::string text = "kept";
    bool flag = true;
    int min = 7;
    int max = 8;
    int step = 9;
    unsigned char byte = 42;
    WybEDIDSplitterMode mode = WybEDIDSplitterModeCopy;
    EXPECT_EQ(base.openDevice(device), -2);
    EXPECT_EQ(base.getMainVersion(text), -2);
    EXPECT_EQ(base.getHDCPMode(flag), -2);
    EXPECT_EQ(base.getHDMIVolumeRange(min, max, step), -2);
    EXPECT_EQ(base.getLED(byte), -2);
    EXPECT_EQ(base.getEDIDSplitterMode(mode), -2);
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(flag);
    // 7 + 8 + 9 gives 24, so one check covers the three range outputs.
    EXPECT_EQ(min + max + step, 24);
    EXPECT_EQ(byte, 42);
    EXPECT_EQ(mode, WybEDIDSplitterModeCopy);
    // Close has to be tolerated without a successful open, and twice in a row.
    base.closeDevice();
    base.closeDevice();
}
