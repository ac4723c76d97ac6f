// Web links through the recording URL opener; online probes against the loopback server.
#include "services/web/NetworkManager.h"

#include "LoopbackHttpServer.h"
#include "RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QTcpServer>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Checks which web pages get opened, who is told when the desktop refuses one, and how online
// probes judge their target. Page tests use an opener that records each address and can be told to
// refuse. Probe tests point the manager at a loopback server through environment variables, start
// a probe and run the event loop until its callback answers. The refused-page report is set on the
// class and not on one manager, so a test that installs it must take it out again.
TEST(NetworkManagerTest, PagesOpenOnTheMakersSite)
{
    RecordingUrlOpener opener;
    NetworkManager manager;
    manager.openUrlCorvane();
    manager.openUrlCorvaneFAQ();
    manager.openUrlCorvaneOccupied();
    manager.openUrlLearnMore();
    // A page the desktop refuses is reported to the user: DesktopOpenTest.

    EXPECT_EQ(opener.targets(RecordingUrlOpener::Action::OpenUrl),
        (QStringList { "https://www.corvane.com/",
            "https://www.corvane.com/gaming/support_faq/main",
            "https://www.corvane.com/obs-occupied",
            "https://www.corvane.com/app_privacy/privacy_policy.html" }));
}

// A page the desktop refuses goes to the report the application installs (the dialogs' box:
// DesktopOpenTest), an opened one does not; with no report installed a refusal is only logged.
TEST(NetworkManagerTest, ARefusedPageGoesToTheInstalledReport)
{
    // Static so that the lambda below can reach it without a capture; cleared because it keeps its
    // content if the test is repeated in one process.
    static QStringList reported;
    reported.clear();
    struct Uninstall
    {
        // Removes the report however the test ends; left in place, it would go on receiving
        // refusals from later tests.
        ~Uninstall() { NetworkManager::setRefusedPageReport(nullptr); }
    } uninstall;
    RecordingUrlOpener opener;
    NetworkManager manager;
    opener.setResult(false);
    // Refused while no report is installed, so this page must not show up in the list, not even
    // after the installation below.
    manager.openUrlCorvaneFAQ();
    NetworkManager::setRefusedPageReport([](const QUrl &page) { reported << page.toString(); });
    opener.setResult(true);
    manager.openUrlCorvane();
    opener.setResult(false);
    manager.openUrlCorvaneOccupied();

    EXPECT_EQ(opener.targets(RecordingUrlOpener::Action::OpenUrl).size(), 3);
    // Of three pages, the first was refused before there was a report and the second was opened,
    // which leaves the third.
    EXPECT_EQ(reported, QStringList { "https://www.corvane.com/obs-occupied" });
}

// One probe's answer, waited for; none when it did not come within the bound.
std::optional<bool> answerOf(
    const std::function<void(NetworkManager &, NetworkManager::Answer)> &probe)
{
    NetworkManager manager;
    // Stays empty when the bound runs out, and empty equals neither true nor false, so a probe
    // that never answers fails either expectation. The bound must remain longer than the deadlines
    // passed to the probes, at most 3500 ms here.
    std::optional<bool> answer;
    probe(manager, [&answer](bool online) { answer = online; });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 20000);
    return answer;
}

class NetworkProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server is a member and already exists when SetUp runs, so its address is known. The
        // variables have to be set before a probe starts.
        qputenv("TAVRIN_PROBE_URL", m_server.baseUrl().toUtf8());
        qputenv("TAVRIN_API_URL", m_server.baseUrl().toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("TAVRIN_PROBE_URL");
        qunsetenv("TAVRIN_API_URL");
    }

    static LoopbackHttpServer::Route answer(int status)
    {
        LoopbackHttpServer::Route route;
        route.status = status;
        route.contentType = "text/html";
        return route;
    }

    // Built anew for each test, so the recorded requests start from none and can be counted
    // exactly.
    LoopbackHttpServer m_server;
};

