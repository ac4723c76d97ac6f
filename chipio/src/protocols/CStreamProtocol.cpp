// Console protocol base: prompt and pattern waits, command retries, hex parsing.
#include "protocols/CStreamProtocol.h"

#include "instance/CIoClock.h"
#include "ports/CPort.h"
#include "util/RtUtil.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <vector>

namespace {

constexpr unsigned int kTextPoll = 255;
constexpr unsigned int kCapturePoll = 512;
// Multiplies m_timeout into the time one command attempt may take: an m_timeout of 10 gives 800
// ms.
constexpr int kAttemptFactor = 80;

// Text left by the latest SendAndAcceptBytes call, shared by all protocol objects and used only
// for the failure log.
std::string &lastResponse()
{
    static std::string text;
    return text;
}

// Console bytes map one to one onto Latin-1 characters, so offsets agree both ways.
QString toQ(const std::string &s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
std::string fromQ(const QString &s)
{
    return s.toLatin1().toStdString();
}

// Reads captured digits as hexadecimal with or without a prefix: 1A is passed on as 0x1A.
unsigned int hexNumber(std::string text)
{
    if (text.find("0x") == std::string::npos)
        text = "0x" + text;
    return rt::str2int(text.c_str());
}

std::string lowerCopy(const std::string &s)
{
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes from 0x80 up would be where char is signed.
    std::transform(
        out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string parseDetail(const std::string &response, const std::string &regex)
{
    return "The response is :\"" + response + "\". And Regex is \"" + regex + "\"";
}

} // namespace

CStreamProtocol::CStreamProtocol(CPort *port)
    : CProtocol(port)
{
}

// Collects text until the regex matches anywhere in it or, with an empty regex, until the prompt
// appears. The whole text is searched after each poll, so a match may span several reads. On a
// timeout response keeps what arrived.
bool CStreamProtocol::getResponse(std::string &response, int timeoutMs, const std::string &regex)
{
    response.clear();
    // An empty prompt would be found in any text, even an empty one, so the wait would succeed
    // without an answer.
    if (regex.empty() && m_prompt.empty()) {
        m_error.clear();
        m_error.code = 2;
        m_error.detail = "prompt is empty";
        m_error.setCodePosition("");
        std::cerr << m_error.text(true);
        return false;
    }
    const QRegularExpression pattern(toQ(regex),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The added 1 keeps the wait at 1 ms or more when m_revInterval is below 1000; 500 gives 1 and
    // 2000 gives 3.
    const long pollMs = m_revInterval / 1000 + 1;
    CIoClock clock;
    unsigned char chunk[kTextPoll];
    for (;;) {
        if (m_port)
            m_port->waitResponse(pollMs);
        const unsigned int got = acceptBytes(chunk, kTextPoll);
        for (unsigned int i = 0; i < got; ++i)
            response.push_back(chunk[i] ? char(chunk[i]) : '.');
        if (!regex.empty()) {
            // The match is tried before the clock is checked, so an answer arriving with the last
            // poll still counts, and even a timeout of 0 gets one poll.
            if (pattern.match(toQ(response)).hasMatch())
                return true;
        } else if (lowerCopy(response).find(m_prompt) != std::string::npos) {
            return true;
        }
        if (clock.elapsed() > timeoutMs) {
            std::cout << "getResponse"
                      << " timeOut,acceptString:" << response << std::endl;
            m_error.clear();
            m_error.code = 10;
            m_error.setAnswer(response);
            return false;
        }
        // The serial ports do not wait in waitResponse; an idle poll must not spin.
        if (got == 0)
            Sleep(int(pollMs));
    }
}

// Waits for a match and stores up to two captured numbers. Unlike the overload above, a dot in the
// regex does not match a line break. values may be null if only the match matters; more than two
// groups throws a string literal.
bool CStreamProtocol::getResponse(
    const std::string &regex, unsigned int *values, unsigned int groups, int timeoutMs)
{
    if (groups > 2)
        throw "not implement";
    const QRegularExpression pattern(toQ(regex), QRegularExpression::CaseInsensitiveOption);
    const long pollMs = m_revInterval / 1000 + 1;
    CIoClock clock;
    std::string text;
    for (;;) {
        if (m_port)
            m_port->waitResponse(pollMs);
        unsigned char chunk[kCapturePoll] = {};
        const unsigned int got = acceptBytes(chunk, kCapturePoll);
        // Keeps each read only up to its first zero byte; the rest of that read is dropped.
        const unsigned char *end = std::find(chunk, chunk + got, 0);
        text.append(reinterpret_cast<const char *>(chunk), size_t(end - chunk));
        const QRegularExpressionMatch m = pattern.match(toQ(text));
        if (m.hasMatch()) {
            if (values) {
                int next = 0;
                const std::string first = groups >= 1 ? fromQ(m.captured(1)) : std::string();
                const std::string second = groups >= 2 ? fromQ(m.captured(2)) : std::string();
                // An empty group takes no slot: if only the second group captured something, its
                // number lands in values[0].
                if (!first.empty())
                    values[next++] = rt::str2int(first.c_str());
                if (!second.empty())
                    values[next] = rt::str2int(second.c_str());
            }
            return true;
        }
        if (clock.elapsed() > timeoutMs) {
            m_error.clear();
            m_error.code = 10;
            m_error.setAnswer(text);
            return false;
        }
        if (got == 0)
            Sleep(int(pollMs));
    }
}

// Sends a console command and waits for the regex, or for the prompt when regex is empty. Each
// failed attempt sends the command again, so the console may carry it out more than once.
bool CStreamProtocol::SendAndAcceptBytes(
    const std::string &command, std::string &response, std::string regex)
{
    if (!canReadWrite()) {
        std::cout << "SendAndAcceptBytes" << __LINE__ << "canReadWrite fail" << std::endl;
        return false;
    }
    bool result = true;
    if (m_tryCount >= 1) {
        result = false;
        std::vector<unsigned char> bytes(command.begin(), command.end());
        const int timeoutMs = m_timeout * kAttemptFactor;
        for (int attempt = 0; attempt < m_tryCount && !result; ++attempt) {
            purge(0);
            // An empty command counts as a failed send and never reaches the wait.
            if (!bytes.empty() && sendBytes(bytes.data(), unsigned(bytes.size())))
                result = getResponse(response, timeoutMs, regex);
            else
                std::cout << "SendAndAcceptBytes" << __LINE__ << "send fail" << std::endl;
        }
        if (!result) {
            std::cout << "SendAndAcceptBytes" << __LINE__ << "sLastResponse:" << lastResponse()
                      << std::endl;
            std::cout << "SendAndAcceptBytes" << __LINE__
                      << "sendString:" + command + " acceptString:" + response << std::endl;
            m_error.setSendCommand(command);
        }
    }
    // Stored after the failure log above, so that log shows the answer of the previous command
    // beside the current one.
    lastResponse() = response;
    return result;
}

bool CStreamProtocol::parseResponse(
    const std::string &response, const std::string &regex, unsigned int *values)
{
    return parseResponse(response, regex, std::string(), values);
}

// Takes address and value from groups 1 and 2 of regex, then applies dataRegex again and again
// from where the last match ended. With regex (\w+) (\w+): and dataRegex " (\w+)", the answer "10
// 20: 01 02" gives 0x10, 0x20, 0x01 and 0x02.
bool CStreamProtocol::parseResponse(const std::string &response, const std::string &regex,
    const std::string &dataRegex, unsigned int *values, std::size_t capacity)
{
    const auto options = QRegularExpression::CaseInsensitiveOption
        | QRegularExpression::DotMatchesEverythingOption;
    const QString text = toQ(response);
    // Anchored at offset 0: the response must begin with the header, and any text before it, such
    // as an echoed command, makes the parse fail.
    const QRegularExpressionMatch head = QRegularExpression(toQ(regex), options)
                                             .match(text, 0, QRegularExpression::NormalMatch,
                                                 QRegularExpression::AnchorAtOffsetMatchOption);
    if (!head.hasMatch()) {
        m_error.code = 18;
        m_error.detail = parseDetail(response, regex);
        m_error.setCodePosition("");
        return false;
    }
    const unsigned int address = hexNumber(fromQ(head.captured(1)));
    const unsigned int value = hexNumber(fromQ(head.captured(2)));
    if (values && capacity > 0)
        values[0] = address;
    if (values && capacity > 1)
        values[1] = value;
    if (dataRegex.empty())
        return true;

    const QRegularExpression data(toQ(dataRegex), options);
    qsizetype offset = head.capturedEnd(0);
    // Slots 0 and 1 belong to address and value, so data items start at 2.
    std::size_t index = 2;
    for (;;) {
        // Stop where the caller's array ends: the answer decides how many items come.
        if (!values || index >= capacity)
            break;
        // Anchored as well, so the first text that does not fit ends the list instead of being
        // skipped.
        const QRegularExpressionMatch m = data.match(text, offset, QRegularExpression::NormalMatch,
            QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            break;
        values[index++] = hexNumber(fromQ(m.captured(1)));
        // A pattern that can match nothing would otherwise match forever at one place.
        if (m.capturedEnd(0) == offset)
            break;
        offset = m.capturedEnd(0);
    }
    // Still 2 means no item was stored. With a dataRegex this is an error, also when values is
    // null or capacity is 2 or less.
    if (index == 2) {
        m_error.code = 18;
        m_error.detail = parseDetail(fromQ(text.mid(offset)), dataRegex);
        m_error.setCodePosition("");
        return false;
    }
    return true;
}
