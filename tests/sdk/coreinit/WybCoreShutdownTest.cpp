// WybCore::uninit while the device registry watches a simulated bus whose cards keep coming
// and going on another thread: the hot-plug watch and the device monitor stop within uninit,
// so nothing of them runs afterwards, in the media framework or in a hot-plug callback; and an
// init after that says that discovery does not restart.
#include "SimCaptureCard.h"
#include "sim/SimUsbBus.h"
#include "wybsdk/WybCore.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybLogger.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

using namespace WYBSDK;
using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;
using namespace wyb::platform::sim;
using namespace std::chrono_literals;

namespace {

// A bound on waits for the other threads, not a measure of speed.
constexpr auto kWaitBound = 60s;
// Rounds of changes posted after uninit: every card both re-bound and unplugged at least once.
constexpr unsigned kRoundsAfterUninit = 24;

void countCall(WybDeviceType, WybDeviceEvent, const char *, void *context)
{
    ++*static_cast<std::atomic<int> *>(context);
}

} // namespace

TEST(WybCoreShutdownTest, UninitStopsDeviceMonitoringWhileCardsComeAndGo)
{
    auto bus = std::make_shared<SimUsbBus>();
    std::vector<std::shared_ptr<SimUsbDevice>> cards;
    for (int port = 1; port <= 3; ++port) {
        cards.push_back(simCaptureCard(port));
        ASSERT_EQ(bus->add(cards.back()), 0);
    }
    SimUsbBus::install(bus);
    ASSERT_EQ(WybCore::init(Log::WybLogLevel::NONE, Log::WybLogType::DELAYED, nullptr), 0);
    WybList<WybVideoSourceDevice> videos;
    WybDeviceManager::getVideoSourceDeviceList(videos);
    ASSERT_EQ(videos.size(), cards.size());
    std::atomic<int> calls { 0 };
    WybDeviceManager::registerHotplugCallback(countCall, &calls);

    // Cards come and go; the provider posts from this thread.
    std::atomic<bool> done { false };
    std::atomic<unsigned> rounds { 0 };
    std::thread poster([&] {
        while (!done) {
            simChurnCard(*bus, cards, rounds);
            ++rounds;
            std::this_thread::sleep_for(1ms);
        }
    });
    // Uninit while changes reach the callback: from the first one on.
    const auto bound = std::chrono::steady_clock::now() + kWaitBound;
    while (calls.load() == 0 && std::chrono::steady_clock::now() < bound)
        std::this_thread::sleep_for(1ms);
    WybCore::uninit();
    const int callsBeforeUninitReturned = calls.load();
    // The cards go on coming and going for a while after uninit.
    const unsigned roundsAtUninit = rounds;
    while (rounds < roundsAtUninit + kRoundsAfterUninit && std::chrono::steady_clock::now() < bound)
        std::this_thread::sleep_for(1ms);
    done = true;
    poster.join();

    EXPECT_GT(callsBeforeUninitReturned, 0) << "no change reached the callback before uninit";
    EXPECT_EQ(calls.load(), callsBeforeUninitReturned) << "a callback ran after uninit";
    SimUsbBus::install(nullptr);
}

// Device discovery ends for good with the uninit that stopped it. A later init starts the rest of
// the SDK again, so it cannot answer as though devices were watched without saying otherwise.
TEST(WybCoreShutdownTest, InitAfterDiscoveryEndedLogsAnError)
{
    auto bus = std::make_shared<SimUsbBus>();
    ASSERT_EQ(bus->add(simCaptureCard(1)), 0);
    SimUsbBus::install(bus);
    ASSERT_EQ(WybCore::init(Log::WybLogLevel::NONE, Log::WybLogType::DELAYED, nullptr), 0);
    WybList<WybVideoSourceDevice> videos;
    WybDeviceManager::getVideoSourceDeviceList(videos);
    WybCore::uninit();

    std::mutex linesMutex;
    std::vector<std::string> lines;
    Log::Logger::setOutputSink([&](const std::string &line) {
        std::lock_guard<std::mutex> guard(linesMutex);
        lines.push_back(line);
    });
    EXPECT_EQ(WybCore::init(Log::WybLogLevel::WARNING, Log::WybLogType::REALTIME, nullptr), 0);
    WybCore::uninit();
    Log::Logger::setOutputSink(nullptr);
    SimUsbBus::install(nullptr);

    const std::regex errorLine(R"(.* ERROR +\[0x[0-9a-f]+\] WybCore:init:\d+ Device discovery .*)");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [&](const std::string &line) { return std::regex_match(line, errorLine); }),
        1);
}