TEST_F(NetworkProbeTest, OnlineExactlyWhenTheTargetAnswers200)
{
    // Only 200 counts as online: 204 is a success status too, yet is expected to read as offline.
    // The body makes no difference.
    const struct
    {
        int status;
        QByteArray body;
        bool online;
    } cases[] = {
        { 200, "", true },
        { 200, "<html></html>", true },
        { 204, "", false },
        { 404, "", false },
        { 500, "oops", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        LoopbackHttpServer::Route route = answer(c.status);
        route.body = c.body;
        m_server.setRoute("/", route);
        m_server.setRoute("/api/v2/wyb/version/", route);
        EXPECT_EQ(answerOf([](NetworkManager &m, auto a) { m.isNetworkOnlineGoogle(a); }),
            std::optional<bool>(c.online));
        EXPECT_EQ(answerOf([](NetworkManager &m, auto a) { m.isNetworkOnlineCorvane(a); }),
            std::optional<bool>(c.online));
    }

    const QList<LoopbackHttpServer::Request> requests = m_server.requests();
    // Five cases with two probes each make ten, so a probe that retried or skipped its request
    // would show. As each answer is awaited before the next probe starts, entries 0 and 1 belong
    // to the first case in call order.
    ASSERT_EQ(requests.size(), 10);
    EXPECT_EQ(requests.at(0).method, "GET");
    EXPECT_EQ(requests.at(0).path, "/");
    EXPECT_EQ(requests.at(1).path, "/api/v2/wyb/version/");
    EXPECT_EQ(requests.at(1).headers.value("user-agent"), "RoDezAradaro 1.0");
}

TEST_F(NetworkProbeTest, SilentTargetIsOfflineAfterTheTimeout)
{
    LoopbackHttpServer::Route silent;
    silent.silent = true;
    m_server.setRoute("/silent", silent);

    QElapsedTimer clock;
    clock.start();
    const QString url = m_server.baseUrl() + "/silent";
    EXPECT_EQ(answerOf([&url](NetworkManager &m, auto a) { m.checkNetworkOnline(url, 300, a); }),
        std::optional<bool>(false));
    // The lower limit shows that the probe waited for its deadline of 300 ms, with some slack for
    // timers that fire early. The upper one keeps the answer well away from the 20-second bound of
    // the helper.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(m_server.requests().size(), 1);
}

// A probe's answer is for the one that asked: once its manager has gone, nothing answers, though
// the probe's deadline passes before that of a probe started after it, which does answer.
TEST_F(NetworkProbeTest, AManagerThatWentGetsNoAnswer)
{
    LoopbackHttpServer::Route silent;
    silent.silent = true;
    m_server.setRoute("/silent", silent);
    const QString url = m_server.baseUrl() + "/silent";

    QStringList answered;
    auto gone = std::make_unique<NetworkManager>();
    gone->checkNetworkOnline(url, 300, [&answered](bool) { answered << "gone"; });
    // Waits until the request has reached the server, so the manager is destroyed with its probe
    // really in flight and not before it began.
    ASSERT_TRUE(m_server.waitForRequests(1, 20000));
    gone.reset();
    NetworkManager staying;
    staying.checkNetworkOnline(url, 300, [&answered](bool) { answered << "staying"; });
    // Ends at the first answer, whoever gives it; a late one from the destroyed manager would be
    // due earlier and appear in the list as "gone".
    ASSERT_TRUE(QTest::qWaitFor([&answered] { return !answered.isEmpty(); }, 20000));
    EXPECT_EQ(answered, QStringList { "staying" });
}

TEST_F(NetworkProbeTest, RefusedConnectionIsOffline)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        // Port 0 lets the system pick a free one. The listener closes at the end of this block,
        // which leaves a port number that very likely nobody listens on.
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(closedPort);
    // Only the offline answer is checked, not its speed: a connection that ran into the 3500 ms
    // deadline instead of being refused would pass too.
    EXPECT_EQ(answerOf([&url](NetworkManager &m, auto a) { m.checkNetworkOnline(url, 3500, a); }),
        std::optional<bool>(false));
}

} // namespace
