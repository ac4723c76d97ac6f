// AT-command protocol of the scaler chip: frames a command with its length and
// check byte, exchanges it over the port's plain, extra or extra I2C channel,
// checks the reply and hands back its payload.
#pragma once

#include "CByteProtocol.h"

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

    // Whether the last accepted reply used the long (3-byte) header.
    bool m_lastReplyLong = false;
};
