// AT frames and their exchange: bytes on the wire, reply checks, retries.
#include "protocols/CRosRTD2801Protocol.h"
#include "FakePort.h"
#include "VirtualTime.h"
#include "instance/CIoClock.h"

#include <wybplatform/Delays.h>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace {

// Checks the AT frames that CRosRTD2801Protocol builds and the way it reads, rejects and retries
// the replies. reply() and replyInForm() make the chip's answers, the fixture queues them on a
// FakePort, and send() puts a command in front of the data and runs one exchange on virtual time.
// An exchange returns the number of payload bytes copied, or -1 with the reason in error(). The
// port hands over one queued reply per write, so the order of the queue is the order of the
// attempts.
std::vector<unsigned char> reply(unsigned char first, std::vector<unsigned char> payload)
{
    std::vector<unsigned char> f{first};
    const size_t n = payload.size();
    // The short form counts the payload and two zero bytes in a single length byte of at most 127.
    // Beyond that the long form spreads the length over two bytes, with the top bit of the first
    // as its mark, and counts one zero byte. A payload of 300 gives 301 = 0x12D, hence 0x81 0x2D
    // 0x00. Both headers are four bytes long.
    if (n + 2 <= 127) {
        f.insert(f.end(), {(unsigned char)(n + 2), 0, 0});
    } else {
        f.insert(f.end(), {(unsigned char)(0x80 | ((n + 1) >> 8)), (unsigned char)((n + 1) & 0xFF), 0});
    }
    f.insert(f.end(), payload.begin(), payload.end());
    // The check byte brings the sum of the whole frame to zero modulo 256, so it has to be added
    // last, over the finished header and payload.
    f.push_back(CByteProtocol::calculateCRC(f.data(), unsigned(f.size())));
    return f;
}

// The scripted port answers on the test's own thread, so the exchange's time-outs and the
// sleeps between polls run on device time: a reply already there is never missed because the
// machine paused the test, and the time-out cases take no wall time.
struct AtFixture : ::testing::Test
{
    AtFixture()
    {
        wyb::platform::Delays::setScale(0.01);
        // The clock source is static and refers to a member of this fixture. The destructor
        // therefore resets it in its body, which runs before deviceTime is destroyed.
        CIoClock::setSource(deviceTime.chipClock());
        // Without this the protocol refuses the exchange before a byte is written, as
        // RefusedAccessSendsNothing shows.
        p.setIgnoreStopRun(true);
    }
    ~AtFixture() override { CIoClock::setSource({}); }
    // Builds the payload from the four command bytes in the machine's own order and the data after
    // them, then runs a type 0, 1 or 2 exchange. The capacity is what the protocol is told about
    // the buffer.
    int send(unsigned int command, std::vector<unsigned char> data, ENUM_AT_COMMAND_TPYE type,
             unsigned int capacity = 512)
    {
        std::vector<unsigned char> payload(4 + data.size());
        std::memcpy(payload.data(), &command, 4);
        std::copy(data.begin(), data.end(), payload.begin() + 4);
        // The buffer is cleared so that bytes of an earlier exchange cannot pass for a reply. It
        // stays 512 bytes long even when a smaller capacity is announced.
        out.assign(512, 0);
        return p._sendATCommand(payload.data(), (unsigned short)payload.size(), out.data(), type,
                                capacity);
    }
    VirtualTime deviceTime;
    // The port is declared before the protocol, which takes its address.
    FakePort port;
    CRosRTD2801Protocol p{&port};
    std::vector<unsigned char> out;
};

} // namespace

