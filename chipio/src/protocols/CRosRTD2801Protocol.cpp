// AT-command framing, frame exchange with retries and reply checking.
#include "protocols/CRosRTD2801Protocol.h"

#include "instance/CIoClock.h"
#include "ports/CPort.h"

#include <QDebug>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

// Two digits and the terminator need three characters, so 0x0A gives "0a".
std::string hex2(unsigned char b)
{
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02x", b);
    return buf;
}

struct ChannelTexts
{
    const char *prefix;     // leading text of the record's texts
    const char *retryLabel; // label of the retry message
    const char *failure;    // message of a failed AT command
};

} // namespace

CRosRTD2801Protocol::CRosRTD2801Protocol(CPort *port) : CByteProtocol(port)
{
    m_name = chipStatus.empty() ? "ROS" : chipStatus[0];
    // The chip maker's register-traffic parser belongs to its kit, which is not part
    // of this library; the port simply keeps no parser.
    if (port)
        port->setParser(m_parser);
}

// The constructor hands the parser only to the port it was given. A port bound later has to
// receive it here, after the base class has taken it over.
void CRosRTD2801Protocol::bindPort(CPort *port)
{
    CProtocol::bindPort(port);
    if (port)
        port->setParser(m_parser);
}

// Register access over this protocol belongs to the chip maker's kit.
bool CRosRTD2801Protocol::readBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode)
{
    return false;
}

bool CRosRTD2801Protocol::writeBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode)
{
    return false;
}

// Computes the total size from the first three bytes, all of which must have arrived. The short
// form adds two header bytes and the check byte, so a length byte of 5 means 8 bytes. The long
// form is marked by bit 7 and has one more header byte: 80 90 gives 144 + 4 = 148.
unsigned int CRosRTD2801Protocol::replyFrameLength(const unsigned char *h)
{
    if (h[1] & 0x80)
        return ((unsigned(h[1]) & 0x7F) * 256u + h[2]) + 4u;
    return unsigned(h[1]) + 3u;
}

// Builds the frame in m_sendBuf, which the exchange methods then send. A null, empty or oversized
// payload leaves the buffer empty, and exchange() refuses to send an empty buffer.
bool CRosRTD2801Protocol::buildFrame(const unsigned char *payload, unsigned short n,
                                     ENUM_AT_COMMAND_TPYE type)
{
    m_sendBuf.clear();
    if (!payload || n == 0 || n > kMaxPayload)
        return false;
    // This byte is also what atCommand() passes to exchange() as the expected first byte of the
    // reply.
    m_sendBuf.appendUChar((unsigned char)((0xA0 + int(type)) & 0xFF));
    if (n <= 125) {
        // The length covers the payload and two reserved zeros. For n = 3 it is 5, and the frame
        // is the type byte, 05, 00, 00, three payload bytes and the check value. At n = 125 it
        // reaches 127, the largest value that leaves bit 7 clear.
        m_sendBuf.appendUChar((unsigned char)(n + 2));
        m_sendBuf.appendUChar(0);
    } else {
        // 126 cannot be written in the short form (its length byte would need bit 7),
        // so the long form starts there.
        m_sendBuf.appendUChar((unsigned char)(0x80 | ((n + 1) >> 8)));
        m_sendBuf.appendUChar((unsigned char)((n + 1) & 0xFF));
    }
    // This is the second reserved zero of the short form and the only one of the long form, which
    // is why the long length is n + 1. For n = 300 that is 301, written as 81 2D.
    m_sendBuf.appendUChar(0);
    m_sendBuf.appendUChar(payload, n);
    appendLRC();
    return true;
}

