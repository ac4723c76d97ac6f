// Power-on reset of the chip through a register write.
#pragma once

#include "resets/CReset.h"

// Thread-bound.
class CPorReset : public CReset
{
public:
    using CReset::CReset;
    bool reset(RTK_ChipStatus target, unsigned int waitMs) override;
};
