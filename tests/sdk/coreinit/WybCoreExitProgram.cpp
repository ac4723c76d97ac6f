// A client of the SDK's public headers that leaves through exit() at the edges of the SDK's
// start, run by WybCoreExitTest on a simulated scenario (TAVRIN_SIMULATE). It ends with status
// 7 and says on standard error what it saw:
//   exit-in-output <text>   exit() from the real-time log sink, on the thread of the start,
//                           when a line holds <text> (init's version line, a device the
//                           registry's first build records)
//   start-after-exit init|registry
//                           a worker asked for a start once exit() is under way: a static
//                           whose destructor runs after the SDK's exit hook lets it go and
//                           joins it, as a thread pool would
//   sink-exits batch|stop   exit() from a log sink that serialises its output with a lock of
//                           its own, on a FATAL record in the middle of five queued ones (it
//                           waits until all five are): put out by the delayed writer's
//                           batches, or by a draining stop
//   exit-during-start <ms>  the SDK's start (init, then the first device list) on a thread of
//                           its own; exit(3) on the main thread <ms> after it began
//   return-during-start     the same start; main returns 3 at once
#include "wybsdk/WybCore.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybLogger.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

using namespace WYBSDK;
using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;

namespace {

constexpr int kStatus = 7;
constexpr int kUsage = 2;

// A worker that waits to be let go, then runs its task. Made before main, so its destructor
// runs after the exit hook that the SDK's first start registers.
class Pool
{
public:
    ~Pool()
    {
        if (!m_worker.joinable())
            return;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_go = true;
        }
        m_changed.notify_all();
        m_worker.join();
        std::fputs("the pool joined its worker\n", stderr);
    }

    void start(void (*task)())
    {
        m_worker = std::thread([this, task] {
            std::unique_lock<std::mutex> lock(m_lock);
            m_changed.wait(lock, [this] { return m_go; });
            lock.unlock();
            task();
        });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_go = false;
    std::thread m_worker;
};

Pool gPool;

void listVideos()
{
    WybList<WybVideoSourceDevice> videos;
    WybDeviceManager::getVideoSourceDeviceList(videos);
    WybVideoSourceDevice device;
    std::fprintf(stderr, "listed %lu video devices; a lookup answered %d\n",
        static_cast<unsigned long>(videos.size()),
        WybDeviceManager::getVideoSourceDevice("any", device));
}

std::string gExitMarker;

int exitInOutput(const char *marker)
{
    gExitMarker = marker;
    Log::Logger::setOutputSink([](const std::string &line) {
        std::fprintf(stderr, "log: %s\n", line.c_str());
        if (line.find(gExitMarker) != std::string::npos)
            std::exit(kStatus);
    });
    if (WybCore::init(Log::WybLogLevel::DEBUG, Log::WybLogType::REALTIME, nullptr) != 0)
        return 91;
    listVideos();
    return 92; // the marker never came
}

int startAfterExit(const char *what)
{
    if (std::strcmp(what, "registry") == 0) {
        // Started as an application starts it; the registry is left to the worker.
        if (WybCore::init(Log::WybLogLevel::WARNING, Log::WybLogType::REALTIME, nullptr) != 0)
            return 91;
        gPool.start(listVideos);
    } else if (std::strcmp(what, "init") == 0) {
        // Started and stopped once, so that the worker's init is a start of its own.
        if (WybCore::init(Log::WybLogLevel::WARNING, Log::WybLogType::REALTIME, nullptr) != 0)
            return 91;
        WybCore::uninit();
        gPool.start([] {
            std::fprintf(stderr, "init answered %d\n",
                WybCore::init(Log::WybLogLevel::WARNING, Log::WybLogType::REALTIME, nullptr));
            listVideos();
        });
    } else {
        return kUsage;
    }
    std::exit(kStatus);
}

std::mutex gSinkLock;
std::mutex gQueuedLock;
// Never destroyed: the sink's exit() runs while main may still signal it.
std::condition_variable &gQueuedChanged = *new std::condition_variable;
bool gAllQueued = false;

int sinkExits(const char *where)
{
    const bool inStop = std::strcmp(where, "stop") == 0;
    if (!inStop && std::strcmp(where, "batch") != 0)
        return kUsage;
    Log::Logger::setOutputSink([](const std::string &line) {
        // Held while it calls exit(), as a sink that guards its stream would: entering it again
        // from the exit would wait on this lock for good.
        std::lock_guard<std::mutex> guard(gSinkLock);
        std::fprintf(stderr, "sink: %s\n", line.c_str());
        if (line.find("FATAL") == std::string::npos)
            return;
        // The two records behind it are queued by then, however slowly main wrote them.
        std::unique_lock<std::mutex> queued(gQueuedLock);
        if (!gQueuedChanged.wait_for(queued, std::chrono::seconds(30), [] { return gAllQueued; }))
            std::fputs("the records were never all queued\n", stderr);
        std::exit(kStatus);
    });
    Log::Logger::start(Log::WybLogLevel::INFO, Log::WybLogType::DELAYED, std::string());
    const struct
    {
        Log::WybLogLevel level;
        const char *text;
    } records[] = {
        { Log::WybLogLevel::INFO, "record one" },
        { Log::WybLogLevel::INFO, "record two" },
        { Log::WybLogLevel::CRITICAL, "record three FATAL" },
        { Log::WybLogLevel::INFO, "record four" },
        { Log::WybLogLevel::INFO, "record five" },
    };
    for (const auto &r : records)
        Log::Logger::write(
            r.level, std::this_thread::get_id(), "client", "sinkExits", __LINE__, r.text);
    {
        std::lock_guard<std::mutex> guard(gQueuedLock);
        gAllQueued = true;
    }
    gQueuedChanged.notify_all();
    if (inStop)
        Log::Logger::stop(true);
    else
        std::this_thread::sleep_for(std::chrono::seconds(30));
    return 93; // the sink never ended the process
}

constexpr int kDuringStartStatus = 3;

// The start as the application makes it, on a helper thread that nobody joins. The thread stays
// once the start is over: the leak check that ends exit() under the sanitizer runs while a
// thread that ends then is half gone, and takes the C library's per-thread error text of its
// dlsym calls (the media framework's start makes some) for a leak.
void startOnAThreadOfItsOwn()
{
    std::thread([] {
        if (WybCore::init(Log::WybLogLevel::WARNING, Log::WybLogType::REALTIME, nullptr) == 0) {
            WybList<WybVideoSourceDevice> videos;
            WybDeviceManager::getVideoSourceDeviceList(videos);
        }
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }).detach();
}

int exitDuringStart(const char *milliseconds)
{
    char *end = nullptr;
    const long wait = std::strtol(milliseconds, &end, 10);
    if (end == milliseconds || *end != '\0' || wait < 0)
        return kUsage;
    startOnAThreadOfItsOwn();
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    std::exit(kDuringStartStatus);
}

int returnDuringStart()
{
    startOnAThreadOfItsOwn();
    return kDuringStartStatus;
}

} // namespace

int main(int argc, char **argv)
{
    // Registered before the SDK's first start, so the exit hook that start registers runs
    // before it: an exit that the hook ended early never says it.
    std::atexit([] { std::fputs("the exit ran its handlers\n", stderr); });
    if (argc == 3 && std::strcmp(argv[1], "exit-in-output") == 0)
        return exitInOutput(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "start-after-exit") == 0)
        return startAfterExit(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "sink-exits") == 0)
        return sinkExits(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "exit-during-start") == 0)
        return exitDuringStart(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "return-during-start") == 0)
        return returnDuringStart();
    return kUsage;
}
