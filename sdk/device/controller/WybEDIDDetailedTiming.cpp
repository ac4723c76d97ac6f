// One timing that an EDID can list: a resolution and a frame rate.
#include "wybsdk/WybEDIDDetailedTiming.h"

#include "core/WybListImpl.h"

namespace WYBSDK::Device::Controller {

WybEDIDDetailedTiming::WybEDIDDetailedTiming(
    const WybResolution &resolution, const WybFrameRate &frameRate)
    : resolution(resolution)
    , frameRate(frameRate)
{
}

bool WybEDIDDetailedTiming::operator==(const WybEDIDDetailedTiming &other) const
{
    return resolution == other.resolution && frameRate == other.frameRate;
}

bool WybEDIDDetailedTiming::operator!=(const WybEDIDDetailedTiming &other) const
{
    return !(*this == other);
}

} // namespace WYBSDK::Device::Controller

// Timing lists cross the library boundary, so their members are built here, beside the type.
template class WYBSDK::WybList<WYBSDK::Device::Controller::WybEDIDDetailedTiming>;
