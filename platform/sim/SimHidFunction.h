// Base of the simulated HID functions (EDID bridge, multi-port controller, LED companion,
// register command set): identity, report log, fault injection, and their attachment to a
// simulated USB device.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace wyb::platform::sim {

class SimUsbDevice;

enum class SimHidTransfer { Output, SetFeature, GetFeature, GetInput };

// What an injected fault does to a transfer.
enum class SimHidFault {
    Fail, // -1 at once
    Timeout, // no answer: the transfer blocks for the kernel's control time-out, then -1
    ShortReply, // a fetched report comes back cut short (reports sent are not affected)
};

// One transfer as it reached the function: the bytes sent, or the bytes answered.
struct SimHidRecord
{
    SimHidTransfer kind = SimHidTransfer::Output;
    std::vector<std::uint8_t> data;
    int result = 0;
    // When the transfer reached the function (steady clock), so tests can see pacing.
    std::chrono::steady_clock::time_point at;
};

// Thread-safe: every transfer and every accessor of a model runs under m_lock.
//
// A function hangs on the USB device that carries it, so it comes and goes with that device
// (scenario files and SimModelRegistry setups included). Its ids may differ from the
// device's: a companion microcontroller behind the card's internal hub is modelled on the
// card itself.
class SimHidFunction
{
public:
    SimHidFunction(std::uint16_t vendorId, std::uint16_t productId, std::wstring serialNumber,
                   std::uint16_t usagePage);
    virtual ~SimHidFunction();

    std::uint16_t vendorId() const { return m_vendorId; }
    std::uint16_t productId() const { return m_productId; }
    const std::wstring &serialNumber() const { return m_serialNumber; }
    std::uint16_t usagePage() const { return m_usagePage; }

    // The road of every transfer: presence, faults, the model's answer, the log. Results
    // follow hidapi: bytes moved or -1.
    int transfer(SimHidTransfer kind, std::uint8_t *data, std::size_t length);

    // A function that is not present is listed no more and fails every transfer (unplugged).
    void setPresent(bool present);
    bool present() const;
    // After `skip` more transfers of this kind succeed, the next `count` fail with -1 (-1:
    // all of them).
    void failNext(SimHidTransfer kind, int count = 1, int skip = 0);
    // The same with another fault; a short reply moves `bytes` bytes (report id included).
    void injectFault(
        SimHidTransfer kind, SimHidFault fault, int count = 1, int skip = 0, std::size_t bytes = 1);

    // The card is pulled out after `transfers` more transfers: the next one fails, the function
    // is gone and the handle road takes its device off the active bus (takeUnplug).
    void unplugAfter(int transfers);
    // True once, after the transfer that found the card pulled out.
    bool takeUnplug();

    // How long a transfer that gets no answer blocks before it fails (unscaled; the wait
    // goes through Delays): the usbhid control time-out.
    static constexpr int kTransferTimeoutMs = 5000;

    std::vector<SimHidRecord> log() const;
    std::vector<SimHidRecord> log(SimHidTransfer kind) const;
    void clearLog();

    // Adds a function to a device; functions are listed in the order they were added.
    static void attach(SimUsbDevice &device, std::shared_ptr<SimHidFunction> function);
    static std::vector<std::shared_ptr<SimHidFunction>> functionsOf(const SimUsbDevice &device);
    // The first function of this model on the device, or nullptr.
    template <class Model>
    static std::shared_ptr<Model> find(const SimUsbDevice &device)
    {
        for (const auto &function : functionsOf(device)) {
            if (auto model = std::dynamic_pointer_cast<Model>(function))
                return model;
        }
        return nullptr;
    }

protected:
    // The model's answers, called with m_lock held; each answers bytes moved or -1.
    virtual int output(const std::uint8_t *data, std::size_t length);
    virtual int setFeature(const std::uint8_t *data, std::size_t length);
    virtual int getFeature(std::uint8_t *data, std::size_t length);
    virtual int getInput(std::uint8_t *data, std::size_t length);

    mutable std::recursive_mutex m_lock;

private:
    std::uint16_t m_vendorId;
    std::uint16_t m_productId;
    std::wstring m_serialNumber;
    std::uint16_t m_usagePage;
    bool m_present = true;
    int m_unplugAfter = -1;
    bool m_unplugDue = false;
    struct Failure
    {
        int skip = 0;
        int count = 0;
        SimHidFault fault = SimHidFault::Fail;
        std::size_t bytes = 0;
    };
    std::map<SimHidTransfer, Failure> m_failures;
    std::vector<SimHidRecord> m_log;
};

} // namespace wyb::platform::sim
