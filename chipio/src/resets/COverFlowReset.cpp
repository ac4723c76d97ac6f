// Watchdog overflow reset: trigger value 0x000000FF.
#include "resets/COverFlowReset.h"

COverFlowReset::COverFlowReset(const AArray &param)
    : CWatchdogReset(param, Constants { { 0x1DD2, 0x2DD2, 0x0DD2 }, 0x000000FF })
{
}
