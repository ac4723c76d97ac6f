// YMODEM sender against a scripted receiver: block framing, header text, CRC,
// NAK and stray-byte limits, silence and cancels.
#include "ports/CPort.h"
#include "protocols/CProtocol.h"
#include "protocols/CYmodemProtocol.h"
#include "chips/Json.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <deque>
#include <map>

namespace {

// Written independently of the sender so that a wrong polynomial or order shows.
uint16_t referenceCrc(const std::string &data)
{
    // Works bit by bit from zero, highest bit first: the next data bit is compared with the CRC's
    // top bit before the shift, and the polynomial is applied when they differ. "123456789" gives
    // 0x31C3, the value the CheckValue test expects of the sender.
    uint16_t crc = 0;
    for (unsigned char c : data) {
        for (int i = 7; i >= 0; --i) {
            const bool bit = ((c >> i) & 1) != ((crc >> 15) & 1);
            crc = uint16_t(crc << 1);
            if (bit)
                crc ^= 0x1021;
        }
    }
    return crc;
}

// A receiver that reacts to every complete packet the sender writes.
class Receiver : public CPort
{
public:
    enum class Mode { Normal, NakEverything, Silent, StrayAtStage };

    Mode mode = Mode::Normal;
    int strayStage = 0; // for StrayAtStage: 1 first byte, 2 after header, 3 after block 1,
                        // 4 after EOT, 5 after the closing block
    std::string header;
    // Keyed by block number, so a block sent twice is stored once and walking the map yields the
    // file in order. Numbers are one byte, which suits the small files used here.
    std::map<int, std::string> blocks;
    std::vector<unsigned char> kinds; // first byte of every packet received
    int headerSends = 0;
    int cancels = 0;
    bool closingSeen = false;
    bool crcOk = true;

    // Starts open, so tests can transfer without calling open() first.
    Receiver() { m_open = true; }
    bool open() override { return m_open = true; }
    bool close() override
    {
        m_open = false;
        return true;
    }
    std::string opening = "C";
    // Queues the receiver's first byte. It must run before the transfer starts, because afterwards
    // the receiver speaks only in answer to a write.
    void begin() { reply(strayStage == 1 && mode == Mode::StrayAtStage ? "x" : opening); }
    // Hands out at most one byte per call whatever the length, and returns 0 at once when nothing
    // is queued or the port is closed.
    int read(unsigned char *buffer, unsigned int length) override
    {
        if (!m_open || m_out.empty() || length == 0)
            return 0;
        buffer[0] = m_out.front();
        m_out.pop_front();
        return 1;
    }
    // Bytes are collected until a packet is complete, so the sender may write it in pieces. The
    // answer is already queued when this returns.
    int write(const unsigned char *data, unsigned int length) override
    {
        m_in.append(reinterpret_cast<const char *>(data), length);
        parse();
        return int(length);
    }

private:
    void reply(const std::string &s)
    {
        if (mode != Mode::Silent)
            m_out.insert(m_out.end(), s.begin(), s.end());
    }
    // Puts an 'x' in place of the proper answer at the chosen stage. Stage 0 stands for answers
    // that are never replaced, as tests choose stages 1 to 5.
    void stray(int stage, const std::string &otherwise)
    {
        reply(mode == Mode::StrayAtStage && strayStage == stage ? "x" : otherwise);
    }
    void parse()
    {
        while (!m_in.empty()) {
            const unsigned char k = (unsigned char)m_in[0];
            // Cancel bytes are counted one at a time and get no answer, so the count shows exactly
            // how many the sender wrote.
            if (k == 0x18) {
                ++cancels;
                m_in.erase(0, 1);
                continue;
            }
            if (k == 0x04) {
                m_in.erase(0, 1);
                kinds.push_back(k);
                // The first EOT is refused with NAK and the second gets ACK and 'C', which asks
                // for the closing block. The sender must therefore send EOT twice.
                ++m_eots;
                if (m_eots == 1)
                    stray(4, "\x15");
                else
                    reply("\x06"
                          "C");
                continue;
            }
            // Around the data field stand five bytes: kind, number, its complement and two of CRC.
            // A packet is thus 133 or 1029 bytes long, and parsing waits for the rest of a partial
            // one.
            const size_t field = k == 0x02 ? 1024 : 128;
            if (m_in.size() < field + 5)
                return;
            const std::string packet = m_in.substr(0, field + 5);
            m_in.erase(0, field + 5);
            kinds.push_back(k);
            const int number = (unsigned char)packet[1];
            const std::string data = packet.substr(3, field);
            const uint16_t crc = uint16_t(
                (unsigned char)packet[3 + field] << 8 | (unsigned char)packet[4 + field]);
            // Stays false after one bad packet. The CRC arrives high byte first and covers the
            // data field alone; block 1 must carry 254 as its complement.
            crcOk = crcOk && crc == referenceCrc(data) && (unsigned char)packet[2] == 255 - number;
            if (mode == Mode::NakEverything) {
                headerSends += number == 0;
                reply("\x15");
                continue;
            }
            // Number 0 means the header before any EOT and the closing block after one. The EOT
            // count is never reset, so each transfer that gets this far needs a new Receiver.
            if (number == 0 && m_eots == 0) {
                ++headerSends;
                header = data;
                stray(2,
                    "\x06"
                    "C");
            } else if (number == 0) {
                closingSeen = true;
                stray(5, "\x06");
            } else {
                // Read before the block is stored, or the map would no longer be empty and stage 3
                // could never occur.
                const bool first = blocks.empty();
                blocks[number] = data;
                stray(first ? 3 : 0, "\x06");
            }
        }
    }

