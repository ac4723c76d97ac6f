// Protocol pass-throughs of the I/O instance and their behaviour without a protocol.
#include "instance/CIoInstance.h"
#include "MemoryProtocol.h"

#include <gtest/gtest.h>

namespace {

class CountingProtocol : public MemoryProtocol
{
public:
    bool UartLogCtrl(unsigned char on) override
    {
        uartCalls.push_back(on);
        return true;
    }
    std::vector<unsigned char> uartCalls;
};

void progressSink(float) { }

TEST(PassThrough, WithoutProtocol)
{
    CIoInstance io("none");
    testing::internal::CaptureStderr();
    EXPECT_EQ(io._BW_Check_Status(), 0);
    EXPECT_EQ(io.Get_AllPCB_Names(), "");
    EXPECT_FALSE(io.UartLogCtrl_Mag(1));
    // The direct pass-throughs fail cleanly too instead of following a null protocol.
    EXPECT_FALSE(io.copyFile("a", "b"));
    EXPECT_EQ(io.fileSize("a"), 0u);
    EXPECT_FALSE(io.sendFile("a", 1, nullptr));
    EXPECT_EQ(io.readPhysAddr(0, nullptr), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("m_protocol is null"), std::string::npos);
    EXPECT_EQ(io.error().detail, "protocol is null");
    EXPECT_EQ(io.getModulePath(), ".");
    EXPECT_EQ(io.getUsbDeviceInfo(0), "");
}

TEST(PassThrough, ToTheProtocol)
{
    CIoInstance io("with");
    auto *p = new CountingProtocol;
    io.adoptProtocol(p);
    EXPECT_EQ(io._BW_Check_Status(), 2);
    EXPECT_TRUE(io.UartLogCtrl_Mag(1));
    EXPECT_TRUE(io.UartLogCtrl_CmdV2(1));
    EXPECT_EQ(p->uartCalls, (std::vector<unsigned char> { 1, 1 }));
    EXPECT_TRUE(io.iRealOneCableRead(0, 0, nullptr, 0, 0x44));
    // A protocol that does not speak AT commands gives no device text and no traffic.
    EXPECT_EQ(io.getUsbDeviceInfo(0), "");
    EXPECT_TRUE(p->log.empty());
}

TEST(PassThrough, CallbacksAreProcessWide)
{
    CIoInstance io("callbacks");
    io.setCallbackProgress(&progressSink);
    EXPECT_EQ(CProtocol::m_progress, &progressSink);
    io.setCallbackProgress(nullptr);
    EXPECT_EQ(CProtocol::m_progress, nullptr);
}

} // namespace
