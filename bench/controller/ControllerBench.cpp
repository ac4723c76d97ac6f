// Cost of user actions on a simulated capture card: USB control transfers and wall time.
//
// Each action runs through the public controller, the controller implementation and the real
// extension-unit road down to the simulated bus, whose request log counts the control transfers
// one action costs ("transfers" is per action). The simulator adds no latency, so the times are
// the host-side cost; on a real card each transfer adds its own round trip on top.
#include "sim/SimMakerFirmware.h"
#include "sim/SimUsbBus.h"
#include "sim/SimUsbDevice.h"

#include <wybplatform/DeviceIdentity.h>
#include <wybplatform/UsbHost.h>
#include <wybsdk/WYBDeviceInfo.h>
#include <wybsdk/WybDeviceIdentifier.h>
#include <wybsdk/WybWYBDeviceController.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

using namespace wyb::platform::sim;
using WYBSDK::Device::Controller::WybDeviceStateInfo;
using WYBSDK::Device::Controller::WybWYBDeviceController;

namespace {

// A capture card with a state block, general settings and a level block on extension unit 3.
constexpr std::uint16_t kVendorId = 0x07CA;
constexpr std::uint16_t kProductId = 0x1513;
constexpr int kIterations = 2000;

// One simulated card on its own bus, with an open controller.
class Card
{
public:
    Card()
    {
        if (WYBSDK::Device::gWYBDevices.empty())
            WYBSDK::Device::WYBDeviceInfo::loadWYBDeviceInfo();
        m_bus = std::make_shared<SimUsbBus>();
        SimUsbBus::install(m_bus);

        SimDeviceDescription description;
        description.name = "Bench card";
        description.vendorId = kVendorId;
        description.productId = kProductId;
        description.serialNumber = "BENCH01";
        SimExtensionUnit xu;
        xu.id = SimMakerFirmware::unitIdFor(kVendorId, kProductId);
        xu.controls = SimMakerFirmware::extensionControls();
        description.extensionUnits.push_back(xu);
        m_device = SimUsbDevice::create(description);
        m_bus->add(m_device);

        wyb::platform::VideoFunctionIdentity function;
        function.locationId = m_device->locationId();
        function.vendorId = kVendorId;
        function.productId = kProductId;
        WYBSDK::Device::WybDevice record;
        record.type = WYBSDK::Device::WybDeviceType::VideoSource;
        record.transport = WYBSDK::Device::WybTransportType::USB;
        record.id.setString(WYBSDK::Utility::encodeBase64(
            std::to_string(kVendorId) + "-" + std::to_string(kProductId) + "-BENCH01")
                                .c_str());
        record.path.setString(wyb::platform::videoDevicePath(
            wyb::platform::usbVideoUniqueId(function), m_device->locationId())
                                  .c_str());
        m_controller = std::make_unique<WybWYBDeviceController>(record);
        m_opened = m_controller->open();
        // Opening asks for the level block's length, and the level writer thread asks once more
        // when it starts; let that land before counting, so it is not billed to the first action.
        if (m_opened == 0)
            waitFor(wyb::platform::kUvcGetLen, SimMakerFirmware::kVolume, 2);
        m_bus->clearRequestLog();
    }

    ~Card()
    {
        m_controller.reset();
        SimUsbBus::install(nullptr);
    }

    bool ready(benchmark::State &state) const
    {
        if (m_opened == 0)
            return true;
        state.SkipWithError(("open failed: " + std::to_string(m_opened)).c_str());
        return false;
    }

    WybWYBDeviceController &controller() { return *m_controller; }

    // Transfers logged since the last call.
    std::size_t takeTransfers()
    {
        const std::size_t n = m_bus->requestLog().size();
        m_bus->clearRequestLog();
        return n;
    }

    // Waits (bounded) until the card has received a write to `selector`.
    bool waitForWrite(std::uint8_t selector)
    {
        return waitFor(wyb::platform::kUvcSetCur, selector, 1);
    }

    // Waits (bounded) until `count` requests of this kind to `selector` are in the log.
    bool waitFor(std::uint8_t request, std::uint8_t selector, int count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < deadline) {
            int seen = 0;
            for (const SimRequestRecord &r : m_bus->requestLog())
                seen += r.request == request && r.selector == selector;
            if (seen >= count)
                return true;
            std::this_thread::yield();
        }
        return false;
    }

private:
    std::shared_ptr<SimUsbBus> m_bus;
    std::shared_ptr<SimUsbDevice> m_device;
    std::unique_ptr<WybWYBDeviceController> m_controller;
    int m_opened = -1;
};

void report(benchmark::State &state, std::size_t transfers)
{
    state.counters["transfers"]
        = benchmark::Counter(static_cast<double>(transfers), benchmark::Counter::kAvgIterations);
}

// The user turns HDCP detection off while it is on: read the settings block, write it back.
void BM_HdcpOff(benchmark::State &state)
{
    Card card;
    if (!card.ready(state))
        return;
    std::size_t transfers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        card.controller().setHDCPMode(true);
        card.takeTransfers();
        state.ResumeTiming();
        if (card.controller().setHDCPMode(false) != 0)
            state.SkipWithError("setHDCPMode failed");
        state.PauseTiming();
        transfers += card.takeTransfers();
        state.ResumeTiming();
    }
    report(state, transfers);
}
BENCHMARK(BM_HdcpOff)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

// The same request when HDCP is already off: the block is read and no write is needed.
void BM_HdcpOffUnchanged(benchmark::State &state)
{
    Card card;
    if (!card.ready(state))
        return;
    card.controller().setHDCPMode(false);
    card.takeTransfers();
    for (auto _ : state) {
        if (card.controller().setHDCPMode(false) != 0)
            state.SkipWithError("setHDCPMode failed");
    }
    report(state, card.takeTransfers());
}
BENCHMARK(BM_HdcpOffUnchanged)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

// The user moves the HDMI volume slider: the call returns at once, the writer thread sends the
// level block. Timed until the block has reached the card.
void BM_SetVolume(benchmark::State &state)
{
    Card card;
    if (!card.ready(state))
        return;
    std::size_t transfers = 0;
    int level = 0;
    for (auto _ : state) {
        level = (level + 1) % 21;
        if (card.controller().setHDMIVolume(level) != 0)
            state.SkipWithError("setHDMIVolume failed");
        if (!card.waitForWrite(SimMakerFirmware::kVolume))
            state.SkipWithError("the level block never reached the card");
        state.PauseTiming();
        transfers += card.takeTransfers();
        state.ResumeTiming();
    }
    report(state, transfers);
}
BENCHMARK(BM_SetVolume)->Iterations(kIterations)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The state poll of a device page: one state block read.
void BM_ReadState(benchmark::State &state)
{
    Card card;
    if (!card.ready(state))
        return;
    WybDeviceStateInfo info;
    for (auto _ : state) {
        if (card.controller().getDeviceState(info) != 0)
            state.SkipWithError("getDeviceState failed");
        benchmark::DoNotOptimize(info);
    }
    report(state, card.takeTransfers());
}
BENCHMARK(BM_ReadState)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
