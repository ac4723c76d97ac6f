// YMODEM (CRC-16, 128- and 1024-byte blocks) file sender riding on a protocol's port.
#pragma once

#include "chips/AArray.h"
#include "instance/CIoClock.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>

class CProtocol;

// Thread-bound: the transfer runs to its end on the calling thread, polling the port.
class CYmodemProtocol
{
public:
    // Result of start and of a transfer step; the transfer runs while below Completed.
    enum Status {
        HeaderPrepared = 0,
        SendingData = 1,
        Completed = 2,
        Aborted = 3,
        GaveUp = 4,
        Failed = 5,
    };

    static constexpr unsigned char kSoh = 0x01;
    static constexpr unsigned char kStx = 0x02;
    static constexpr unsigned char kEot = 0x04;
    static constexpr unsigned char kAck = 0x06;
    static constexpr unsigned char kNak = 0x15;
    static constexpr unsigned char kCan = 0x18;
    static constexpr unsigned char kCrcRequest = 'C';
    static constexpr int kPacketCapacity = 1029;
    static constexpr int kSilenceMs = 10000;

    explicit CYmodemProtocol(CProtocol *carrier);
    ~CYmodemProtocol();
    CYmodemProtocol(const CYmodemProtocol &) = delete;
    CYmodemProtocol &operator=(const CYmodemProtocol &) = delete;

    // "filePath" and "timeParam" (JSON text with "timeDivide", "timeMax", "errorMax",
    // "isBurn"); returns the final status.
    int start(const AArray &param);
    int64_t loadMemoryFromFile(const QString &path);

    void startTransmit();
    void transmit();
    void transmitStageNone();
    void transmitStageEstablishing();
    void transmitStageEstablished();
    void transmitStageTransmitting();
    void transmitStageFinishing();
    void transmitStageFinished();

    // Builds the header (0) or the next data block (1), or records a final status
    // (2 to 5); returns kAck when a packet is ready, kEot when no data is left, kCan
    // for a final failure or a header that cannot be built.
    unsigned char packetPrepare(int request);
    static uint16_t crc16(const unsigned char *packet, unsigned int n);
    void abort();
    void YmodemSendPacket();
    unsigned char receivePacket(int n);
    void startClock() { m_clock.restart(); }
    int64_t consumeTime() const { return m_clock.elapsed(); }

    int status() const { return m_status; }
    int stage() const { return m_stage; }
    double progress() const { return m_progress; }

private:
    void resetCounters();
    void sendCurrent();
    void sendCancel();
    void finishDataPacket(unsigned int blockNumber);
    // Builds the next data block under blockNumber, or EOT when no data is left
    // (false); clears the counters either way.
    bool prepareNextBlock(unsigned int blockNumber);
    void unexpectedByte();
    void nakReceived();
    void reportProgress();

    std::unique_ptr<unsigned char[]> m_image;
    CProtocol *m_carrier = nullptr;
    double m_progress = 0.0;
    int32_t m_status = HeaderPrepared;
    int32_t m_stage = 0;
    QFile m_file;
    QString m_filePath;
    int64_t m_imageSize = 0;
    int64_t m_bytesSent = 0;
    int32_t m_timeDivide = 499;
    int32_t m_timeMax = 5;
    int32_t m_errorMax = 999;
    uint32_t m_strayCount = 0;
    uint32_t m_nakCount = 0;
    uint32_t m_blockNumber = 0;
    int32_t m_isBurn = 0;
    unsigned char m_receive[kPacketCapacity] = {};
    unsigned char m_packet[kPacketCapacity] = {};
    int32_t m_packetLength = 0;
    CIoClock m_clock;
};
