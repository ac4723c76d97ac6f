// The process's one media-framework device monitor, shared by the device scans and the
// hot-plug watch. GStreamer keeps one device provider per kind for the whole process, and a
// monitor installs itself on each provider's message bus without holding a reference: the
// monitor that was set up last takes every provider message from the others, and a monitor
// released while another keeps the providers started can still be called from a provider's
// thread. So every user here shares this one monitor, which is never released, and its thread
// hands each arrival and removal to the subscribers.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <thread>

typedef struct _GList GList;
typedef struct _GstBus GstBus;
typedef struct _GstDevice GstDevice;
typedef struct _GstDeviceMonitor GstDeviceMonitor;

namespace wyb::platform {

// Thread-safe. Listeners run on the hub's thread, one call at a time, and must not call the
// hub. Device providers registered after the hub's first use are not seen: the monitor picks
// the providers when it is made (DeviceFacts::prepareProviders registers the simulator's).
class GstDeviceHub
{
public:
    // Called with each device that was added (true) or removed (false); the device is valid
    // for the call.
    using Listener = std::function<void(GstDevice *device, bool added)>;

    static GstDeviceHub &instance();

    // Takes a use of the monitor: the first starts it, and with it the providers and the hub's
    // thread. False, with no use taken, when GStreamer is not initialised or no provider starts.
    bool acquire();
    // Gives a use back: the last stops the monitor and the hub's thread, and with them the
    // providers (unless a monitor of someone else's keeps them started) and their threads.
    void release();

    // The devices the monitor's providers have now (every class), each with a reference for
    // the caller (g_list_free_full(list, gst_object_unref)). A started provider that watches for
    // changes gives its list; one that can only probe, and any provider while the monitor is
    // stopped, is probed. Nothing found here is posted to the listeners. Null when GStreamer is
    // not initialised.
    GList *devices();

    // Registers a listener; `present` is first called on this thread with each device listed
    // at that moment, before any later change reaches the listener. 0 when GStreamer is not
    // initialised.
    int subscribe(Listener listener, const std::function<void(GstDevice *)> &present);
    // Returns once the listener is not running and will not run again.
    void unsubscribe(int token);

private:
    GstDeviceHub() = default;

    // Under m_lock; false when GStreamer is not initialised.
    bool makeMonitor();
    void run(GstBus *bus);

    // Guards the monitor and its uses; taken before m_deliveryLock, never by the thread.
    std::mutex m_lock;
    GstDeviceMonitor *m_monitor = nullptr;
    int m_uses = 0;
    std::thread m_thread;
    // Held while listeners run and while they are added or removed.
    std::mutex m_deliveryLock;
    std::map<int, Listener> m_listeners;
    int m_lastToken = 0;
};

} // namespace wyb::platform
