// AT-command round trips through the exported functions to the simulated scaler
// chip: frames per second, and bytes moved over the control pipe per frame.
#include "chipio/chipio.h"

#include "sim/SimScalerChip.h"
#include "sim/SimUsbBus.h"

#include <wybplatform/Delays.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

using namespace wyb::platform::sim;

// Opens the simulated card through the rtk_ calls on construction and closes it on destruction.
// The library keeps one process-wide instance, so two Cards must not be alive at once.
struct Card
{
    Card()
    {
        wyb::platform::Delays::setScale(0.01);
        bus = std::make_shared<SimUsbBus>();
        SimUsbBus::install(bus);
        auto device = SimUsbDevice::create(SimScalerChip::describe("BENCH1", "Bench", 0x07CA, 0x1234));
        chip = SimScalerChip::attach(*device);
        bus->add(device);
        // The && chain keeps the calling order and stops at the first failure, leaving ok false;
        // roundTrip checks ok before it touches the chip.
        ok = rtk_initialize() == 0 && rtk_setUVCExtension() == 0
             && rtk_setDevice("BENCH1", nullptr, -1, -1) == 0 && rtk_openPort() == 0;
    }
    ~Card()
    {
        // Teardown mirrors the setup: the port closes while the simulated bus is still installed.
        rtk_closePort();
        rtk_uninitialize_ex(true);
        SimUsbBus::install(nullptr);
    }
    std::shared_ptr<SimUsbBus> bus;
    std::shared_ptr<SimScalerChip> chip;
    bool ok = false;
};

size_t wireBytes(const SimUsbBus &bus)
{
    size_t total = 0;
    for (const SimRequestRecord &r : bus.requestLog())
        total += r.data.size();
    return total;
}

void roundTrip(benchmark::State &state, unsigned int command, unsigned short dataLength)
{
    Card card;
    if (!card.ok) {
        state.SkipWithError("the simulated card did not open");
        return;
    }
    // Read, change and write back, so the chip's other state fields keep their values.
    auto s = card.chip->state();
    s.bulkReplyLength = std::uint16_t(state.range(0));
    card.chip->setState(s);
    std::vector<unsigned char> data(dataLength, 0x11), reply(65536);
    size_t bytes = 0;
    for (auto _ : state) {
        // Emptied before every frame, so wireBytes counts this frame alone and nothing is added
        // twice.
        card.bus->clearRequestLog();
        const int r = rtk_sendATCommandEx(command, data.data(), reply.data(), dataLength, 2,
                                          unsigned(reply.size()));
        if (r < 0) {
            state.SkipWithError("AT command failed");
            break;
        }
        bytes += wireBytes(*card.bus);
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
    // kAvgIterations divides the sum by the iteration count: 3 frames totalling 600 bytes report
    // 200.
    state.counters["bytes/frame"] =
        benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
}

void BM_LedQuery(benchmark::State &state) { roundTrip(state, 5, 0); }
void BM_LongReply(benchmark::State &state) { roundTrip(state, 200, 0); }

} // namespace

BENCHMARK(BM_LedQuery)->Arg(0);
// Each Arg is a separate run and reaches roundTrip as range(0), the reply length.
BENCHMARK(BM_LongReply)->Arg(120)->Arg(1000)->Arg(8000);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
