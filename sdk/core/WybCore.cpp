// SDK start-up and shut-down: logger, media framework, the SDK's own GLib loop thread.
#include "wybsdk/WybCore.h"

#include "LoggerReentry.h"
#include "SDKModule.h"
#include "SdkMainContext.h"
#include "SdkStatus.h"
#include "StartAtExit.h"
#include "device/manager/DeviceManager.h"
#include "wybsdk/MacOperatingSystemVersion.h"
#include "wybsdk/WybLogger.h"
#include "wybplatform/ClientCall.h"

#include <dlfcn.h>
#include <gst/gst.h>
#include <pthread.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace WYBSDK {

namespace {

const char *const MODULE_NAME = "WybCore";
const char *const kVersion = "1.35.5.1";

// Bundled media-framework plug-ins and their scanner, relative to the SDK library's folder.
const char *const kPluginFolder = "/Frameworks/plugin";
const char *const kPluginScanner = "/Frameworks/bin/gst-plugin-scanner";

bool gIsInit = false;
// Set by the first uninit that stopped the device registry's discovery, which never restarts.
bool gDiscoveryEnded = false;

// Which of init and uninit runs, and on which thread. A second call on another thread waits for
// the first to end, on a condition rather than a lock held across the work: the work logs, and
// a log sink must be called with no lock held that another entry point takes. Never destroyed:
// an exit handler may call uninit after the statics' destructors.
struct Phase
{
    std::mutex lock;
    std::condition_variable ended;
    enum class Step { Idle, Starting, Stopping } step = Step::Idle;
    std::thread::id thread;
};

Phase &phase()
{
    static Phase *const instance = new Phase;
    return *instance;
}

// Holds the phase for one init or uninit. Not admitted while the other step runs on this thread
// (a sink or an exit handler inside it called back) or while a step runs on another thread and
// this one may not wait for it: from inside a log sink, whose output that thread may be waiting
// for, or in a hot-plug callback, whose thread uninit joins.
class PhaseTurn
{
public:
    explicit PhaseTurn(Phase::Step step)
    {
        Phase &p = phase();
        std::unique_lock<std::mutex> lock(p.lock);
        const auto mine = std::this_thread::get_id();
        if (p.step != Phase::Step::Idle && p.thread == mine) {
            m_nested = p.step;
            return;
        }
        if (p.step != Phase::Step::Idle
            && (Log::isInsideLogSink() || wyb::platform::ClientCall::active()))
            return;
        p.ended.wait(lock, [&p] { return p.step == Phase::Step::Idle; });
        p.step = step;
        p.thread = mine;
        m_admitted = true;
    }
    ~PhaseTurn()
    {
        if (!m_admitted)
            return;
        Phase &p = phase();
        {
            std::lock_guard<std::mutex> guard(p.lock);
            p.step = Phase::Step::Idle;
            p.thread = std::thread::id();
        }
        p.ended.notify_all();
    }
    PhaseTurn(const PhaseTurn &) = delete;
    PhaseTurn &operator=(const PhaseTurn &) = delete;

    bool admitted() const { return m_admitted; }
    // The step already running on this thread, when this call is nested in it.
    Phase::Step nested() const { return m_nested; }

private:
    bool m_admitted = false;
    Phase::Step m_nested = Phase::Step::Idle;
};
// Guards gMainLoop and gMainContext, which the loop thread and sdkMainContext read.
std::mutex gLoopMutex;
GMainContext *gMainContext = nullptr;
GMainLoop *gMainLoop = nullptr;

// The loop thread's handle, never destroyed: a process that leaves through exit() (Qt does when
// its X connection breaks) or returns from main without uninit still has the thread running,
// and a joinable handle destroyed with the statics would end it in std::terminate. The thread
// then simply ends with the process; only uninit stops and joins it.
std::thread &mainLoopThread()
{
    static std::thread *const thread = new std::thread;
    return *thread;
}

bool exists(const std::string &path, bool directory)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return directory ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

// Points the media framework at the plug-ins shipped beside the SDK library. Without a
// bundled folder the system's plug-ins stay in use and nothing is changed. Its lines carry
// the name of the public operation that runs it, "init".
void preparePluginEnvironment()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&WybCore::init), &info) == 0 || !info.dli_fname) {
        WYB_LOG_AS_FUNCTION("init", Log::WybLogLevel::DEBUG,
                            "Failed to get WYBSDK path with error code %d", 0);
        return;
    }
    WYB_LOG_AS_FUNCTION("init", Log::WybLogLevel::DEBUG, "WYBSDK path: \"%s\"", info.dli_fname);
    gchar *folder = g_path_get_dirname(info.dli_fname);
    const std::string plugins = std::string(folder) + kPluginFolder;
    const std::string scanner = std::string(folder) + kPluginScanner;
    g_free(folder);
    if (!exists(plugins, true))
        return;
    for (const char *name : {"GST_PLUGIN_PATH_1_0", "GST_PLUGIN_PATH",
                             "GST_PLUGIN_SYSTEM_PATH_1_0", "GST_PLUGIN_SYSTEM_PATH"})
        g_setenv(name, plugins.c_str(), TRUE);
    // A scanner path that does not exist would make every registry update fail.
    if (exists(scanner, false))
        g_setenv("GST_PLUGIN_SCANNER", scanner.c_str(), TRUE);
}

