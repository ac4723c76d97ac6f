// Hardware reset: hold RTS, then connect to the target while releasing it.
#include "resets/CHwReset.h"

#include "instance/CIoClock.h"
#include "instance/CIoInstance.h"
#include "protocols/CProtocol.h"

namespace {

constexpr int kHoldMs = 1000;
constexpr int kFirmwarePollMs = 100;
constexpr int kConnectTries = 10;

} // namespace

bool CHwReset::reset(RTK_ChipStatus target, unsigned int waitMs)
{
    CIoInstance *io = connectedInstance();
    if (!io)
        return false;
    io->_SetRTS(true);
    CProtocol::Sleep(kHoldMs);
    io->_PurgeAllData();

    bool answered = false;
    CIoClock clock;
    while (!answered && clock.elapsed() <= int64_t(waitMs)) {
        if (target == kFirmware) {
            // The firmware does not answer: RTS stays low for the whole wait.
            io->_SetRTS(false);
            CProtocol::Sleep(kFirmwarePollMs);
        } else if (target == kRomCode) {
            answered = io->_RomConnect(true, kConnectTries, "");
            io->_SetRTS(false);
        } else if (target == kBootCode) {
            answered = io->_BootConnect(true, kConnectTries);
            io->_SetRTS(false);
        } else {
            // An unknown target only lets the wait pass, polled rather than spun.
            CProtocol::Sleep(kFirmwarePollMs);
        }
    }
    if (target == kFirmware) {
        if (!io->_StopByMode(nullptr, true))
            return false;
        answered = true;
    } else if (target == kBootCode && !answered) {
        io->_Disconnect();
        io->_Connect();
        answered = io->_BootConnect(true, kConnectTries);
    }
    return answered && isClearInterrupt();
}
