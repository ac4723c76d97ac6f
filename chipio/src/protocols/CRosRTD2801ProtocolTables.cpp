// AP table transfer of the AT-command protocol: table frames, chunking and the raw
// exchange with its stretched time budget.
#include "protocols/CRosRTD2801Protocol.h"

#include "instance/CIoClock.h"
#include "ports/CPort.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

// Frame bytes of the table operations (multi-byte fields big-endian):
//   read   F0 10 table(2) first(4) last(4) requested(4) opt1 opt2 LRC       (19 bytes)
//   write  F3 m+2 00 00 table(2) first(4) last(4) length(4) opt1 opt2 data LRC
//          with m = length + 16 up to 125; from 127 the long form
//          F3 80|((m+1)>>8) (m+1)&FF 00 ... A length of 126 cannot be written in
//          either form, so such a chunk goes as two short frames of 64 + 46 bytes.
constexpr unsigned char kReadTable = 0xF0;
constexpr unsigned char kWriteTable = 0xF3;
// A table is cut into pieces of this many bytes. A read asks for one byte more, because
// neighbouring read chunks overlap by one byte.
constexpr unsigned int kChunk = 256;
constexpr unsigned int kReadAsk = 257;
// With m = 125 the length byte is 127 (0x7F), the largest value that leaves bit 7 clear; a set bit
// 7 marks the long form.
constexpr unsigned int kShortLimit = 125;
constexpr unsigned int kUnwritableLength = 126;
constexpr unsigned int kSplitFirst = 64;
constexpr int kWriteTimeoutMs = 500;
constexpr int kRetryPauseMs = 150;
constexpr int kStretchPauseMs = 100;
// Only a budget up to this value is doubled, so a stretched wait never exceeds 5998 ms.
constexpr int kStretchLimitMs = 2999;
// Together with the pause after each read, draining takes at least 51 * 10 = 510 ms, paid only
// after a stretched wait.
constexpr int kDrainReads = 51;
constexpr int kDrainPauseMs = 10;

std::string hex2(unsigned char b)
{
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02x", b);
    return buf;
}

} // namespace