// Returns the number of payload bytes copied to reply, which may be 0, or -1 on failure. The
// caller must give the true size of its buffer in replyCapacity, because the reply's length is
// decided by the chip.
int CRosRTD2801Protocol::atCommand(Channel channel, unsigned char *payload, unsigned short n,
                                   unsigned char *reply, ENUM_AT_COMMAND_TPYE type,
                                   unsigned int replyCapacity)
{
    const char *failure = channel == Channel::Plain ? "Send AT command failed!"
                          : channel == Channel::Extra
                              ? "sendI2CATCommand:Send AT command failed!"
                              : "sendI2CExtraATCommand:Send AT command failed!";
    if (!canReadWrite())
        return -1;
    if (!buildFrame(payload, n, type)) {
        m_error.clear();
        m_error.code = 2;
        m_error.message = failure;
        m_error.detail = "AT payload of " + std::to_string(n) + " bytes cannot be framed";
        return -1;
    }
    // The two other channels send frames of a fixed size. The zeros go behind the check value, so
    // the length field still describes the real frame.
    if (channel != Channel::Plain) {
        const unsigned int size = channel == Channel::Extra ? kI2CFrameSize : kI2CExtraFrameSize;
        while (m_sendBuf.length() < size)
            m_sendBuf.appendUChar(0);
        m_sendBuf.m_length = size;
    }
    CByteArray answer;
    // A time-out of 0 is not endless, because exchange() adds its own 2000 ms. On failure only the
    // message is replaced, so the code and detail set by exchange() still tell the cause.
    if (!exchange(channel, m_sendBuf[0], answer, 0, false)) {
        m_error.message = failure;
        return -1;
    }
    const unsigned int L = answer.length();
    if (L == 0)
        return 0;
    // One byte is less than the two reserved ones. Without this exit the unsigned subtraction
    // below would wrap to a huge count.
    if (L == 1)
        return -1;
    // The reserved bytes before the payload are counted from the reply's length L (two up
    // to 127, one beyond), not from the header form; the two differ only for a long-form
    // reply of L 127, which therefore loses its first payload byte.
    const unsigned int skip = L <= 127 ? 2 : 1;
    // A reply with L = 10 yields 8 payload bytes, and one with L = 200 yields 199.
    const unsigned int count = L - skip;
    if (count > replyCapacity || (count && !reply)) {
        // The caller's buffer cannot hold this reply; copying it would run past its end.
        m_error.clear();
        m_error.code = 17;
        m_error.message = failure;
        m_error.detail = "The reply of " + std::to_string(count)
                         + " bytes does not fit the reply buffer of "
                         + std::to_string(replyCapacity) + " bytes";
        return -1;
    }
    if (count)
        std::memcpy(reply, answer.data() + skip, count);
    return int(count);
}

int CRosRTD2801Protocol::_sendATCommand(unsigned char *payload, unsigned short n,
                                        unsigned char *reply, ENUM_AT_COMMAND_TPYE type,
                                        unsigned int replyCapacity)
{
    return atCommand(Channel::Plain, payload, n, reply, type, replyCapacity);
}

// Despite the I2C in its name this uses Channel::Extra. Channel::ExtraI2C belongs to
// _sendI2CExtraATCommand().
int CRosRTD2801Protocol::_sendI2CATCommand(unsigned char *payload, unsigned short n,
                                           unsigned char *reply, ENUM_AT_COMMAND_TPYE type,
                                           unsigned int replyCapacity)
{
    return atCommand(Channel::Extra, payload, n, reply, type, replyCapacity);
}

int CRosRTD2801Protocol::_sendI2CExtraATCommand(unsigned char *payload, unsigned short n,
                                                unsigned char *reply, ENUM_AT_COMMAND_TPYE type,
                                                unsigned int replyCapacity)
{
    return atCommand(Channel::ExtraI2C, payload, n, reply, type, replyCapacity);
}

// Sends whatever m_sendBuf holds, so a frame must have been built before the call. The time-out is
// added to a fixed 2000 ms and applies to each attempt. With wholeFrame the reply keeps its header
// and check byte.
bool CRosRTD2801Protocol::_SendAndAcceptBytes(unsigned char expected, CByteArray &reply,
                                              int timeoutMs, bool wholeFrame)
{
    return exchange(Channel::Plain, expected, reply, timeoutMs, wholeFrame);
}

bool CRosRTD2801Protocol::_extraSendAndAcceptBytes(unsigned char expected, CByteArray &reply,
                                                   int timeoutMs, bool wholeFrame)
{
    return exchange(Channel::Extra, expected, reply, timeoutMs, wholeFrame);
}

bool CRosRTD2801Protocol::_extraI2CSendAndAcceptBytes(unsigned char expected, CByteArray &reply,
                                                      int timeoutMs, bool wholeFrame)
{
    return exchange(Channel::ExtraI2C, expected, reply, timeoutMs, wholeFrame);
}

