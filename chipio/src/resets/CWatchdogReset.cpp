// Watchdog resets: trigger commands by current status and connect values.
#include "resets/CWatchdogReset.h"

#include "instance/CIoInstance.h"
#include "protocols/CProtocol.h"

#include <algorithm>
#include <cstdio>

namespace {

// Watchdog control register the trigger commands write.
constexpr unsigned int kWatchdogControl = 0x18062204;
constexpr unsigned int kWatchdogControlRbus = 0xB8062204;
constexpr unsigned int kRomConnectMs = 200;
constexpr unsigned int kBootConnectMinMs = 2000;

} // namespace

// The target decides the method. ROM and boot targets hand a packed code and time to a connect
// call, while a firmware target sends the trigger write in the form the current status needs,
// waits, and then calls _StopByMode. Without an instance, or with a negative status, it fails
// before any pending data is purged.
bool CWatchdogReset::reset(RTK_ChipStatus target, unsigned int waitMs)
{
    CIoInstance *io = connectedInstance();
    const int status = currentStatus();
    if (!io || status < 0)
        return false;
    io->_PurgeAllData();
    const bool known = status >= kFirmware && status <= kRomCode;
    const uint32_t code = known ? m_constants.connectCode[status] : 0;
    if (target == kRomCode) {
        // The connect code fills the upper 16 bits and the time the lower 16, so code 0x0012 gives
        // 0x001200C8. waitMs plays no part on this path.
        const uint32_t value = known ? (code << 16 | kRomConnectMs) : 0;
        return io->_RomConnect(false, int(value), "") && isClearInterrupt();
    }
    if (target == kBootCode) {
        // A waitMs of 500 is raised to 2000, and the mask keeps the time out of the code's half.
        const uint32_t time = std::max(waitMs, kBootConnectMinMs) & 0xFFFF;
        const uint32_t value = known ? (code << 16 | time) : 0;
        return io->_BootConnect(false, int(value)) && isClearInterrupt();
    }
    if (target != kFirmware)
        return false;
    char text[64];
    const unsigned int v = m_constants.triggerValue;
    if (status == kFirmware) {
        sendText(io, registerFrame(kWatchdogControlRbus, v));
    } else if (status == kBootCode) {
        std::snprintf(text, sizeof text, "mw.l 0x%08x 0x%08x 1\r", kWatchdogControl, v);
        sendText(io, text);
    } else if (status == kRomCode) {
        // The physical address is the default; only a numeric romPhyAddr that converts to false
        // selects the 0xB8062204 form.
        bool physical = true;
        if (m_param.is_set("romPhyAddr") && m_param["romPhyAddr"].is_number())
            physical = m_param["romPhyAddr"].toBool();
        std::snprintf(text, sizeof text, "s%08x\r%08x\r",
            physical ? kWatchdogControl : kWatchdogControlRbus, v);
        sendText(io, text);
    }
    CProtocol::Sleep(int(waitMs));
    if (!io->_StopByMode(nullptr, true))
        return false;
    return isClearInterrupt();
}
