// Register access through a port that forwards register reads and writes itself.
#pragma once

#include "protocols/CByteProtocol.h"

// Thread-bound, like every protocol.
class CRosRtlproxyProtocol : public CByteProtocol
{
public:
    explicit CRosRtlproxyProtocol(CPort *port);

    bool readBytes(
        unsigned int address, unsigned char *buffer, unsigned int length, OPT_Mode mode) override;
    bool writeBytes(
        unsigned int address, unsigned char *data, unsigned int length, OPT_Mode mode) override;
};