    std::string m_in;
    std::deque<unsigned char> m_out;
    int m_eots = 0;
};

// Lends the sender its port. Register access is refused, so a transfer has to work through the
// port alone.
class Carrier : public CProtocol
{
public:
    explicit Carrier(CPort *port)
        : CProtocol(port)
    {
    }
    bool readBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode) override { return false; }
    bool writeBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode) override
    {
        return false;
    }
};

class YmodemTest : public ::testing::Test
{
protected:
    // Leaves the bytes in content for comparison. The pattern repeats only every 256 bytes, so
    // data shifted by less than that does not match.
    QString makeFile(const QString &name, int size)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7 + 1);
        f.write(bytes);
        content = bytes.toStdString();
        return path;
    }
    // The time settings travel as a JSON string inside the parameters. The receiver's opening byte
    // is queued just before start.
    int send(const QString &path, int timeDivide = 499, int timeMax = 5, int errorMax = 999,
        int isBurn = 1)
    {
        AArray times;
        times.insert("timeDivide", timeDivide)
            .insert("timeMax", timeMax)
            .insert("errorMax", errorMax)
            .insert("isBurn", isBurn);
        AArray p;
        p.insert("filePath", path.toUtf8().constData());
        p.insert("timeParam", json_encode(times).toUtf8().constData());
        receiver.begin();
        return sender.start(p);
    }
    std::string reassembled() const
    {
        std::string out;
        for (const auto &[n, data] : receiver.blocks)
            out += data;
        return out;
    }

    QTemporaryDir dir;
    std::string content;
    Receiver receiver;
    // Declared after the receiver and before the sender, because each is built with a pointer to
    // the one above it.
    Carrier carrier { &receiver };
    CYmodemProtocol sender { &carrier };
};

TEST(YmodemCrc, CheckValue)
{
    // The three leading bytes stand for a packet's kind, number and complement; crc16 skips them,
    // and the length 9 counts only the data.
    const unsigned char packet[] = { 0, 0, 0, '1', '2', '3', '4', '5', '6', '7', '8', '9' };
    EXPECT_EQ(CYmodemProtocol::crc16(packet, 9), 0x31C3);
}

