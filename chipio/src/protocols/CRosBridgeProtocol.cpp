// Debug-console register protocol of the chip firmware.
#include "protocols/CRosBridgeProtocol.h"

#include "instance/CIoClock.h"
#include "ports/CPort.h"

#include <cstdio>
#include <iostream>

namespace {

const char kPrompt[] = "p/s/c>";
// The two capture groups are the echoed address and the value. Each takes 8 to 10 characters, so
// both "b8000000" and "0xb8000000" fit, and the lazy start skips whatever the console printed
// before the "p".
const char kReadRegex[] = R"(.*?p\s+([xX0-9A-Fa-f]{8,10})\s+([xX0-9A-Fa-f]{8,10}))";
const char kWriteRegex[] = R"(.*?s\s+([xX0-9A-Fa-f]{8,10})\s+([xX0-9A-Fa-f]{8,10}))";
const char kEscapeRegex[] = "Escape from debug mode";

constexpr unsigned char kBreakIn = 0x11;
constexpr unsigned char kEscape = 0x1A;
constexpr int kBurstMs = 10;
// These bytes follow the timed part of the burst, so at least ten go out even if the timed loop
// ends at once.
constexpr int kBurstTail = 10;
constexpr int kLookPauseMs = 5;
constexpr int kLookWindowMs = 100;
// Counts passes after the look window has closed. With 5 ms of sleep in each, they add roughly 105
// ms to the 100 ms window before an attempt is given up.
constexpr int kLooksAfterWindow = 21;
constexpr int kEscapeWaitMs = 1200;
constexpr int kRegisterTries = 3;

// Pads to eight digits, so 0x1234 becomes "00001234". Console commands are built from this form.
std::string hex8(unsigned int v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

std::string hexShort(unsigned int v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", v);
    return buf;
}

// The text ends in an open parenthesis. The caller must append the address and the closing one.
std::string mismatchHead(const std::string &answer, const char *regex)
{
    return "The response is: \"" + answer + "\". Regex is \"" + regex + "\". Address(";
}

} // namespace

CRosBridgeProtocol::CRosBridgeProtocol(CPort *port)
    : CStreamProtocol(port)
{
    m_prompt = kPrompt;
    m_name = "ROS";
}

unsigned int CRosBridgeProtocol::adjustAddress(unsigned int address) const
{
    // Clearing the top three bits folds mirrored addresses together: 0xB8000000 and 0x98000000
    // both become 0x18000000. An address that is already folded stays as it is, so applying this
    // twice does no harm.
    return address < 0xC0000000u ? (address & 0x1FFFFFFFu) : address;
}

// Each attempt sends a break-in burst and then searches the console output for the prompt. The
// flag m_stopped is cleared first and set again only if the prompt was seen, so a failed halt
// leaves it false.
bool CRosBridgeProtocol::stop(bool)
{
    m_stopped = false;
    bool ok = false;
    // The extra one guarantees a first attempt: a try count of 0 gives one attempt, and 3 gives
    // four.
    for (int attempt = 0; attempt < m_tryCount + 1 && !ok; ++attempt) {
        if (!purge(0))
            break;
        // Nothing between this call and the matching one with false leaves the loop, so every
        // suspension is lifted again. Keep it that way when adding an early exit.
        m_port->suspendResponse(true);
        Sleep(10);
        CIoClock clock;
        unsigned char breakIn = kBreakIn;
        // The console only notices a break-in that arrives as a burst.
        while (clock.elapsed() < kBurstMs)
            sendBytes(&breakIn, 1);
        for (int i = 0; i < kBurstTail; ++i)
            sendBytes(&breakIn, 1);
        m_port->suspendResponse(false);

        // Restarted so that the look window counts from the end of the burst and not from its
        // start.
        clock.restart();
        std::string output;
        // Minus one means that the look window is still open. Once it has closed, this counts the
        // remaining passes down to zero.
        int looksLeft = -1;
        for (;;) {
            unsigned char chunk[1023];
            const unsigned int got = acceptBytes(chunk, sizeof chunk);
            // Output is collected across reads, so a prompt split into "p/s" and "/c>" is still
            // found. Spaces, control bytes and bytes from 0x80 up turn into dots, which cannot
            // hurt the match because the prompt contains none of them.
            for (unsigned int i = 0; i < got; ++i)
                output.push_back(chunk[i] < 0x21 || chunk[i] >= 0x80 ? '.' : char(chunk[i]));
            // Case-sensitive on purpose: the console prints the prompt in lower case.
            if (output.find(kPrompt) != std::string::npos) {
                ok = true;
                break;
            }
            Sleep(kLookPauseMs);
            if (looksLeft < 0 && clock.elapsed() >= kLookWindowMs)
                looksLeft = kLooksAfterWindow;
            if (looksLeft >= 0 && looksLeft-- == 0)
                break;
        }
    }
    if (!ok)
        m_error.message = "Entry debug mode failed!";
    m_stopped = ok;
    return ok;
}

// Sends the escape bytes until the console confirms with its farewell text. With a try count below
// one nothing is sent and the call succeeds.
bool CRosBridgeProtocol::run()
{
    if (!portIsOk())
        return false;
    bool ok = true;
    if (m_tryCount >= 1) {
        ok = false;
        for (int attempt = 0; attempt < m_tryCount && !ok; ++attempt) {
            purge(0);
            unsigned char escape[4] = { kEscape, kEscape, kEscape, kEscape };
            std::string response;
            // A failed send uses up an attempt just as a missing confirmation does.
            if (sendBytes(escape, sizeof escape))
                ok = getResponse(response, kEscapeWaitMs, kEscapeRegex);
        }
        if (!ok)
            m_error.message = "Escape from debug mode failed!";
    }
    // If the console did not confirm, the processor still counts as stopped. The early return for
    // a bad port leaves the flag untouched.
    m_stopped = !ok;
    return ok;
}

// Reads one 32-bit word per console command and stores it most significant byte first. On failure
// the words stored before the first error remain in the buffer, so its content is only complete
// when the result is true.
bool CRosBridgeProtocol::readBytes(
    unsigned int address, unsigned char *buffer, unsigned int length, OPT_Mode)
{
    if (!canReadWrite()) {
        std::cout << "readBytes" << __LINE__ << "Can not read anymore!addr:" << hex8(address)
                  << std::endl;
        return false;
    }
    if (length == 0)
        return true;
    if (!buffer)
        return false;
    // Rounds up to whole words, so 6 bytes need 2 commands. Adding 3 before dividing could
    // overflow for a length near the top of the range.
    const unsigned int words = length / 4 + (length % 4 ? 1 : 0);
    unsigned int at = adjustAddress(address);
    bool failed = false;
    bool aborted = false;
    for (unsigned int i = 0; i < words && !aborted; ++i, at += 4) {
        m_tryCount = kRegisterTries;
        std::string answer;
        if (SendAndAcceptBytes("p" + hex8(at) + "\r", answer, kReadRegex)) {
            // After a failed word the loop still sends the remaining commands, but their answers
            // are no longer stored.
            if (failed)
                continue;
            unsigned int parsed[2] = {};
            if (!parseResponse(answer, kReadRegex, parsed)) {
                std::cout << "readBytes" << __LINE__ << "can not match" << std::endl;
                failed = aborted = true;
                break;
            }
            // The console echoes the address, so an answer that belongs to another command is
            // detected here instead of being stored as this word.
            if (parsed[0] == at) {
                // The value 0x11223344 is stored as 11 22 33 44. With a length of 6 the second
                // word fills only two bytes, and the bound on the index keeps the rest from
                // running past the buffer.
                for (unsigned int b = 0; b < 4 && 4 * i + b < length; ++b)
                    buffer[4 * i + b] = (unsigned char)(parsed[1] >> (24 - 8 * b));
            } else {
                m_error.code = 1;
                m_error.detail = mismatchHead(answer, kReadRegex) + hexShort(parsed[0])
                    + ")of response is not equal writed address(" + hexShort(at) + ")\n";
                m_error.setCodePosition("");
                std::cout << m_error.detail;
                failed = true;
            }
        } else if (m_error.code == 10) {
            // Code 10 ends the whole read, while other send failures only mark it as failed and go
            // on to the next word.
            failed = aborted = true;
        } else {
            failed = true;
        }
    }
    if (failed) {
        std::cout << "readBytes" << __LINE__ << "read failed!" << std::endl;
        m_error.message = "read failed";
        return false;
    }
    return true;
}

// Writes whole words and checks the echo of each. Words written before an error stay written, so a
// false result can mean a partly updated range.
bool CRosBridgeProtocol::writeBytes(
    unsigned int address, unsigned char *data, unsigned int length, OPT_Mode)
{
    const unsigned int base = adjustAddress(address);
    if (!canReadWrite()) {
        std::cout << "writeBytes" << __LINE__ << "Can not write anymore!addr:" << hex8(base)
                  << std::endl;
        return false;
    }
    if (length == 0)
        return true;
    if (!data)
        return false;
    bool failed = false;
    for (unsigned int m = 0; m < length; m += 4) {
        unsigned int value = 0;
        // The first byte becomes the most significant one, and missing bytes count as zero: 11 22
        // 33 with length 3 gives 0x11223300. A length that is no multiple of four therefore also
        // writes zeros behind the data.
        for (unsigned int b = 0; b < 4; ++b)
            value = (value << 8) | (m + b < length ? data[m + b] : 0u);
        m_tryCount = kRegisterTries;
        const unsigned int at = base + m;
        std::string answer;
        if (SendAndAcceptBytes("s" + hex8(at) + "\r" + hex8(value) + "\r", answer, kWriteRegex)) {
            if (failed)
                continue;
            unsigned int parsed[2] = {};
            if (!parseResponse(answer, kWriteRegex, parsed)) {
                std::cout << "writeBytes" << __LINE__ << "can not match" << std::endl;
                failed = true;
                break;
            }
            // Both the address and the value must come back unchanged. A mismatch marks the write
            // as failed, but the loop continues with the next word.
            if (parsed[0] != at || parsed[1] != value) {
                m_error.code = 1;
                m_error.detail = mismatchHead(answer, kWriteRegex) + hexShort(parsed[0]) + "),data("
                    + hexShort(parsed[1]) + ") of response is not equal writed address("
                    + hexShort(at) + "),data(" + hexShort(value) + ")\n";
                m_error.setCodePosition("");
                std::cout << m_error.detail;
                failed = true;
            }
        } else if (m_error.code == 10) {
            failed = true;
            break;
        } else {
            failed = true;
        }
    }
    if (failed) {
        std::cout << "writeBytes" << __LINE__ << "Write failed!" << std::endl;
        m_error.message = "Write failed!";
        return false;
    }
    return true;
}
