// I2C transactions through the chip's own I2C master controllers (DesignWare APB
// I2C register map), one 32-bit register access per step.
#include "instance/CIoInstance.h"

#include "instance/CIoClock.h"
#include "protocols/CProtocol.h"

#include <QString>

namespace {

// Controller registers, offsets from its base address.
constexpr unsigned int kControl = 0x100;
constexpr unsigned int kTarget = 0x104;
constexpr unsigned int kDataCommand = 0x110;
constexpr unsigned int kSclHigh = 0x114;
constexpr unsigned int kSclLow = 0x118;
constexpr unsigned int kEnable = 0x16C;
constexpr unsigned int kStatus = 0x170;
constexpr unsigned int kRxLevel = 0x178;
constexpr unsigned int kSdaHold = 0x17C;

constexpr unsigned int kControlValue = 0x63;
constexpr unsigned int kSclHighCount = 60;
constexpr unsigned int kSclLowCount = 66;
constexpr unsigned int kSdaHoldCount = 32;

// The control bits sit above the low eight data bits, so a single write to the data command
// register carries a byte together with its read, stop or restart request.
constexpr unsigned int kRead = 0x100;
constexpr unsigned int kStop = 0x200;
constexpr unsigned int kRestart = 0x400;
constexpr unsigned int kTxEmpty = 0x4;
constexpr int kWaitMs = 50;
constexpr unsigned char kWordMode = 0x44;

// Register-address and value widths in bytes from the transfer mode.
void widths(unsigned char mode, unsigned int &addressBytes, unsigned int &dataBytes)
{
    // The high digit of the mode gives the address width and the low digit the value width, so
    // 0x21 means two address bytes and one data byte. A mode not listed here, 0x44 included, falls
    // to four and four.
    switch (mode) {
    case 0x21:
        addressBytes = 2, dataBytes = 1;
        break;
    case 0x22:
        addressBytes = 2, dataBytes = 2;
        break;
    case 0x24:
        addressBytes = 2, dataBytes = 4;
        break;
    case 0x41:
        addressBytes = 4, dataBytes = 1;
        break;
    case 0x42:
        addressBytes = 4, dataBytes = 2;
        break;
    default:
        addressBytes = 4, dataBytes = 4;
        break;
    }
}

} // namespace

// Splits low byte first: 0x12345678 becomes 0x78, 0x56, 0x34, 0x12. With a count above 4 the
// further entries stay untouched.
void CIoInstance::intToIntArray(unsigned int value, unsigned int *bytes, long count)
{
    if (!bytes)
        return;
    for (long i = 0; i < count && i < 4; ++i)
        bytes[i] = (value >> (8 * i)) & 0xFF;
}

// Inverse of intToIntArray. It reads four entries whatever the caller filled, and ignores bits
// above the low eight of each.
unsigned int CIoInstance::intArrayToInt(unsigned int *bytes)
{
    if (!bytes)
        return 0;
    return (bytes[0] & 0xFF) | (bytes[1] & 0xFF) << 8 | (bytes[2] & 0xFF) << 16
        | (bytes[3] & 0xFF) << 24;
}

bool CIoInstance::waitRegister(
    unsigned int address, bool (*done)(unsigned int), unsigned int *last, const char *message)
{
    // A spin on register reads, bounded by time rather than by count: each read is
    // a whole exchange with the chip.
    CIoClock clock;
    for (;;) {
        unsigned int value = 0;
        if (!_BurstReadWord(address, &value, 1, kWordMode))
            return false;
        // Stored before the test, so after a timeout the caller still holds the last value read.
        if (last)
            *last = value;
        if (done(value))
            return true;
        // The time is checked after the value, so at least one read takes place and a condition
        // met late still counts as success.
        if (clock.elapsed() >= kWaitMs) {
            m_error.code = 10;
            m_error.message = message;
            return false;
        }
    }
}

// Opens a transfer for both directions: it fetches the settings into s, sets dataBytes from the
// mode and queues the register address low byte first. Address 0x1234 in mode 0x22 goes out as
// 0x34, then 0x12. No stop bit is set, so the caller continues the same transaction.
bool CIoInstance::queueI2CRegister(
    unsigned int regAddress, unsigned char mode, I2C_SETTING &s, unsigned int &dataBytes)
{
    s = _Get_i2c_Settings();
    unsigned int addressBytes = 4;
    widths(mode, addressBytes, dataBytes);
    for (unsigned int i = 0; i < addressBytes; ++i) {
        unsigned int byte = (regAddress >> (8 * i)) & 0xFF;
        if (!_BurstWriteWord(s.baseAddress + kDataCommand, &byte, 1, kWordMode))
            return false;
    }
    return true;
}

