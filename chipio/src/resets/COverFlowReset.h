// Watchdog overflow reset of the chip.
#pragma once

#include "resets/CWatchdogReset.h"

// Thread-bound.
class COverFlowReset : public CWatchdogReset
{
public:
    explicit COverFlowReset(const AArray &param);
};
