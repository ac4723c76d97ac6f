// AP table transfer against a scripted chip: chunking, frame forms, the raw
// exchange's retries, stretched budget and final errors.
#include "protocols/CByteProtocol.h"
#include "instance/CIoClock.h"
#include "ports/CPort.h"
#include "protocols/CRosRTD2801Protocol.h"
#include "VirtualTime.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Answers each complete table frame; replies can be held back for a while of
// protocol time, corrupted or refused.
class TableChip : public CPort
{
public:
    // Each fault shapes what answer() does with a frame that was already recorded. Silent queues
    // nothing, Kernel inverts the first byte and adds an error code if there is no payload, BadLrc
    // spoils the check byte alone, and WrongFirstByte answers with 0x55.
    enum class Fault { None, Silent, Kernel, BadLrc, WrongFirstByte };

    // Filled before answer() runs, so its size is already 1 while the first reply is built. The
    // reply payload depends on that count.
    std::vector<Bytes> frames;
    Fault fault = Fault::None;
    int64_t delayMs = 0;

    TableChip() { m_open = true; }
    bool open() override { return m_open = true; }
    bool close() override
    {
        m_open = false;
        return true;
    }
    int read(unsigned char *buffer, unsigned int length) override
    {
        // One ready time covers the whole queue: an answer queued later moves the moment for bytes
        // still waiting from an earlier one.
        if (m_pending.empty() || CIoClock::now() < m_readyAt)
            return 0;
        unsigned int n = 0;
        while (n < length && !m_pending.empty()) {
            buffer[n++] = m_pending.front();
            m_pending.pop_front();
        }
        return int(n);
    }
    int write(const unsigned char *data, unsigned int length) override
    {
        // Written bytes are gathered first, because one write may hold part of a frame or several.
        // Three bytes are needed before the length can be asked for, since the long form spreads
        // it over the second and third byte.
        m_in.insert(m_in.end(), data, data + length);
        while (m_in.size() >= 3) {
            const unsigned int size = CRosRTD2801Protocol::replyFrameLength(m_in.data());
            if (m_in.size() < size)
                break;
            Bytes frame(m_in.begin(), m_in.begin() + size);
            m_in.erase(m_in.begin(), m_in.begin() + size);
            frames.push_back(frame);
            answer(frame);
        }
        return int(length);
    }
    void purgeBuffer(PurgeMode) override { }

    // Reads a big-endian 32-bit field, so 00 00 01 01 gives 257. There is no bounds check; the
    // caller must know that the frame reaches at + 3.
    static unsigned int field(const Bytes &f, size_t at)
    {
        return unsigned(f[at]) << 24 | unsigned(f[at + 1]) << 16 | unsigned(f[at + 2]) << 8
            | f[at + 3];
    }

private:
    void answer(const Bytes &frame)
    {
        if (fault == Fault::Silent)
            return;
        Bytes inner;
        // Frames starting with 0xF0 are table reads and carry the wanted byte count at offset 12.
        // The payload counts up from 16 times the frame number, cut to a byte: the first reply
        // starts at 16 and the second at 32, so a test can tell which reply a byte came from.
        if (frame[0] == 0xF0) {
            const unsigned int requested = field(frame, 12);
            for (unsigned int i = 0; i < requested; ++i)
                inner.push_back((unsigned char)(frames.size() * 16 + i));
        }
        Bytes reply;
        unsigned char first = frame[0];
        if (fault == Fault::Kernel)
            first = (unsigned char)~first;
        if (fault == Fault::WrongFirstByte)
            first = 0x55;
        reply.push_back(first);
        // Lengths below 128 take one byte. Longer ones set the top bit and put the high part
        // first: 257 is 0x101 and goes out as 0x81 0x01.
        if (inner.size() < 128) {
            reply.push_back((unsigned char)inner.size());
        } else {
            reply.push_back((unsigned char)(0x80 | (inner.size() >> 8)));
            reply.push_back((unsigned char)(inner.size() & 0xFF));
        }
        if (fault == Fault::Kernel && inner.empty())
            reply.push_back(0x07); // error code; the frame becomes 4 bytes long
        reply.insert(reply.end(), inner.begin(), inner.end());
        // The error code was added after the length byte, so the length is taken again: three
        // bytes so far give 3 - 2 = 1, and the check byte makes it four.
        if (fault == Fault::Kernel)
            reply[1] = (unsigned char)(reply.size() - 2);
        // The check byte is worked out over the reply as already altered. Kernel and
        // WrongFirstByte replies therefore still carry a matching one, and BadLrc alone fails on
        // it.
        unsigned char lrc = CByteProtocol::calculateCRC(reply.data(), unsigned(reply.size()));
        if (fault == Fault::BadLrc)
            lrc ^= 0xFF;
        reply.push_back(lrc);
        m_pending.insert(m_pending.end(), reply.begin(), reply.end());
        m_readyAt = CIoClock::now() + delayMs;
    }

