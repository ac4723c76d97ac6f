// Register access through the chip firmware's serial debug console ("p/s/c>"):
// halt the processor, read with "p", write with "s", let it run again.
#pragma once

#include "protocols/CStreamProtocol.h"

// Thread-bound, like every protocol.
class CRosBridgeProtocol : public CStreamProtocol
{
public:
    explicit CRosBridgeProtocol(CPort *port);

    bool stop(bool flag) override;
    bool run() override;
    bool readBytes(
        unsigned int address, unsigned char *buffer, unsigned int length, OPT_Mode mode) override;
    bool writeBytes(
        unsigned int address, unsigned char *data, unsigned int length, OPT_Mode mode) override;

    // The console addresses the low 512 MiB window; the top pages pass unchanged.
    unsigned int adjustAddress(unsigned int address) const;
};
