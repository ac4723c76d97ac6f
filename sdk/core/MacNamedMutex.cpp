// Named cross-process mutex: waits for the holder instead of breaking its lock.
#include "MacNamedMutex.h"

#include "core/SdkStatus.h"

#include "wybplatform/Delays.h"
#include "wybplatform/NamedLock.h"

#include <cerrno>
#include <thread>

namespace WYBSDK {

using namespace ::WYBSDK::Status;
namespace Device {
namespace Controller {

namespace {

// How long one wait on the lock lasts before it is checked again; a holder that asks for
// the lock a second time is let through after this long, as it cannot wait for itself.
constexpr std::chrono::milliseconds kWaitSlice(1000);
// After a failure to use the lock at all (no lock directory yet), try again this much later.
constexpr std::chrono::milliseconds kRetryAfterError(1000);

} // namespace

MacNamedMutex::MacNamedMutex(const std::string &name)
    : m_semaphoreName("/" + name), m_lock(wyb::platform::NamedLock::create(name))
{
}

MacNamedMutex::~MacNamedMutex()
{
    release();
}

int32_t MacNamedMutex::acquire()
{
    bool heldByCaller = false;
    {
        std::lock_guard<std::mutex> guard(m_stateMutex);
        heldByCaller = m_held && m_owner == std::this_thread::get_id();
    }
    if (heldByCaller) {
        wyb::platform::Delays::sleep(kWaitSlice);
        return 0;
    }
    while (true) {
        const int rc = m_lock->tryLock(wyb::platform::Delays::scaled(kWaitSlice));
        if (rc == 0) {
            std::lock_guard<std::mutex> guard(m_stateMutex);
            m_held = true;
            m_owner = std::this_thread::get_id();
            return 0;
        }
        // A live holder keeps its lock: taking it from a process that still works with the
        // chip would let two processes drive it at once. Its death frees the lock.
        if (rc != -ETIMEDOUT)
            wyb::platform::Delays::sleep(kRetryAfterError);
    }
}

int32_t MacNamedMutex::release()
{
    std::lock_guard<std::mutex> guard(m_stateMutex);
    if (!m_held)
        return kFailed;
    m_held = false;
    return m_lock->unlock() == 0 ? kOk : kFailed;
}

} // namespace Controller
} // namespace Device
} // namespace WYBSDK
