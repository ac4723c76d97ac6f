// Ends the long waits of a controller's calls (a card rebuilding its EDID copy takes seconds)
// as soon as nobody will use their results: the controller closing, or its caller giving up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace WYBSDK::Device::Controller {

// Thread-safe, but for Scope and the current call's queries, which only the call holding the
// controller's call lock uses. A call takes a ticket as it enters, before it waits for the
// controller; cancel() ends the waits of every call that entered before it and of no later one,
// so a call made after a cancel waits in full.
class CallWaits
{
public:
    using Ticket = std::uint64_t;

    // The ticket of a call entering now.
    Ticket enter() const;
    // Ends, at once, the waits of the calls that entered before now, running or still to come.
    void cancel();

    // Marks the call that holds the controller with the ticket it entered with, for as long as
    // it holds it; a nested call keeps the ticket of the call around it.
    class Scope
    {
    public:
        Scope(CallWaits &waits, Ticket ticket);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        CallWaits &m_waits;
        bool m_outermost;
    };

    // Whether the call holding the controller has been given up.
    bool currentCancelled() const;
    // Waits `wait` (scaled as every device wait) for the call holding the controller, unless it
    // is given up before or during the wait. True when the whole wait ran.
    bool waitCurrent(std::chrono::milliseconds wait);

private:
    Ticket currentTicket() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_cancelled;
    Ticket m_generation = 0;
    // The current call's ticket; only the holder of the call lock reads or writes these.
    Ticket m_current = 0;
    bool m_inCall = false;
};

} // namespace WYBSDK::Device::Controller
