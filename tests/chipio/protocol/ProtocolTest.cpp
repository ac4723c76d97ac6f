// Protocol framework: parameters, chunked transfers, gates and address rules.
#include "protocols/CRosRTD2801Protocol.h"
#include "FakePort.h"

#include <gtest/gtest.h>

namespace {

// A protocol without a name, as the framework sees one before a subclass names it.
class NamelessProtocol : public CByteProtocol
{
public:
    using CByteProtocol::CByteProtocol;
    // The tests call nothing but setParam() on this class, so both transfers simply fail.
    bool readBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode) override { return false; }
    bool writeBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode) override
    {
        return false;
    }
};

// Handed over as the cancel callback, this asks a transfer to stop before its first chunk.
bool alwaysCancel() { return true; }

} // namespace

TEST(CProtocol, SetParamReadsItsOwnEntryAndWritesBackEffectiveValues)
{
    FakePort port;
    NamelessProtocol nameless(&port);
    // The settings are looked up under the protocol's name, so one without a name throws a C
    // string.
    EXPECT_THROW(nameless.setParam(AArray()), const char *);

    CRosRTD2801Protocol p(&port);
    AArray ros, ctrl, param;
    ros.insert("timeout", 20);
    ctrl.insert("ROS", ros);
    param.insert("rw-ctrl", ctrl);
    // Only the timeout is given, three levels down. The try count falls back to 3, and the array
    // from getParam() then shows the values in effect, defaults included.
    p.setParam(param);
    EXPECT_EQ(p.timeout(), 20);
    EXPECT_EQ(p.tryCount(), 3);
    const AArray &back = *p.getParam();
    const AArray written = *(*back["rw-ctrl"].array())["ROS"].array();
    EXPECT_EQ(written["try_count"].toInt(), 3);
    EXPECT_EQ(written["timeout"].toInt(), 20);
    EXPECT_EQ(written["rev-interval"].toInt(), 1000);
    EXPECT_EQ(written["write_size"].toInt(), 512);
    EXPECT_EQ(back["delay"].toInt(), 0);

    // Without an "rw-ctrl" level the keys are read from the top of the array.
    AArray flat;
    flat.insert("try_count", 5);
    p.setParam(flat);
    EXPECT_EQ(p.tryCount(), 5);
}

TEST(CProtocol, SendBytesWritesInChunksAndHonoursCancel)
{
    FakePort port;
    CRosRTD2801Protocol p(&port);
    // One byte more than two full chunks: 512 + 512 + 1 gives three writes.
    std::vector<unsigned char> data(1025, 0x11);
    EXPECT_TRUE(p.sendBytes(data.data(), 1025));
    ASSERT_EQ(port.writes.size(), 3u);
    EXPECT_EQ(port.writes[0].size(), 512u);
    EXPECT_EQ(port.writes[2].size(), 1u);

    port.writes.clear();
    CProtocol::setCallbackCancel(&alwaysCancel);
    EXPECT_FALSE(p.sendBytes(data.data(), 10));
    // The callback is static and would cancel the transfers of later tests if it stayed set.
    CProtocol::setCallbackCancel(nullptr);
    EXPECT_TRUE(port.writes.empty());
    // A cancelled transfer returns false but is not recorded as an error.
    EXPECT_EQ(p.error().code, 0);

    EXPECT_FALSE(p.sendBytes(nullptr, 4));
    EXPECT_EQ(p.error().code, 2);
    EXPECT_EQ(p.error().detail, "Invalid Param");
}

TEST(CProtocol, FailuresOfThePortAreFailures)
{
    FakePort port;
    CRosRTD2801Protocol p(&port);
    std::vector<unsigned char> data(1025, 0);

    // The port closes after the first chunk: the frame did not go out whole.
    port.closeAfterWrites = 1;
    EXPECT_FALSE(p.sendBytes(data.data(), 1025));
    EXPECT_EQ(port.writes.size(), 1u);

    port.open();
    // The list still holds the first write, so a limit left at 1 would close the port again on the
    // next one.
    port.closeAfterWrites = -1;
    port.shortWrite = true;
    EXPECT_FALSE(p.sendBytes(data.data(), 10));
    EXPECT_EQ(p.error().code, 3);
    // Searching backwards from position 0 can match at the start alone, so this tests the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(p.error().detail.rfind("We need write 10 bytes, but only writed 9 bytes.\n", 0), 0u);

    // A protocol without a port reports an error when asked, and does not dereference the null
    // pointer.
    CRosRTD2801Protocol unbound(nullptr);
    EXPECT_FALSE(unbound.portIsOk());
    EXPECT_EQ(unbound.error().code, 4);
}

TEST(CProtocol, AcceptPurgeAndAddressRules)
{
    FakePort port;
    CRosRTD2801Protocol p(&port);
    port.pending.push_back(std::vector<unsigned char>(100, 1));
    std::vector<unsigned char> buffer(600);
    // Asking for 600 bytes when 100 are waiting returns the 100, and the shortfall is not an
    // error.
    EXPECT_EQ(p.acceptBytes(buffer.data(), 600), 100u);
    EXPECT_EQ(p.error().code, 0);

    // An unknown purge mode is answered with true but does not reach the port.
    EXPECT_TRUE(p.purge(5));
    EXPECT_TRUE(port.purges.empty());
    EXPECT_TRUE(p.purge(1));
    EXPECT_EQ(port.purges.back(), CPort::PurgeRead);

    // Status 9 turns a leading 0xB8 into 0x18 and status 0 does the reverse, with the lower bytes
    // kept. Status 3 leaves the 0xB8 address alone, and an address starting with 0x1A passes
    // unchanged.
    p.setSetStatus(9);
    EXPECT_EQ(p.adjust_addr(0xB8001234), 0x18001234u);
    p.setSetStatus(0);
    EXPECT_EQ(p.adjust_addr(0x18001234), 0xB8001234u);
    p.setSetStatus(3);
    EXPECT_EQ(p.adjust_addr(0xB8001234), 0xB8001234u);
    EXPECT_EQ(p.adjust_addr(0x1A001234), 0x1A001234u);

    EXPECT_FALSE(p.sendFile("/tmp/x", 2, nullptr));
    EXPECT_EQ(p.BW_Check_Status(), 2);
    EXPECT_EQ(p.getAllPCBNames(), "");
    EXPECT_FALSE(p.canReadWrite());
    EXPECT_EQ(p.error().code, 9);
}