TEST_F(AtFixture, FrameBytes)
{
    port.replies.push_back(reply(0xA2, {}));
    EXPECT_EQ(send(5, {}, AT_COMMAND_TYPE_2), 0);
    ASSERT_EQ(port.writes.size(), 1u);
    // The four command bytes and two zero bytes make the length 6. The bytes add up to 0xA2 + 0x06
    // + 0x05 = 0xAD, and 0x100 - 0xAD gives the check byte 0x53.
    EXPECT_EQ(port.writes[0],
              (std::vector<unsigned char>{0xA2, 0x06, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x53}));

    struct Case
    {
        // The payloads sit around the change of header form. 125 + 2 = 127 still fits the short
        // form; 126 + 2 = 128 does not, so the long form carries 126 + 1 = 127. For 130 the length
        // is 131 = 0x83.
        unsigned payload;
        std::vector<unsigned char> header;
    } cases[] = {{125, {0xA0, 127, 0, 0}}, {126, {0xA0, 0x80, 127, 0}},
                 {130, {0xA0, 0x80, 0x83, 0x00}}, {300, {0xA0, 0x81, 0x2D, 0}}};
    for (const Case &c : cases) {
        std::vector<unsigned char> payload(c.payload, 0x5A);
        ASSERT_TRUE(p.buildFrame(payload.data(), (unsigned short)c.payload, AT_COMMAND_TYPE_0));
        const CByteArray &f = p.m_sendBuf;
        // Four header bytes and one check byte come on top of the payload in either form.
        EXPECT_EQ(f.length(), c.payload + 5) << c.payload;
        EXPECT_EQ(std::vector<unsigned char>(f.data(), f.data() + 4), c.header) << c.payload;
        // Summing over the frame with its check byte included has to give zero.
        EXPECT_EQ(CByteProtocol::calculateCRC(f.data(), f.length()), 0) << c.payload;
        EXPECT_EQ(CRosRTD2801Protocol::replyFrameLength(f.data()), c.payload + 5);
    }
    // The long form would have to carry 0x7FFF + 1 = 0x8000, but the mark in the top bit leaves 15
    // bits for the length, so the frame is refused.
    std::vector<unsigned char> tooLong(0x7FFF, 0);
    EXPECT_FALSE(p.buildFrame(tooLong.data(), 0x7FFF, AT_COMMAND_TYPE_0));
}

// A reply frame in a chosen header form: inner length = the length field's value.
std::vector<unsigned char> replyInForm(bool longForm, std::vector<unsigned char> inner)
{
    // Unlike reply(), this adds no zero bytes and does not choose the form from the size, so a
    // test can pair the long form with a length of 127.
    std::vector<unsigned char> f { 0xA0 };
    const size_t L = inner.size();
    if (longForm)
        f.insert(f.end(), { (unsigned char)(0x80 | (L >> 8)), (unsigned char)(L & 0xFF) });
    else
        f.push_back((unsigned char)L);
    f.insert(f.end(), inner.begin(), inner.end());
    f.push_back(CByteProtocol::calculateCRC(f.data(), unsigned(f.size())));
    return f;
}

TEST_F(AtFixture, ReplyPayloadIsCopiedInBothForms)
{
    port.replies.push_back(reply(0xA1, {0x42, 0x43}));
    // The result counts the payload alone: the two zero bytes, the header and the check byte are
    // left out.
    EXPECT_EQ(send(5, {}, AT_COMMAND_TYPE_1), 2);
    EXPECT_EQ(out[0], 0x42);
    EXPECT_EQ(out[1], 0x43);

    // The bytes dropped before the payload follow the reply's length L (two up to 127, one
    // beyond), whatever header form carried it.
    struct Case
    {
        bool longForm;
        unsigned L;
        unsigned dropped;
    } cases[] = { { false, 2, 2 }, { false, 127, 2 }, { true, 127, 2 }, { true, 128, 1 },
        { true, 301, 1 } };
    for (const Case &c : cases) {
        std::vector<unsigned char> inner(c.L);
        // Numbering the bytes from 1 makes a wrong count of dropped bytes visible. With a length
        // of 127 the copy starts at 3 and holds 125 bytes; with 128 it starts at 2 and holds 127.
        for (unsigned i = 0; i < c.L; ++i)
            inner[i] = (unsigned char)(i + 1);
        port.replies.push_back(replyInForm(c.longForm, inner));
        const int copied = send(7, {}, AT_COMMAND_TYPE_0);
        const std::string what = (c.longForm ? "long L " : "short L ") + std::to_string(c.L);
        EXPECT_EQ(copied, int(c.L - c.dropped)) << what;
        EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + (c.L - c.dropped)),
            std::vector<unsigned char>(inner.begin() + c.dropped, inner.end()))
            << what;
    }
}

