// The hot-plug watch stopped and started again and again while the simulated provider posts
// from another thread, beside a second monitor that keeps the providers started and lists
// their devices all along, as the device registry's scans do.
#include "SimCaptureCard.h"
#include "core/GstDeviceWatch.h"
#include "sim/SimDeviceFacts.h"
#include "sim/SimUsbBus.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace wyb::platform;
using namespace wyb::platform::sim;
using namespace std::chrono_literals;

namespace {

// Notices as the watch delivers them, on its own thread.
class Notices
{
public:
    GstDeviceWatch::Notify sink()
    {
        return [this](HotplugNotice notice) {
            std::lock_guard guard(m_lock);
            m_seen.push_back(std::move(notice));
            m_changed.notify_all();
        };
    }
    bool waitFor(std::size_t count)
    {
        std::unique_lock guard(m_lock);
        return m_changed.wait_for(guard, 5s, [&] { return m_seen.size() >= count; });
    }
    std::vector<HotplugNotice> seen()
    {
        std::lock_guard guard(m_lock);
        return m_seen;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<HotplugNotice> m_seen;
};

} // namespace

TEST(GstDeviceWatchTest, RestartsSafelyWhileProvidersPostBesideAnotherMonitor)
{
    gst_init(nullptr, nullptr);
    SimDeviceFacts facts;
    facts.prepareProviders();
    auto bus = std::make_shared<SimUsbBus>();
    SimUsbBus::install(bus);
    std::vector<std::shared_ptr<SimUsbDevice>> cards;
    for (int port = 1; port <= 4; ++port) {
        cards.push_back(simCaptureCard(port));
        ASSERT_EQ(bus->add(cards.back()), 0);
    }

    GstDeviceMonitor *other = gst_device_monitor_new();
    ASSERT_TRUE(gst_device_monitor_start(other));
    std::atomic<bool> done { false };
    // The provider posts from this thread.
    std::thread poster([&] {
        for (unsigned round = 0; !done; ++round)
            simChurnCard(*bus, cards, round);
    });
    std::thread scanner([&] {
        while (!done)
            g_list_free_full(gst_device_monitor_get_devices(other), gst_object_unref);
    });

    GstDeviceWatch watch(facts);
    std::atomic<int> noticed { 0 };
    int restarts = 0;
    bool started = true;
    for (const auto until = std::chrono::steady_clock::now() + 3s;
         started && std::chrono::steady_clock::now() < until; ++restarts) {
        started = watch.start([&](HotplugNotice) { ++noticed; });
        std::this_thread::sleep_for(1ms);
        watch.stop();
    }
    done = true;
    poster.join();
    scanner.join();
    EXPECT_TRUE(started) << "the watch did not start in round " << restarts;
    EXPECT_GT(noticed.load(), 0) << "no change reached the watch in " << restarts << " starts";

    // Started once more, the watch still reports a card that leaves and comes back, once.
    Notices notices;
    ASSERT_TRUE(watch.start(notices.sink()));
    ASSERT_TRUE(bus->remove(cards.front()));
    EXPECT_TRUE(notices.waitFor(2));
    ASSERT_EQ(bus->add(cards.front()), 0);
    EXPECT_TRUE(notices.waitFor(4));
    std::this_thread::sleep_for(100ms);
    watch.stop();
    const auto seen = notices.seen();
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].event, i < 2 ? HotplugEvent::Removed : HotplugEvent::Arrived);
        EXPECT_EQ(seen[i].locationId, cards.front()->locationId());
    }

    gst_device_monitor_stop(other);
    gst_object_unref(other);
    SimUsbBus::install(nullptr);
}
