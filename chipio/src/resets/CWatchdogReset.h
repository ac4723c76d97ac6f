// Watchdog resets of the chip (immediate and overflow): a trigger write towards the
// firmware, a connect with the reset's code towards boot or ROM code.
#pragma once

#include "resets/CReset.h"

// Thread-bound.
// The watchdog resets (immediate and overflow) differ only in their constants.
class CWatchdogReset : public CReset
{
public:
    struct Constants
    {
        uint16_t connectCode[3]; // by current status: firmware, boot code, ROM code
        unsigned int triggerValue;
    };
    CWatchdogReset(const AArray &param, Constants constants)
        : CReset(param)
        , m_constants(constants)
    {
    }
    bool reset(RTK_ChipStatus target, unsigned int waitMs) override;

private:
    Constants m_constants;
};