TEST_F(AtFixture, ReplyLargerThanTheCallersBufferIsRefused)
{
    port.replies.push_back(reply(0xA0, std::vector<unsigned char>(300, 7)));
    // The 300 payload bytes exceed the announced 64. The real buffer has 512, so a copy made by
    // mistake would show up in out[0] and not as a crash.
    EXPECT_EQ(send(7, {}, AT_COMMAND_TYPE_0, 64), -1);
    EXPECT_EQ(p.error().code, 17);
    EXPECT_EQ(out[0], 0) << "nothing may be copied";
}

TEST_F(AtFixture, FailuresOfTheExchange)
{
    struct Case
    {
        const char *name;
        std::vector<std::vector<unsigned char>> replies;
        int code;
        size_t attempts;
    };
    std::vector<unsigned char> badLrc = reply(0xA2, {1});
    // Flipping the bits of the last byte spoils the check byte and leaves the rest of the frame
    // intact.
    badLrc.back() ^= 0xFF;
    // An answer that was understood as an error, or that fails its check byte, ends the exchange
    // after one attempt. Silence and a wrong first byte are tried three times, which is why the
    // last row queues three replies.
    const Case cases[] = {
        {"chip error", {{0x5D, 0x02, 0x07, 0x00, 0x9A}}, 15, 1},
        {"bad lrc", {badLrc}, 16, 1},
        {"silence", {}, 10, 3},
        {"wrong byte 0", {{0x11, 0x02, 0x00, 0x00}, {0x11, 0x02, 0x00, 0x00}, {0x11, 0x02, 0, 0}}, 12, 3},
    };
    for (const Case &c : cases) {
        // Writes and unread bytes of the previous case are dropped, so the count of writes equals
        // the attempts of this case alone.
        port.writes.clear();
        port.pending.clear();
        port.replies.assign(c.replies.begin(), c.replies.end());
        EXPECT_EQ(send(5, {}, AT_COMMAND_TYPE_2), -1) << c.name;
        EXPECT_EQ(p.error().code, c.code) << c.name;
        EXPECT_EQ(port.writes.size(), c.attempts) << c.name;
        EXPECT_EQ(p.error().message, "Send AT command failed!") << c.name;
        EXPECT_FALSE(p.error().sendCommands().empty()) << c.name;
    }
    // The third byte of the error frame, 0x07, is the code that appears in the detail text.
    port.replies.push_back({0x5D, 0x02, 0x07, 0x00, 0x9A});
    send(5, {}, AT_COMMAND_TYPE_2);
    EXPECT_EQ(p.error().detail, "_SendAndAcceptBytes:Kernel error. Error code:0x07");
}

TEST_F(AtFixture, RecoversWhenALaterAttemptIsAnswered)
{
    // The wrong first byte uses up the first attempt, and the second write releases the good
    // reply. Two writes and a result of one byte show the recovery.
    port.replies.push_back({0x11, 0x02, 0x00, 0x00});
    port.replies.push_back(reply(0xA2, {9}));
    EXPECT_EQ(send(5, {}, AT_COMMAND_TYPE_2), 1);
    EXPECT_EQ(out[0], 9);
    EXPECT_EQ(port.writes.size(), 2u);
}

TEST_F(AtFixture, I2CTwinsSendFixedSizeFrames)
{
    std::vector<unsigned char> payload(10, 1);
    port.replies.push_back(reply(0xA0, {}));
    // A null output buffer is accepted here, with a reply that carries no payload to copy.
    EXPECT_EQ(p._sendI2CATCommand(payload.data(), 10, nullptr, AT_COMMAND_TYPE_0), 0)
        << p.error().text(true);
    ASSERT_EQ(port.extraWrites.size(), 1u);
    // A payload of 10 makes a frame of 15 bytes, and this channel fills it up to 150 with zeros,
    // so 135 of them follow the frame.
    ASSERT_EQ(port.extraWrites[0].size(), 150u);
    EXPECT_EQ(std::count(port.extraWrites[0].begin() + 15, port.extraWrites[0].end(), 0), 135);

    port.replies.push_back(reply(0xA0, {}));
    EXPECT_EQ(p._sendI2CExtraATCommand(payload.data(), 10, nullptr, AT_COMMAND_TYPE_0), 0);
}

