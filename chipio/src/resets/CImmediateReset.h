// Immediate watchdog reset of the chip.
#pragma once

#include "resets/CWatchdogReset.h"

// Thread-bound.
class CImmediateReset : public CWatchdogReset
{
public:
    explicit CImmediateReset(const AArray &param);
};
