// SDK start-up tables: the model table is loaded once, and only when nothing filled it before.
#include "SDKModule.h"

#include "wybsdk/WYBDeviceInfo.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

using namespace WYBSDK;
using Device::gWYBDevices;
using Device::WYBDeviceInfo;

namespace {

// Checks how the model table in the global gWYBDevices gets filled. The fixture copies that global
// before each test and puts it back afterwards, so clearing or replacing it here does not reach
// other tests. GStreamer is initialised once, before the first test of the suite.
class SDKModuleTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }
    void SetUp() override { m_saved = gWYBDevices; }
    void TearDown() override { gWYBDevices = m_saved; }

    std::vector<WYBDeviceInfo> m_saved;
};

} // namespace

TEST_F(SDKModuleTest, InitLoadsAnEmptyModelTableOnce)
{
    gWYBDevices.clear();
    WYBDeviceInfo::loadWYBDeviceInfo();
    const size_t fullSize = gWYBDevices.size();
    ASSERT_GT(fullSize, 0u);

    // Emptied again so that init() has to fill the table itself. A second load that appended would
    // show as twice fullSize.
    gWYBDevices.clear();
    SDKModule::init();
    EXPECT_EQ(gWYBDevices.size(), fullSize);
    SDKModule::init();
    EXPECT_EQ(gWYBDevices.size(), fullSize);
}

TEST_F(SDKModuleTest, InitKeepsATableAlreadyFilled)
{
    WYBDeviceInfo only;
    only.usbVendorId = 0x1234;
    gWYBDevices.assign(1, only);
    SDKModule::init();
    ASSERT_EQ(gWYBDevices.size(), 1u);
    EXPECT_EQ(gWYBDevices.front().usbVendorId, 0x1234);
}
