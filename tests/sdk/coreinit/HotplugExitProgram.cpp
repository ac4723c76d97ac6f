// A client of the SDK's public headers whose hot-plug callback does not come back in time: it
// calls exit(), or waits for main, or deregisters a callback of its own round. Run by
// HotplugExitTest on the capture-card scenario, whose card it unplugs through the simulator's
// control FIFO; it ends with status 7. What must never happen is said in capitals.
//
//   exit <who> <entry>   the callback calls exit(); <who> starts a thread that calls <entry> and
//                        joins it, as a clean-up does
//       who    handler-before | handler-after (an exit handler registered before or after init)
//              | global (a global object's destructor)
//       entry  uninit | deregister (the exiting callback)
//   deregister <whom>    two callbacks; on its first call the first deregisters <whom>: self, or
//                        other (the second, still to come in that round); then the card comes back
//   let-go               the first of two callbacks is still in its call when main's uninit
//                        stops the hot-plug watch; main lets it return once uninit has
#include "wybsdk/WybCore.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybLogger.h"

#include "SimControl.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

using namespace WYBSDK;
using Device::WybDeviceEvent;
using Device::WybDeviceType;
using Device::Manager::WybDeviceManager;

namespace {

constexpr int kStatus = 7;
constexpr int kUsage = 2;
// Guards against a fault that would otherwise hang the program: never reached when it works.
constexpr std::chrono::seconds kGuard(20);

enum class Who { None, HandlerBefore, HandlerAfter, Global };
enum class Entry { Uninit, Deregister };

Who gWho = Who::None;
Entry gEntry = Entry::Uninit;
std::atomic<int32_t> gExiting { 0 }; // the handle of the callback that calls exit()

SimControl gControl;

// Moments of the run, waited for by condition; never destroyed, as exit() may run beside them.
std::mutex &gLock = *new std::mutex;
std::condition_variable &gChanged = *new std::condition_variable;

bool waitFor(const std::function<bool()> &condition)
{
    std::unique_lock<std::mutex> lock(gLock);
    return gChanged.wait_for(lock, kGuard, condition);
}

void change(const std::function<void()> &step)
{
    {
        std::lock_guard<std::mutex> guard(gLock);
        step();
    }
    gChanged.notify_all();
}

[[noreturn]] void park()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

void callEntry()
{
    if (gEntry == Entry::Uninit)
        WybCore::uninit();
    else
        WybDeviceManager::deregisterHotplugCallback(gExiting.load());
}

// What a clean-up at exit does: the work on a thread of its own, joined.
void joinEntryThread(Who who)
{
    if (gWho != who)
        return;
    std::thread(callEntry).join();
}

struct CleanUpAtDestruction
{
    ~CleanUpAtDestruction() { joinEntryThread(Who::Global); }
} gCleanUp;

void exitingCallback(WybDeviceType, WybDeviceEvent, const char *, void *)
{
    std::exit(kStatus);
}

int exitCase()
{
    if (!gControl.make())
        return 92;
    std::atexit([] { joinEntryThread(Who::HandlerBefore); });
    if (WybCore::init(Log::WybLogLevel::INFO, Log::WybLogType::REALTIME, nullptr) != 0)
        return 91;
    std::atexit([] { joinEntryThread(Who::HandlerAfter); });
    gExiting.store(WybDeviceManager::registerHotplugCallback(&exitingCallback, nullptr));
    if (!gControl.send("unplug A1B2C3", kGuard))
        return 93;
    park(); // the callback's exit() ends the process
}

// Calls of each callback, and whether either has seen the card come back.
struct Calls
{
    int first = 0;
    int second = 0;
    bool arrived = false;
};
Calls gCalls;
int32_t gFirst = 0;
int32_t gSecond = 0;
bool gDeregisterSelf = true;

void seen(WybDeviceEvent event, int Calls::*counter)
{
    change([&] {
        ++(gCalls.*counter);
        gCalls.arrived = gCalls.arrived || event == WybDeviceEvent::Arrived;
    });
}

void firstOfRound(WybDeviceType, WybDeviceEvent event, const char *, void *)
{
    bool once = false;
    change([&] { once = gCalls.first == 0; });
    if (once)
        WybDeviceManager::deregisterHotplugCallback(gDeregisterSelf ? gFirst : gSecond);
    seen(event, &Calls::first);
}

void secondOfRound(WybDeviceType, WybDeviceEvent event, const char *, void *)
{
    seen(event, &Calls::second);
}

int deregisterCase()
{
    if (!gControl.make())
        return 92;
    if (WybCore::init(Log::WybLogLevel::INFO, Log::WybLogType::REALTIME, nullptr) != 0)
        return 91;
    gFirst = WybDeviceManager::registerHotplugCallback(&firstOfRound, nullptr);
    gSecond = WybDeviceManager::registerHotplugCallback(&secondOfRound, nullptr);
    if (!gControl.send("unplug A1B2C3", kGuard))
        return 93;
    if (!waitFor([] { return gCalls.first + gCalls.second > 0; }))
        return 94;
    if (!gControl.send("plug A1B2C3", kGuard))
        return 93;
    if (!waitFor([] { return gCalls.arrived; }))
        std::fputs("THE CARD NEVER CAME BACK\n", stderr);
    WybCore::uninit();
    std::lock_guard<std::mutex> guard(gLock);
    std::fprintf(stderr, "calls: first %d, second %d\n", gCalls.first, gCalls.second);
    gControl.remove();
    return kStatus;
}

bool gHeld = false; // the first callback is in its call
bool gReleased = false; // main's uninit has returned
int gSecondAfterUninit = 0;

void heldCallback(WybDeviceType, WybDeviceEvent, const char *, void *)
{
    bool first = false;
    change([&] {
        first = !gHeld;
        gHeld = true;
    });
    if (first && !waitFor([] { return gReleased; }))
        std::fputs("THE CALLBACK WAS NEVER RELEASED\n", stderr);
}

void countingCallback(WybDeviceType, WybDeviceEvent, const char *, void *)
{
    change([] { gSecondAfterUninit += gReleased ? 1 : 0; });
}

// Whether a thread of the process has the hot-plug thread's name.
bool hotplugThreadRuns()
{
    DIR *tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return true;
    bool found = false;
    while (const dirent *task = ::readdir(tasks)) {
        std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
        std::string name;
        if (std::getline(comm, name) && name == "wyb-hotplug")
            found = true;
    }
    ::closedir(tasks);
    return found;
}

int letGoCase()
{
    if (!gControl.make())
        return 92;
    if (WybCore::init(Log::WybLogLevel::INFO, Log::WybLogType::REALTIME, nullptr) != 0)
        return 91;
    WybDeviceManager::registerHotplugCallback(&heldCallback, nullptr);
    WybDeviceManager::registerHotplugCallback(&countingCallback, nullptr);
    if (!gControl.send("unplug A1B2C3", kGuard))
        return 93;
    if (!waitFor([] { return gHeld; }))
        return 94;
    WybCore::uninit();
    change([] { gReleased = true; });
    // The released callback's round goes on until the thread ends.
    const auto until = std::chrono::steady_clock::now() + kGuard;
    while (hotplugThreadRuns()) {
        if (std::chrono::steady_clock::now() > until) {
            std::fputs("THE HOT-PLUG THREAD NEVER ENDED\n", stderr);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::lock_guard<std::mutex> guard(gLock);
    std::fprintf(stderr, "callbacks after uninit: %d\n", gSecondAfterUninit);
    gControl.remove();
    return kStatus;
}

// The value named `text` in `names`; false for a name not there.
template <typename Value, std::size_t N>
bool parse(const char *text, const std::pair<const char *, Value> (&names)[N], Value &value)
{
    for (const auto &[name, named] : names) {
        if (std::strcmp(text, name) == 0) {
            value = named;
            return true;
        }
    }
    return false;
}

const std::pair<const char *, Who> kWhos[] = { { "handler-before", Who::HandlerBefore },
    { "handler-after", Who::HandlerAfter }, { "global", Who::Global } };
const std::pair<const char *, Entry> kEntries[]
    = { { "uninit", Entry::Uninit }, { "deregister", Entry::Deregister } };
const std::pair<const char *, bool> kWhoms[] = { { "self", true }, { "other", false } };

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "exit") == 0) {
        Who who = Who::None;
        if (!parse(argv[2], kWhos, who) || !parse(argv[3], kEntries, gEntry))
            return kUsage;
        gWho = who;
        return exitCase();
    }
    if (argc == 3 && std::strcmp(argv[1], "deregister") == 0)
        return parse(argv[2], kWhoms, gDeregisterSelf) ? deregisterCase() : kUsage;
    if (argc == 2 && std::strcmp(argv[1], "let-go") == 0)
        return letGoCase();
    return kUsage;
}