// Sends the frame already built in m_sendBuf and polls until a whole reply is in. A failed purge,
// a wrong first byte and a timeout use up an attempt and are tried again. A failed unchunked send,
// a rejection by the chip and a wrong LRC end the call at once.
bool CRosRTD2801Protocol::_SendAndAcceptBytes(
    unsigned char expected, unsigned char *out, unsigned int &length, int timeoutMs, bool chunked)
{
    if (m_sendBuf.length() == 0)
        return false;
    // Clears the whole target first, so after a failure or a short reply the bytes not delivered
    // read as zero. out must therefore hold length bytes on entry.
    if (out)
        std::memset(out, 0, length);
    const unsigned int wanted = length;
    std::vector<unsigned char> buffer(16, 0);
    unsigned int received = 0;
    // Declared outside the attempt loop: the extra time is granted once per call, not once per
    // attempt.
    bool stretched = false;

    // Attaches the request and the bytes received so far to m_error and leaves the code and detail
    // set before it in place.
    auto fail = [&]() {
        m_error.setSendCommand(m_sendBuf.data(), m_sendBuf.length());
        m_error.setAnswer(buffer.data(), std::min<unsigned int>(received, unsigned(buffer.size())));
        return false;
    };

    if (m_tryCount < 1) {
        m_error.clear();
        m_error.code = 2;
        m_error.detail = "No attempt allowed: try_count is below 1";
        return fail();
    }
    for (int attempt = 1; attempt <= m_tryCount; ++attempt) {
        if (!purge(0)) {
            if (attempt == m_tryCount)
                return fail();
            continue;
        }
        if (chunked) {
            // A step of at least 1 keeps the loop below advancing when m_writeSize is zero or
            // negative.
            const unsigned int piece = m_writeSize > 0 ? unsigned(m_writeSize) : 1u;
            for (unsigned int at = 0; at < m_sendBuf.length(); at += piece) {
                // The chip takes paced pieces; a piece's own result does not stop the
                // rest, the reply tells whether the frame arrived.
                sendBytes(m_sendBuf.data() + at, std::min(piece, m_sendBuf.length() - at));
                Sleep(m_delay);
            }
        } else if (!sendBytes(m_sendBuf.data(), m_sendBuf.length())) {
            return fail();
        }

        // Each attempt starts from an empty 16-byte buffer, enough to see the three header bytes;
        // it grows once the header tells the real length.
        std::fill(buffer.begin(), buffer.end(), 0);
        buffer.resize(16);
        received = 0;
        bool headerKnown = false;
        unsigned int frameLength = 0;
        // This first budget only covers the wait for the header: a table write with timeoutMs 500
        // waits 1000 ms, a table read with 0 waits 500 ms.
        int64_t budget = int64_t(timeoutMs) + 500;
        CIoClock clock;
        bool retry = false;
        // Cleared for each attempt, otherwise a read failure in an earlier attempt would end this
        // one at its first poll.
        m_readFailed = false;
        for (;;) {
            const unsigned int room = unsigned(buffer.size()) - received;
            if (room > 0)
                received += acceptBytes(buffer.data() + received, room);
            if (!headerKnown && received >= 3) {
                // The cast matters: ~ works on int, so without it the complement of 0xF0 would
                // never equal a byte. With it the complement is 0x0F, which is let through here
                // and handled as a rejection once the frame is complete.
                if (buffer[0] != expected && buffer[0] != (unsigned char)~expected) {
                    m_error.code = 12;
                    m_error.detail = "The repsonse byte 0 is wrong";
                    m_error.setCodePosition("");
                    retry = true;
                    break;
                }
                frameLength = replyFrameLength(buffer.data());
                headerKnown = true;
                if (buffer.size() < frameLength)
                    buffer.resize(frameLength, 0);
                // From here the time depends on the frame size. With timeoutMs 500, m_timeout 10
                // and a 20-byte frame it is 500 + 200 = 700 ms, and it replaces the earlier budget
                // even if that was doubled.
                budget = int64_t(timeoutMs) + int64_t(m_timeout) * frameLength;
            }
            if (headerKnown && received >= frameLength)
                break;
            // A port that failed to read or closed will bring no reply: polling it until the
            // budget runs out only hammers it.
            const bool portFailed = m_readFailed || !m_port->isOpen();
            if (portFailed || clock.elapsed() > budget) {
                std::cout << "used:" << clock.elapsed() << "ms,timeout:" << budget << "ms"
                          << std::endl;
                // Stretching goes on waiting for the same reply: nothing is sent again, the bytes
                // already received stay, and the clock starts anew. A failed port gets no extra
                // time.
                if (!portFailed && !stretched && budget <= kStretchLimitMs) {
                    stretched = true;
                    budget *= 2;
                    Sleep(kStretchPauseMs);
                    clock.restart();
                    continue;
                }
                m_error.clear();
                m_error.code = 10;
                m_error.message = "Accept response timeout!";
                m_error.detail = "A total of " + std::to_string(wanted)
                    + " bytes needs to be received, but only " + std::to_string(received)
                    + " are received";
                m_error.setCodePosition("");
                retry = true;
                break;
            }
            Sleep(m_revInterval / 1000);
        }
        if (retry) {
            Sleep(kRetryPauseMs);
            if (attempt == m_tryCount)
                return fail();
            continue;
        }

        if (stretched) {
            // A late reply may be followed by the echo of a retried request: drop it.
            unsigned char scrap[256];
            for (int i = 0; i < kDrainReads; ++i) {
                acceptBytes(scrap, sizeof scrap);
                Sleep(kDrainPauseMs);
            }
        }
        // Tested before the LRC, so the chip's error code is reported whether or not the check
        // byte fits.
        if (buffer[0] == (unsigned char)~expected) {
            m_error.clear();
            m_error.code = 15;
            m_error.detail = "Kernel error. Error code:0x" + hex2(buffer[2]);
            return fail();
        }
        const unsigned char lrc = calculateCRC(buffer.data(), frameLength - 1);
        if (lrc != buffer[frameLength - 1]) {
            m_error.clear();
            m_error.code = 16;
            m_error.detail = "LRC wrong. The response lrc is 0x" + hex2(buffer[frameLength - 1])
                + ". But calculate lrc is 0x" + hex2(lrc);
            return fail();
        }
        // Bit 7 of byte 1 tells how many bytes precede the content: three in the long form, two in
        // the short one. The trailing LRC is taken off too, so a long reply of 261 bytes yields
        // 261 - 3 - 1 = 257, a full read chunk.
        const unsigned int header = (buffer[1] & 0x80) ? 3 : 2;
        const unsigned int inner = frameLength > header + 1 ? frameLength - header - 1 : 0;
        // Limits the copy to what the caller asked for. A table write passes a null out and a
        // length of 0, so for it a valid reply is the whole result.
        const unsigned int copied = std::min(inner, wanted);
        if (out && copied)
            std::memcpy(out, buffer.data() + header, copied);
        length = copied;
        return true;
    }
    return fail();
}

