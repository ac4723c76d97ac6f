// A client of the SDK's public headers whose log sink, or an exit handler that the sink's exit()
// runs, or another thread during that exit, comes back into the SDK. Run by LoggerReentryTest on
// the capture-card scenario; it ends with status 7. Its records carry "rec:<who>:<n>", so that
// the test can tell each one, wherever it went: "sink: " lines are the sink's, others went to
// standard error. What must never happen is said in capitals.
//
//   <entry> <context> <mode>
//     entry    write | write-text | write-log | start | stop | set-sink | init | uninit
//              | run-writer (the writer's former public entry, called as an older program
//              would: through its symbol)
//     context  in-sink       the sink calls the entry point on the record marked TRIGGER
//              exit-handler  the sink calls exit() there; exit handlers registered before and
//                            after init call the entry point
//              other-thread  the sink calls exit() there; meanwhile another thread calls the
//                            entry point and logs, and the exit handlers wait for it to go on
//              joined-thread the sink calls exit() there; another thread calls the entry point
//                            then, and an exit handler joins that thread, as a clean-up does
//              hot-plug      the card is unplugged through the simulator's control FIFO; its
//                            hot-plug callback calls the entry point once main is inside its
//                            uninit, which joins the callback's thread
//     mode     realtime | delayed
//   throw <mode>        a sink that throws on two records of five
//   two-inits <mode>    init on two threads at once, then uninit on both at once
//   drain again|exit    delayed: the sink writes a record while a stop drains the queue; then
//                       the logger starts again, or the process exits
//   exit-order          delayed: the writer is stuck in the sink when exit() comes, while
//                       another thread goes on writing
//   hot-plug-throws     a hot-plug callback that throws, beside one that does not
//   slow <mode> <end>   writer threads log into a slow sink until main ends with
//                       end = stop | uninit | exit (main's last record, then _exit)
//   own-stop stop|uninit  a replaced sink, still running on another thread while main logs,
//                       stops the logger from its capture's destructor as that thread drops it
//   slow-stop           delayed: a sink that takes over a second for a record, then uninit
#include "wybsdk/WybCore.h"
#include "wybsdk/WybLogger.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "wybsdk/WybDeviceManager.h"

#include "SimControl.h"

using namespace WYBSDK;

