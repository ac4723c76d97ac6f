// Power-on reset: a register write (frame or boot-console text) that powers the chip
// through its reset, or a connect with the power-on code.
#include "resets/CPorReset.h"

#include "instance/CIoInstance.h"
#include "protocols/CProtocol.h"

#include <algorithm>
#include <cstdio>

namespace {

// Resets the chip along one of two paths, after refusing a missing current status or one that is
// already ROM code. The ROM code and boot code targets use a connect call that carries the
// power-on code; the firmware target takes a register write, a wait and a stop call. Either path
// succeeds only if isClearInterrupt then finds the original value in the mark register.
constexpr uint32_t kPorCode = 0x3DD2;
constexpr unsigned int kRomConnectMs = 200;
constexpr unsigned int kBootConnectMinMs = 2000;

bool number(const AArray &a, const char *key, unsigned int &out)
{
    if (!a.is_set(key) || !a[key].is_number())
        return false;
    try {
        out = a[key].toUint();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool CPorReset::reset(RTK_ChipStatus target, unsigned int waitMs)
{
    CIoInstance *io = connectedInstance();
    if (!io)
        return false;
    io->_PurgeAllData();
    const int status = currentStatus();
    if (status < 0 || status == kRomCode)
        return false;
    const bool console = status == kBootCode;

    if (target == kRomCode)
        return io->_RomConnect(false, int(kPorCode << 16 | kRomConnectMs), "")
            && isClearInterrupt();
    if (target == kBootCode) {
        // The time sits in the low 16 bits, below the code: a wait of 500 is raised to 2000,
        // 0x07D0, and the argument becomes 0x3DD207D0.
        const uint32_t time = std::max(waitMs, kBootConnectMinMs) & 0xFFFF;
        return io->_BootConnect(false, int(kPorCode << 16 | time)) && isClearInterrupt();
    }
    if (target != kFirmware)
        return false;
    unsigned int reg = 0, value = 0;
    if (!number(m_param, "reg", reg) || !number(m_param, "regValue", value))
        return false;
    // Keeps the low 29 bits and sets the top three to 101: 0x1806220C becomes 0xB806220C.
    const unsigned int address = (reg & 0x1FFFFFFF) | 0xA0000000;
    if (console) {
        char text[64];
        std::snprintf(text, sizeof text, "mw.l 0x%08x 0x%08x 1\r", address, value);
        sendText(io, text);
    } else {
        sendText(io, registerFrame(address, value));
    }
    CProtocol::Sleep(int(waitMs));
    if (!io->_StopByMode(nullptr, true))
        return false;
    return isClearInterrupt();
}
