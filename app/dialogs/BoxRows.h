// The frame rows of the application's boxes: one row per box, kept together so the boxes differ
// visibly only in their numbers.
#pragma once

#include "dialogs/MessageBoxFrame.h"

namespace BoxRows {
const FrameRow &tip();
const FrameRow &openFailed();
const FrameRow &debug();
const FrameRow &waiting();
const FrameRow &network();
const FrameRow &feedback();
const FrameRow &tipOldVersion();
const FrameRow &edid();
const FrameRow &customEdid();
const FrameRow &noDevice();
const FrameRow &multiDevice();
const FrameRow &ueImprove();
const FrameRow &serviceNotice();
const FrameRow &tutorial();
const FrameRow &pcieDetails();
} // namespace BoxRows