// Reads entries first to last, both included, one request per chunk. Each chunk but the last asks
// for 257 bytes while the position moves on by 256, and later chunks drop their first byte, so the
// pieces join without a gap. total counts one byte beyond the entries themselves.
bool CRosRTD2801Protocol::ReadAPTable(unsigned short table, unsigned int first, unsigned int last,
    unsigned int total, unsigned char option1, unsigned char option2, unsigned char *out)
{
    if (!canReadWrite())
        return false;
    // Wraps to 0 for the range 0 to 0xFFFFFFFF, which is why zero is refused below although last
    // is not less than first.
    const unsigned int entries = last - first + 1;
    // Without at least one byte per entry beyond the first there is no entry size,
    // and the chunk arithmetic below would divide by zero or wrap.
    if (!out || last < first || entries == 0 || total == 0 || (total - 1) / entries == 0) {
        m_error.clear();
        m_error.code = 2;
        m_error.detail = "Read AP table: the byte count does not fit the entries";
        return false;
    }
    // Example: 513 bytes for entries 0 to 127 give 512 / 128 = 4 bytes per entry and two chunks,
    // covering entries 0 to 63 and 64 to 127. They deliver 257 + 256 = 513 bytes.
    const unsigned int entrySize = (total - 1) / entries;
    const unsigned int chunks = total == 1 ? 1 : (total - 1 + kChunk - 1) / kChunk;
    double progress = 0.0;
    reportProgress(0.0);
    if (m_progress)
        m_progress(0.0f);

    unsigned int remaining = total;
    unsigned int entry = first;
    unsigned char *at = out;
    bool ok = true;
    for (unsigned int c = 0; c < chunks && ok; ++c) {
        const bool lastChunk = c + 1 == chunks;
        // The last chunk takes what is left, at most 257 bytes because of how chunks is rounded,
        // so it fits the reply array.
        const unsigned int requested = lastChunk ? remaining : kReadAsk;
        const unsigned int lastEntry = total == 1 ? 0 : entry + (requested - 1) / entrySize - 1;
        m_sendBuf.clear();
        m_sendBuf.appendUChar(kReadTable);
        m_sendBuf.appendUChar(0x10);
        m_sendBuf.appendUShort(table, CByteArray::BigEndian);
        m_sendBuf.appendUint(entry, CByteArray::BigEndian);
        m_sendBuf.appendUint(lastEntry, CByteArray::BigEndian);
        m_sendBuf.appendUint(requested, CByteArray::BigEndian);
        m_sendBuf.appendUChar(option1);
        m_sendBuf.appendUChar(option2);
        appendLRC();

        unsigned char reply[kReadAsk];
        unsigned int got = requested;
        if (!_SendAndAcceptBytes(kReadTable, reply, got, 0, false)) {
            // Only the message is replaced; the code and detail from the exchange still tell the
            // cause.
            m_error.message = "Read AP table: read back data failed!";
            ok = false;
        } else {
            // Later chunks repeat the byte that ends the previous one.
            const unsigned int skip = c == 0 ? 0 : 1;
            const unsigned int count = got > skip ? got - skip : 0;
            std::memcpy(at, reply + skip, count);
            at += count;
            entry = lastEntry + 1;
        }
        progress += 1.0 / chunks;
        reportProgress(progress);
        if (m_progress)
            m_progress(float(progress));
        remaining = remaining > kChunk ? remaining - kChunk : 0;
    }
    return ok;
}