namespace {

constexpr int kStatus = 7;
constexpr int kUsage = 2;
constexpr int kOtherRecords = 200;
// Guards against a fault that would otherwise hang the program: never reached when it works.
constexpr std::chrono::seconds kGuard(20);

enum class Entry { Write, WriteText, WriteLog, Start, Stop, SetSink, Init, Uninit, RunWriter };
enum class Context { InSink, ExitHandler, OtherThread, JoinedThread, HotPlug };

Entry gEntry = Entry::Write;
Context gContext = Context::InSink;
Log::WybLogType gMode = Log::WybLogType::REALTIME;

// Moments of the run, waited for by condition. The condition is never destroyed: exit() runs on
// a sink's thread while other threads still wait on it or signal it.
std::mutex gMomentsLock;
std::condition_variable &gMomentsChanged = *new std::condition_variable;
bool gMainDone = false; // every record of main is written
bool gTriggerDone = false; // the sink has handled the trigger
int gOtherBegun = 0; // iterations the other thread has begun

std::atomic<bool> gExitBegun { false };
thread_local int t_sinkDepth = 0;
// The sink's own lock around its output, as a sink that guards its stream holds it.
std::mutex gSinkLock;

void mark(bool &moment)
{
    {
        std::lock_guard<std::mutex> guard(gMomentsLock);
        moment = true;
    }
    gMomentsChanged.notify_all();
}

bool waitFor(const std::function<bool()> &condition)
{
    std::unique_lock<std::mutex> lock(gMomentsLock);
    return gMomentsChanged.wait_for(lock, kGuard, condition);
}

void logRecord(const std::string &who, int n, const char *mark = "")
{
    Log::Logger::write(Log::WybLogLevel::INFO, std::this_thread::get_id(), "client", "logRecord",
        __LINE__, "rec:" + who + ":" + std::to_string(n) + mark);
}

std::function<void(const std::string &)> makeSink();

// The writer's entry point as a program built when it was public calls it.
void runWriterAsAnOlderProgram()
{
    using Function = void (*)();
    const auto function = reinterpret_cast<Function>(
        ::dlsym(RTLD_DEFAULT, "_ZN6WYBSDK3Log6Logger20runDelayedModeThreadEv"));
    if (!function) {
        std::fputs("THE LIBRARY LOST A SYMBOL: runDelayedModeThread\n", stderr);
        return;
    }
    function();
}

// The entry point under test, called as `who`.
void callEntry(const std::string &who)
{
    static std::atomic<int> calls { 0 };
    const int n = ++calls;
    switch (gEntry) {
    case Entry::Write:
        logRecord(who, n);
        break;
    case Entry::WriteText:
        Log::Logger::write("rec:" + who + ":" + std::to_string(n));
        break;
    case Entry::WriteLog:
        Log::Logger::writeLog("rec:" + who + ":" + std::to_string(n));
        break;
    case Entry::RunWriter:
        runWriterAsAnOlderProgram();
        break;
    case Entry::Start:
        Log::Logger::start(Log::WybLogLevel::INFO, gMode, std::string());
        break;
    case Entry::Stop:
        Log::Logger::stop(true);
        break;
    case Entry::SetSink:
        Log::Logger::setOutputSink(makeSink());
        break;
    case Entry::Init:
        std::fprintf(stderr, "%s: init answered %d\n", who.c_str(),
            WybCore::init(Log::WybLogLevel::INFO, gMode, nullptr));
        break;
    case Entry::Uninit:
        WybCore::uninit();
        break;
    }
}

[[noreturn]] void exitFromTheSink()
{
    // In delayed mode the writer may put the trigger out before main wrote the rest; in
    // real-time mode this is main, inside its write of the trigger.
    if (gMode == Log::WybLogType::DELAYED && !waitFor([] { return gMainDone; }))
        std::fputs("MAIN NEVER FINISHED ITS RECORDS\n", stderr);
    gExitBegun.store(true);
    std::exit(kStatus);
}

void onTrigger()
{
    if (gContext != Context::InSink)
        exitFromTheSink();
    callEntry("nested");
    mark(gTriggerDone);
}

// Logs as it goes, as a capture that closes a stream may: a sink replaced while it runs is
// destroyed by whoever drops it last, which must not hold the logger's lock then.
struct Witness
{
    ~Witness()
    {
        static std::atomic<int> gone { 0 };
        logRecord("sink-gone", ++gone);
    }
};

// A sink with a capture it uses after the entry point it calls returns, so a sink destroyed in
// its own call shows; it guards its output with a lock of its own, so that being entered again
// from inside itself would wait for good (it says so instead).
std::function<void(const std::string &)> makeSink()
{
    const std::string prefix = "sink: ";
    return [prefix, witness = std::make_shared<Witness>()](const std::string &line) {
        if (gExitBegun.load()) {
            std::fprintf(stderr, "SINK ENTERED AFTER EXIT: %s\n", line.c_str());
            return;
        }
        if (t_sinkDepth > 0) {
            std::fprintf(stderr, "SINK RE-ENTERED: %s\n", line.c_str());
            return;
        }
        ++t_sinkDepth;
        {
            std::lock_guard<std::mutex> guard(gSinkLock);
            std::fprintf(stderr, "%s%s\n", prefix.c_str(), line.c_str());
            if (line.find("TRIGGER") != std::string::npos) {
                onTrigger();
                std::fprintf(stderr, "%strigger handled\n", prefix.c_str());
            }
        }
        --t_sinkDepth;
    };
}

bool blockingAllowed()
{
    // A stop waits for the output in progress, which the exiting sink holds until the stop gives
    // that sink call up after its bound; so does the logger's stop inside uninit. Until then the
    // thread is inside its first call.
    return gEntry == Entry::Stop || gEntry == Entry::Uninit;
}

// The thread that an exit handler joins; never destroyed, as exit() runs beside it.
std::thread &gJoined = *new std::thread;

void joinedThread()
{
    while (!gExitBegun.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    callEntry("joined");
    logRecord("joined-after", 1);
}

// An exit handler: calls the entry point, or waits for the other thread to go on, or joins it.
void inExitHandler(const char *who)
{
    if (gContext == Context::JoinedThread) {
        if (gJoined.joinable())
            gJoined.join();
        return;
    }
    if (gContext == Context::ExitHandler) {
        callEntry(who);
        return;
    }
    if (gContext != Context::OtherThread)
        return;
    int from = 0;
    {
        std::lock_guard<std::mutex> guard(gMomentsLock);
        from = gOtherBegun;
    }
    // A stop may wait in its first call until the logger's exit hook, which runs after the
    // handlers registered after init: there it is enough that the thread has made that call.
    // Anything else must go on while this handler waits: two more calls begun.
    const auto wentOn = [from] {
        if (gOtherBegun >= kOtherRecords)
            return true;
        return blockingAllowed() ? gOtherBegun >= 1 : gOtherBegun >= from + 2;
    };
    if (!waitFor(wentOn))
        std::fprintf(stderr, "THE OTHER THREAD MADE NO PROGRESS IN %s\n", who);
}

void otherThread()
{
    while (!gExitBegun.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int k = 1; k <= kOtherRecords; ++k) {
        {
            std::lock_guard<std::mutex> guard(gMomentsLock);
            ++gOtherBegun;
        }
        gMomentsChanged.notify_all();
        callEntry("other-entry");
        logRecord("other", k);
    }
    // Parked, not ended: the sanitizer's leak check at the end of exit() takes the C library's
    // per-thread error text of a thread ending beside it for a leak.
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

[[noreturn]] void park()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

bool parse(const char *text, Entry &entry)
{
    const struct
    {
        const char *name;
        Entry entry;
    } entries[] = { { "write", Entry::Write }, { "write-text", Entry::WriteText },
        { "write-log", Entry::WriteLog }, { "start", Entry::Start }, { "stop", Entry::Stop },
        { "set-sink", Entry::SetSink }, { "init", Entry::Init }, { "uninit", Entry::Uninit },
        { "run-writer", Entry::RunWriter } };
    for (const auto &e : entries) {
        if (std::strcmp(text, e.name) == 0) {
            entry = e.entry;
            return true;
        }
    }
    return false;
}

bool parse(const char *text, Context &context)
{
    if (std::strcmp(text, "in-sink") == 0)
        context = Context::InSink;
    else if (std::strcmp(text, "exit-handler") == 0)
        context = Context::ExitHandler;
    else if (std::strcmp(text, "other-thread") == 0)
        context = Context::OtherThread;
    else if (std::strcmp(text, "joined-thread") == 0)
        context = Context::JoinedThread;
    else if (std::strcmp(text, "hot-plug") == 0)
        context = Context::HotPlug;
    else
        return false;
    return true;
}

bool parse(const char *text, Log::WybLogType &mode)
{
    if (std::strcmp(text, "realtime") == 0)
        mode = Log::WybLogType::REALTIME;
    else if (std::strcmp(text, "delayed") == 0)
        mode = Log::WybLogType::DELAYED;
    else
        return false;
    return true;
}

// The simulator's control FIFO, made before the SDK starts (which opens it for reading).
SimControl gControl;

// Whether the main thread sleeps in a futex: after it said it calls uninit, that is uninit
// waiting for the callback's thread (or a lock on its way there), and so inside its turn.
bool mainThreadWaits()
{
    const std::string path = "/proc/self/task/" + std::to_string(::getpid()) + "/syscall";
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file)
        return false;
    long number = -1;
    const bool read = std::fscanf(file, "%ld", &number) == 1;
    std::fclose(file);
    constexpr long kFutex = 202; // x86-64
    return read && number == kFutex;
}

std::atomic<bool> gCallbackEntered { false };
std::atomic<bool> gMainUninits { false };
bool gCallbackDone = false;

void onHotplug(Device::WybDeviceType, Device::WybDeviceEvent, const char *, void *)
{
    if (gCallbackEntered.exchange(true))
        return; // the card's other functions
    const auto until = std::chrono::steady_clock::now() + kGuard;
    while (!(gMainUninits.load() && mainThreadWaits())) {
        if (std::chrono::steady_clock::now() > until) {
            std::fputs("MAIN NEVER WAITED IN UNINIT\n", stderr);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    callEntry("hot-plug");
    logRecord("hot-plug-after", 1);
    mark(gCallbackDone);
}

int hotPlug()
{
    if (!gControl.make())
        return 92;
    Log::Logger::setOutputSink(makeSink());
    if (WybCore::init(Log::WybLogLevel::INFO, gMode, nullptr) != 0)
        return 91;
    Device::Manager::WybDeviceManager::registerHotplugCallback(&onHotplug, nullptr);
    for (int i = 1; i <= 2; ++i)
        logRecord("main", i);
    if (!gControl.send("unplug A1B2C3", kGuard))
        return 93;
    const auto until = std::chrono::steady_clock::now() + kGuard;
    while (!gCallbackEntered.load()) {
        if (std::chrono::steady_clock::now() > until)
            return 94;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    gMainUninits.store(true);
    WybCore::uninit();
    if (!waitFor([] { return gCallbackDone; }))
        std::fputs("THE CALLBACK NEVER ENDED\n", stderr);
    gControl.remove();
    return kStatus;
}

// Two hot-plug callbacks, the first of which throws on every event: the second still gets each
// event, the SDK says once that a callback threw, and the process goes on.
int hotPlugThrows()
{
    if (!gControl.make())
        return 92;
    Log::Logger::setOutputSink(makeSink());
    if (WybCore::init(Log::WybLogLevel::INFO, Log::WybLogType::REALTIME, nullptr) != 0)
        return 91;
    static int removed = 0;
    static int arrived = 0;
    using namespace Device;
    Manager::WybDeviceManager::registerHotplugCallback(
        [](WybDeviceType, WybDeviceEvent, const char *, void *) {
            throw std::runtime_error("the callback failed");
        },
        nullptr);
    Manager::WybDeviceManager::registerHotplugCallback(
        [](WybDeviceType, WybDeviceEvent event, const char *, void *) {
            const bool arrival = event == WybDeviceEvent::Arrived;
            int n = 0;
            {
                std::lock_guard<std::mutex> guard(gMomentsLock);
                n = ++(arrival ? arrived : removed);
            }
            logRecord(arrival ? "arrived" : "removed", n);
            gMomentsChanged.notify_all();
        },
        nullptr);
    if (!gControl.send("unplug A1B2C3", kGuard) || !waitFor([] { return removed >= 1; }))
        return 93;
    if (!gControl.send("plug A1B2C3", kGuard) || !waitFor([] { return arrived >= 1; }))
        return 94;
    WybCore::uninit();
    gControl.remove();
    return kStatus;
}

int reentry()
{
    if (gContext == Context::HotPlug)
        return hotPlug();
    if (gContext != Context::InSink)
        std::atexit([] { inExitHandler("handler-before"); });
    Log::Logger::setOutputSink(makeSink());
    if (WybCore::init(Log::WybLogLevel::INFO, gMode, nullptr) != 0)
        return 91;
    if (gContext != Context::InSink)
        std::atexit([] { inExitHandler("handler-after"); });
    if (gContext == Context::OtherThread)
        std::thread(otherThread).detach();
    if (gContext == Context::JoinedThread)
        gJoined = std::thread(joinedThread);
    for (int i = 1; i <= 5; ++i)
        logRecord("main", i, i == 3 ? " TRIGGER" : "");
    mark(gMainDone);
    if (gContext != Context::InSink)
        park(); // the sink's exit() ends the process
    if (!waitFor([] { return gTriggerDone; }))
        return 94;
    WybCore::uninit();
    return kStatus;
}

int throwingSink()
{
    Log::Logger::setOutputSink([](const std::string &line) {
        if (line.find("THROW") != std::string::npos)
            throw std::runtime_error("the sink failed");
        std::fprintf(stderr, "sink: %s\n", line.c_str());
    });
    if (WybCore::init(Log::WybLogLevel::INFO, gMode, nullptr) != 0)
        return 91;
    for (int i = 1; i <= 5; ++i)
        logRecord("main", i, i % 2 == 0 ? " THROW" : "");
    WybCore::uninit();
    return kStatus;
}

// The sink writes a record of its own on the one marked DRAIN, which only the stop's drain puts
// out: the writer's period is far longer than the few steps from the write to the stop. Whatever
// becomes of that record, it comes before the stop returns or never.
int drain(bool startAgain)
{
    Log::Logger::setOutputSink([](const std::string &line) {
        std::fprintf(stderr, "sink: %s\n", line.c_str());
        if (line.find("DRAIN") != std::string::npos)
            logRecord("in-drain", 1);
    });
    if (WybCore::init(Log::WybLogLevel::INFO, Log::WybLogType::DELAYED, nullptr) != 0)
        return 91;
    logRecord("main", 1);
    logRecord("main", 2, " DRAIN");
    Log::Logger::stop(true);
    std::fputs("stop returned\n", stderr);
    if (startAgain) {
        Log::Logger::start(Log::WybLogLevel::INFO, Log::WybLogType::DELAYED, std::string());
        logRecord("main", 3);
        Log::Logger::stop(true);
    }
    return kStatus;
}

// The writer is stuck in the sink on the record marked SLOW when exit() comes; another thread
// goes on writing before and during the exit hook's wait for that output, and after it.
int exitOrder()
{
    static bool stuck = false;
    Log::Logger::setOutputSink([](const std::string &line) {
        std::fprintf(stderr, "sink: %s\n", line.c_str());
        if (line.find("SLOW") != std::string::npos) {
            mark(stuck);
            park();
        }
    });
    if (WybCore::init(Log::WybLogLevel::INFO, Log::WybLogType::DELAYED, nullptr) != 0)
        return 91;
    logRecord("main", 1, " SLOW");
    if (!waitFor([] { return stuck; }))
        return 94;
    std::thread([] {
        for (int k = 1; k <= kOtherRecords * 10; ++k) {
            logRecord("other", k);
            {
                std::lock_guard<std::mutex> guard(gMomentsLock);
                ++gOtherBegun;
            }
            gMomentsChanged.notify_all();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        park();
    }).detach();
    if (!waitFor([] { return gOtherBegun >= 3; }))
        return 95;
    std::exit(kStatus);
}

// The slow cases' view of the sink: how many lines it took, the last record of each writer that
// it took, and whether it is inside the writer's record marked SLOW.
constexpr int kSlowWriters = 3;
constexpr int kSlowRecords = 300;
constexpr long kLinesAWriteMayWaitFor = 20;
std::atomic<long> gSinkCalls { 0 };
std::atomic<int> gSeenOf[kSlowWriters + 1];
// The last record each writer has begun to write.
std::atomic<int> gBegunOf[kSlowWriters + 1];
std::atomic<bool> gStopping { false };
std::atomic<bool> gStopReturned { false };
std::atomic<bool> gInSlowCall { false };
// Set by main for the first writer's next record, which it marks SLOW.
std::atomic<bool> gSlowAsked { false };

// A sink that takes `per` for each record, and five times as long more for one marked SLOW.
std::function<void(const std::string &)> slowSink(std::chrono::milliseconds per)
{
    return [per](const std::string &line) {
        std::fprintf(stderr, "sink: %s\n", line.c_str());
        static const std::string kWriter = "rec:w";
        const std::size_t at = line.find(kWriter);
        if (at != std::string::npos) {
            const int writer = std::atoi(line.c_str() + at + kWriter.size());
            const int n = std::atoi(line.c_str() + line.find(':', at + kWriter.size()) + 1);
            if (writer >= 1 && writer <= kSlowWriters)
                gSeenOf[writer].store(n);
        }
        if (line.find("SLOW") != std::string::npos) {
            gInSlowCall.store(true);
            std::this_thread::sleep_for(per * 5);
            gInSlowCall.store(false);
        }
        std::this_thread::sleep_for(per);
        ++gSinkCalls;
    };
}

// One writer of the slow cases: logs until main's end has returned. In real-time mode each write
// returns once its record is out, having waited for no more lines than the writers have pending.
void slowWriter(int writer)
{
    const std::string who = "w" + std::to_string(writer);
    for (int k = 1; !gStopReturned.load() && k <= kSlowRecords; ++k) {
        gBegunOf[writer].store(k);
        const long before = gSinkCalls.load();
        logRecord(who, k, writer == 1 && gSlowAsked.exchange(false) ? " SLOW" : "");
        const long waited = gSinkCalls.load() - before;
        if (gMode == Log::WybLogType::REALTIME && !gStopping.load()) {
            if (gSeenOf[writer].load() < k)
                std::fprintf(stderr, "A WRITE RETURNED BEFORE ITS RECORD WAS OUT: %s:%d\n",
                    who.c_str(), k);
            // Each thread that logs (these writers, main, the SDK's own) has one line pending at
            // most; a writer held for the others waits for dozens.
            if (waited > kLinesAWriteMayWaitFor)
                std::fprintf(stderr, "A WRITE WAITED FOR %ld LINES: %s:%d\n", waited,
                    who.c_str(), k);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

enum class End { Stop, Uninit, Exit };

bool waitUntil(const std::function<bool()> &condition)
{
    const auto until = std::chrono::steady_clock::now() + kGuard;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int slowSinkRun(End end)
{
    Log::Logger::setOutputSink(slowSink(std::chrono::milliseconds(10)));
    if (WybCore::init(Log::WybLogLevel::INFO, gMode, nullptr) != 0)
        return 91;
    std::thread writers[kSlowWriters];
    for (int w = 0; w < kSlowWriters; ++w)
        writers[w] = std::thread(slowWriter, w + 1);
    if (!waitUntil([] {
            for (int w = 1; w <= kSlowWriters; ++w) {
                if (gSeenOf[w].load() < 5)
                    return false;
            }
            return true;
        }))
        std::_Exit(94); // the writers are not joined then
    if (end == End::Exit) {
        // Main's last words, as a crash handler's are, while a writer's record is in the sink.
        gSlowAsked.store(true);
        if (!waitUntil([] { return gInSlowCall.load(); }))
            std::_Exit(95);
        Log::Logger::write(Log::WybLogLevel::CRITICAL, std::this_thread::get_id(), "client",
            "slowSinkRun", __LINE__, "rec:main:1");
        std::_Exit(kStatus);
    }
    // What the stop may put out: the records begun by now that the sink has not taken yet, one
    // more per writer that begins its write as the stop begins, and the SDK's own records.
    gStopping.store(true);
    const long seenAtStop = gSinkCalls.load();
    long pending = 2 * kSlowWriters + 20;
    for (int w = 1; w <= kSlowWriters; ++w)
        pending += gBegunOf[w].load() - gSeenOf[w].load();
    if (end == End::Stop)
        Log::Logger::stop(true);
    else
        WybCore::uninit();
    const long took = gSinkCalls.load() - seenAtStop;
    gStopReturned.store(true);
    for (std::thread &writer : writers)
        writer.join();
    if (took > pending)
        std::fprintf(stderr, "THE STOP WAS HELD: it put out %ld lines, %ld were due\n", took,
            pending);
    if (end == End::Stop)
        WybCore::uninit();
    return kStatus;
}

// Something a sink captured that stops the logger as it goes: the last copy of a replaced sink
// is dropped by the thread that ran it, on its way out of the call.
struct Stopper
{
    bool uninit = false;
    ~Stopper()
    {
        if (uninit)
            WybCore::uninit();
        else
            Log::Logger::stop(true);
    }
};

std::atomic<bool> gInHold { false };
std::atomic<bool> gMainLogs { false };

// Thread B's record is in the first sink when main replaces it and logs; when that sink returns,
// B drops it, and its capture stops the logger: main's record goes to the second sink, which is
// idle, and nothing waits for B's own output.
int ownStop(bool uninit)
{
    auto stopper = std::make_shared<Stopper>();
    stopper->uninit = uninit;
    Log::Logger::setOutputSink([stopper](const std::string &line) {
        std::fprintf(stderr, "first sink: %s\n", line.c_str());
        if (line.find("HOLD") == std::string::npos)
            return;
        gInHold.store(true);
        // Until main has handed its record out and waits.
        if (!waitUntil([] { return gMainLogs.load() && mainThreadWaits(); }))
            std::fputs("MAIN NEVER WAITED FOR ITS RECORD\n", stderr);
    });
    stopper.reset();
    if (WybCore::init(Log::WybLogLevel::INFO, Log::WybLogType::REALTIME, nullptr) != 0)
        return 91;
    std::thread b([] { logRecord("b", 1, " HOLD"); });
    if (!waitUntil([] { return gInHold.load(); }))
        return 94;
    Log::Logger::setOutputSink(
        [](const std::string &line) { std::fprintf(stderr, "second sink: %s\n", line.c_str()); });
    gMainLogs.store(true);
    logRecord("main", 1);
    b.join();
    WybCore::uninit();
    return kStatus;
}

// Delayed: the first record takes the sink over a second, and main's uninit comes while it is
// there: a sink that returns is waited for, however slowly, and gets every record.
int slowStop()
{
    Log::Logger::setOutputSink([](const std::string &line) {
        std::fprintf(stderr, "sink: %s\n", line.c_str());
        if (line.find("SLOW") != std::string::npos) {
            gInSlowCall.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        }
    });
    if (WybCore::init(Log::WybLogLevel::INFO, Log::WybLogType::DELAYED, nullptr) != 0)
        return 91;
    std::thread worker([] {
        for (int k = 1; k <= 3; ++k)
            logRecord("worker", k, k == 1 ? " SLOW" : "");
    });
    if (!waitUntil([] { return gInSlowCall.load(); }))
        return 94;
    for (int k = 1; k <= 3; ++k)
        logRecord("main", k);
    worker.join();
    WybCore::uninit();
    return kStatus;
}

int twoInits()
{
    std::atomic<int> ready { 0 };
    const auto together = [&ready](int step) {
        ++ready;
        while (ready.load() < 2 * step)
            std::this_thread::yield();
    };
    const auto both = [&together] {
        together(1);
        const int answer = WybCore::init(Log::WybLogLevel::WARNING, gMode, nullptr);
        std::fprintf(stderr, "init answered %d\n", answer);
        together(2);
        WybCore::uninit();
    };
    std::thread first(both);
    std::thread second(both);
    first.join();
    second.join();
    return kStatus;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && parse(argv[1], gEntry) && parse(argv[2], gContext) && parse(argv[3], gMode))
        return reentry();
    if (argc == 3 && std::strcmp(argv[1], "throw") == 0 && parse(argv[2], gMode))
        return throwingSink();
    if (argc == 3 && std::strcmp(argv[1], "two-inits") == 0 && parse(argv[2], gMode))
        return twoInits();
    if (argc == 3 && std::strcmp(argv[1], "drain") == 0)
        return drain(std::strcmp(argv[2], "again") == 0);
    if (argc == 2 && std::strcmp(argv[1], "exit-order") == 0)
        return exitOrder();
    if (argc == 2 && std::strcmp(argv[1], "hot-plug-throws") == 0)
        return hotPlugThrows();
    if (argc == 4 && std::strcmp(argv[1], "slow") == 0 && parse(argv[2], gMode)) {
        const struct
        {
            const char *name;
            End end;
        } ends[] = { { "stop", End::Stop }, { "uninit", End::Uninit }, { "exit", End::Exit } };
        for (const auto &e : ends) {
            if (std::strcmp(argv[3], e.name) == 0)
                return slowSinkRun(e.end);
        }
    }
    if (argc == 3 && std::strcmp(argv[1], "own-stop") == 0)
        return ownStop(std::strcmp(argv[2], "uninit") == 0);
    if (argc == 2 && std::strcmp(argv[1], "slow-stop") == 0)
        return slowStop();
    return kUsage;
}
