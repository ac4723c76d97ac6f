// Watchdog overflow reset of the chip.
#pragma once

#include "CWatchdogReset.h"

// Thread-bound.
class COverFlowReset : public CWatchdogReset
{
public:
    explicit COverFlowReset(const AArray &param);
};
