// Check byte and the generic send-and-accept cycle of frame protocols.
#include "protocols/CByteProtocol.h"

#include <cstring>

// Runs the request and reply cycle for protocols that build a frame in m_sendBuf. The frame is
// filled, closed by appendLRC() and passed to _SendAndAcceptBytes(), which purges, sends and waits
// in _GetResponse() until the reply is whole or time is up.
CByteProtocol::CByteProtocol(CPort *port) : CProtocol(port) {}

CByteProtocol::~CByteProtocol()
{
    m_sendBuf.clear();
    m_sendBuf.realloc(0);
}

// Bytes 01 02 03 sum to 6 and give FA, so frame plus check adds up to 0 modulo 256.
unsigned char CByteProtocol::calculateCRC(const unsigned char *data, unsigned int length)
{
    unsigned int sum = 0;
    for (unsigned int i = 0; data && i < length; ++i)
        sum += data[i];
    return (unsigned char)((0u - sum) & 0xFF);
}

void CByteProtocol::appendLRC()
{
    // Covers what is in the buffer now, so it must come last.
    m_sendBuf.appendUChar(calculateCRC(m_sendBuf.data(), m_sendBuf.length()));
}

bool CByteProtocol::_SendAndAcceptBytes(unsigned char *response, unsigned int n,
                                        unsigned int extraMs)
{
    if (m_sendBuf.length() == 0)
        return false;
    if (response)
        std::memset(response, 0, n);
    if (m_tryCount < 1)
        return true;
    for (int attempt = 0; attempt < m_tryCount; ++attempt) {
        // Purging drops late bytes of an earlier attempt, which would otherwise pass for this
        // reply.
        if (!purge(0))
            continue;
        // A failed send is not retried; a missing reply is.
        if (!sendBytes(m_sendBuf.data(), m_sendBuf.length()))
            return false;
        if (n == 0)
            return true;
        if (_GetResponse(response, n, extraMs))
            return true;
    }
    return false;
}

bool CByteProtocol::_GetResponse(unsigned char *response, unsigned int n, unsigned int extraMs)
{
    if (!response || n == 0)
        return true;
    // Time-out 10, 6 bytes and 100 extra give 160 ms.
    const double deadline = double(m_timeout) * n + extraMs;
    startClock();
    unsigned int received = acceptBytes(response, n);
    while (received < n && consumeTime() < deadline) {
        Sleep(m_revInterval / 1000);
        received += acceptBytes(response + received, n - received);
    }
    if (received >= n)
        return true;
    m_error.code = 10;
    m_error.message = "Accept response timeout!";
    m_error.detail = "A total of " + std::to_string(n) + " bytes needs to be received, but only "
                     + std::to_string(received) + " are received\n";
    m_error.setCodePosition("");
    m_error.setSendCommand(m_sendBuf.data(), m_sendBuf.length());
    m_error.setAnswer(response, received);
    return false;
}
