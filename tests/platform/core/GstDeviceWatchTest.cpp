// The hot-plug watch stopped and started again and again while the simulated provider posts
// from another thread, beside a second monitor that keeps the providers started and lists
// their devices all along, as the device registry's scans do. And what a scan reads of the
// shared monitor while it stays started: each kind of provider's devices of the moment.
#include "core/GstDeviceWatch.h"
#include "SimCaptureCard.h"
#include "sim/SimDeviceFacts.h"
#include "sim/SimUsbBus.h"
#include "wybplatform/GstDeviceHub.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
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

// The names of the audio inputs a scan lists now.
std::set<std::string> scannedAudioInputs()
{
    std::set<std::string> names;
    GList *devices = GstDeviceHub::instance().devices();
    for (GList *link = devices; link; link = link->next) {
        auto *device = GST_DEVICE(link->data);
        if (!gst_device_has_classes(device, "Audio/Source"))
            continue;
        gchar *name = gst_device_get_display_name(device);
        names.insert(name ? name : "");
        g_free(name);
    }
    g_list_free_full(devices, gst_object_unref);
    return names;
}

// The simulated providers registered and an empty simulated bus active.
class GstDeviceWatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gst_init(nullptr, nullptr);
        facts.prepareProviders();
        SimUsbBus::install(bus);
    }
    void TearDown() override
    {
        bus->clear();
        SimUsbBus::install(nullptr);
    }

    SimDeviceFacts facts;
    std::shared_ptr<SimUsbBus> bus = std::make_shared<SimUsbBus>();
};

} // namespace

TEST_F(GstDeviceWatchTest, RestartsSafelyWhileProvidersPostBesideAnotherMonitor)
{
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
}

TEST_F(GstDeviceWatchTest, ScansListEachProvidersDevicesOfTheMomentWithoutPostingThem)
{
    // Per kind of audio input, a card present when the monitor starts and one plugged after:
    // inputs a sound server announces, and inputs only a probe finds (ALSA with no server).
    const auto announcedEarly = simCaptureCard(1);
    const auto announcedLate = simCaptureCard(2);
    const auto probedEarly = simCaptureCard(3, false);
    const auto probedLate = simCaptureCard(4, false);
    const auto nameOf = [](const auto &card) { return card->description().name; };
    ASSERT_EQ(bus->add(announcedEarly), 0);
    ASSERT_EQ(bus->add(probedEarly), 0);

    GstDeviceWatch watch(facts);
    Notices notices;
    ASSERT_TRUE(watch.start(notices.sink()));
    EXPECT_EQ(scannedAudioInputs(), std::set({ nameOf(announcedEarly), nameOf(probedEarly) }));

    ASSERT_EQ(bus->add(announcedLate), 0);
    ASSERT_EQ(bus->add(probedLate), 0);
    ASSERT_TRUE(notices.waitFor(3)); // both video functions and the announced input
    EXPECT_EQ(scannedAudioInputs(),
        std::set({ nameOf(announcedEarly), nameOf(probedEarly), nameOf(announcedLate),
            nameOf(probedLate) }));

    ASSERT_TRUE(bus->remove(announcedEarly));
    ASSERT_TRUE(bus->remove(probedEarly));
    ASSERT_TRUE(notices.waitFor(6));
    EXPECT_EQ(scannedAudioInputs(), std::set({ nameOf(announcedLate), nameOf(probedLate) }));

    // The watch heard each posted change once, and nothing of what the scans found: a last
    // removal, posted after every scan, is the last notice.
    ASSERT_TRUE(bus->remove(probedLate));
    ASSERT_TRUE(notices.waitFor(7));
    watch.stop();
    using Heard = std::tuple<HotplugKind, HotplugEvent, std::uint32_t>;
    std::multiset<Heard> heard;
    for (const auto &notice : notices.seen())
        heard.emplace(notice.kind, notice.event, notice.locationId);
    const auto at = [](const auto &card) { return card->locationId(); };
    const std::multiset<Heard> posted {
        { HotplugKind::Video, HotplugEvent::Arrived, at(announcedLate) },
        { HotplugKind::Audio, HotplugEvent::Arrived, at(announcedLate) },
        { HotplugKind::Video, HotplugEvent::Arrived, at(probedLate) },
        { HotplugKind::Video, HotplugEvent::Removed, at(announcedEarly) },
        { HotplugKind::Audio, HotplugEvent::Removed, at(announcedEarly) },
        { HotplugKind::Video, HotplugEvent::Removed, at(probedEarly) },
        { HotplugKind::Video, HotplugEvent::Removed, at(probedLate) },
    };
    EXPECT_EQ(heard, posted);
    EXPECT_EQ(notices.seen().back().locationId, at(probedLate));
}
