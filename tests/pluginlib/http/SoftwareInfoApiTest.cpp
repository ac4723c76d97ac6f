// Software-information client and records: query bodies, reply sorting and cutting,
// failures, and the visibility rule.
#include "LoopbackHttpServer.h"
#include "pluginlib/ServiceConfig.h"
#include "pluginlib/SoftwareInfoApi.h"
#include "pluginlib/SoftwareInfoPrivate.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Corvane;

namespace {

// The text in `extra` is pasted in as raw JSON after the status, so it must bring its own leading
// comma: entry("1.0", ",\"p_id\":47") gives {"version":"1.0","status":"1","p_id":47}.
QByteArray entry(const char *version, const char *extra = "")
{
    return QByteArray("{\"version\":\"") + version + "\",\"status\":\"1\"" + extra + "}";
}

// ServiceConfig is reached through static calls, so a setting made by one test would outlive its
// fixture object. For that reason the settings are reloaded both before and after each test, while
// the server is a member and so is new for every test.
class SoftwareInfoApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ServiceConfig::reload();
        // A fatal failure in SetUp makes googletest skip the test body, so no query runs against
        // an address other than the loopback server's.
        ASSERT_TRUE(ServiceConfig::setSoftwareInfoUrl(server.baseUrl()
                                                      + "/software/software_api.php"));
    }
    void TearDown() override { ServiceConfig::reload(); }

    // Runs one query without callback and returns the delivered list.
    QJsonArray query(SoftwareInfoApi &api, int product, int category, int sub, int count)
    {
        // The spy has to be listening before the request starts, or an early signal would be
        // missed.
        QSignalSpy found(&api, &SoftwareInfoApi::infoFound);
        api.downloadLatestInfo(product, category, sub, count, {});
        // ASSERT_ macros work only in functions returning void, so a time-out is recorded here and
        // the empty spy is handled by hand before first() is called on it.
        EXPECT_TRUE(found.wait(10000));
        if (found.isEmpty())
            return {};
        EXPECT_EQ(found.first().at(0).toInt(), product);
        return found.first().at(3).value<QJsonArray>();
    }

    LoopbackHttpServer server;
};

// A product, category or sub-category of 0 is left out of the body instead of being sent as 0: (0,
// 2, 45) sends no p_id, and (0, 0, 0) sends none of the three.
TEST_F(SoftwareInfoApiTest, QueryBodyCarriesOnlyKnownNumbers)
{
    server.setSoftwareInfoReply("[]");
    SoftwareInfoApi api(false, nullptr);
    EXPECT_TRUE(query(api, 47, 5, 310, 0).isEmpty());
    query(api, 0, 2, 45, 0);
    query(api, 0, 0, 0, 0);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    // Bodies are compared as whole texts, so the order of the fields is fixed too.
    EXPECT_EQ(requests.at(0).body,
              "os=7&p_id=47&p_category=5&p_category_s=310&corvane_api=sfyuiwr_gdiygjt");
    EXPECT_EQ(requests.at(0).headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests.at(1).body, "os=7&p_category=2&p_category_s=45&corvane_api=sfyuiwr_gdiygjt");
    EXPECT_EQ(requests.at(2).body, "os=7&corvane_api=sfyuiwr_gdiygjt");
}

TEST_F(SoftwareInfoApiTest, FormKeyComesFromSettings)
{
    server.setSoftwareInfoReply("[]");
    ServiceConfig::setSoftwareInfoFormKey("other_key");
    SoftwareInfoApi api(false, nullptr);
    query(api, 1, 1, 1, 0);
    ASSERT_EQ(server.requests().size(), 1);
    // The key is the last field, which lets the test ignore the rest of the body.
    EXPECT_TRUE(server.requests().first().body.endsWith("&corvane_api=other_key"));
}

TEST_F(SoftwareInfoApiTest, RepliesAreSortedNewestFirstAndCut)
{
    // The order follows a number built from the version's parts as base-256 digits counted from
    // the right: 1.1.9 is 1*65536 + 1*256 + 9 = 65801. Four parts therefore outrank three while
    // parts stay below 256. The highest version stands fourth in this reply, so cutting to three
    // before sorting would lose it.
    server.setSoftwareInfoReply("[" + entry("1.2") + "," + entry("1.1.9") + "," + entry("2.0.0")
                                + "," + entry("1.0.0.1") + "," + entry("0.9") + "]");
    SoftwareInfoApi api(false, nullptr);
    const QJsonArray three = query(api, 47, 5, 310, 3);
    ASSERT_EQ(three.size(), 3);
    // 1.0.0.1 = 16777217 > 2.0.0 = 131072 > 1.1.9 = 65801 > 1.2 = 258
    EXPECT_EQ(three.at(0)["version"].toString(), "1.0.0.1");
    EXPECT_EQ(three.at(1)["version"].toString(), "2.0.0");
    EXPECT_EQ(three.at(2)["version"].toString(), "1.1.9");
    // A count of 0 sets no limit, so all five entries come back.
    EXPECT_EQ(query(api, 47, 5, 310, 0).size(), 5);
}

