// Base of the simulated HID functions: report road, log, faults and attachment.
#include "SimHidFunction.h"

#include "SimUnitHandler.h"
#include "SimUsbDevice.h"

namespace wyb::platform::sim {

namespace {

// The HID functions of a device ride in its handler table under a unit id that no
// descriptor uses, so they share the device's lifetime without a registry of their own.
// UVC requests never reach this slot (the device only dispatches to units it describes).
constexpr std::uint8_t kHidSlot = 0xFF;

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

int SimHidFunction::transfer(SimHidTransfer kind, std::uint8_t *data, std::size_t length)
{
    std::lock_guard guard(m_lock);
    SimHidRecord record;
    record.kind = kind;
    const bool sends = kind == SimHidTransfer::Output || kind == SimHidTransfer::SetFeature;
    if (sends && data)
        record.data.assign(data, data + length);
    int result = -1;
    bool fail = false;
    auto failure = m_failures.find(kind);
    if (failure != m_failures.end() && failure->second.count != 0) {
        if (failure->second.skip > 0) {
            --failure->second.skip;
        } else {
            fail = true;
            if (failure->second.count > 0)
                --failure->second.count;
        }
    }
    if (!m_present || !data || length == 0 || fail) {
        result = -1;
    } else {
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
    }
    if (!sends && result > 0)
        record.data.assign(data, data + result);
    record.result = result;
    m_log.push_back(std::move(record));
    return result;
}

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

void SimHidFunction::failNext(SimHidTransfer kind, int count, int skip)
{
    std::lock_guard guard(m_lock);
    m_failures[kind] = Failure{skip, count};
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

int SimHidFunction::output(const std::uint8_t *, std::size_t) { return -1; }
int SimHidFunction::setFeature(const std::uint8_t *, std::size_t) { return -1; }
int SimHidFunction::getFeature(std::uint8_t *, std::size_t) { return -1; }
int SimHidFunction::getInput(std::uint8_t *, std::size_t) { return -1; }

void SimHidFunction::attach(SimUsbDevice &device, std::shared_ptr<SimHidFunction> function)
{
    auto holder = std::dynamic_pointer_cast<SimHidFunctions>(device.unitHandler(kHidSlot));
    if (!holder) {
        holder = std::make_shared<SimHidFunctions>();
        device.setUnitHandler(kHidSlot, holder);
    }
    holder->add(std::move(function));
}

std::vector<std::shared_ptr<SimHidFunction>> SimHidFunction::functionsOf(const SimUsbDevice &device)
{
    auto holder = std::dynamic_pointer_cast<SimHidFunctions>(device.unitHandler(kHidSlot));
    if (!holder)
        return {};
    return holder->functions();
}

} // namespace wyb::platform::sim