TEST_F(AtFixture, RefusedAccessSendsNothing)
{
    // This takes back what the fixture allowed. The refusal has to come before the first write,
    // hence the empty list.
    p.setIgnoreStopRun(false);
    EXPECT_EQ(send(5, {}, AT_COMMAND_TYPE_2), -1);
    EXPECT_TRUE(port.writes.empty());
}

namespace {

// Qt takes the message handler as a plain function pointer, which cannot carry state, so the
// collected texts live at namespace scope.
QStringList gCriticals;

void keepCriticals(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg)
        gCriticals << text;
}

} // namespace

// A silent chip on each channel: three attempts, a retry message before the second and
// third, one time-out line per attempt, and the channel's own texts in the record.
TEST_F(AtFixture, SilentChipTextsPerChannel)
{
    using Sender = int (CRosRTD2801Protocol::*)(unsigned char *, unsigned short, unsigned char *,
                                                ENUM_AT_COMMAND_TPYE, unsigned int);
    struct Case
    {
        // A pointer to member lets one loop run the three channels, which share a signature and
        // differ in the texts they report.
        Sender send;
        const char *message;
        const char *prefix;
        const char *retry;
    } cases[] = {
        {&CRosRTD2801Protocol::_sendATCommand, "Send AT command failed!", "_SendAndAcceptBytes:",
         "_SendAndAcceptBytes:[_SendAndAcceptBytes]Retry count...[%1]"},
        {&CRosRTD2801Protocol::_sendI2CATCommand, "sendI2CATCommand:Send AT command failed!",
         "extraSendAndAcceptBytes:",
         "extraSendAndAcceptBytes:[_extraSendAndAcceptBytes]Retry count...[%1]"},
        {&CRosRTD2801Protocol::_sendI2CExtraATCommand,
         "sendI2CExtraATCommand:Send AT command failed!", "extraI2CSendAndAcceptBytes:",
         "extraI2CSendAndAcceptBytes:[_extraI2CSendAndAcceptBytes]Retry count...[%1]"},
    };
    unsigned char payload[4] = {5, 0, 0, 0};
    out.assign(512, 0);
    for (const Case &c : cases) {
        port.purges.clear();
        gCriticals.clear();
        // The handler is in place just for the exchange and is put back before the expectations
        // run, so their own output takes the usual way.
        const QtMessageHandler previous = qInstallMessageHandler(keepCriticals);
        testing::internal::CaptureStdout();
        const int result = (p.*c.send)(payload, 4, out.data(), AT_COMMAND_TYPE_2, 512);
        const std::string printed = testing::internal::GetCapturedStdout();
        qInstallMessageHandler(previous);

        EXPECT_EQ(result, -1) << c.message;
        // One purge opens each attempt (a long frame may take several writes).
        EXPECT_EQ(port.purges.size(), 3u) << c.message;
        EXPECT_EQ(p.error().code, 10) << c.message;
        EXPECT_EQ(p.error().message, c.message);
        EXPECT_EQ(p.error().detail,
                  std::string(c.prefix)
                      + "A total of 16 bytes needs to be received, but only 0 are received");
        size_t lines = 0;
        // The search resumes one character after each hit, which counts the time-out lines
        // wherever they stand in the output.
        for (size_t at = printed.find("*[used]:"); at != std::string::npos;
             at = printed.find("*[used]:", at + 1))
            ++lines;
        EXPECT_EQ(lines, 3u) << c.message;
        // This has to stop the test on a mismatch, because the loop below indexes both entries.
        ASSERT_EQ(gCriticals.size(), 2) << c.message;
        // The first attempt has no retry message, so entry 0 names attempt 2 and entry 1 names
        // attempt 3.
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(gCriticals[i].contains(QString::fromLatin1(c.retry).arg(i + 2)))
                << gCriticals[i].toStdString();
    }
}