TEST_F(YmodemTest, BlocksArePaddedToTheirField)
{
    struct Case
    {
        int size;
        std::vector<unsigned char> kinds; // data packets only
    };
    // A remainder of up to 128 bytes goes in a short block, a larger one in a 1024-byte block. So
    // 129 bytes take one long block, while 1025 take a long block and a short one holding the last
    // byte.
    const Case cases[] = { { 1000, { 0x02 } }, { 100, { 0x01 } }, { 2048, { 0x02, 0x02 } },
        { 1025, { 0x02, 0x01 } }, { 128, { 0x01 } }, { 129, { 0x02 } } };
    for (const Case &c : cases) {
        Receiver r;
        Carrier carrier(&r);
        CYmodemProtocol s(&carrier);
        const QString path = makeFile(QStringLiteral("f%1.bin").arg(c.size), c.size);
        AArray p;
        p.insert("filePath", path.toUtf8().constData());
        p.insert("timeParam", "{\"timeDivide\":499,\"timeMax\":5,\"errorMax\":999,\"isBurn\":1}");
        r.begin();
        ASSERT_EQ(s.start(p), CYmodemProtocol::Completed) << c.size;
        EXPECT_TRUE(r.crcOk);
        EXPECT_TRUE(r.closingSeen);
        std::vector<unsigned char> data;
        for (unsigned char k : r.kinds)
            if (k == 0x01 || k == 0x02)
                data.push_back(k);
        // header and closing block are SOH; block 1 goes twice (on ACK and on 'C')
        data.erase(data.begin());
        data.pop_back();
        data.erase(data.begin());
        EXPECT_EQ(data, c.kinds) << c.size;
        std::string got;
        for (const auto &[n, d] : r.blocks)
            got += d;
        ASSERT_GE(got.size(), content.size());
        EXPECT_EQ(got.substr(0, content.size()), content) << c.size;
        // Whatever follows the file's own bytes must be zero padding: 24 bytes for a file of 1000,
        // 127 for one of 1025.
        EXPECT_EQ(got.find_first_not_of('\0', content.size()), std::string::npos) << c.size;
        EXPECT_DOUBLE_EQ(s.progress(), 1.0);
    }
}

TEST_F(YmodemTest, HeaderFormatFollowsIsBurn)
{
    const QString path = makeFile("a.bin", 300);
    ASSERT_EQ(send(path, 499, 5, 999, 0), CYmodemProtocol::Completed);
    // With isBurn 0 the size follows the name directly; with 1, as checked below, a NUL stands
    // between them.
    EXPECT_EQ(receiver.header.substr(0, 8), "a.bin300");
    EXPECT_EQ(receiver.header[8], '\0');

    Receiver r2;
    Carrier c2(&r2);
    CYmodemProtocol s2(&c2);
    AArray p;
    p.insert("filePath", path.toUtf8().constData());
    p.insert("timeParam", "{\"timeDivide\":499,\"timeMax\":5,\"errorMax\":999,\"isBurn\":1}");
    r2.begin();
    ASSERT_EQ(s2.start(p), CYmodemProtocol::Completed);
    // The length 10 keeps the embedded NULs in the string. The literal is split because "\0300"
    // would be read as the octal escape \030 followed by '0'.
    EXPECT_EQ(r2.header.substr(0, 10),
        std::string("a.bin\0"
                    "300\0",
            10));
}

TEST_F(YmodemTest, NakEverythingGivesUpAfterErrorMax)
{
    receiver.mode = Receiver::Mode::NakEverything;
    // With errorMax 4, the first four NAKs each bring a resend and the fifth ends the transfer,
    // which the sender closes with five cancel bytes.
    EXPECT_EQ(send(makeFile("n.bin", 10), 499, 5, 4), CYmodemProtocol::Failed);
    EXPECT_EQ(receiver.headerSends, 5); // the first send and four resends
    EXPECT_EQ(receiver.cancels, 5);
}

TEST_F(YmodemTest, SilentReceiverAbortsAfterTheSilenceLimit)
{
    receiver.mode = Receiver::Mode::Silent;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(send(makeFile("s.bin", 10)), CYmodemProtocol::Aborted);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(receiver.cancels, 5);
}

