// A client of the SDK's public headers whose log sink, or an exit handler that the sink's exit()
// runs, or another thread during that exit, comes back into the SDK. Run by LoggerReentryTest on
// the capture-card scenario; it ends with status 7. Its records carry "rec:<who>:<n>", so that
// the test can tell each one, wherever it went: "sink: " lines are the sink's, others went to
// standard error. What must never happen is said in capitals.
//
//   <entry> <context> <mode>
//     entry    write | write-text | start | stop | set-sink | init | uninit
//     context  in-sink       the sink calls the entry point on the record marked TRIGGER
//              exit-handler  the sink calls exit() there; exit handlers registered before and
//                            after init call the entry point
//              other-thread  the sink calls exit() there; meanwhile another thread calls the
//                            entry point and logs, and the exit handlers wait for it to go on
//     mode     realtime | delayed
//   throw <mode>        a sink that throws on two records of five
//   two-inits <mode>    init on two threads at once, then uninit on both at once
#include "wybsdk/WybCore.h"
#include "wybsdk/WybLogger.h"

#include <atomic>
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

using namespace WYBSDK;

namespace {

constexpr int kStatus = 7;
constexpr int kUsage = 2;
constexpr int kOtherRecords = 200;
// Guards against a fault that would otherwise hang the program: never reached when it works.
constexpr std::chrono::seconds kGuard(20);

enum class Entry { Write, WriteText, Start, Stop, SetSink, Init, Uninit };
enum class Context { InSink, ExitHandler, OtherThread };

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

// A sink with a capture it uses after the entry point it calls returns, so a sink destroyed in
// its own call shows; it guards its output with a lock of its own, so that being entered again
// from inside itself would wait for good (it says so instead).
std::function<void(const std::string &)> makeSink()
{
    const std::string prefix = "sink: ";
    return [prefix](const std::string &line) {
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
    // A stop waits for the output in progress, which the exiting sink never ends; so does the
    // logger's stop inside uninit. The process ends under them.
    return gEntry == Entry::Stop || gEntry == Entry::Uninit;
}

// An exit handler: calls the entry point, or waits for the other thread to go on.
void inExitHandler(const char *who)
{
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
        { "start", Entry::Start }, { "stop", Entry::Stop }, { "set-sink", Entry::SetSink },
        { "init", Entry::Init }, { "uninit", Entry::Uninit } };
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

int reentry()
{
    if (gContext != Context::InSink)
        std::atexit([] { inExitHandler("handler-before"); });
    Log::Logger::setOutputSink(makeSink());
    if (WybCore::init(Log::WybLogLevel::INFO, gMode, nullptr) != 0)
        return 91;
    if (gContext != Context::InSink)
        std::atexit([] { inExitHandler("handler-after"); });
    if (gContext == Context::OtherThread)
        std::thread(otherThread).detach();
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
    return kUsage;
}
