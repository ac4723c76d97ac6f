// The application's software-information client against the loopback server.
#include "update/SoftwareInfoApi.h"

#include "LoopbackHttpServer.h"
#include "pluginlib/ServiceConfig.h"
#include "services/sysinfo/SystemCountryCode.h"

#include <gtest/gtest.h>

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

TEST(VersionToNumber, CountsPartsByTheirRule)
{
    const struct
    {
        const char *version;
        qint64 number;
    } cases[] = {
        { "1.5", 105 },
        { "2.0.0", 20000 },
        { "1.0.6.7", 1000607 },
        { "1.0.a.3", 1000003 },
        { "1.2.3.4.5", 0 },
        { "1.2.3.4.5.6", 0 },
        { "1.2.3.4.5.6.7", 1020304050607LL },
        { "1.2.3.4.5.6.7.8", 1020304050607LL },
        { "1.2.3.4.5.6.7.8.9", 0 },
        { "7", 0 },
        { "", 0 },
        { "1..2", 10002 },
        { "99999999999.1", 1 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(versionToNumber(QString::fromLatin1(c.version)), c.number) << c.version;
}

// One JSON object without the array brackets, which the callers add. The notes go in unescaped, so
// they must not contain quotes or backslashes.
QByteArray entry(const QString &version, const QString &country, const QString &notes = "n")
{
    return QStringLiteral(R"({"version":"%1","country":"%2","download_global":"https://g/%1.zip",)"
                          R"("download_ftp":"https://f/%1.zip","description":"%3"})")
        .arg(version, country, notes)
        .toUtf8();
}

class SoftwareInfoApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Corvane::ServiceConfig::setSoftwareInfoUrl(
            server.baseUrl() + "/software/software_api.php"));
    }
    void TearDown() override { Corvane::ServiceConfig::reload(); }

    LoopbackHttpServer server;
    // Entries count only for the country of the machine running the test, so records meant to
    // match are built with this code; "zz" stands for a foreign one.
    const QString here = getSystemCountryCode();
};

TEST_F(SoftwareInfoApiTest, ParserPicksNewestEntryOfThisCountry)
{
    const struct
    {
        const char *installed;
        QByteArray reply;
        bool have;
        const char *version;
    } cases[] = {
        { "1.0.6.7", "[" + entry("1.0.6.8", here) + "," + entry("1.0.7.0", here) + "]", true,
            "1.0.7.0" },
        { "1.0.6.7", "[" + entry("2.0.0", here) + "]", false, "" },
        { "1.0.6.7", "[" + entry("1.2.3.4.5", here) + "]", false, "" },
        { "", "[" + entry("0.1", here) + "]", true, "0.1" },
        { "1.0", "[" + entry("9.9.9.9", "zz") + "]", false, "" },
        { "1.0", "{}", false, "" },
        { "1.0", "not json", false, "" },
    };
    for (const auto &c : cases) {
        SoftwareInfoApi api;
        QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
        api.parserSoftwareInfo(QString::fromUtf8(c.reply), "Firmware", c.installed);
        // The parser answers before it returns, exactly once per reply, so no event loop is needed
        // here.
        ASSERT_EQ(fw.size(), 1) << c.reply.constData();
        EXPECT_EQ(fw[0][0].toBool(), c.have) << c.reply.constData();
        const QStringList info = fw[0][1].toStringList();
        if (c.have) {
            // The order of this list is what receivers rely on: version, global link, FTP link,
            // notes.
            EXPECT_EQ(info,
                QStringList({ c.version, QString("https://g/%1.zip").arg(c.version),
                    QString("https://f/%1.zip").arg(c.version), "n" }));
        } else {
            EXPECT_TRUE(info.isEmpty());
        }
    }
}

TEST_F(SoftwareInfoApiTest, FirstOfEqualVersionsWins)
{
    SoftwareInfoApi api;
    // requestLatestApp names both this signal and the query taking a version, so the overload has
    // to be picked by its arguments.
    QSignalSpy app(&api, qOverload<bool, QStringList>(&SoftwareInfoApi::requestLatestApp));
    api.parserSoftwareInfo(
        "[" + entry("1.1", here, "first") + "," + entry("1.1", here, "second") + "]", "Application",
        "1.0");
    ASSERT_EQ(app.size(), 1);
    // Both entries are 101, and a later one replaces the first only if it is greater.
    EXPECT_EQ(app[0][1].toStringList().value(3), "first");
}

TEST_F(SoftwareInfoApiTest, PostsTheFormAndAnswersPerKind)
{
    server.setSoftwareInfoReply("[" + entry("9.0.0.0", here) + "]");
    SoftwareInfoApi api;
    QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
    QSignalSpy app(&api, qOverload<bool, QStringList>(&SoftwareInfoApi::requestLatestApp));

    api.requestLatestRalorndDriver("1.0.0.0");
    ASSERT_TRUE(fw.wait(5000));
    EXPECT_TRUE(fw[0][0].toBool());
    // A driver query answers through the firmware signal alone.
    EXPECT_EQ(app.size(), 0);
    ASSERT_EQ(server.requests().size(), 1);
    const LoopbackHttpServer::Request request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    // Compared as a whole, so the order of the fields matters as well as their values.
    EXPECT_EQ(request.body,
        "os=7&p_id=24&p_category_s=10&p_category=1&corvane_api="
            + Corvane::ServiceConfig::softwareInfoFormKey().toUtf8());

    // Without this, first() below would still be the driver's request.
    server.clearRequests();
    api.requestLatestApp(QString("1.0.0.0"));
    ASSERT_TRUE(app.wait(5000));
    EXPECT_TRUE(app[0][0].toBool());
    EXPECT_EQ(fw.size(), 1);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().body.startsWith("os=7&p_category_s=45&p_category=2&"));
}

TEST_F(SoftwareInfoApiTest, ErrorStatusOrSilenceGivesNoAnswer)
{
    // The body holds a newer version on purpose: the error status alone must keep it from being
    // used.
    server.setSoftwareInfoReply("[" + entry("9.0.0.0", here) + "]", 500);
    SoftwareInfoApi api;
    QSignalSpy fw(&api, &SoftwareInfoApi::requestLatestFW);
    QSignalSpy failed(&api, &SoftwareInfoApi::queryFailed);
    api.requestLatestJasornFW("1.0.0.0");
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(fw.size(), 0);

    LoopbackHttpServer::Route silent;
    silent.silent = true;
    // Takes the place of the reply set above, on the same path.
    server.setRoute("/software/software_api.php", silent);
    api.setQueryTimeoutMs(300);
    api.requestLatestJasornFW("1.0.0.0");
    // Only the time-out ends this query; it must end, and without an answer.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return api.findChildren<QNetworkReply *>().isEmpty(); }, 5000));
    EXPECT_EQ(fw.size(), 0);
    // One failure for the error status and one for the time-out.
    EXPECT_EQ(failed.size(), 2);
}

} // namespace
