// I2C over an FTDI MPSSE bridge and the chip's register mailbox behind it.
#include "protocols/CRosFTDIProtocol.h"

#include "ports/CPort.h"

namespace {

// MPSSE opcodes (the FTDI multi-protocol engine's command set).
constexpr unsigned char kSetPins = 0x80;
constexpr unsigned char kPinsOut = 0x03; // SCL and SDA both outputs
constexpr unsigned char kByteOutFalling = 0x11;
constexpr unsigned char kBitOutFalling = 0x13;
constexpr unsigned char kByteInRising = 0x20;
constexpr unsigned char kLoopbackOff = 0x85;
constexpr unsigned char kClockDivisor = 0x86;
constexpr unsigned char kSendImmediate = 0x87;

// I2C addresses of the chip's slave and its mailbox sub-registers.
constexpr unsigned char kWriteAddress = 0xA6;
constexpr unsigned char kReadAddress = 0xA7;
constexpr unsigned char kMailboxAddress = 0x50;
constexpr unsigned char kMailboxData = 0x58;
constexpr unsigned char kWriteStart = 0x70;
constexpr unsigned char kReadStart = 0x71;
constexpr unsigned char kDebugKey = 0x78;
constexpr unsigned char kDebugAnswer = 0x79;
constexpr unsigned char kDebugKeyValue = 0x98;
constexpr unsigned char kDebugAnswerValue = 0x76;

constexpr unsigned int kBridgeBase = 0x18099000;
constexpr int kAwaitTries = 3;
constexpr int kAwaitPauseMs = 5;

// Writes at pos, growing the vector when needed, and leaves pos behind the last byte. Because pos
// is shared by reference, the Add methods can be chained to build one long command.
void put(CRosFTDIProtocol::Command &cmd, int &pos, std::initializer_list<unsigned char> bytes)
{
    for (unsigned char b : bytes) {
        if (size_t(pos) >= cmd.size())
            cmd.resize(size_t(pos) + 1);
        cmd[size_t(pos++)] = b;
    }
}

} // namespace

CRosFTDIProtocol::CRosFTDIProtocol(CPort *port)
    : CByteProtocol(port)
{
    m_name = "ROS";
}

void CRosFTDIProtocol::AddBusLevelCtrl(Command &cmd, int &pos, I2CBUSLEVEL level)
{
    put(cmd, pos, { kSetPins, level, kPinsOut });
}

// Needs both lines high beforehand, or SDA has no falling edge to mark the start. It ends with
// both lines low, the level from which the first data byte can be clocked. The eight pin commands
// take 24 bytes.
void CRosFTDIProtocol::AddStartSignal(Command &cmd, int &pos)
{
    // SDA falls while SCL is high, then SCL falls; repeated to stretch each level.
    for (int i = 0; i < 4; ++i)
        AddBusLevelCtrl(cmd, pos, SclHighSdaLow);
    for (int i = 0; i < 4; ++i)
        AddBusLevelCtrl(cmd, pos, SclLowSdaLow);
}

// SDA is pulled low while SCL is low, then SCL rises, and only then SDA. Changing SDA earlier with
// SCL high would put a false start or stop on the bus. Both lines end high, ready for the next
// start.
void CRosFTDIProtocol::AddEndSignal(Command &cmd, int &pos)
{
    for (int i = 0; i < 4; ++i)
        AddBusLevelCtrl(cmd, pos, SclLowSdaLow);
    for (int i = 0; i < 4; ++i)
        AddBusLevelCtrl(cmd, pos, SclHighSdaLow);
    for (int i = 0; i < 3; ++i)
        AddBusLevelCtrl(cmd, pos, SclHighSdaHigh);
}

void CRosFTDIProtocol::AddSendBytePackge(Command &cmd, int &pos, unsigned char byte)
{
    // The engine takes lengths as count minus one, so the two zero bytes ask for one data byte,
    // and the single zero in the next command asks for one bit.
    put(cmd, pos, { kByteOutFalling, 0x00, 0x00, byte });
    // Release SDA for the acknowledge slot; the acknowledge itself is not read.
    put(cmd, pos, { kBitOutFalling, 0x00, 0xFF });
    AddBusLevelCtrl(cmd, pos, SclLowSdaHigh);
}

