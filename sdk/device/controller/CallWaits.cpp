// Cancellable waits of a controller's calls.
#include "CallWaits.h"

#include <wybplatform/Delays.h>

namespace WYBSDK::Device::Controller {

CallWaits::Ticket CallWaits::enter() const
{
    // Must not run with m_mutex already held, since the mutex is not recursive.
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_generation;
}

void CallWaits::cancel()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Waiters test the generation under this same mutex, so the change cannot fall between a
        // waiter's test and its sleep, where the notify would be missed.
        ++m_generation;
    }
    m_cancelled.notify_all();
}

CallWaits::Scope::Scope(CallWaits &waits, Ticket ticket)
    : m_waits(waits)
    , m_outermost(!waits.m_inCall)
{
    // A nested scope drops its own ticket, so a cancel that came after the outer call entered
    // still ends the nested waits.
    if (!m_outermost)
        return;
    m_waits.m_current = ticket;
    m_waits.m_inCall = true;
}

CallWaits::Scope::~Scope()
{
    if (m_outermost)
        m_waits.m_inCall = false;
}

CallWaits::Ticket CallWaits::currentTicket() const
{
    // Outside a call (a backend driven on its own) only a cancel from now on counts.
    return m_inCall ? m_current : enter();
}

bool CallWaits::currentCancelled() const
{
    const Ticket ticket = currentTicket();
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_generation != ticket;
}

bool CallWaits::waitCurrent(std::chrono::milliseconds wait)
{
    // Taken before the lock, because currentTicket() may lock m_mutex itself through enter().
    const Ticket ticket = currentTicket();
    std::unique_lock<std::mutex> lock(m_mutex);
    return wyb::platform::Delays::sleepUnless(
        wait, m_cancelled, lock, [this, ticket] { return m_generation != ticket; });
}

} // namespace WYBSDK::Device::Controller
