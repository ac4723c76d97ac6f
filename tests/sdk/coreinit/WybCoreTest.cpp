// SDK start-up and shut-down: version line, module tables, loop thread and log drain.
#include "SDKModule.h"
#include "SdkMainContext.h"
#include "wybsdk/WybCore.h"
#include "wybsdk/WybLogger.h"
#include "wybsdk/WybModuleInfo.h"

#include <gtest/gtest.h>
#include <glib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <regex>
#include <thread>

using namespace WYBSDK;
using namespace WYBSDK::Log;

namespace {

std::mutex gLinesMutex;
std::vector<std::string> gLines;

std::vector<std::string> capturedLines()
{
    std::lock_guard<std::mutex> guard(gLinesMutex);
    return gLines;
}

void captureLogger()
{
    Logger::setOutputSink([](const std::string &line) {
        std::lock_guard<std::mutex> guard(gLinesMutex);
        gLines.push_back(line);
    });
}

gboolean noteThread(gpointer data)
{
    static_cast<std::atomic<std::thread::id> *>(data)->store(std::this_thread::get_id());
    return G_SOURCE_REMOVE;
}

} // namespace

TEST(WybCoreTest, VersionIsKnownBeforeInit)
{
    EXPECT_STREQ(WybCore::getVersion(), "1.35.5.1");
}

TEST(WybCoreTest, UninitWithoutInitIsHarmless)
{
    WybCore::uninit();
    EXPECT_EQ(sdkMainContext(), nullptr);
}

// One process, one SDK session: device discovery does not start again after uninit.
TEST(WybCoreTest, SessionLifecycle)
{
    captureLogger();
    ASSERT_EQ(WybCore::init(WybLogLevel::NONE, WybLogType::DELAYED, nullptr), 0);

    auto lines = capturedLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(
            lines[0], std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} )"
                                 R"(WybCore: v1\.35\.5\.1 Log Level: NONE Log Type: DELAYED)")))
            << lines[0];

    // A second init changes nothing, not even the level.
    EXPECT_EQ(WybCore::init(WybLogLevel::DEBUG, WybLogType::REALTIME, nullptr), 0);
    EXPECT_EQ(capturedLines().size(), 1u);
    EXPECT_EQ(Logger::getLogLevel(), WybLogLevel::NONE);

    std::unique_ptr<WybList<WybModule>> modules(WybModuleInfo::getSupportedModules());
    ASSERT_EQ(modules->size(), 1u);
    EXPECT_EQ(static_cast<int>(modules->at(0)), 0);
    EXPECT_FALSE(WybModuleInfo::isNVIDIAMaxineAudioEffectsSupported());
    EXPECT_FALSE(WybModuleInfo::isNVIDIAMaxineVideoEffectsSupported(L"x"));
    EXPECT_EQ(WybModuleInfo::loadModule(static_cast<WybModule>(30), nullptr), -3);
    EXPECT_EQ(WybModuleInfo::loadModule(static_cast<WybModule>(50), nullptr), -3);
    EXPECT_EQ(WybModuleInfo::loadModule(static_cast<WybModule>(7), nullptr), -10);
    // None of the probed back-end elements exists in a stock installation.
    EXPECT_TRUE(SDKModule::mGraphAPIs.empty());

    // The loop runs on its own context and thread, not on the default context.
    GMainContext *context = sdkMainContext();
    ASSERT_NE(context, nullptr);
    EXPECT_NE(context, g_main_context_default());
    std::atomic<std::thread::id> ranOn{};
    g_main_context_invoke(context, noteThread, &ranOn);
    for (int i = 0; i < 500 && ranOn.load() == std::thread::id(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_NE(ranOn.load(), std::thread::id());
    EXPECT_NE(ranOn.load(), std::this_thread::get_id());
    g_main_context_unref(context);

    WybCore::uninit();
    EXPECT_EQ(sdkMainContext(), nullptr);
    Logger::setOutputSink(nullptr);
}

TEST(WybCoreTest, DebugInitNamesTheLibraryFileUnderInit)
{
    captureLogger();
    {
        std::lock_guard<std::mutex> guard(gLinesMutex);
        gLines.clear();
    }
    ASSERT_EQ(WybCore::init(WybLogLevel::DEBUG, WybLogType::REALTIME, nullptr), 0);
    WybCore::uninit();
    Logger::setOutputSink(nullptr);

    // The record belongs to the public operation, whatever helper writes it.
    const std::regex pathLine(R"(\[[^\]]+\] DEBUG    \[0x[0-9a-f]+\] WybCore:init:\d+ )"
                              R"(WYBSDK path: "[^"]*libwybsdk[^"]*")");
    bool found = false;
    for (const std::string &line : capturedLines())
        found = found || std::regex_match(line, pathLine);
    EXPECT_TRUE(found);
}

TEST(WybCoreTest, UninitWritesEveryQueuedLine)
{
    // The logger alone, as WybCore::uninit stops it: a burst queued right before the stop.
    captureLogger();
    {
        std::lock_guard<std::mutex> guard(gLinesMutex);
        gLines.clear();
    }
    Logger::start(WybLogLevel::DEBUG, WybLogType::DELAYED, "");
    const char *const MODULE_NAME = "WybCoreTest";
    for (int i = 0; i < 1000; ++i)
        WYB_LOG_DEBUG("line %d", i);
    WybCore::uninit();
    EXPECT_EQ(capturedLines().size(), 1000u);
    Logger::setOutputSink(nullptr);
}