// Clocks one byte in from the slave and answers it with one acknowledge bit. A high bit after the
// last byte tells the slave to let go of SDA, so that the stop condition can follow.
void CRosFTDIProtocol::AddAfterReadCmd(Command &cmd, int &pos, bool last)
{
    put(cmd, pos, { kByteInRising, 0x00, 0x00 });
    // The host acknowledges every byte but the last one.
    put(cmd, pos, { kBitOutFalling, 0x00, (unsigned char)(last ? 0xFF : 0x00) });
    AddBusLevelCtrl(cmd, pos, SclLowSdaHigh);
    // Makes the bridge pass the byte to the host at once instead of holding it until its buffer
    // fills or its latency timer runs out.
    put(cmd, pos, { kSendImmediate });
}

// The length comes from pos, not from the size of the vector, and an empty command counts as a
// failure.
bool CRosFTDIProtocol::send(Command &cmd, int pos)
{
    return pos > 0 && sendBytes(cmd.data(), unsigned(pos));
}

// The whole transaction is built first and handed over in one send. Success means that the port
// took the bytes, not that the slave acknowledged them, since the acknowledge bits are not read.
bool CRosFTDIProtocol::PackageWriteData(const unsigned char *bytes, int count)
{
    Command cmd;
    int pos = 0;
    AddStartSignal(cmd, pos);
    AddSendBytePackge(cmd, pos, kWriteAddress);
    for (int i = 0; i < count; ++i)
        AddSendBytePackge(cmd, pos, bytes[i]);
    AddEndSignal(cmd, pos);
    return send(cmd, pos);
}

// Collects count bytes over at most three reads. A read that brings some but not all of the
// missing bytes also counts as a miss: for four bytes, 2+1+1 succeeds while 1+1+1 fails. After a
// failure, out may be partly filled.
bool CRosFTDIProtocol::awaitBytes(unsigned char *out, unsigned int count)
{
    unsigned int total = 0;
    int misses = 0;
    while (total < count) {
        total += acceptBytes(out + total, count - total);
        if (total >= count)
            break;
        if (++misses >= kAwaitTries) {
            Sleep(kAwaitPauseMs);
            return false;
        }
        Sleep(kAwaitPauseMs);
    }
    return true;
}

// Writes the register number, starts again with the read address and clocks in count bytes, then
// ends the transaction. The bytes are fetched from the port only after the stop has been sent.
bool CRosFTDIProtocol::readRegister(
    unsigned char reg, unsigned char *out, int count, bool purgeFirst)
{
    if (purgeFirst)
        purge(1);
    Command cmd;
    int pos = 0;
    AddStartSignal(cmd, pos);
    AddSendBytePackge(cmd, pos, kWriteAddress);
    AddSendBytePackge(cmd, pos, reg);
    // The previous byte left SCL low. Raising both lines gives the second start its falling edge
    // on SDA, and no stop comes between the two parts.
    for (int i = 0; i < 3; ++i)
        AddBusLevelCtrl(cmd, pos, SclHighSdaHigh);
    AddStartSignal(cmd, pos);
    AddSendBytePackge(cmd, pos, kReadAddress);
    if (!send(cmd, pos))
        return false;
    Command reads;
    int rpos = 0;
    for (int i = 0; i < count; ++i)
        AddAfterReadCmd(reads, rpos, i == count - 1);
    if (!send(reads, rpos))
        return false;
    purge(1);
    Command tail;
    int tpos = 0;
    AddEndSignal(tail, tpos);
    if (!send(tail, tpos))
        return false;
    return awaitBytes(out, unsigned(count));
}

// Sets up the bridge, writes two key registers and reads both back. As acknowledges are not read,
// this comparison is what shows that the chip answers. Once stopped, further calls return true
// without any bus traffic.
bool CRosFTDIProtocol::stop(bool)
{
    if (m_stopped)
        return true;
    if (!portIsOk())
        return false;
    Command setup { kLoopbackOff };
    if (!send(setup, 1))
        return false;
    // The divisor is sent low byte first, here 15, which gives 12 MHz / (2 * 16) = 375 kHz on a 12
    // MHz base clock. The pin command puts both lines at idle high, as the first start condition
    // requires.
    Command clock { kClockDivisor, 0x0F, 0x00, kSetPins, SclHighSdaHigh, kPinsOut };
    if (!send(clock, int(clock.size())))
        return false;
    const unsigned char key[2] = { kDebugKey, kDebugKeyValue };
    const unsigned char answer[2] = { kDebugAnswer, kDebugAnswerValue };
    if (!PackageWriteData(key, 2) || !PackageWriteData(answer, 2))
        return false;
    unsigned char byte = 0;
    if (!readRegister(kDebugKey, &byte, 1, false) || byte != kDebugKeyValue)
        return false;
    if (readRegister(kDebugAnswer, &byte, 1, false) && byte == kDebugAnswerValue)
        m_stopped = true;
    return m_stopped;
}

