// Register proxy: address bytes on the wire and the write frame.
#include "ports/CPort.h"
#include "protocols/CRosRtlproxyProtocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands in for the port on both paths: plain writes are collected in order, and combined
// write-then-read calls keep the bytes sent and answer with a counting pattern.
class ProxyPort : public CPort
{
public:
    ProxyPort() { m_open = true; }
    bool open() override { return m_open = true; }
    bool close() override
    {
        m_open = false;
        return true;
    }
    // Reads are expected through readWriteWithRestart, so a plain read finds nothing.
    int read(unsigned char *, unsigned int) override { return 0; }
    int write(const unsigned char *data, unsigned int length) override
    {
        written.insert(written.end(), data, data + length);
        return int(length);
    }
    // Fills the buffer with A0, A1, A2 and so on even when answer is 0, so only the return value
    // tells a caller that the exchange failed.
    int readWriteWithRestart(unsigned char *out, unsigned long outLength, unsigned char *in,
        unsigned long inLength) override
    {
        head.assign(out, out + outLength);
        for (unsigned long i = 0; i < inLength; ++i)
            in[i] = (unsigned char)(0xA0 + i);
        return answer;
    }
    std::vector<unsigned char> written;
    // Bytes sent before the restart, replaced by each call.
    std::vector<unsigned char> head;
    // Result of the combined call: 1 for success, 0 for failure.
    int answer = 1;
};

TEST(RegisterProxy, ReadSendsTheAddressThenReads)
{
    // Address 0 goes out as a single zero byte; any other address as four bytes, highest first, so
    // 0x12 becomes 00 00 00 12.
    const std::pair<unsigned int, std::vector<unsigned char>> cases[] = { { 0, { 0x00 } },
        { 0x12, { 0x00, 0x00, 0x00, 0x12 } }, { 0xB8001234, { 0xB8, 0x00, 0x12, 0x34 } } };
    for (const auto &[address, bytes] : cases) {
        ProxyPort port;
        CRosRtlproxyProtocol p(&port);
        unsigned char buf[3] = {};
        ASSERT_TRUE(p.readBytes(address, buf, 3, OPT_Mode(0x44)));
        EXPECT_EQ(port.head, bytes);
        // The third byte of the pattern, 0xA0 + 2, shows that the whole requested length was
        // filled.
        EXPECT_EQ(buf[2], 0xA2);
    }
}

TEST(RegisterProxy, FailuresOfThePortAreFailures)
{
    ProxyPort port;
    CRosRtlproxyProtocol p(&port);
    EXPECT_EQ(p.name(), "ROS");
    // The port stays open here but reports a failed exchange, which must not be passed on as
    // success.
    port.answer = 0;
    unsigned char buf[4];
    EXPECT_FALSE(p.readBytes(4, buf, 4, OPT_Mode(0x44)));
    port.close();
    EXPECT_FALSE(p.readBytes(4, buf, 4, OPT_Mode(0x44)));
    // ProxyPort::write accepts data even when closed, so this failure has to come from a check
    // made before the port's write is reached.
    EXPECT_FALSE(p.writeBytes(4, buf, 4, OPT_Mode(0x44)));
}

TEST(RegisterProxy, WriteIsAddressAndDataInOneSend)
{
    ProxyPort port;
    CRosRtlproxyProtocol p(&port);
    unsigned char data[] = { 1, 2, 3 };
    ASSERT_TRUE(p.writeBytes(0x18000010, data, 3, OPT_Mode(0x44)));
    // The address comes first, highest byte first, and the data follows with no length or checksum
    // between or after.
    EXPECT_EQ(port.written, (std::vector<unsigned char> { 0x18, 0x00, 0x00, 0x10, 1, 2, 3 }));
}

} // namespace
