// Description of a capturable window, offered for clients of the SDK.
#pragma once

#include "wybsdk/WybWString.h"

#include <cstdint>

namespace WYBSDK {
namespace Source {

// Reentrant: one object is used by one thread at a time.
struct WybWindowInfo
{
    uint64_t windowId = 0;
    WybWString title;
    WybWString ownerName;
    uint64_t processId = 0;
};

} // namespace Source
} // namespace WYBSDK
