// Instantiations of WybList for the element types the SDK foundation owns; modules that
// own other element types instantiate theirs beside those types.
#include "WybListImpl.h"

#include "wybsdk/WybString.h"
#include "wybsdk/WybWString.h"

namespace WYBSDK {

template class WybList<int>;
template class WybList<double>;
template class WybList<WybString>;
template class WybList<WybWString>;

} // namespace WYBSDK
