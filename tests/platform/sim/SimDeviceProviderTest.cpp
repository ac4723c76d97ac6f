// The simulated device provider started and stopped while cards are unplugged and replugged
// on another thread: what an arrival racing the stop announced goes with the stop, so nothing
// is left behind that a later start or removal would trip over.
#include "SimCaptureCard.h"
#include "sim/SimDeviceProvider.h"
#include "sim/SimUsbBus.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace wyb::platform::sim;
using namespace std::chrono_literals;

namespace {

// How many devices the provider lists under each display name.
std::map<std::string, int> listed(GstDeviceProvider *provider)
{
    std::map<std::string, int> names;
    GList *devices = gst_device_provider_get_devices(provider);
    for (GList *link = devices; link; link = link->next) {
        gchar *name = gst_device_get_display_name(GST_DEVICE(link->data));
        ++names[name ? name : ""];
        g_free(name);
    }
    g_list_free_full(devices, gst_object_unref);
    return names;
}

GstBusSyncReply dropMessage(GstBus *, GstMessage *message, gpointer)
{
    gst_message_unref(message);
    return GST_BUS_DROP;
}

// A device the provider no longer owns shows first as a critical of the media framework or of
// GObject (a device freed into GLib's slices is not seen by the address sanitizer).
class Criticals
{
public:
    Criticals()
    {
        for (const char *domain : kDomains)
            m_handlers.push_back(g_log_set_handler(domain, G_LOG_LEVEL_CRITICAL, note, &m_count));
    }
    ~Criticals()
    {
        for (std::size_t i = 0; i < m_handlers.size(); ++i)
            g_log_remove_handler(kDomains[i], m_handlers[i]);
    }
    int count() const { return m_count; }

private:
    static constexpr const char *kDomains[] = { "GStreamer", "GLib-GObject" };
    static void note(const gchar *, GLogLevelFlags, const gchar *message, gpointer counter)
    {
        if (++*static_cast<std::atomic<int> *>(counter) == 1)
            std::fprintf(stderr, "first critical: %s\n", message);
    }
    std::atomic<int> m_count { 0 };
    std::vector<guint> m_handlers;
};

} // namespace

TEST(SimDeviceProviderTest, ArrivalRacingStopLeavesNothingBehind)
{
    gst_init(nullptr, nullptr);
    ASSERT_TRUE(SimDeviceProvider::registerProvider());
    auto bus = std::make_shared<SimUsbBus>();
    SimUsbBus::install(bus);
    GstDeviceProvider *provider = gst_device_provider_factory_get_by_name("wybsimdeviceprovider");
    ASSERT_NE(provider, nullptr);
    // No monitor reads the provider's messages here; messages left queued would keep the
    // devices they name alive and hide a device freed under the provider.
    GstBus *messages = gst_device_provider_get_bus(provider);
    gst_bus_set_sync_handler(messages, dropMessage, nullptr, nullptr);

    std::vector<std::shared_ptr<SimUsbDevice>> cards;
    std::map<std::string, int> all;
    for (int port = 1; port <= 4; ++port) {
        cards.push_back(simCaptureCard(port));
        ASSERT_EQ(bus->add(cards.back()), 0);
        all[cards.back()->description().name] = 2; // video and audio
    }
    Criticals criticals;
    std::atomic<bool> done { false };
    std::thread churn([&] {
        for (unsigned round = 0; !done; ++round) {
            const auto &card = cards[round % cards.size()];
            bus->remove(card);
            bus->add(card);
        }
    });
    int cycles = 0;
    for (const auto until = std::chrono::steady_clock::now() + 2s;
         std::chrono::steady_clock::now() < until; ++cycles) {
        gst_device_provider_start(provider);
        // Arrivals reach a started provider in between; the wait varies where the stop meets them.
        std::this_thread::sleep_for(std::chrono::microseconds(cycles % 300));
        gst_device_provider_stop(provider);
    }
    done = true;
    churn.join();
    SCOPED_TRACE(std::to_string(cycles) + " starts and stops");

    // Started again, it lists every card once; removals and arrivals reach what it announced.
    ASSERT_TRUE(gst_device_provider_start(provider));
    EXPECT_EQ(listed(provider), all);
    for (const auto &card : cards)
        EXPECT_TRUE(bus->remove(card));
    EXPECT_TRUE(listed(provider).empty());
    for (const auto &card : cards)
        EXPECT_EQ(bus->add(card), 0);
    EXPECT_EQ(listed(provider), all);
    gst_device_provider_stop(provider);
    EXPECT_EQ(criticals.count(), 0);

    gst_bus_set_sync_handler(messages, nullptr, nullptr, nullptr);
    gst_object_unref(messages);
    gst_object_unref(provider);
    SimUsbBus::install(nullptr);
}
