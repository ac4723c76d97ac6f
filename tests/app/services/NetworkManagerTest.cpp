// Web links through the recording URL opener; online probes against the loopback server.
#include "services/web/NetworkManager.h"

#include "LoopbackHttpServer.h"
#include "RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>

namespace {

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
    static QStringList reported;
    reported.clear();
    struct Uninstall
    {
        ~Uninstall() { NetworkManager::setRefusedPageReport(nullptr); }
    } uninstall;
    RecordingUrlOpener opener;
    NetworkManager manager;
    opener.setResult(false);
    manager.openUrlCorvaneFAQ();
    NetworkManager::setRefusedPageReport([](const QUrl &page) { reported << page.toString(); });
    opener.setResult(true);
    manager.openUrlCorvane();
    opener.setResult(false);
    manager.openUrlCorvaneOccupied();

    EXPECT_EQ(opener.targets(RecordingUrlOpener::Action::OpenUrl).size(), 3);
    EXPECT_EQ(reported, QStringList { "https://www.corvane.com/obs-occupied" });
}

class NetworkProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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

    LoopbackHttpServer m_server;
};

TEST_F(NetworkProbeTest, OnlineExactlyWhenTheTargetAnswers200)
{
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
        NetworkManager manager;
        EXPECT_EQ(manager.isNetworkOnlineGoogle(), c.online);
        EXPECT_EQ(manager.isNetworkOnlineCorvane(), c.online);
    }

    const QList<LoopbackHttpServer::Request> requests = m_server.requests();
    ASSERT_EQ(requests.size(), 10);
    EXPECT_EQ(requests.at(0).method, "GET");
    EXPECT_EQ(requests.at(0).path, "/");
    EXPECT_EQ(requests.at(1).path, "/api/v2/wyb/version/");
    EXPECT_EQ(requests.at(1).headers.value("user-agent"), "RoDezAradaro 1.0");
}

TEST_F(NetworkProbeTest, SilentTargetIsOfflineAfterTheTimeoutWhileEventsGoOn)
{
    LoopbackHttpServer::Route silent;
    silent.silent = true;
    m_server.setRoute("/silent", silent);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);

    NetworkManager manager;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(manager.checkNetworkOnline(m_server.baseUrl() + "/silent", 300));
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(NetworkProbeTest, RefusedConnectionIsOffline)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    NetworkManager manager;
    EXPECT_FALSE(
        manager.checkNetworkOnline(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort), 3500));
}

} // namespace