    Bytes m_in;
    std::deque<unsigned char> m_pending;
    int64_t m_readyAt = 0;
};

// The chip answers on the protocol's own thread, so replies held back and budgets are counted
// in device time: the outcome never depends on how fast the machine runs the test.
struct Fixture
{
    // Ignoring the stop/run state lets the table calls go out without entering debug mode first;
    // without it they fail with code 9, as the last test here shows.
    Fixture()
    {
        CIoClock::setSource(deviceTime.chipClock());
        protocol.setIgnoreStopRun(true);
    }
    // Runs before the members are destroyed, so the clock taken from deviceTime is dropped while
    // deviceTime still exists.
    ~Fixture() { CIoClock::setSource({}); }
    VirtualTime deviceTime;
    TableChip chip;
    CRosRTD2801Protocol protocol { &chip };
};

// 110 bytes over entries 0 to 109 make one byte per entry, and a frame takes 64 entries, which
// leaves 46 for the second. The short length byte is data plus 18: 64 + 18 = 0x52 and 46 + 18 =
// 0x40. Data starts at offset 20.
TEST(ApTable, WriteOf110BytesGoesAsTwoShortFrames)
{
    Fixture f;
    Bytes data(110);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (unsigned char)i;
    ASSERT_TRUE(f.protocol.WriteAPTable(7, 0, 109, 110, 1, 2, data.data(), false));
    ASSERT_EQ(f.chip.frames.size(), 2u);
    const Bytes &a = f.chip.frames[0], &b = f.chip.frames[1];
    EXPECT_EQ(a[1], 0x52);
    EXPECT_EQ(b[1], 0x40);
    EXPECT_EQ(TableChip::field(a, 6), 0u); // first entry
    EXPECT_EQ(TableChip::field(a, 10), 63u); // last entry
    EXPECT_EQ(TableChip::field(b, 6), 64u);
    EXPECT_EQ(TableChip::field(b, 10), 109u);
    EXPECT_EQ(TableChip::field(a, 14), 64u);
    EXPECT_EQ(TableChip::field(b, 14), 46u);
    EXPECT_EQ(a[20], 0);
    EXPECT_EQ(b[20], 64);
}

// Entries 10 to 159 are 150 entries of 4 bytes. Chunks of 64 entries start at 10, 74 and 138, and
// the last holds 22 entries, or 88 bytes.
TEST(ApTable, WriteOf600BytesGoesInThreeChunks)
{
    Fixture f;
    Bytes data(600, 0x5A);
    ASSERT_TRUE(f.protocol.WriteAPTable(3, 10, 159, 600, 0, 0, data.data(), true));
    ASSERT_EQ(f.chip.frames.size(), 3u);
    // 256 data bytes: long form, inner length 273.
    EXPECT_EQ(f.chip.frames[0][1], 0x81);
    // 273 is 256 + 17, or 0x111. The long form counts one byte less than the short form's 18
    // because its length takes an extra byte, so the first-entry field stays at offset 6 in both.
    EXPECT_EQ(f.chip.frames[0][2], 0x11);
    EXPECT_EQ(TableChip::field(f.chip.frames[0], 6), 10u);
    EXPECT_EQ(TableChip::field(f.chip.frames[1], 6), 74u);
    // 88 data bytes: short form.
    EXPECT_EQ(f.chip.frames[2][1], 88 + 18);
    EXPECT_EQ(TableChip::field(f.chip.frames[2], 6), 138u);
    EXPECT_EQ(TableChip::field(f.chip.frames[2], 14), 88u);
    EXPECT_EQ(f.chip.frames[2].size(), size_t(88 + 21));
}

