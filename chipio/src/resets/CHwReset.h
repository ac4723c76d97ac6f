// Hardware reset of the chip through the serial line's RTS signal.
#pragma once

#include "resets/CReset.h"

// Thread-bound.
class CHwReset : public CReset
{
public:
    using CReset::CReset;
    bool reset(RTK_ChipStatus target, unsigned int waitMs) override;
};
