// Usage events against a loopback analytics endpoint: the consent gate, the once-a-day list, the
// body of each post and the pace of the queue.
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/settings/CommonSettingManager.h"

#include "LoopbackHttpServer.h"
#include "wybplatform/Delays.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

namespace {

using wyb::platform::Delays;

constexpr char kMeasurementId[] = "G-TEST000001";
constexpr char kApiSecret[] = "abcdefghij_KLMNOPQR-12";
// With the test scale of 0.1 the send interval is 150 ms.
constexpr double kScale = 0.1;
constexpr int kIntervalMs = 150;
// A bound on waiting for something that is due, not a measure of speed: a loaded machine
// under a sanitizer takes seconds for a loopback post.
constexpr int kEventWaitMs = 60000;

QString today()
{
    return QDate::currentDate().toString("yyyyMMdd");
}

class DelegateGoogleAnalyticsV4Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(commonConfigFolder()).removeRecursively();
        m_oldScale = Delays::scale();
        Delays::setScale(kScale);
        LoopbackHttpServer::Route accepted;
        accepted.status = 204;
        m_server.setRoute("/mp/collect", accepted);
        qputenv("TAVRIN_ANALYTICS_URL", m_server.baseUrl().toUtf8());
        qputenv("TAVRIN_ANALYTICS_MEASUREMENT_ID", kMeasurementId);
        qputenv("TAVRIN_ANALYTICS_API_SECRET", kApiSecret);
        setConsent(false, true);
    }

    void TearDown() override
    {
        DelegateGoogleAnalyticsV4::deleteInstance();
        qunsetenv("TAVRIN_ANALYTICS_URL");
        qunsetenv("TAVRIN_ANALYTICS_MEASUREMENT_ID");
        qunsetenv("TAVRIN_ANALYTICS_API_SECRET");
        Delays::setScale(m_oldScale);
    }

    static void setConsent(bool firstExecute, bool agree)
    {
        store()->updateFirstExecuteProgram(firstExecute);
        store()->updateAgreeUecImprovement(agree);
    }

    static CommonSettingManager *store() { return CommonSettingManager::getInstance(); }

    // Pumps events until count posts arrived or the time is up.
    bool waitForPosts(int count)
    {
        return QTest::qWaitFor([&] { return m_server.requests().size() >= count; }, kEventWaitMs);
    }

    // Long enough for several ticks of the send timer.
    static void idle() { QTest::qWait(4 * kIntervalMs); }

    LoopbackHttpServer m_server;
    double m_oldScale = 1.0;
};

TEST_F(DelegateGoogleAnalyticsV4Test, NothingIsQueuedOrSentWithoutAnsweredConsent)
{
    struct Case
    {
        const char *what;
        bool firstExecute;
        bool agree;
        bool configured;
    };
    const Case cases[] = {
        { "consent box not answered yet", true, true, true },
        { "declined at the box", false, false, true },
        { "not answered and off", true, false, true },
        { "agreed but no measurement keys", false, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(commonConfigFolder()).removeRecursively();
        setConsent(c.firstExecute, c.agree);
        if (!c.configured)
            qunsetenv("TAVRIN_ANALYTICS_API_SECRET");
        DelegateGoogleAnalyticsV4::deleteInstance();
        auto *delegate = DelegateGoogleAnalyticsV4::getInstance();
        const QStringList before = store()->getGaV4OneDayEvents();

        delegate->updateGoogleAnalytics(Analytics::AppVersion, { { Analytics::Result, "4.1.17" } });
        delegate->updateGoogleAnalytics(Analytics::HdcpDetection, { { Analytics::Result, "On" } });
        idle();

        EXPECT_EQ(store()->getGaV4OneDayEvents(), before);
        EXPECT_TRUE(m_server.requests().isEmpty());
        qputenv("TAVRIN_ANALYTICS_API_SECRET", kApiSecret);
    }
}

TEST_F(DelegateGoogleAnalyticsV4Test, PostsOneEventPerTickWithTheMeasurementProtocolBody)
{
    auto *delegate = DelegateGoogleAnalyticsV4::getInstance();
    const QString clientId = store()->getGaV4Uuid();
    auto *sendTimer = delegate->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    auto *network
        = delegate->findChild<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(sendTimer && network);

    // The pace is told by the send timer's own ticks rather than by arrival times, which carry
    // the machine's load (the first post also sets up the connection).
    QList<QPointer<QNetworkReply>> made;
    const auto newPosts = [&] {
        int count = 0;
        for (QNetworkReply *reply :
            network->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly)) {
            if (!made.contains(reply)) {
                made.append(reply);
                ++count;
            }
        }
        return count;
    };
    QList<int> postsPerTick;
    QObject receiver;
    // Connected after the delegate, so it runs once the tick's post is made.
    QObject::connect(
        sendTimer, &QTimer::timeout, &receiver, [&] { postsPerTick.append(newPosts()); });

    delegate->updateGoogleAnalytics(Analytics::AppLanguage, { { Analytics::Result, "English" } });
    delegate->updateGoogleAnalytics(Analytics::HdcpDetection, { { Analytics::Result, "On" } });
    delegate->updateGoogleAnalytics(Analytics::ClickFAQCount, {});
    // Nothing goes out at the offer: the burst waits one interval after its last event.
    EXPECT_EQ(newPosts(), 0);
    EXPECT_TRUE(sendTimer->isActive());
    EXPECT_EQ(sendTimer->interval(), kIntervalMs);

    // One post per tick; the tick that finds the queue empty stops the timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sendTimer->isActive(); }, kEventWaitMs));
    EXPECT_EQ(postsPerTick, QList<int>({ 1, 1, 1, 0 }));
    ASSERT_TRUE(waitForPosts(3));
    idle();
    ASSERT_EQ(m_server.requests().size(), 3);

    // Each post is one event as indented JSON with its members sorted by name. Posts of
    // successive ticks may travel on connections of their own, so the bodies are compared
    // without their order of arrival.
    QList<QByteArray> expected;
    for (const char *json : {
             R"({"client_id":"%1","events":[{"name":"AppLanguage",)"
             R"("params":{"Result":"English","engagement_time_msec":"100"}}]})",
             R"({"client_id":"%1","events":[{"name":"HdcpDetection",)"
             R"("params":{"Result":"On","engagement_time_msec":"100"}}]})",
             R"({"client_id":"%1","events":[{"name":"ClickFAQCount"}]})",
         }) {
        expected.append(QJsonDocument::fromJson(QString::fromLatin1(json).arg(clientId).toUtf8())
                            .toJson(QJsonDocument::Indented));
    }
    QList<QByteArray> bodies;
    for (const LoopbackHttpServer::Request &request : m_server.requests()) {
        SCOPED_TRACE(request.body.toStdString());
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/mp/collect");
        const QUrlQuery query(QString::fromUtf8(request.query));
        EXPECT_EQ(query.queryItemValue("measurement_id"), kMeasurementId);
        EXPECT_EQ(query.queryItemValue("api_secret"), kApiSecret);
        EXPECT_EQ(request.headers.value("content-type"), "application/json");
        bodies.append(request.body);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, expected);
}

