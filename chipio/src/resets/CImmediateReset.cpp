// Immediate watchdog reset: trigger value 0x800000A5.
#include "resets/CImmediateReset.h"

CImmediateReset::CImmediateReset(const AArray &param)
    : CWatchdogReset(param, Constants { { 0x9DD2, 0xADD2, 0x8DD2 }, 0x800000A5 })
{
}
