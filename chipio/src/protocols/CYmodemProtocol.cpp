// YMODEM sender: a staged state machine driven by single receiver bytes.
#include "protocols/CYmodemProtocol.h"

#include "protocols/CProtocol.h"
#include "chips/Json.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Sends one file image, held in memory, to a YMODEM receiver. start loads the image and loops over
// transmit, which calls the handler of the present stage; past stage 0 a handler reads one
// receiver byte, builds or repeats a packet and may move m_stage on. The stages lead from the
// first 'C' through header, data blocks and EOT to a closing empty block. m_packet serves for
// building and for repeating, so a repeat needs no rebuild. The loop ends once m_status is
// Completed or above.
constexpr int kHeaderOffset = 3;
constexpr unsigned int kSmallBlock = 128;
constexpr unsigned int kLargeBlock = 1024;
constexpr int kCancelRun = 5;

int intParam(const AArray &a, const char *key, int fallback)
{
    if (!a.is_set(key))
        return fallback;
    try {
        return a[key].toInt();
    } catch (...) {
        return fallback;
    }
}

// One such byte is enough to end the transfer. receivePacket also returns kCan when its silence
// limit has passed, so a silent receiver takes this same path.
bool isCancel(unsigned char c)
{
    return c == CYmodemProtocol::kCan || c == 'A' || c == 'a';
}

} // namespace

CYmodemProtocol::CYmodemProtocol(CProtocol *carrier)
    : m_carrier(carrier)
{
}

CYmodemProtocol::~CYmodemProtocol() = default;

int CYmodemProtocol::start(const AArray &param)
{
    // startTransmit loops only while the status is below Completed, so a final status left by an
    // earlier run has to be cleared first.
    m_status = HeaderPrepared;
    const AArray times
        = json_decode(param.is_set("timeParam") ? param["timeParam"].toQString() : QString());
    // The fallback is the member's present value: a setting from an earlier start stays in force
    // when the new parameters omit it.
    m_timeDivide = intParam(times, "timeDivide", m_timeDivide);
    m_timeMax = intParam(times, "timeMax", m_timeMax);
    m_errorMax = intParam(times, "errorMax", m_errorMax);
    m_isBurn = intParam(times, "isBurn", m_isBurn);
    m_filePath = param.is_set("filePath") ? param["filePath"].toQString() : QString();

    // A load failure is not reported here: the size becomes 0, and packetPrepare refuses the
    // header once the receiver has sent its 'C'.
    m_imageSize = loadMemoryFromFile(m_filePath);
    m_file.setFileName(m_filePath);

    if (m_carrier && m_carrier->portIsOk()) {
        startTransmit();
    } else {
        resetCounters();
        m_status = Aborted;
        m_stage = 0;
        sendCancel();
    }
    return m_status;
}

int64_t CYmodemProtocol::loadMemoryFromFile(const QString &path)
{
    m_image.reset();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return 0;
    m_image = std::make_unique<unsigned char[]>(size_t(bytes.size()));
    std::memcpy(m_image.get(), bytes.constData(), size_t(bytes.size()));
    return int64_t(bytes.size());
}

void CYmodemProtocol::startTransmit()
{
    while (m_status < Completed)
        transmit();
}

void CYmodemProtocol::transmit()
{
    switch (m_stage) {
    case 0:
        transmitStageNone();
        break;
    case 1:
        transmitStageEstablishing();
        break;
    case 2:
        transmitStageEstablished();
        break;
    case 3:
        transmitStageTransmitting();
        break;
    case 4:
        transmitStageFinishing();
        break;
    case 5:
        transmitStageFinished();
        break;
    default:
        // A stage outside the machine can only come from corruption; end cleanly.
        abort();
        break;
    }
}

void CYmodemProtocol::transmitStageNone()
{
    resetCounters();
    m_stage = 1;
}

void CYmodemProtocol::transmitStageEstablishing()
{
    m_progress = 0.0;
    const unsigned char c = receivePacket(1);
    if (c == kCrcRequest) {
        if (packetPrepare(0) == kAck) {
            resetCounters();
            m_blockNumber = 0;
            // The stage is set before sendCurrent, because a failed send puts it back to 0 and a
            // later assignment would undo that.
            m_stage = 2;
            finishDataPacket(0);
            sendCurrent();
        } else {
            m_stage = 0;
            sendCancel();
        }
    } else if (isCancel(c)) {
        abort();
    } else {
        unexpectedByte();
    }
}

void CYmodemProtocol::transmitStageEstablished()
{
    const unsigned char c = receivePacket(1);
    if (c == kAck) {
        // An empty image goes straight to EOT; block number 2 then moves a later 'C'
        // on to the finishing stage.
        if (!prepareNextBlock(1))
            m_blockNumber = 2;
        sendCurrent();
    } else if (c == kCrcRequest) {
        if (m_nakCount + 1 <= uint32_t(std::max(m_errorMax, 0))) {
            resetCounters();
            // Block number 0 keeps stage 2 and repeats the header; block number 1 moves on to
            // stage 3 and sends the data block already in m_packet.
            m_stage += int32_t(m_blockNumber);
            sendCurrent();
        } else {
            resetCounters();
            sendCancel();
            m_status = Failed;
        }
    } else if (c == kNak) {
        nakReceived();
    } else if (isCancel(c)) {
        abort();
    } else {
        unexpectedByte();
    }
}