TEST_F(DelegateGoogleAnalyticsV4Test, OnceADayEventsPassOncePerDay)
{
    auto *delegate = DelegateGoogleAnalyticsV4::getInstance();
    for (int i = 0; i < 2; ++i) {
        delegate->updateGoogleAnalytics(
            Analytics::AppLanguage, { { Analytics::Result, "English" } });
        delegate->updateGoogleAnalytics(Analytics::HdcpDetection, { { Analytics::Result, "Off" } });
    }
    EXPECT_EQ(store()->getGaV4OneDayEvents(), (QStringList { today(), "AppLanguage" }));
    ASSERT_TRUE(waitForPosts(3));
    idle();
    EXPECT_EQ(m_server.requests().size(), 3);

    // A restart on the same day keeps the list, so the event stays suppressed.
    DelegateGoogleAnalyticsV4::deleteInstance();
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(Analytics::AppLanguage, {});
    idle();
    EXPECT_EQ(m_server.requests().size(), 3);
}

TEST_F(DelegateGoogleAnalyticsV4Test, WithdrawnConsentDropsTheQueue)
{
    auto *delegate = DelegateGoogleAnalyticsV4::getInstance();
    delegate->updateGoogleAnalytics(Analytics::RgbModel, { { Analytics::Result, "Auto" } });
    ASSERT_TRUE(waitForPosts(1));

    // Consent is withdrawn with two events queued, before the event loop runs again: no tick
    // can come in between, however slow the machine.
    delegate->updateGoogleAnalytics(Analytics::RgbModel, { { Analytics::Result, "Off" } });
    delegate->updateGoogleAnalytics(Analytics::RgbModel, { { Analytics::Result, "ThirdParty" } });
    store()->updateAgreeUecImprovement(false);
    idle();
    EXPECT_EQ(m_server.requests().size(), 1);

    // Agreeing again sends only what is offered from then on.
    store()->updateAgreeUecImprovement(true);
    idle();
    EXPECT_EQ(m_server.requests().size(), 1);
    delegate->updateGoogleAnalytics(Analytics::RgbEffect, { { Analytics::Result, "Static" } });
    ASSERT_TRUE(waitForPosts(2));
    EXPECT_TRUE(m_server.requests().last().body.contains("\"RgbEffect\""));
}

TEST_F(DelegateGoogleAnalyticsV4Test, DailyListAndClientIdAtConstruction)
{
    store()->updateGaV4OneDayEvents({ "19991231", "AppVersion", "User" });
    const QDateTime before = QDateTime::currentDateTime();
    DelegateGoogleAnalyticsV4::getInstance();
    const QDateTime after = QDateTime::currentDateTime();

    EXPECT_EQ(store()->getGaV4OneDayEvents(), QStringList { today() });
    const QString clientId = store()->getGaV4Uuid();
    ASSERT_TRUE(QRegularExpression("^\\d{17}$").match(clientId).hasMatch())
        << clientId.toStdString();
    const QDateTime stamp = QDateTime::fromString(clientId, "yyyyMMddhhmmsszzz");
    EXPECT_GE(stamp, before.addMSecs(-1));
    EXPECT_LE(stamp, after);

    DelegateGoogleAnalyticsV4::deleteInstance();
    DelegateGoogleAnalyticsV4::getInstance();
    EXPECT_EQ(store()->getGaV4Uuid(), clientId);
}

} // namespace
