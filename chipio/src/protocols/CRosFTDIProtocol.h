// Register access over the chip's I2C slave, bit-banged through an FTDI bridge in
// MPSSE mode, with register words moved through the slave's mailbox registers.
#pragma once

#include "protocols/CByteProtocol.h"

#include <vector>

// Thread-bound, like every protocol.
class CRosFTDIProtocol : public CByteProtocol
{
public:
    // Pin byte of a bus-level command: bit 0 SCL, bit 1 SDA.
    enum I2CBUSLEVEL : unsigned char {
        SclLowSdaLow = 0x00,
        SclHighSdaLow = 0x01,
        SclLowSdaHigh = 0x02,
        SclHighSdaHigh = 0x03,
    };

    using Command = std::vector<unsigned char>;

    explicit CRosFTDIProtocol(CPort *port);

    bool stop(bool flag) override;
    bool run() override;
    bool readBytes(
        unsigned int address, unsigned char *buffer, unsigned int length, OPT_Mode mode) override;
    bool writeBytes(
        unsigned int address, unsigned char *data, unsigned int length, OPT_Mode mode) override;

    // Each appends one bus sequence at pos and advances pos.
    void AddBusLevelCtrl(Command &cmd, int &pos, I2CBUSLEVEL level);
    void AddStartSignal(Command &cmd, int &pos);
    void AddEndSignal(Command &cmd, int &pos);
    void AddSendBytePackge(Command &cmd, int &pos, unsigned char byte);
    void AddAfterReadCmd(Command &cmd, int &pos, bool last);

    // One I2C write transaction: start, the device's write address, the bytes, stop.
    bool PackageWriteData(const unsigned char *bytes, int count);
    unsigned int to_kiwi_addr(unsigned int address) const;
    bool ReadOneWordWithUSB(unsigned int address, unsigned int *value);
    bool WriteOneWordWithUSB(unsigned int address, unsigned int *value);

private:
    bool send(Command &cmd, int pos);
    bool readRegister(unsigned char reg, unsigned char *out, int count, bool purgeFirst);
    bool awaitBytes(unsigned char *out, unsigned int count);
};
