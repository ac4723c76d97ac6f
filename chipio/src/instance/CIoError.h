// Error record of a protocol, a port or the I/O instance: code, texts, bytes, position.
#pragma once

#include <cstdint>
#include <string>

// Thread-bound: owned by one protocol, port or instance and used by its caller.
class CIoError
{
public:
    CIoError() = default;
    CIoError(const CIoError &other);
    CIoError &operator=(const CIoError &other);
    virtual ~CIoError() = default;

    void clear();
    void setSendCommand(const unsigned char *data, unsigned int length);
    void setAnswer(const unsigned char *data, unsigned int length);
    void setSendCommand(const std::string &text) { m_sendCommands = text; }
    void setAnswer(const std::string &text) { m_answer = text; }
    void setCodePosition(const std::string &position) { m_codePosition = position; }
    std::string text(bool full) const;

    // "0x" and two lower-case digits and a blank per byte.
    static std::string hexText(const unsigned char *data, unsigned int length);

    int32_t code = 0;
    std::string message;
    std::string detail;
    const std::string &sendCommands() const { return m_sendCommands; }
    const std::string &answer() const { return m_answer; }
    const std::string &codePosition() const { return m_codePosition; }

private:
    std::string m_sendCommands;
    std::string m_answer;
    std::string m_codePosition;
};

// Operation state handed out by the I/O instance; created and returned only.
struct IO_OP_STATE_INFO
{
    int32_t state = 0;
    bool flag = true;
    int64_t value = 0;
    std::string text1;
    std::string text2;
    std::string text3;
};