// Writes entries first to last, both included, and stops at the first frame that fails; chunks
// accepted before it stay written. Unlike a read, total holds entry data only and chunks do not
// overlap.
bool CRosRTD2801Protocol::WriteAPTable(unsigned short table, unsigned int first, unsigned int last,
    unsigned int total, unsigned char option1, unsigned char option2, unsigned char *data,
    bool chunked)
{
    if (!canReadWrite())
        return false;
    // Nothing to write counts as success, and this comes before the pointer check, so data may be
    // null here.
    if (total == 0)
        return true;
    const unsigned int entries = last - first + 1;
    if (!data || last < first || entries == 0 || total / entries == 0) {
        m_error.clear();
        m_error.code = 2;
        m_error.detail = "Write AP table: the byte count does not fit the entries";
        return false;
    }
    // Example: 1024 bytes for entries 0 to 255 give 4 bytes per entry and four chunks of 64
    // entries.
    const unsigned int entrySize = total / entries;
    const unsigned int chunks = (total + kChunk - 1) / kChunk;
    double progress = 0.0;
    reportProgress(0.0);
    if (m_progress)
        m_progress(0.0f);

    auto writeFrame = [&](unsigned int firstEntry, unsigned int count, const unsigned char *bytes,
                          unsigned int length) {
        // The 16 extra bytes are table (2), first (4), last (4), length (4) and the two options;
        // the four leading bytes and the LRC are not counted.
        const unsigned int m = length + 16;
        m_sendBuf.clear();
        m_sendBuf.appendUChar(kWriteTable);
        if (m <= kShortLimit) {
            m_sendBuf.appendUChar((unsigned char)(m + 2));
            m_sendBuf.appendUChar(0);
        } else {
            // A full chunk has m = 256 + 16 = 272, so m + 1 = 273 = 0x111 is written as 0x81 0x11.
            m_sendBuf.appendUChar((unsigned char)(0x80 | ((m + 1) >> 8)));
            m_sendBuf.appendUChar((unsigned char)((m + 1) & 0xFF));
        }
        m_sendBuf.appendUChar(0);
        m_sendBuf.appendUShort(table, CByteArray::BigEndian);
        m_sendBuf.appendUint(firstEntry, CByteArray::BigEndian);
        m_sendBuf.appendUint(firstEntry + count - 1, CByteArray::BigEndian);
        m_sendBuf.appendUint(length, CByteArray::BigEndian);
        m_sendBuf.appendUChar(option1);
        m_sendBuf.appendUChar(option2);
        m_sendBuf.appendUChar(bytes, length);
        appendLRC();
        unsigned int none = 0;
        return _SendAndAcceptBytes(kWriteTable, nullptr, none, kWriteTimeoutMs, chunked);
    };

    unsigned int entry = first;
    const unsigned char *at = data;
    bool ok = true;
    for (unsigned int c = 0; c < chunks && ok; ++c) {
        const unsigned int length = c + 1 == chunks ? total - c * kChunk : kChunk;
        const unsigned int count = length / entrySize;
        // True for a length of 110, which only the last chunk can have. The two frames then have m
        // = 80 and m = 62, both short. With 2-byte entries they carry 32 and 23 entries, together
        // the 55 in count.
        if (length + 16 == kUnwritableLength) {
            const unsigned int firstCount = kSplitFirst / entrySize;
            ok = writeFrame(entry, firstCount, at, kSplitFirst)
                && writeFrame(entry + firstCount, (length - kSplitFirst) / entrySize,
                    at + kSplitFirst, length - kSplitFirst);
        } else {
            ok = writeFrame(entry, count, at, length);
        }
        if (!ok)
            m_error.message = "Write AP table: write data failed!";
        entry += count;
        if (c + 1 < chunks)
            at += kChunk;
        progress += 1.0 / chunks;
        reportProgress(progress);
        if (m_progress)
            m_progress(float(progress));
    }
    return ok;
}