TEST_F(SoftwareInfoApiTest, DeliveredRecordsHaveAllKeysAsText)
{
    // The reply has only four keys, yet the delivered record has 13.
    server.setSoftwareInfoReply("[" + entry("1.0", ",\"p_id\":47,\"p_category\":\"5\"") + "]");
    SoftwareInfoApi api(false, nullptr);
    const QJsonArray list = query(api, 47, 5, 310, 0);
    ASSERT_EQ(list.size(), 1);
    const QJsonObject record = list.first().toObject();
    EXPECT_EQ(record.size(), 13);
    EXPECT_EQ(record["p_id"].toString(), "0"); // a JSON number reads as 0
    EXPECT_EQ(record["p_category"].toString(), "5");
    // A missing number is filled with "0"; the 310 asked for in the query is not copied in.
    EXPECT_EQ(record["p_category_s"].toString(), "0");
}

// An unusable body still ends in infoFound with an empty list, since query() waits for that
// signal. Only a failed transfer is reported through errorOccurred.
TEST_F(SoftwareInfoApiTest, NonArrayRepliesGiveEmptyList)
{
    // The explicit length 6 takes in the closing zero byte of the five-byte literal.
    const QByteArray replies[] = {"{\"version\":\"1.0\"}", "not json",
                                  QByteArray("\xff\xfe[\xc3(", 6), ""};
    SoftwareInfoApi api(false, nullptr);
    for (const QByteArray &body : replies) {
        server.setSoftwareInfoReply(body, 500);
        // The body is printed as hex because one of the replies is not valid text.
        EXPECT_TRUE(query(api, 47, 5, 310, 0).isEmpty()) << body.toHex().constData();
    }
}

TEST_F(SoftwareInfoApiTest, CallbackReplacesSignalButRecycleStillComes)
{
    server.setSoftwareInfoReply("[" + entry("1.0") + "]");
    SoftwareInfoApi api(false, nullptr);
    QSignalSpy found(&api, &SoftwareInfoApi::infoFound);
    QSignalSpy recycled(&api, &SoftwareInfoApi::recycle);
    // Starting at -1 tells a callback that never ran from one that got an empty list.
    std::atomic<int> size{-1};
    api.downloadLatestInfo(47, 5, 310, 7, 0, [&](const QJsonArray &infos) { size = infos.size(); });
    // With a callback infoFound stays silent, so recycle is the signal to wait for; the size is
    // read right after it, which requires the callback to have run by then.
    ASSERT_TRUE(recycled.wait(10000));
    EXPECT_EQ(size.load(), 1);
    EXPECT_TRUE(found.isEmpty());
}

// Receivers connected without a context object and callbacks run on the owner's thread,
// whichever thread finished the transfer.
TEST_F(SoftwareInfoApiTest, ResultsArriveOnTheOwnersThread)
{
    server.setSoftwareInfoReply("[" + entry("1.0") + "]");
    SoftwareInfoApi api(false, nullptr);
    QSignalSpy recycled(&api, &SoftwareInfoApi::recycle);
    QList<QThread *> seen;
    // A functor connected without a context object runs directly in the emitting thread, so the
    // recorded thread is the one that emitted.
    QObject::connect(&api, &SoftwareInfoApi::infoFound,
        [&](int, int, int, const QJsonArray &) { seen << QThread::currentThread(); });
    QObject::connect(&api, &SoftwareInfoApi::errorOccurred,
        [&](const QString &) { seen << QThread::currentThread(); });
    api.downloadLatestInfo(47, 5, 310, 0, {});
    api.downloadLatestInfo(
        47, 5, 310, 7, 0, [&](const QJsonArray &) { seen << QThread::currentThread(); });
    // Both queries may finish within one wait, so the signals are counted in steps of 10 ms, for
    // about 10 seconds at most.
    for (int i = 0; i < 1000 && recycled.size() < 2; ++i)
        QTest::qWait(10);
    ServiceConfig::setSoftwareInfoUrl(QStringLiteral("http://127.0.0.1:1/software_api.php"));
    api.downloadLatestInfo(47, 5, 310, 0, {});
    for (int i = 0; i < 1000 && recycled.size() < 3; ++i)
        QTest::qWait(10);
    // Comparing whole lists also checks the number of deliveries: one signal, one callback and one
    // error.
    EXPECT_EQ(seen, QList<QThread *>(3, QThread::currentThread()));
}

