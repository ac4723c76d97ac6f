// Reset objects: factory, status recognition, confirmation and the watchdog resets.
#include "resets/CReset.h"

#include "protocols/CByteProtocol.h"
#include "resets/CHwReset.h"
#include "resets/CImmediateReset.h"
#include "instance/CIoInstance.h"
#include "resets/COverFlowReset.h"
#include "resets/CPorReset.h"

#include <QString>

namespace {

// Holds what the concrete resets share: creation by type, recognition of the current status, the
// register-write frame and the final check. CPorReset shows the usual path: it takes its instance
// from connectedInstance, chooses its way by currentStatus and ends in isClearInterrupt, which
// compares the mark register with the value the caller stored before the reset.
struct StatusNames
{
    int index;
    const char *id;
    const char *display;
};

const StatusNames kStatusNames[] = {
    { 0, "ros", "ROS" },
    { 1, "bootcode", "BOOT code" },
    { 2, "romcode", "ROM code" },
    { 3, "i2c_fpga", "FPAG via Pacific" },
    { 4, "", "QC code" },
    { 5, "hif", "HIF" },
    { 6, "real_i2c_fpga", "FPGA via I2C" },
    { 7, "console", "Console" },
    { 8, "standby_mode", "Standby" },
    { 9, "u2r", "U2R" },
    { 10, "standby_u2r", "Standby U2R" },
    { 11, "", "U2R for FPGA" },
    { 12, "u2r(tx)", "U2R(TX)" },
    { 13, "u2r(rx)", "U2R(RX)" },
    { 14, "standby_u2r(rx/tx)", "Standby U2R(RX/TX)" },
};

} // namespace

CReset *CReset::factory(ENUM_RESET_TYPE type, AArray &param)
{
    switch (type) {
    case Reset_HW:
        return new CHwReset(param);
    case Reset_OverFlow:
        return new COverFlowReset(param);
    case Reset_Immediate:
        return new CImmediateReset(param);
    case Reset_POR:
        return new CPorReset(param);
    }
    return nullptr;
}

int CReset::statusIndex(const std::string &text)
{
    const QString t = QString::fromStdString(text);
    for (const StatusNames &s : kStatusNames) {
        // The whole text has to match and the first matching row wins: "bootcode" and "boot code"
        // both give 1. Testing *s.id first keeps an empty id from matching an empty text.
        if ((*s.id && t.compare(QLatin1String(s.id), Qt::CaseInsensitive) == 0)
            || t.compare(QLatin1String(s.display), Qt::CaseInsensitive) == 0)
            return s.index;
    }
    return kUnrecognised;
}

bool CReset::isClearInterrupt()
{
    auto *io = dynamic_cast<CIoInstance *>(m_io);
    if (!io)
        return false;
    unsigned int value = 0;
    // A failed read returns false without the comparison, as value would still hold its initial 0.
    return io->_BurstReadWord(kMarkRegister, &value, 1, 0x44) && value == m_originalValue;
}

CIoInstance *CReset::connectedInstance()
{
    auto *io = dynamic_cast<CIoInstance *>(m_io);
    return io && io->_IsConnect() ? io : nullptr;
}

int CReset::currentStatus() const
{
    // A missing status gives -1, while text that is not in the table gives 15, so a caller that
    // tests for negative values refuses only the first.
    if (!m_param.is_set("curStatus") || !m_param["curStatus"].is_string())
        return -1;
    return statusIndex(m_param["curStatus"].toString());
}

std::string CReset::registerFrame(unsigned int address, unsigned int value)
{
    std::string f
        = { char(0xD1), char(0x08), char(address >> 24), char(address >> 16), char(address >> 8),
              char(address), char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    // The check byte covers the ten bytes before it, so it is computed before being appended.
    // Address 0xB806220C with value 1 gives D1 08 B8 06 22 0C 00 00 00 01, then the check byte.
    f.push_back(char(CByteProtocol::calculateCRC(
        reinterpret_cast<const unsigned char *>(f.data()), unsigned(f.size()))));
    return f;
}

bool CReset::sendText(CIoInstance *io, const std::string &bytes)
{
    std::string copy = bytes;
    return io->_SendBytes(reinterpret_cast<unsigned char *>(copy.data()), long(copy.size()));
}