// Causes no bus traffic. Clearing the flag makes the next stop() go through the setup and key
// exchange again.
bool CRosFTDIProtocol::run()
{
    m_stopped = false;
    return true;
}

unsigned int CRosFTDIProtocol::to_kiwi_addr(unsigned int address) const
{
    const unsigned int a = address & 0x1FFFFFFF;
    // Addresses from the base upwards become offsets: 0xB8099004 is masked to 0x18099004 and gives
    // 4. Lower ones keep their masked value, so 0xB8000000 gives 0x18000000.
    return a < kBridgeBase ? a : a - kBridgeBase;
}

// Sets the address, triggers the read, checks the status and then fetches the data. The order
// matters, because the data registers are only meaningful after the triggered read has finished.
bool CRosFTDIProtocol::ReadOneWordWithUSB(unsigned int address, unsigned int *value)
{
    // The address goes out low byte first, so 0x18000010 is sent as 10 00 00 18 after the register
    // number.
    const unsigned char select[5]
        = { kMailboxAddress, (unsigned char)address, (unsigned char)(address >> 8),
              (unsigned char)(address >> 16), (unsigned char)(address >> 24) };
    const unsigned char go[2] = { kReadStart, 0x01 };
    if (!PackageWriteData(select, 5) || !PackageWriteData(go, 2))
        return false;
    // Preset to a nonzero value, so only a zero that was really read counts as done. The status is
    // read once, and a nonzero one fails the call without polling.
    unsigned char status = 0xFF;
    if (!readRegister(kReadStart, &status, 1, false) || status != 0)
        return false;
    unsigned char word[4] = {};
    if (!readRegister(kMailboxData, word, 4, false))
        return false;
    // The mailbox delivers the low byte first. A null value is allowed: the read still takes place
    // and its result is dropped.
    if (value)
        *value = unsigned(word[0]) | unsigned(word[1]) << 8 | unsigned(word[2]) << 16
            | unsigned(word[3]) << 24;
    return true;
}

// Sends address and value in one package, both low byte first, then triggers the write and expects
// a zero status. A null value writes zero.
bool CRosFTDIProtocol::WriteOneWordWithUSB(unsigned int address, unsigned int *value)
{
    const unsigned int v = value ? *value : 0;
    const unsigned char select[9]
        = { kMailboxAddress, (unsigned char)address, (unsigned char)(address >> 8),
              (unsigned char)(address >> 16), (unsigned char)(address >> 24), (unsigned char)v,
              (unsigned char)(v >> 8), (unsigned char)(v >> 16), (unsigned char)(v >> 24) };
    const unsigned char go[2] = { kWriteStart, 0x01 };
    if (!PackageWriteData(select, 9) || !PackageWriteData(go, 2))
        return false;
    unsigned char status = 0xFF;
    return readRegister(kWriteStart, &status, 1, true) && status == 0;
}

bool CRosFTDIProtocol::readBytes(
    unsigned int address, unsigned char *buffer, unsigned int length, OPT_Mode)
{
    if (length == 0)
        return true;
    if (!buffer)
        return false;
    const unsigned int base = to_kiwi_addr(address);
    for (unsigned int i = 0; i < length; i += 4) {
        unsigned int word = 0;
        if (!ReadOneWordWithUSB(base + i, &word))
            return false;
        // Buffers hold the most significant byte first, the reverse of the mailbox: bytes 44 33 22
        // 11 form the word 0x11223344 and are stored as 11 22 33 44. The index check cuts the last
        // word at the requested length.
        for (unsigned int b = 0; b < 4 && i + b < length; ++b)
            buffer[i + b] = (unsigned char)(word >> (24 - 8 * b));
    }
    return true;
}

bool CRosFTDIProtocol::writeBytes(
    unsigned int address, unsigned char *data, unsigned int length, OPT_Mode)
{
    if (length && !data)
        return false;
    const unsigned int base = to_kiwi_addr(address);
    for (unsigned int i = 0; i < length; i += 4) {
        unsigned int word = 0;
        // Missing bytes count as zero. For the six bytes 11 to 66 the second word is 0x55660000,
        // so the two bytes behind the data are written as zero as well.
        for (unsigned int b = 0; b < 4; ++b)
            word = (word << 8) | (i + b < length ? data[i + b] : 0u);
        if (!WriteOneWordWithUSB(base + i, &word))
            return false;
    }
    return true;
}