TEST_F(SoftwareInfoApiTest, TransferFailureEmitsError)
{
    // Listening on port 0 lets the system pick a free port. The probe closes at the end of the
    // block, so a connection to that port should then be refused.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    ASSERT_TRUE(ServiceConfig::setSoftwareInfoUrl(
        QStringLiteral("http://127.0.0.1:%1/software/software_api.php").arg(closedPort)));
    SoftwareInfoApi api(false, nullptr);
    QSignalSpy errors(&api, &SoftwareInfoApi::errorOccurred);
    QSignalSpy found(&api, &SoftwareInfoApi::infoFound);
    api.downloadLatestInfo(47, 5, 310, 0, {});
    ASSERT_TRUE(errors.wait(10000));
    EXPECT_FALSE(errors.first().at(0).toString().isEmpty());
    // The event loop runs on for a moment so that an infoFound following the error would still be
    // caught.
    QTest::qWait(50);
    EXPECT_TRUE(found.isEmpty());
}

TEST_F(SoftwareInfoApiTest, DebugFlagSelectsTestEndpoint)
{
    SoftwareInfoApi api(false, nullptr);
    EXPECT_EQ(api.getServerUrl(), ServiceConfig::softwareInfoUrl());
    // The endpoint follows the flag on a living object; no new client is needed.
    api.setDebugEnabled(true);
    EXPECT_EQ(api.getServerUrl(), ServiceConfig::softwareInfoTestUrl());
    EXPECT_TRUE(ServiceConfig::softwareInfoTestUrl().startsWith("http://"));
}

TEST(SoftwareInfoPrivateTest, Visibility)
{
    // Dates are taken from the clock so that the table does not go out of date.
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const QString tomorrow = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
    struct Case
    {
        QString status, country, showDate, region;
        bool visible;
    };
    // Status "1" is needed in every visible row. With "us,de", region "us" matches but "cn", a
    // listed region, does not. The show date is inclusive: today is already visible, tomorrow is
    // not.
    const Case cases[] = {
        {"1", "us,de", "", "us", true},
        {"1", "us,de", "", "cn", false},
        {"1", "US", "", "us", true},       // case-insensitive
        {"1", "", "", "kr", true},         // kr is not a listed region
        {"1", "", "", "", true},
        {"0", "us", "", "us", false},
        {"", "us", "", "", false},
        {"1", "us", tomorrow, "us", false},
        {"1", "us", today, "us", true},
        {"1", "us", "soon", "us", true},   // unreadable date sets no limit
    };
    for (const Case &c : cases) {
        SoftwareInfo info;
        info.status = c.status;
        info.country = c.country;
        info.show_date = c.showDate;
        EXPECT_EQ(SoftwareInfoPrivate::visible(info, c.region), c.visible)
            << c.status.toStdString() << "/" << c.country.toStdString() << "/"
            << c.showDate.toStdString() << "/" << c.region.toStdString();
    }
}

TEST(SoftwareInfoPrivateTest, JsonRoundTripAndDefaults)
{
    SoftwareInfo info;
    info.p_name = "Plug";
    info.p_id = 47;
    info.version = "1.0.8.0";
    info.download_global = "https://dl.example/a b.pkg";
    const SoftwareInfo back = SoftwareInfoPrivate::fromString(SoftwareInfoPrivate::toString(info));
    EXPECT_EQ(back.p_name, "Plug");
    EXPECT_EQ(back.p_id, 47);
    EXPECT_EQ(back.version, "1.0.8.0");
    EXPECT_EQ(SoftwareInfoPrivate::downloadUrl(info), "https://dl.example/a%20b.pkg");

    // Valid JSON that is not an object gives a default record, not a failure.
    const SoftwareInfo empty = SoftwareInfoPrivate::fromString("[1,2]");
    EXPECT_EQ(empty.p_id, 0);
    EXPECT_TRUE(empty.version.isEmpty());
    EXPECT_EQ(SoftwareInfoPrivate::regions(), "cn,cz,fr,de,hu,it,jp,nl,pl,pt,ru,es,tw,us");
}

} // namespace
