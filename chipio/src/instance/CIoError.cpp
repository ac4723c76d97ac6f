// Error record and its readable report.
#include "instance/CIoError.h"

#include <cstdio>

// Collects what is known about a failure and turns it into text. Sent and received bytes are
// converted to hex as they are set, so the caller's buffers may go away afterwards. text() then
// joins the parts, with the message alone for a short report and code, position, detail and bytes
// added for a full one.
CIoError::CIoError(const CIoError &other)
    : code(other.code), message(other.message), detail(other.detail),
      m_sendCommands(other.m_sendCommands), m_answer(other.m_answer)
{
    // The code position names where the original was filled, so a copy starts without one.
}

CIoError &CIoError::operator=(const CIoError &other)
{
    if (this == &other)
        return *this;
    // The target keeps its own code position, as m_codePosition is not assigned.
    code = other.code;
    message = other.message;
    detail = other.detail;
    m_sendCommands = other.m_sendCommands;
    m_answer = other.m_answer;
    return *this;
}

void CIoError::clear()
{
    code = 0;
    message.clear();
    detail.clear();
    m_sendCommands.clear();
    m_answer.clear();
}

std::string CIoError::hexText(const unsigned char *data, unsigned int length)
{
    std::string out;
    if (!data)
        return out;
    // Five characters per byte, so three bytes such as 0x01 0x02 0x03 need 15.
    out.reserve(size_t(length) * 5);
    char buf[8];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(buf, sizeof buf, "0x%02x ", data[i]);
        out += buf;
    }
    return out;
}

void CIoError::setSendCommand(const unsigned char *data, unsigned int length)
{
    m_sendCommands = hexText(data, length);
}

void CIoError::setAnswer(const unsigned char *data, unsigned int length)
{
    // Null keeps the earlier answer, whereas setSendCommand() stores an empty text for it.
    if (!data)
        return;
    m_answer = hexText(data, length);
}

std::string CIoError::text(bool full) const
{
    std::string out;
    if (full)
        out += "Error code: " + std::to_string(code) + "\n";
    out += "Error message:" + message + "  ";
    if (full && !m_codePosition.empty())
        out += "Source Code: " + m_codePosition + "\n";
    if (full && !detail.empty())
        out += detail + "\n";
    if (full && !m_sendCommands.empty())
        out += "Send Commands:" + m_sendCommands;
    if (full && !m_answer.empty())
        out += "\nIC response:" + m_answer;
    return out;
}