gboolean quitLoop(gpointer loop)
{
    g_main_loop_quit(static_cast<GMainLoop *>(loop));
    return G_SOURCE_REMOVE;
}

void runMainLoop(GMainContext *context, GMainLoop *loop)
{
    pthread_setname_np(pthread_self(), "wyb-mainloop");
    // Sources that SDK code creates on this thread attach to the SDK's context, never to the
    // default one that the application's GUI thread dispatches.
    g_main_context_push_thread_default(context);
    g_main_loop_run(loop);
    g_main_context_pop_thread_default(context);
    std::lock_guard<std::mutex> guard(gLoopMutex);
    g_main_loop_unref(gMainLoop);
    gMainLoop = nullptr;
}

void startMainLoopThread()
{
    std::lock_guard<std::mutex> guard(gLoopMutex);
    gMainContext = g_main_context_new();
    // Created here rather than on the thread, so uninit always finds a loop to stop.
    gMainLoop = g_main_loop_new(gMainContext, FALSE);
    try {
        mainLoopThread() = std::thread(runMainLoop, gMainContext, gMainLoop);
    } catch (...) {
        g_main_loop_unref(gMainLoop);
        gMainLoop = nullptr;
        g_main_context_unref(gMainContext);
        gMainContext = nullptr;
        throw;
    }
}

void stopMainLoopThread()
{
    {
        std::lock_guard<std::mutex> guard(gLoopMutex);
        if (gMainLoop) {
            // Quitting through a source of the loop's own context also works when the thread
            // has not reached g_main_loop_run yet: a plain quit then would be lost.
            GSource *source = g_idle_source_new();
            g_source_set_callback(source, quitLoop, g_main_loop_ref(gMainLoop),
                                  reinterpret_cast<GDestroyNotify>(g_main_loop_unref));
            g_source_attach(source, gMainContext);
            g_source_unref(source);
        }
    }
    if (mainLoopThread().joinable()) {
        // An uninit on the loop thread itself (a log sink called from a callback of the loop
        // that calls exit(), whose handler uninits) cannot wait for its own thread: the loop
        // ends when that callback returns.
        if (mainLoopThread().get_id() == std::this_thread::get_id())
            mainLoopThread().detach();
        else
            mainLoopThread().join();
    }
    std::lock_guard<std::mutex> guard(gLoopMutex);
    if (gMainContext) {
        g_main_context_unref(gMainContext);
        gMainContext = nullptr;
    }
}

} // namespace

GMainContext *sdkMainContext()
{
    std::lock_guard<std::mutex> guard(gLoopMutex);
    return gMainContext ? g_main_context_ref(gMainContext) : nullptr;
}

int WybCore::init(Log::WybLogLevel level, Log::WybLogType type, const char *path)
{
    const PhaseTurn turn(Phase::Step::Starting);
    if (!turn.admitted()) {
        // Inside this thread's own start, the start is under way. Inside its uninit, or where
        // it may not wait for another thread's init or uninit (a sink, a hot-plug callback),
        // nothing is started: the SDK is not started yet, or is stopping.
        return turn.nested() == Phase::Step::Starting ? 0 : Status::kFailed;
    }
    if (gIsInit)
        return 0;
    const StartAtExit::Running start;
    if (!start.admitted())
        return Status::kFailed;
    Log::Logger::start(level, type, path ? std::string(path) : std::string());
    StartAtExit::installAfterLogger();
    Log::Logger::write(std::string(MODULE_NAME) + ": v" + kVersion
                       + " Log Level: " + Utility::toString(level)
                       + " Log Type: " + Utility::toString(type));
    if (gDiscoveryEnded)
        WYB_LOG_ERROR("Device discovery was stopped by uninit and does not restart: the device "
                      "lists stay as they were and no hot-plug event is reported.");
    preparePluginEnvironment();
    gst_init(nullptr, nullptr);
    startMainLoopThread();
    Utility::MacOperatingSystemVersion::init();
    SDKModule::init();
    gIsInit = true;
    return 0;
}

void WybCore::uninit()
{
    // Nested in this thread's own init or uninit (a sink or exit handler that calls back), or
    // where it may not wait for another thread's (a sink, a hot-plug callback): nothing is
    // stopped here. An uninit under way finishes the work; after an init under way the SDK
    // stays started.
    const PhaseTurn turn(Phase::Step::Stopping);
    if (!turn.admitted())
        return;
    SDKModule::deinit();
    // Device discovery stops first: the hot-plug watch, then the device monitor with the
    // providers and their threads. Nothing of them runs once uninit returns, nor later from a
    // static destructor at exit.
    if (Device::Manager::DeviceManager::shutdown())
        gDiscoveryEnded = true;
    stopMainLoopThread();
    // GStreamer itself is not shut down (gst_deinit): objects made through it may outlive
    // uninit, a frame the client still holds or a device provider's singleton, and gst_deinit
    // frees the registry and the provider factories they refer to, after which nothing may
    // use GStreamer again. The process's exit releases its memory.
    Log::Logger::stop(true);
    gIsInit = false;
}

const char *WybCore::getVersion()
{
    return kVersion;
}

} // namespace WYBSDK
