// WybCore::uninit while the device registry watches a simulated bus whose cards keep coming
// and going on another thread: the hot-plug watch and the device monitor stop within uninit,
// so nothing of them runs afterwards, in the media framework or in a hot-plug callback.
#include "SimCaptureCard.h"
#include "sim/SimUsbBus.h"
#include "wybsdk/WybCore.h"
#include "wybsdk/WybDeviceManager.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace WYBSDK;
using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;
using namespace wyb::platform::sim;
using namespace std::chrono_literals;

namespace {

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
    std::thread poster([&] {
        for (unsigned round = 0; !done; ++round) {
            simChurnCard(*bus, cards, round);
            std::this_thread::sleep_for(1ms);
        }
    });
    std::this_thread::sleep_for(300ms);
    WybCore::uninit();
    const int callsBeforeUninitReturned = calls.load();
    std::this_thread::sleep_for(300ms);
    done = true;
    poster.join();

    EXPECT_GT(callsBeforeUninitReturned, 0) << "no change reached the callback before uninit";
    EXPECT_EQ(calls.load(), callsBeforeUninitReturned) << "a callback ran after uninit";
    SimUsbBus::install(nullptr);
}
