// Instantiations of WybList for the element types the SDK foundation owns; modules that
// own other element types instantiate theirs beside those types.
#include "WybListImpl.h"

#include "wybsdk/WybGraphicsAPI.h"
#include "wybsdk/WybMediaInfo.h"
#include "wybsdk/WybModule.h"
#include "wybsdk/WybString.h"
#include "wybsdk/WybWString.h"
#include "wybsdk/WybWindowInfo.h"

namespace WYBSDK {

template class WybList<int>;
template class WybList<double>;
template class WybList<WybString>;
template class WybList<WybWString>;
template class WybList<WybModule>;
template class WybList<Graph::WybGraphicsAPI>;
template class WybList<Source::WybWindowInfo>;
template class WybList<WybMediaInfo::WybVideoTrack>;
template class WybList<WybMediaInfo::WybAudioTrack>;

} // namespace WYBSDK
