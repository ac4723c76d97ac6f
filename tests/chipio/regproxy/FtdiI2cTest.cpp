// FTDI I2C protocol against an emulated bridge: the MPSSE stream is decoded back
// into I2C starts, bytes and stops, and the chip's mailbox answers through it.
#include "ports/CPort.h"
#include "protocols/CRosFTDIProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

namespace {

// Decodes pin levels and byte clocks into I2C transactions and plays the chip's
// slave with its mailbox registers. Answer bytes become readable only when the
// following stop arrives, as they would after the bridge's USB round trip.
class BridgePort : public CPort
{
public:
    // One word per address. Reading an address that was never written goes through operator[] and
    // yields 0, so it also creates the entry.
    std::map<unsigned int, unsigned int> memory;
    std::vector<std::vector<unsigned char>> writes; // I2C write transactions
    std::vector<unsigned char> readRegisters; // register of each read transaction
    // Answer to every read of register 0x71. It stays the same however often it is polled, so a
    // nonzero value means busy for the whole test.
    unsigned char readStatus = 0;
    // Makes register 0x78 read back 0 instead of the key last written to it.
    bool refuseDebug = false;
    // Every byte passed to write, undecoded, so a test can show that a call put nothing on the
    // wire by comparing sizes.
    std::vector<unsigned char> raw;

    BridgePort() { m_open = true; }
    bool open() override { return m_open = true; }
    bool close() override
    {
        m_open = false;
        return true;
    }
    // Drops only answers already released by a stop. Bytes still in m_pending survive and become
    // readable with the next stop.
    void purgeBuffer(PurgeMode mode) override
    {
        if (mode & PurgeRead)
            m_readable.clear();
    }
    // Never waits: it hands over what is readable now, which may be fewer bytes than asked for or
    // 0.
    int read(unsigned char *buffer, unsigned int length) override
    {
        unsigned int n = 0;
        while (n < length && !m_readable.empty()) {
            buffer[n++] = m_readable.front();
            m_readable.pop_front();
        }
        return int(n);
    }
    // Walks the buffer one MPSSE command at a time. A command must be whole within one call,
    // because no partial command is kept, while pin levels and the I2C transaction carry over from
    // call to call.
    int write(const unsigned char *data, unsigned int length) override
    {
        raw.insert(raw.end(), data, data + length);
        for (unsigned int i = 0; i < length;) {
            const unsigned char op = data[i];
            if (op == 0x80 && i + 2 < length) {
                level(data[i + 1]);
                i += 3;
            } else if (op == 0x11 && i + 3 < length) {
                // The two length bytes before the data hold the count minus one, so 0, 0 means a
                // single byte; the decoder handles only that form.
                byteOut(data[i + 3]);
                i += 4;
            } else if (op == 0x13 || op == 0x86) {
                // Bit clocks for the acknowledge slot and the clock divisor carry nothing the
                // slave needs, so their three bytes are skipped.
                i += 3;
            } else if (op == 0x20) {
                // The answer is computed now, from the register selected at this moment, but is
                // held back until the stop.
                m_pending.push_back(nextReadByte());
                i += 3;
            } else {
                i += 1; // 0x85, 0x87
            }
        }
        return int(length);
    }

private:
    // Bit 0 is SCL and bit 1 is SDA. A start or stop is an SDA change while SCL is high both
    // before and after: 3 to 1 is a start, 1 to 3 is a stop. A change from 2 to 3 only raises the
    // clock and means nothing.
    void level(unsigned char v)
    {
        const bool sclWasHigh = m_level & 1, sdaWasHigh = m_level & 2;
        const bool sclHigh = v & 1, sdaHigh = v & 2;
        if (sclWasHigh && sclHigh && sdaWasHigh && !sdaHigh)
            start();
        if (sclWasHigh && sclHigh && !sdaWasHigh && sdaHigh)
            stop();
        m_level = v;
    }
    void start()
    {
        // A repeated start comes without a stop, so the register select sent before it has to take
        // effect here, before the read address arrives.
        finishWrite();
        m_inTransaction = true;
        m_bytes.clear();
    }
    void stop()
    {
        finishWrite();
        m_inTransaction = false;
        m_readable.insert(m_readable.end(), m_pending.begin(), m_pending.end());
        m_pending.clear();
    }
    // Collects the bytes of the transaction. A first byte of 0xA7, the write address 0xA6 with the
    // read bit set, turns it into a read of the register chosen by an earlier write, and the byte
    // index restarts at 0.
    void byteOut(unsigned char b)
    {
        if (m_inTransaction)
            m_bytes.push_back(b);
        if (m_bytes.size() == 1 && b == 0xA7) {
            m_reading = true;
            readRegisters.push_back(m_pointer);
            m_readIndex = 0;
        }
    }
    // Runs at each start and stop and applies the write collected so far. Clearing m_bytes on
    // every path makes a second call harmless. Reads, other slave addresses and an address without
    // a register byte are dropped.
    void finishWrite()
    {
        if (m_reading) {
            m_reading = false;
            m_bytes.clear();
            return;
        }
        if (m_bytes.size() < 2 || m_bytes[0] != 0xA6) {
            m_bytes.clear();
            return;
        }
        std::vector<unsigned char> body(m_bytes.begin() + 1, m_bytes.end());
        m_bytes.clear();
        // The first byte after the slave address is the register. It is remembered even for a full
        // write, so a later read without its own select continues from it.
        m_pointer = body[0];
        if (body.size() == 1)
            return; // register select before a repeated start
        writes.push_back(body);
        // Joins four bytes, lowest first: 00 10 00 18 becomes 0x18001000.
        auto le = [&](size_t at) {
            return unsigned(body[at]) | unsigned(body[at + 1]) << 8 | unsigned(body[at + 2]) << 16
                | unsigned(body[at + 3]) << 24;
        };
        switch (body[0]) {
        // Five bytes set only the address and leave m_value as it was; nine bytes (register,
        // address, value) set both.
        case 0x50:
            m_address = le(1);
            if (body.size() >= 9)
                m_value = le(5);
            break;
        // The write itself is the trigger, whatever its payload: the value from 0x50 goes to the
        // address from 0x50, so 0x50 must come first.
        case 0x70:
            memory[m_address] = m_value;
            break;
        // Takes a snapshot of the word, which reads of 0x58 then return even if memory changes
        // afterwards.
        case 0x71:
            m_data = memory[m_address];
            break;
        case 0x78:
            m_key = body[1];
            break;
        default:
            break;
        }
    }
    // Produces one answer byte per read clock. For 0x58 the index picks the byte, lowest first:
    // 0x11223344 is read as 44, 33, 22, 11. The other registers repeat the same answer.
    unsigned char nextReadByte()
    {
        const int i = m_readIndex++;
        switch (m_pointer) {
        case 0x78:
            return refuseDebug ? 0 : m_key;
        // Answers 0x76 only after the key 0x98 was written to 0x78; this is the second half of the
        // debug handshake.
        case 0x79:
            return m_key == 0x98 ? 0x76 : 0;
        case 0x71:
            return readStatus;
        // Mailbox writes always report as finished.
        case 0x70:
            return 0;
        case 0x58:
            return (unsigned char)(m_data >> (8 * i));
        default:
            return 0xFF;
        }
    }

