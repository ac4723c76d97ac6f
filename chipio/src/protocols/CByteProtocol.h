// Frame protocol base: a send buffer, the one-byte longitudinal check and the
// send-and-accept cycle with retries.
#pragma once

#include "protocols/CByteArray.h"
#include "protocols/CProtocol.h"

// Thread-bound, like every protocol.
class CByteProtocol : public CProtocol
{
public:
    explicit CByteProtocol(CPort *port);
    ~CByteProtocol() override;

    virtual bool _SendAndAcceptBytes(unsigned char *response, unsigned int responseLength,
                                     unsigned int extraMs);
    virtual bool _GetResponse(unsigned char *response, unsigned int length, unsigned int extraMs);

    // The two's complement of the byte sum (a longitudinal check, not a CRC).
    static unsigned char calculateCRC(const unsigned char *data, unsigned int length);
    void appendLRC();

    CByteArray m_sendBuf;
};
