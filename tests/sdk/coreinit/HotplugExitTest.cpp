// A hot-plug callback that does not come back in time (HotplugExitProgram.cpp): one inside exit()
// whose clean-up waits for the SDK, one held past main's uninit, one that deregisters a callback
// of its own round. The program ends by itself with its own status, and no wait of the SDK's
// waits on its own thread.
#include "ClientRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int kStatus = 7;
const std::string kLetGo = "A hot-plug callback has not returned for";

void expectNoFault(const std::string &said)
{
    for (const char *fault : { "NEVER", "THE CALLBACK WAS" })
        EXPECT_EQ(said.find(fault), std::string::npos) << fault << " in:\n" << said;
}

} // namespace

// The callback calls exit(); a clean-up run by that exit (an exit handler registered before or
// after init, a global object's destructor) joins a thread that calls uninit or deregisters the
// callback, which waits for the thread inside exit(): the wait lets that callback go after the
// bound, and the process ends with the callback's status.
TEST(HotplugExitTest, ACleanUpAtACallbacksExitThatWaitsForTheSdkEndsTheProcess)
{
    std::vector<QStringList> cases;
    for (const char *who : { "handler-before", "handler-after", "global" }) {
        for (const char *entry : { "uninit", "deregister" })
            cases.push_back({ "exit", who, entry });
    }
    const std::vector<ChildRun> runs = runClients(WYB_HOTPLUG_EXIT_PROGRAM, cases);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].join(' ').toStdString());
        if (expectItsOwnStatus(runs[i], kStatus))
            expectNoFault(runs[i].said);
    }
}

// A callback still in its call when main's uninit stops the watch is let go after the bound and
// said once; when it returns later, the rest of its round is not called.
TEST(HotplugExitTest, ACallbackLetGoByUninitEndsItsRoundWithNoOtherCall)
{
    const ChildRun run = runClient(WYB_HOTPLUG_EXIT_PROGRAM, { "let-go" });
    if (!expectItsOwnStatus(run, kStatus))
        return;
    expectNoFault(run.said);
    EXPECT_NE(run.said.find("callbacks after uninit: 0\n"), std::string::npos) << run.said;
    const std::size_t first = run.out.find(kLetGo);
    EXPECT_NE(first, std::string::npos) << run.out;
    if (first != std::string::npos)
        EXPECT_EQ(run.out.find(kLetGo, first + 1), std::string::npos) << run.out;
}

// A callback deregisters itself, or the callback after it in the same round: it waits for no
// round (its own never ends while it waits), and the one deregistered is not called again.
TEST(HotplugExitTest, ACallbackThatDeregistersOneOfItsRoundWaitsForNothing)
{
    const std::vector<QStringList> cases = { { "deregister", "self" }, { "deregister", "other" } };
    const std::vector<ChildRun> runs = runClients(WYB_HOTPLUG_EXIT_PROGRAM, cases);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].join(' ').toStdString());
        const ChildRun &run = runs[i];
        if (!expectItsOwnStatus(run, kStatus))
            continue;
        expectNoFault(run.said);
        // A wait there could only end by letting its own call go.
        EXPECT_EQ(run.out.find(kLetGo), std::string::npos) << run.out;
        std::smatch calls;
        ASSERT_TRUE(std::regex_search(
            run.said, calls, std::regex("calls: first ([0-9]+), second ([0-9]+)")))
            << run.said;
        const int first = std::stoi(calls[1].str());
        const int second = std::stoi(calls[2].str());
        if (cases[i][1] == "self") {
            EXPECT_EQ(first, 1) << run.said;
            EXPECT_GE(second, 2) << "the second callback missed the card's return:\n" << run.said;
        } else {
            EXPECT_EQ(second, 0) << run.said;
            EXPECT_GE(first, 2) << run.said;
        }
    }
}
