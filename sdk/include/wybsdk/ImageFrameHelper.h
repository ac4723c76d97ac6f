// Attaches a decoded media-framework sample to a WybImageFrame and releases it again.
#pragma once

#include "wybsdk/WybImageFrame.h"

namespace WYBSDK {

// Reentrant: distinct frames may be handled by distinct threads at once.
class ImageFrameHelper
{
public:
    // sample is a GstSample; the frame takes over the caller's reference to it. A null sample
    // leaves the frame untouched. When the sample's buffer cannot be mapped as a video frame,
    // the reference is released and the frame is left empty.
    static void set(WybImageFrame *frame, void *sample);
    // Unmaps and releases what the frame holds and makes it empty; nothing when it holds nothing.
    static void reset(WybImageFrame *frame);
};

} // namespace WYBSDK