bool CIoInstance::_I2CInitSetting()
{
    if (!m_protocol)
        return false;
    const I2C_SETTING s = _Get_i2c_Settings();
    const QString id = QString::number(s.masterId);
    for (const QString &script :
        { QStringLiteral("i2c%1_clk.db").arg(id), QStringLiteral("ps_i2c%1.db").arg(id) }) {
        // For master 3 this runs i2c3_clk.db and then ps_i2c3.db. If either fails, the controller
        // registers below are left alone.
        if (!load_tbl(script.toLocal8Bit().constData(), nullptr, nullptr, nullptr))
            return false;
    }
    const unsigned int b = s.baseAddress;
    // The order matters: this controller takes its control, target and timing settings while
    // disabled, so the enable register is cleared first and set last.
    const std::pair<unsigned int, unsigned int> steps[] = {
        { b + kEnable, 0 },
        { b + kControl, kControlValue },
        { b + kTarget, s.deviceId },
        { b + kSclHigh, kSclHighCount },
        { b + kSclLow, kSclLowCount },
        { b + kSdaHold, kSdaHoldCount },
        { b + kEnable, 1 },
    };
    for (const auto &[address, value] : steps) {
        unsigned int v = value;
        if (!_BurstWriteWord(address, &v, 1, kWordMode))
            return false;
    }
    return true;
}

bool CIoInstance::_I2C4ByteModeWrite(
    unsigned int regAddress, unsigned int *values, long count, unsigned char mode)
{
    I2C_SETTING s;
    unsigned int dataBytes = 4;
    if (!m_protocol || !queueI2CRegister(regAddress, mode, s, dataBytes))
        return false;
    const unsigned int queue = s.baseAddress + kDataCommand;
    if (count <= 0)
        return true;
    if (!values)
        return false;
    // Values go out low byte first. With two values in mode 0x22, four bytes are queued and the
    // stop bit goes on the last one, at k = 1 and i = 1.
    for (long k = 0; k < count; ++k) {
        for (unsigned int i = 0; i < dataBytes; ++i) {
            unsigned int byte = (values[k] >> (8 * i)) & 0xFF;
            if (k == count - 1 && i == dataBytes - 1)
                byte |= kStop;
            if (!_BurstWriteWord(queue, &byte, 1, kWordMode))
                return false;
        }
        // Waiting for the transmit queue to drain after each value keeps the backlog to one value,
        // plus the address bytes ahead of the first.
        if (!waitRegister(
                s.baseAddress + kStatus, [](unsigned int v) { return (v & kTxEmpty) != 0; },
                nullptr, "I2C Write Data TimeOut"))
            return false;
    }
    return true;
}

bool CIoInstance::_I2C4ByteModeRead(
    unsigned int regAddress, unsigned int *values, long count, unsigned char mode)
{
    I2C_SETTING s;
    unsigned int dataBytes = 4;
    if (!m_protocol || !queueI2CRegister(regAddress, mode, s, dataBytes))
        return false;
    const unsigned int queue = s.baseAddress + kDataCommand;
    if (count <= 0)
        return true;
    if (!values)
        return false;
    for (long k = 0; k < count; ++k) {
        const bool firstValue = k == 0;
        const bool lastValue = k == count - 1;
        for (unsigned int i = 0; i < dataBytes; ++i) {
            unsigned int command = kRead;
            // The restart turns the bus around from writing the register address to reading the
            // data.
            if (firstValue && i == 0)
                command |= kRestart;
            if (lastValue && i == dataBytes - 1)
                command |= kStop;
            // A lone one-byte value is queued as restart and read, without the stop bit.
            if (count == 1 && dataBytes == 1)
                command = kRead | kRestart;
            if (!_BurstWriteWord(queue, &command, 1, kWordMode))
                return false;
        }
        unsigned int value = 0;
        for (unsigned int i = 0; i < dataBytes; ++i) {
            // A byte may be taken only once the receive level is above zero, hence a wait before
            // each one.
            if (!waitRegister(
                    s.baseAddress + kRxLevel, [](unsigned int v) { return v != 0; }, nullptr,
                    "Slave Send Data TimeOut"))
                return false;
            // Reading the register that took the commands removes one received byte from the
            // receive queue.
            unsigned int byte = 0;
            if (!_BurstReadWord(queue, &byte, 1, kWordMode))
                return false;
            value |= (byte & 0xFF) << (8 * i);
        }
        // Values finished before a failure remain in the caller's array.
        values[k] = value;
    }
    return true;
}