TEST_F(YmodemTest, FirstStrayByteEndsTheTransferInEveryStage)
{
    for (int stage = 1; stage <= 5; ++stage) {
        Receiver r;
        r.mode = Receiver::Mode::StrayAtStage;
        r.strayStage = stage;
        Carrier carrier(&r);
        CYmodemProtocol s(&carrier);
        AArray p;
        p.insert("filePath", makeFile("x.bin", 10).toUtf8().constData());
        // With both time settings at zero, a single unexpected byte is enough to end the transfer.
        // The result is GaveUp, which sets it apart from the Aborted of a cancel or of silence.
        p.insert("timeParam", "{\"timeDivide\":0,\"timeMax\":0,\"errorMax\":999,\"isBurn\":1}");
        r.begin();
        EXPECT_EQ(s.start(p), CYmodemProtocol::GaveUp) << stage;
        EXPECT_EQ(r.cancels, 5) << stage;
    }
}

TEST_F(YmodemTest, ReceiverCancelAborts)
{
    // Either letter case of 'A' and the cancel byte 0x18 count as a cancel when they come as the
    // receiver's first byte.
    for (const char *opening : { "A", "a", "\x18" }) {
        Receiver r;
        r.opening = opening;
        Carrier carrier(&r);
        CYmodemProtocol s(&carrier);
        AArray p;
        p.insert("filePath", makeFile("c.bin", 10).toUtf8().constData());
        r.begin();
        EXPECT_EQ(s.start(p), CYmodemProtocol::Aborted) << opening;
        EXPECT_EQ(r.cancels, 5);
    }
}

TEST_F(YmodemTest, MissingOrEmptyFileFailsAtTheFirstRequest)
{
    EXPECT_EQ(send(dir.filePath("missing.bin")), CYmodemProtocol::Failed);
    EXPECT_EQ(receiver.cancels, 5);
    // The failure comes before any header is sent, yet the receiver is still told through the
    // cancel bytes.
    EXPECT_EQ(receiver.headerSends, 0);

    Receiver r;
    Carrier c(&r);
    CYmodemProtocol s(&c);
    AArray p;
    p.insert("filePath", makeFile("empty.bin", 0).toUtf8().constData());
    r.begin();
    EXPECT_EQ(s.start(p), CYmodemProtocol::Failed);
}

TEST_F(YmodemTest, NameTooLongForTheHeaderIsRefused)
{
    // 130 letters and ".bin" make 134 characters, more than the 128 bytes of the header's field.
    const QString longName = QString(130, QChar('n')) + ".bin";
    const QString path = makeFile(longName, 10);
    if (!QFile::exists(path))
        GTEST_SKIP() << "file system refuses long names";
    EXPECT_EQ(send(path), CYmodemProtocol::Failed);
    EXPECT_EQ(receiver.headerSends, 0);
}

TEST_F(YmodemTest, ClosedPortAbortsWithoutTransfer)
{
    // The opening 'C' is still queued by send, but a closed port hands out nothing, so no packet
    // goes out.
    receiver.close();
    EXPECT_EQ(send(makeFile("c.bin", 10)), CYmodemProtocol::Aborted);
    EXPECT_TRUE(receiver.kinds.empty());
}

} // namespace

namespace {

TEST_F(YmodemTest, SendFileOfTheCarrierRunsTheTransfer)
{
    double last = -1.0;
    // Starts at -1, a value outside the 0 to 1 range, so the check below fails if no progress is
    // reported.
    carrier.setProgressFunction([&last](double v, const std::string &) { last = v; }, 0.0, 1.0);
    const QString path = makeFile("s.bin", 700);
    // Type 2 is refused without touching the receiver, which is still unused for the transfer with
    // type 1.
    EXPECT_FALSE(carrier.sendFile(path.toUtf8().constData(), 2, nullptr));
    receiver.begin();
    EXPECT_TRUE(carrier.sendFile(path.toUtf8().constData(), 1, nullptr));
    EXPECT_DOUBLE_EQ(last, 1.0);
    // The default time parameters send the header without a NUL after the name.
    EXPECT_EQ(receiver.header.substr(0, 8), "s.bin700");

    receiver.close();
    EXPECT_FALSE(carrier.sendFile(path.toUtf8().constData(), 1, nullptr));
}

} // namespace