// Sends the prepared frame and collects one reply frame, up to m_tryCount times. A wrong first
// byte or a time-out leads to another attempt, while a failed send, a refusal by the chip or a
// wrong check byte ends the call at once. On success, reply holds the frame or only its content.
bool CRosRTD2801Protocol::exchange(Channel channel, unsigned char expected, CByteArray &reply,
                                   int timeoutMs, bool wholeFrame)
{
    // Indexed by the numeric value of the channel, so the rows must stay in the order of the
    // Channel enumerators.
    static const ChannelTexts kTexts[] = {
        {"_SendAndAcceptBytes:", "_SendAndAcceptBytes", nullptr},
        {"extraSendAndAcceptBytes:", "_extraSendAndAcceptBytes", nullptr},
        {"extraI2CSendAndAcceptBytes:", "_extraI2CSendAndAcceptBytes", nullptr},
    };
    const ChannelTexts &texts = kTexts[int(channel)];
    const std::string prefix = texts.prefix;

    // Returns before fail() exists, so neither reply nor m_error is touched in this case.
    if (m_sendBuf.length() == 0)
        return false;

    auto send = [&]() {
        switch (channel) {
        case Channel::Plain:
            return sendBytes(m_sendBuf.data(), m_sendBuf.length());
        case Channel::Extra:
            return extraSendBytes(m_sendBuf.data(), m_sendBuf.length());
        default:
            return extraI2CSendBytes(m_sendBuf.data(), m_sendBuf.length());
        }
    };
    auto accept = [&](unsigned char *buffer, unsigned int length) {
        switch (channel) {
        case Channel::Plain:
            return acceptBytes(buffer, length);
        case Channel::Extra:
            return extraAcceptBytes(buffer, length);
        default:
            return extraI2CAcceptBytes(buffer, length);
        }
    };

    // Declared outside the loop so that fail() can record the bytes of the last attempt.
    std::vector<unsigned char> buffer;
    unsigned int received = 0;
    // Common exit for failures: it empties reply and stores the sent frame and the received bytes
    // with the error. The code and detail are set by the caller beforehand.
    auto fail = [&]() {
        reply.clear();
        m_error.setSendCommand(m_sendBuf.data(), m_sendBuf.length());
        m_error.setAnswer(buffer.data(), std::min<unsigned int>(received, unsigned(buffer.size())));
        return false;
    };

    if (m_tryCount < 1) {
        // No attempt is allowed, so nothing can have been exchanged.
        m_error.clear();
        m_error.code = 10;
        m_error.detail = prefix + "No attempt allowed (try_count below 1)";
        return fail();
    }

    // Counted on the chip I/O clock, like every protocol time-out, so tests can run it on
    // device time.
    const int64_t deadline = int64_t(timeoutMs) + 2000;
    for (int attempt = 1; attempt <= m_tryCount; ++attempt) {
        if (attempt > 1) {
            qCritical() << QStringLiteral("%1[%2]Retry count...[%3]")
                               .arg(QString::fromStdString(prefix),
                                    QString::fromLatin1(texts.retryLabel))
                               .arg(attempt);
        }
        // Must come before the send, since a purge after it could discard the beginning of the new
        // reply.
        purge(0);
        if (!send())
            return fail();

        // A new clock for each attempt gives each one the full deadline. With timeoutMs 0 and
        // three attempts, the waiting alone can take about six seconds.
        CIoClock clock;
        buffer.assign(16, 0);
        received = 0;
        // A first guess that limits the reads until the header tells the real size. A short reply
        // can therefore arrive together with bytes that follow it, and received may end up larger
        // than the frame.
        unsigned int expectedSize = 16;
        bool headerKnown = false;
        bool wrongStart = false;
        m_readFailed = false;
        for (;;) {
            const unsigned int got = accept(buffer.data() + received, expectedSize - received);
            received += got;
            // Three bytes are needed because replyFrameLength() looks at the third one in the long
            // form.
            if (received >= 3 && !headerKnown) {
                // The chip marks a refusal with the inverted type byte, so for 0xA1 both 0xA1 and
                // 0x5E are accepted here. The cast is needed because ~ works on int and would
                // otherwise give a value that no byte can equal.
                if (buffer[0] != expected && buffer[0] != (unsigned char)~expected) {
                    wrongStart = true;
                    break;
                }
                expectedSize = replyFrameLength(buffer.data());
                headerKnown = true;
                // The buffer only grows, and the bytes already received are kept. The next read
                // continues behind them.
                if (buffer.size() < expectedSize)
                    buffer.resize(expectedSize, 0);
            }
            // Checked before the deadline, so a frame completed by the last read still counts. It
            // also keeps expectedSize - received from wrapping in the next pass.
            if (headerKnown && received >= expectedSize)
                break;
            // A closed port and a failed read leave the loop like an expired deadline, and all
            // three are reported below as a time-out.
            if (clock.elapsed() >= deadline || !m_port->isOpen() || m_readFailed)
                break;
            // Pauses only when nothing arrived, so a running transfer is read without delay. The
            // integer division turns any interval below 1000 into Sleep(0).
            if (got == 0)
                Sleep(m_revInterval / 1000);
        }

        if (wrongStart) {
            m_error.code = 12;
            m_error.detail = prefix + "The repsonse byte 0 is wrong";
            m_error.setCodePosition("");
            if (attempt == m_tryCount)
                return fail();
            // Throws away the rest of the unexpected data before the next attempt, or it could be
            // taken for the new reply. It ends after 20 empty reads in a row or after 500 ms, and
            // any received byte restarts the count.
            CIoClock drain;
            unsigned char sink[1024];
            int idle = 0;
            while (idle < 20 && drain.elapsed() < 500)
                idle = accept(sink, sizeof sink) ? 0 : idle + 1;
            if (channel != Channel::Plain)
                qCritical() << QStringLiteral("%1[Pure]Elpased:%2ms")
                                   .arg(QString::fromStdString(prefix))
                                   .arg(drain.elapsed());
            continue;
        }

        // Without a known header the detail names the initial guess of 16 bytes and not a real
        // frame size. Each attempt that times out overwrites the error of the one before.
        if (!headerKnown || received < expectedSize) {
            std::cout << "*[used]:" << clock.elapsed() << ",[timeout]:" << deadline << std::endl;
            m_error.clear();
            m_error.code = 10;
            m_error.message = prefix + "Accept response timeout!";
            m_error.detail = prefix + "A total of " + std::to_string(expectedSize)
                             + " bytes needs to be received, but only " + std::to_string(received)
                             + " are received";
            m_error.setCodePosition("");
            if (attempt == m_tryCount)
                return fail();
            continue;
        }

        // A complete frame: the chip's refusal and a broken check byte are final.
        const unsigned int frameLength = expectedSize;
        // A refusal is recognised before the check byte is verified, and its third byte is
        // reported as the error code.
        if (buffer[0] == (unsigned char)~expected) {
            m_error.clear();
            m_error.code = 15;
            m_error.detail = prefix + "Kernel error. Error code:0x" + hex2(buffer[2]);
            m_error.setCodePosition("");
            // Cuts off bytes that came in behind the frame, so the recorded answer is the frame
            // alone.
            received = frameLength;
            return fail();
        }
        // The check value covers the frame from its first byte up to, but not including, the check
        // byte at its end.
        const unsigned char lrc = calculateCRC(buffer.data(), frameLength - 1);
        if (lrc != buffer[frameLength - 1]) {
            m_error.clear();
            m_error.code = 16;
            m_error.detail = prefix + "LRC wrong. The response lrc is 0x"
                             + hex2(buffer[frameLength - 1]) + ". But calculate lrc is 0x"
                             + hex2(lrc);
            m_error.setCodePosition("");
            received = frameLength;
            return fail();
        }
        reply.clear();
        if (wholeFrame) {
            reply.appendUChar(buffer.data(), frameLength);
        } else {
            // Strips the header and the check byte: an 8-byte short frame leaves 5 bytes, the same
            // number its length byte gives. A frame without content leaves reply empty and still
            // succeeds, which atCommand() returns as 0.
            const unsigned int header = (buffer[1] & 0x80) ? 3 : 2;
            if (frameLength > header + 1)
                reply.appendUChar(buffer.data() + header, frameLength - header - 1);
        }
        return true;
    }
    return fail();
}