    // Both lines idle high, so the first fall of SDA is already seen as a start.
    unsigned char m_level = 0x03;
    bool m_inTransaction = false;
    bool m_reading = false;
    std::vector<unsigned char> m_bytes;
    // Survives stops, which is what lets a select and its read be separate transactions.
    unsigned char m_pointer = 0;
    int m_readIndex = 0;
    unsigned int m_address = 0, m_value = 0, m_data = 0;
    unsigned char m_key = 0;
    // Answers clocked in but not yet released, and those that read may hand out.
    std::deque<unsigned char> m_pending, m_readable;
};

TEST(FtdiI2c, BusSequencesAreTheMpsseCommands)
{
    CRosFTDIProtocol p(nullptr);
    CRosFTDIProtocol::Command cmd;
    int pos = 0;
    // Each level is sent four times: SDA low with SCL high, then both low. The repeats keep the
    // order of edges and only lengthen each phase.
    p.AddStartSignal(cmd, pos);
    const std::vector<unsigned char> start = { 0x80, 1, 3, 0x80, 1, 3, 0x80, 1, 3, 0x80, 1, 3, 0x80,
        0, 3, 0x80, 0, 3, 0x80, 0, 3, 0x80, 0, 3 };
    EXPECT_EQ(cmd, start);
    cmd.clear();
    pos = 0;
    // Sending a byte ends with a ninth clock with SDA released for the slave's acknowledge. After
    // a read the flag picks the host's answer: false drives 0x00, an acknowledge that asks for
    // more, and true drives 0xFF, which ends the read.
    p.AddSendBytePackge(cmd, pos, 0xA6);
    p.AddAfterReadCmd(cmd, pos, false);
    p.AddAfterReadCmd(cmd, pos, true);
    EXPECT_EQ(cmd,
        (std::vector<unsigned char> { 0x11, 0, 0, 0xA6, 0x13, 0, 0xFF, 0x80, 2, 3, 0x20, 0, 0, 0x13,
            0, 0x00, 0x80, 2, 3, 0x87, 0x20, 0, 0, 0x13, 0, 0xFF, 0x80, 2, 3, 0x87 }));
    EXPECT_EQ(pos, int(cmd.size()));
}

TEST(FtdiI2c, BridgeAddressWindow)
{
    CRosFTDIProtocol p(nullptr);
    // 0x18099010 and 0xB8099010 name the same register and shrink to the offset 0x10. Outside that
    // window only the top bits change, 0xB8 to 0x18, and an address that is already small stays as
    // it is.
    const std::pair<unsigned int, unsigned int> cases[] = { { 0x18099010, 0x10 },
        { 0xB8099010, 0x10 }, { 0xB8001000, 0x18001000 }, { 0x00000040, 0x40 } };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(p.to_kiwi_addr(in), out) << std::hex << in;
}

TEST(FtdiI2c, DebugHandshakeThenWordsThroughTheMailbox)
{
    BridgePort port;
    CRosFTDIProtocol p(&port);
    ASSERT_TRUE(p.stop(true));
    EXPECT_TRUE(p.stopped());
    EXPECT_EQ(port.raw[0], 0x85);
    const size_t sent = port.raw.size();
    EXPECT_TRUE(p.stop(true)); // already halted: nothing more on the wire
    EXPECT_EQ(port.raw.size(), sent);

    unsigned char data[6] = { 0x11, 0x22, 0x33, 0x44, 0x55, 0x66 };
    // Six bytes make two words, first byte highest. The short tail 55 66 is filled up with zeros
    // to 0x55660000, and the address arrives without its top bits as 0x18001000.
    ASSERT_TRUE(p.writeBytes(0xB8001000, data, 6, OPT_Mode(0x44)));
    EXPECT_EQ(port.memory[0x18001000], 0x11223344u);
    EXPECT_EQ(port.memory[0x18001004], 0x55660000u);
    // Address and value go least significant byte first.
    const std::vector<unsigned char> mailbox
        = { 0x50, 0x00, 0x10, 0x00, 0x18, 0x44, 0x33, 0x22, 0x11 };
    EXPECT_NE(std::find(port.writes.begin(), port.writes.end(), mailbox), port.writes.end());

    // The last two bytes are sentinels: the second word holds four bytes, but only two of them may
    // reach the caller.
    unsigned char out[8] = { 0, 0, 0, 0, 0, 0, 0xEE, 0xEE };
    ASSERT_TRUE(p.readBytes(0x18001000, out, 6, OPT_Mode(0x44)));
    const unsigned char expected[8] = { 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0xEE, 0xEE };
    EXPECT_EQ(0, memcmp(out, expected, 8));

    EXPECT_TRUE(p.run());
    EXPECT_FALSE(p.stopped());
}

TEST(FtdiI2c, BusyReadStatusFailsWithoutReadingTheData)
{
    BridgePort port;
    // The status never clears, so the call has to give up by itself.
    port.readStatus = 1;
    CRosFTDIProtocol p(&port);
    unsigned int value = 0;
    EXPECT_FALSE(p.ReadOneWordWithUSB(0x1000, &value));
    // Register 0x58 was never addressed for reading, so stale data cannot have been taken for an
    // answer.
    EXPECT_EQ(std::count(port.readRegisters.begin(), port.readRegisters.end(), 0x58), 0);
}

TEST(FtdiI2c, RefusedHandshakeAndSilentBridgeFail)
{
    BridgePort port;
    port.refuseDebug = true;
    CRosFTDIProtocol p(&port);
    EXPECT_FALSE(p.stop(true));
    EXPECT_FALSE(p.stopped());

    // The failed handshake left the protocol not stopped, so this second stop is a real attempt
    // and not the shortcut for a halted chip.
    port.close();
    EXPECT_FALSE(p.stop(true));
    unsigned int value = 0;
    EXPECT_FALSE(p.ReadOneWordWithUSB(0, &value));
}

} // namespace