// 513 is one byte more than 128 entries of 4 bytes. Each half asks for 64 * 4 + 1 = 257, and the
// extra leading byte is kept from the first reply only: 257 + 256 = 513.
TEST(ApTable, ReadOf513BytesAsksTwiceFor257)
{
    Fixture f;
    Bytes out(513 + 8, 0xEE);
    ASSERT_TRUE(f.protocol.ReadAPTable(2, 0, 127, 513, 0, 0, out.data()));
    ASSERT_EQ(f.chip.frames.size(), 2u);
    EXPECT_EQ(f.chip.frames[0].size(), 19u);
    EXPECT_EQ(TableChip::field(f.chip.frames[0], 12), 257u);
    EXPECT_EQ(TableChip::field(f.chip.frames[1], 12), 257u);
    EXPECT_EQ(TableChip::field(f.chip.frames[0], 8), 63u);
    EXPECT_EQ(TableChip::field(f.chip.frames[1], 4), 64u);
    // First reply whole (257 bytes), second without its first byte (256).
    EXPECT_EQ(out[0], (unsigned char)(16 + 0));
    EXPECT_EQ(out[256], (unsigned char)(16 + 256));
    // The second reply starts with 32, so finding 33 here shows that its first byte was skipped.
    EXPECT_EQ(out[257], (unsigned char)(32 + 1));
    EXPECT_EQ(out[512], (unsigned char)(32 + 256));
    EXPECT_EQ(out[513], 0xEE); // nothing past the table
}

TEST(ApTable, ByteCountsWithoutAnEntrySizeAreRefused)
{
    Fixture f;
    Bytes out(16);
    EXPECT_FALSE(f.protocol.ReadAPTable(1, 0, 9, 0, 0, 0, out.data()));
    // Ten bytes less the leading one are 9, too few to give ten entries a byte each.
    EXPECT_FALSE(f.protocol.ReadAPTable(1, 0, 9, 10, 0, 0, out.data()));
    EXPECT_FALSE(f.protocol.ReadAPTable(1, 5, 4, 16, 0, 0, out.data()));
    EXPECT_FALSE(f.protocol.WriteAPTable(1, 0, 9, 5, 0, 0, out.data(), false));
    // A write of zero bytes succeeds without sending a frame, whereas a read of zero bytes is
    // refused.
    EXPECT_TRUE(f.protocol.WriteAPTable(1, 0, 9, 0, 0, 0, out.data(), false));
    EXPECT_TRUE(f.chip.frames.empty());
}

TEST(ApTable, SlowReplyGetsOneStretchedBudget)
{
    Fixture f;
    f.chip.delayMs = 1300; // past the write's 1000 ms budget, within twice it
    Bytes data(4, 1);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(f.protocol.WriteAPTable(1, 0, 0, 4, 0, 0, data.data(), false));
    const std::string out = testing::internal::GetCapturedStdout();
    // Equal first and last positions mean at most one "used:" line. They are also equal when there
    // is none, so the next check is needed to prove exactly one.
    EXPECT_EQ(out.find("used:"), out.rfind("used:"));
    EXPECT_NE(out.find("used:"), std::string::npos);
    EXPECT_EQ(f.chip.frames.size(), 1u);
}

// Silence and a wrong first byte are tried three times, while a kernel error or a bad check byte
// ends the exchange at once. Each case gets its own Fixture, so frame counts and errors start
// afresh.
TEST(ApTable, ExchangeFailures)
{
    struct Case
    {
        TableChip::Fault fault;
        int code;
        size_t frames; // attempts made
    };
    const Case cases[]
        = { { TableChip::Fault::Silent, 10, 3 }, { TableChip::Fault::WrongFirstByte, 12, 3 },
              { TableChip::Fault::Kernel, 15, 1 }, { TableChip::Fault::BadLrc, 16, 1 } };
    for (const Case &c : cases) {
        Fixture f;
        f.chip.fault = c.fault;
        Bytes data(4, 1);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(f.protocol.WriteAPTable(1, 0, 0, 4, 0, 0, data.data(), false));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(f.protocol.error().code, c.code) << int(c.fault);
        EXPECT_EQ(f.protocol.error().message, "Write AP table: write data failed!");
        EXPECT_EQ(f.chip.frames.size(), c.frames) << int(c.fault);
        EXPECT_FALSE(f.protocol.error().sendCommands().empty());
    }
}

// Built without the Fixture, so the stop/run state is not ignored. Five bytes for one entry is a
// valid count (4 + 1), which leaves the running chip as the reason for the refusal.
TEST(ApTable, RefusedWhileTheChipRuns)
{
    TableChip chip;
    CRosRTD2801Protocol p(&chip);
    Bytes out(8);
    EXPECT_FALSE(p.ReadAPTable(1, 0, 0, 5, 0, 0, out.data()));
    EXPECT_EQ(p.error().code, 9);
    EXPECT_TRUE(chip.frames.empty());
}

} // namespace