void CYmodemProtocol::transmitStageTransmitting()
{
    const unsigned char c = receivePacket(1);
    if (c == kAck) {
        if (!prepareNextBlock(m_blockNumber + 1)) {
            m_blockNumber = 0;
            m_stage = 4;
        }
        sendCurrent();
    } else if (c == kNak) {
        nakReceived();
    } else if (isCancel(c)) {
        abort();
    } else {
        unexpectedByte();
    }
}

// An ACK for the EOT has no branch of its own: it counts as one stray byte, and the 'C' that
// follows brings the closing block.
void CYmodemProtocol::transmitStageFinishing()
{
    const unsigned char c = receivePacket(1);
    if (c == kCrcRequest) {
        std::memset(m_packet + kHeaderOffset, 0, kSmallBlock);
        m_packet[0] = kSoh;
        m_packet[1] = 0;
        m_packet[2] = 0xFF;
        // The CRC starts at 0 and a field of zeros keeps it there, so both check bytes are 0
        // without a call to crc16.
        m_packet[kHeaderOffset + kSmallBlock] = 0;
        m_packet[kHeaderOffset + kSmallBlock + 1] = 0;
        m_packetLength = int(kSmallBlock) + 5;
        resetCounters();
        m_stage = 5;
        sendCurrent();
    } else if (c == kNak) {
        resetCounters();
        m_packet[0] = kEot;
        m_packetLength = 1;
        sendCurrent();
    } else if (isCancel(c)) {
        abort();
    } else {
        unexpectedByte();
    }
}

void CYmodemProtocol::transmitStageFinished()
{
    const unsigned char c = receivePacket(1);
    if (c == kAck) {
        resetCounters();
        m_stage = 0;
        packetPrepare(Completed);
    } else if (c == kNak || c == kCrcRequest) {
        // A 'C' is handled like a NAK here: the closing block is sent again and the repeat counts
        // against m_errorMax.
        nakReceived();
    } else if (isCancel(c)) {
        abort();
    } else {
        unexpectedByte();
    }
}

unsigned char CYmodemProtocol::packetPrepare(int request)
{
    if (request == HeaderPrepared) {
        if (m_imageSize == 0 || !m_image || m_filePath.isEmpty()) {
            m_status = Failed;
            return kCan;
        }
        const QByteArray name = QFileInfo(m_filePath).fileName().toLocal8Bit();
        const QByteArray size = QByteArray::number(QFileInfo(m_filePath).size());
        QByteArray field = name;
        if (m_isBurn)
            field.append('\0');
        field.append(size);
        // The field must keep a zero after the size, or the receiver reads past it;
        // a name that does not fit is refused rather than cut to a different name.
        if (field.size() >= int(kSmallBlock)) {
            m_status = Failed;
            return kCan;
        }
        std::memset(m_packet + kHeaderOffset, 0, kSmallBlock);
        std::memcpy(m_packet + kHeaderOffset, field.constData(), size_t(field.size()));
        m_packetLength = int(kSmallBlock);
        m_bytesSent = 0;
        m_status = HeaderPrepared;
        reportProgress();
        return kAck;
    }
    if (request == SendingData) {
        const int64_t remaining = m_imageSize - m_bytesSent;
        if (remaining <= 0) {
            m_status = SendingData;
            reportProgress();
            return kEot;
        }
        // More than 128 bytes left selects the large block. An image of 1100 bytes goes out as
        // 1024 bytes, then 76 bytes in a 128-byte field; an image of 200 bytes takes one 1024-byte
        // field, with zeros after its data.
        const unsigned int field = remaining > int64_t(kSmallBlock) ? kLargeBlock : kSmallBlock;
        const unsigned int copied = unsigned(std::min<int64_t>(remaining, field));
        std::memset(m_packet + kHeaderOffset, 0, field);
        std::memcpy(m_packet + kHeaderOffset, m_image.get() + m_bytesSent, copied);
        m_packetLength = int(field);
        // Counted when the block is built, not when it is acknowledged. Repeats go through
        // sendCurrent and leave it alone, so progress already reads 1.0 while the last block waits
        // for its ACK.
        m_bytesSent += copied;
        m_status = SendingData;
        m_progress = double(m_bytesSent) / double(m_imageSize);
        reportProgress();
        return kAck;
    }
    if (request == Completed) {
        m_status = Completed;
        reportProgress();
        return kAck;
    }
    m_status = request >= Failed ? Failed : request;
    reportProgress();
    return kCan;
}

