// Interface of a lock shared by name between processes.
#pragma once

#include <cstdint>

namespace WYBSDK {
namespace Device {
namespace Controller {

class NamedMutex
{
public:
    virtual ~NamedMutex() = default;
    // 0 once the lock is held.
    virtual int32_t acquire() = 0;
    // 0, or -1 when this holder does not hold the lock.
    virtual int32_t release() = 0;
};

} // namespace Controller
} // namespace Device
} // namespace WYBSDK
