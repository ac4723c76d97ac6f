// Base of the simulated HID functions: report road, log, faults and attachment.
#include "SimHidFunction.h"

#include "SimUnitHandler.h"
#include "SimUsbDevice.h"
#include "wybplatform/Delays.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace wyb::platform::sim {

namespace {

// The HID functions of a device ride in its handler table under a unit id that no
// descriptor uses, so they share the device's lifetime without a registry of their own.
// UVC requests never reach this slot (the device only dispatches to units it describes).
constexpr std::uint8_t kHidSlot = 0xFF;

// Holder for the HID functions of one device. It has its own lock, apart from those of the
// functions, and functions() returns a copy, so a caller can walk the list while another thread
// attaches.
class SimHidFunctions : public SimUnitHandler
{
public:
    int handleRequest(SimUsbDevice &, const SimControlRequest &) override { return kNotHandled; }

    void add(std::shared_ptr<SimHidFunction> function)
    {
        std::lock_guard guard(m_lock);
        m_functions.push_back(std::move(function));
    }
    std::vector<std::shared_ptr<SimHidFunction>> functions() const
    {
        std::lock_guard guard(m_lock);
        return m_functions;
    }

private:
    mutable std::mutex m_lock;
    std::vector<std::shared_ptr<SimHidFunction>> m_functions;
};

} // namespace

SimHidFunction::SimHidFunction(std::uint16_t vendorId, std::uint16_t productId,
                               std::wstring serialNumber, std::uint16_t usagePage)
    : m_vendorId(vendorId), m_productId(productId), m_serialNumber(std::move(serialNumber)),
      m_usagePage(usagePage)
{
}

SimHidFunction::~SimHidFunction() = default;

// Runs one transfer in a fixed order: pick a fault, count down the unplug, ask the model, cut a
// short reply, log, and finally wait if the fault is a time-out. The model is not called when the
// function is absent, the buffer is null or empty, or the fault is Fail or Timeout.
int SimHidFunction::transfer(SimHidTransfer kind, std::uint8_t *data, std::size_t length)
{
    std::unique_lock guard(m_lock);
    SimHidRecord record;
    record.kind = kind;
    record.at = std::chrono::steady_clock::now();
    const bool sends = kind == SimHidTransfer::Output || kind == SimHidTransfer::SetFeature;
    // Sent bytes are recorded up front, so the log has them even when the transfer fails.
    if (sends && data)
        record.data.assign(data, data + length);
    int result = -1;
    std::optional<Failure> fault;
    auto failure = m_failures.find(kind);
    // hidraw moves a report sent whole or not at all; only answers can come back short.
    const bool applies = failure != m_failures.end() && failure->second.count != 0
        && !(sends && failure->second.fault == SimHidFault::ShortReply);
    if (applies) {
        // Skips are used up before failures: with skip 2 and count 1, two transfers pass, the
        // third fails and the fourth passes. A negative count is never decremented, so that fault
        // stays.
        if (failure->second.skip > 0) {
            --failure->second.skip;
        } else {
            fault = failure->second;
            if (failure->second.count > 0)
                --failure->second.count;
        }
    }
    // With unplugAfter(2), two transfers count down to 0 and the third finds the card gone. -1
    // means that no unplug is pending.
    if (m_unplugAfter == 0) {
        m_unplugAfter = -1;
        m_present = false;
        m_unplugDue = true;
    } else if (m_unplugAfter > 0) {
        --m_unplugAfter;
    }
    const bool answers = m_present && data && length > 0;
    if (!answers || (fault && fault->fault != SimHidFault::ShortReply)) {
        result = -1;
    } else {
        // The model writes its whole answer into the caller's buffer, so the old contents are kept
        // to put back the part a short reply must not deliver.
        const std::vector<std::uint8_t> before
            = fault ? std::vector<std::uint8_t>(data, data + length) : std::vector<std::uint8_t>();
        switch (kind) {
        case SimHidTransfer::Output:
            result = output(data, length);
            break;
        case SimHidTransfer::SetFeature:
            result = setFeature(data, length);
            break;
        case SimHidTransfer::GetFeature:
            result = getFeature(data, length);
            break;
        case SimHidTransfer::GetInput:
            result = getInput(data, length);
            break;
        }
        // A 65-byte answer cut to 4 returns 4 and restores the buffer from byte 4 on. The model
        // has still given its full answer, so a one-shot input report is used up.
        if (fault && result > static_cast<int>(fault->bytes)) {
            // Only the first bytes of the answer reach the caller's buffer.
            result = static_cast<int>(fault->bytes);
            std::copy(before.begin() + result, before.end(), data + result);
        }
    }
    if (!sends && result > 0)
        record.data.assign(data, data + result);
    record.result = result;
    // Logged before the wait below, so another thread can see a timed-out transfer while it is
    // still blocking.
    m_log.push_back(std::move(record));
    // Absence wins over the time-out: an unplugged function fails at once.
    if (answers && fault && fault->fault == SimHidFault::Timeout) {
        // Blocks like the kernel does, without holding the function from other callers.
        guard.unlock();
        Delays::sleep(std::chrono::milliseconds(kTransferTimeoutMs));
    }
    return result;
}

