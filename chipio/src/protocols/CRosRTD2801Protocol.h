// AT-command protocol of the scaler chip: frames a command with its length and
// check byte, exchanges it over the port's plain, extra or extra I2C channel,
// checks the reply and hands back its payload.
#pragma once

#include "protocols/CByteProtocol.h"

// Frame layout (n = payload length: 4-byte command code, then data):
//   byte 0       0xA0 + frame type
//   short form   n <= 125: byte 1 = n + 2, byte 2 = 0
//   long form    n >= 126: byte 1 = 0x80 | ((n + 1) >> 8), byte 2 = (n + 1) & 0xFF
//   byte 3       0
//   4 .. n + 3   payload
//   n + 4        LRC of everything before it
// A reply starts with the request's byte 0 (accepted) or its complement (the
// chip's error code is then in byte 2).
//
// Thread-bound; the I/O instance serialises callers across processes.
class CRosRTD2801Protocol : public CByteProtocol
{
public:
    explicit CRosRTD2801Protocol(CPort *port);

    void bindPort(CPort *port) override;
    bool readBytes(unsigned int address, unsigned char *buffer, unsigned int length,
                   OPT_Mode mode) override;
    bool writeBytes(unsigned int address, unsigned char *data, unsigned int length,
                    OPT_Mode mode) override;

    int _sendATCommand(unsigned char *payload, unsigned short n, unsigned char *reply,
                       ENUM_AT_COMMAND_TPYE type,
                       unsigned int replyCapacity = kDefaultAtReplyCapacity) override;
    int _sendI2CATCommand(unsigned char *payload, unsigned short n, unsigned char *reply,
                          ENUM_AT_COMMAND_TPYE type,
                          unsigned int replyCapacity = kDefaultAtReplyCapacity) override;
    int _sendI2CExtraATCommand(unsigned char *payload, unsigned short n, unsigned char *reply,
                               ENUM_AT_COMMAND_TPYE type,
                               unsigned int replyCapacity = kDefaultAtReplyCapacity) override;

    using CByteProtocol::_SendAndAcceptBytes;
    bool _SendAndAcceptBytes(unsigned char expected, CByteArray &reply, int timeoutMs,
                             bool wholeFrame);
    bool _extraSendAndAcceptBytes(unsigned char expected, CByteArray &reply, int timeoutMs,
                                  bool wholeFrame);
    bool _extraI2CSendAndAcceptBytes(unsigned char expected, CByteArray &reply, int timeoutMs,
                                     bool wholeFrame);

    // AP tables (CRosRTD2801ProtocolTables.cpp): numbered tables of fixed-size entries
    // moved in chunks of up to 256 bytes, one frame per chunk. out must hold total
    // bytes.
    bool ReadAPTable(unsigned short table, unsigned int first, unsigned int last,
                     unsigned int total, unsigned char option1, unsigned char option2,
                     unsigned char *out) override;
    bool WriteAPTable(unsigned short table, unsigned int first, unsigned int last,
                      unsigned int total, unsigned char option1, unsigned char option2,
                      unsigned char *data, bool chunked) override;
    using CProtocol::ReadAPTable;
    using CProtocol::WriteAPTable;
    // Raw exchange of the send buffer: length is the most bytes wanted in out on
    // entry and the number copied on success. A slow reply gets its time budget
    // doubled once (up to a 3 s budget).
    bool _SendAndAcceptBytes(unsigned char expected, unsigned char *out, unsigned int &length,
                             int timeoutMs, bool chunked);

    // Builds the request frame into the send buffer; false when the payload cannot
    // be expressed (empty, or longer than the 15-bit length field allows).
    bool buildFrame(const unsigned char *payload, unsigned short n, ENUM_AT_COMMAND_TPYE type);
    // Total length of a reply frame from its first three bytes.
    static unsigned int replyFrameLength(const unsigned char *header);

    static constexpr unsigned int kMaxPayload = 0x7FFE;
    static constexpr unsigned int kI2CFrameSize = 150;
    static constexpr unsigned int kI2CExtraFrameSize = 525;

private:
    int atCommand(Channel channel, unsigned char *payload, unsigned short n, unsigned char *reply,
                  ENUM_AT_COMMAND_TPYE type, unsigned int replyCapacity);
    bool exchange(Channel channel, unsigned char expected, CByteArray &reply, int timeoutMs,
                  bool wholeFrame);
};