// n counts data bytes only, as the three header bytes are skipped. The sum runs from the top bit
// down with polynomial 0x1021 and start value 0: a single byte 0x01 becomes 0x0100, reaches 0x8000
// after seven shifts and ends as 0x1021.
uint16_t CYmodemProtocol::crc16(const unsigned char *packet, unsigned int n)
{
    uint16_t crc = 0;
    const unsigned char *data = packet + kHeaderOffset;
    for (unsigned int i = 0; i < n; ++i) {
        crc = uint16_t(crc ^ (uint16_t(data[i]) << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

void CYmodemProtocol::abort()
{
    resetCounters();
    m_status = Aborted;
    m_stage = 0;
    sendCancel();
}

void CYmodemProtocol::YmodemSendPacket()
{
    if (!m_carrier)
        return;
    m_carrier->purge(0);
    if (m_packetLength > 0 && m_carrier->sendBytes(m_packet, unsigned(m_packetLength)))
        return;
    // A packet that did not leave leaves the receiver waiting: cancel the transfer.
    resetCounters();
    m_status = Aborted;
    m_stage = 0;
    sendCancel();
}

unsigned char CYmodemProtocol::receivePacket(int n)
{
    // Keeps the clearing and the read inside m_receive, and n at 1 or more so that there is a
    // first byte to return.
    n = std::clamp(n, 1, kPacketCapacity);
    std::memset(m_receive, 0, size_t(n));
    startClock();
    for (;;) {
        if (m_carrier && m_carrier->acceptBytes(m_receive, unsigned(n)) > 0)
            return m_receive[0];
        if (consumeTime() > kSilenceMs)
            return kCan;
        CProtocol::Sleep(1);
    }
}

void CYmodemProtocol::resetCounters()
{
    m_strayCount = 0;
    m_nakCount = 0;
}

void CYmodemProtocol::sendCurrent()
{
    YmodemSendPacket();
}

void CYmodemProtocol::sendCancel()
{
    std::memset(m_packet, kCan, kCancelRun);
    m_packetLength = kCancelRun;
    if (!m_carrier)
        return;
    m_carrier->purge(0);
    // Best effort: the transfer is over whether or not the receiver hears it.
    m_carrier->sendBytes(m_packet, kCancelRun);
}

// On entry m_packetLength is the size of the data field, on return that of the whole packet: 1024
// becomes 1029, exactly kPacketCapacity. The block number goes out modulo 256, followed by its
// complement: block 1 gives 01 FE, block 256 gives 00 FF.
void CYmodemProtocol::finishDataPacket(unsigned int blockNumber)
{
    const unsigned int field = unsigned(m_packetLength);
    m_packet[0] = field == kLargeBlock ? kStx : kSoh;
    m_packet[1] = (unsigned char)(blockNumber & 0xFF);
    m_packet[2] = (unsigned char)(0xFF - (blockNumber & 0xFF));
    const uint16_t crc = crc16(m_packet, field);
    m_packet[kHeaderOffset + field] = (unsigned char)(crc >> 8);
    m_packet[kHeaderOffset + field + 1] = (unsigned char)(crc & 0xFF);
    m_packetLength = int(field) + 5;
}

bool CYmodemProtocol::prepareNextBlock(unsigned int blockNumber)
{
    resetCounters();
    if (packetPrepare(SendingData) == kAck) {
        m_blockNumber = blockNumber;
        finishDataPacket(m_blockNumber);
        return true;
    }
    m_packet[0] = kEot;
    m_packetLength = 1;
    return false;
}

void CYmodemProtocol::unexpectedByte()
{
    ++m_strayCount;
    // With the defaults a period is 500 stray bytes: from stage 2 on, the packet is repeated at
    // 500, 1000 and so on up to 2500, and at 3000 the cycle count 6 exceeds m_timeMax and the
    // transfer gives up. The clamp and the added 1 keep the divisor above 0.
    const uint32_t period = uint32_t(std::max(m_timeDivide, 0)) + 1;
    const uint32_t cycles = m_strayCount / period;
    if (int64_t(cycles) > int64_t(m_timeMax)) {
        resetCounters();
        m_stage = 0;
        sendCancel();
        packetPrepare(GaveUp);
        return;
    }
    if (m_stage >= 2 && m_stage <= 5 && m_strayCount % period == 0)
        sendCurrent();
}

void CYmodemProtocol::nakReceived()
{
    ++m_nakCount;
    // With the default of 999 the packet is repeated 999 times and the next NAK fails the
    // transfer. Preparing the next block clears the count, so the limit holds for each data block
    // separately.
    if (int64_t(m_nakCount) <= int64_t(m_errorMax)) {
        sendCurrent();
        return;
    }
    resetCounters();
    m_stage = 0;
    sendCancel();
    m_status = Failed;
}

void CYmodemProtocol::reportProgress()
{
    if (CProtocol::m_progress)
        CProtocol::m_progress(float(m_progress));
    if (m_carrier)
        m_carrier->reportProgress(m_progress);
}