// Does not set m_unplugDue, so takeUnplug() reports only removals that came from unplugAfter().
void SimHidFunction::setPresent(bool present)
{
    std::lock_guard guard(m_lock);
    m_present = present;
}

bool SimHidFunction::present() const
{
    std::lock_guard guard(m_lock);
    return m_present;
}

void SimHidFunction::unplugAfter(int transfers)
{
    std::lock_guard guard(m_lock);
    m_unplugAfter = transfers;
}

bool SimHidFunction::takeUnplug()
{
    std::lock_guard guard(m_lock);
    // Reading and clearing under one lock lets a single caller see each removal.
    return std::exchange(m_unplugDue, false);
}

void SimHidFunction::failNext(SimHidTransfer kind, int count, int skip)
{
    injectFault(kind, SimHidFault::Fail, count, skip);
}

void SimHidFunction::injectFault(
    SimHidTransfer kind, SimHidFault fault, int count, int skip, std::size_t bytes)
{
    std::lock_guard guard(m_lock);
    // There is one fault per transfer kind; a new one replaces the old with its remaining counts.
    m_failures[kind] = Failure { skip, count, fault, bytes };
}

std::vector<SimHidRecord> SimHidFunction::log() const
{
    std::lock_guard guard(m_lock);
    return m_log;
}

std::vector<SimHidRecord> SimHidFunction::log(SimHidTransfer kind) const
{
    std::lock_guard guard(m_lock);
    std::vector<SimHidRecord> found;
    for (const SimHidRecord &record : m_log) {
        if (record.kind == kind)
            found.push_back(record);
    }
    return found;
}

void SimHidFunction::clearLog()
{
    std::lock_guard guard(m_lock);
    m_log.clear();
}

// A model overrides only the transfers it supports; the rest fail with these defaults.
int SimHidFunction::output(const std::uint8_t *, std::size_t) { return -1; }
int SimHidFunction::setFeature(const std::uint8_t *, std::size_t) { return -1; }
int SimHidFunction::getFeature(std::uint8_t *, std::size_t) { return -1; }
int SimHidFunction::getInput(std::uint8_t *, std::size_t) { return -1; }

void SimHidFunction::attach(SimUsbDevice &device, std::shared_ptr<SimHidFunction> function)
{
    // The cast gives null for an empty slot and for a handler of another type; in both cases a new
    // holder is put in the slot.
    auto holder = std::dynamic_pointer_cast<SimHidFunctions>(device.unitHandler(kHidSlot));
    if (!holder) {
        holder = std::make_shared<SimHidFunctions>();
        device.setUnitHandler(kHidSlot, holder);
    }
    holder->add(std::move(function));
}

// The returned pointers share ownership, so the functions stay valid for the caller even if the
// device goes away.
std::vector<std::shared_ptr<SimHidFunction>> SimHidFunction::functionsOf(const SimUsbDevice &device)
{
    auto holder = std::dynamic_pointer_cast<SimHidFunctions>(device.unitHandler(kHidSlot));
    if (!holder)
        return {};
    return holder->functions();
}

} // namespace wyb::platform::sim
