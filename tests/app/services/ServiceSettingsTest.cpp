// Where the outside services are taken from: environment, settings file, defaults.
#include "services/settings/ServiceSettings.h"

#include "services/settings/CommonSettingManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

#include <memory>

namespace {

// Checks how ServiceSettings picks each address and analytics key from an environment variable, a
// stored setting or a built-in default. SetUp deletes the configuration folder before each test,
// so no stored value carries over from an earlier one. TearDown unsets the three variables, which
// would otherwise live on in the process. The getters are static and are asked again after each
// change, so a new value must show without a restart.
class ServiceSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { QDir(commonConfigFolder()).removeRecursively(); }
    void TearDown() override
    {
        qunsetenv("TAVRIN_WEB_URL");
        qunsetenv("TAVRIN_ANALYTICS_MEASUREMENT_ID");
        qunsetenv("TAVRIN_ANALYTICS_API_SECRET");
    }
    static void setSetting(const char *key, const QString &value)
    {
        // The caller owns the QSettings object; destroying it on return writes the value out
        // before a getter reads it.
        std::unique_ptr<QSettings> settings(CommonSettingManager::getInstance()->getSettings());
        settings->setValue(key, value);
    }
};

TEST_F(ServiceSettingsTest, DefaultsLeaveAnalyticsOff)
{
    EXPECT_EQ(ServiceSettings::analyticsMeasurementId(), QString());
    EXPECT_EQ(ServiceSettings::analyticsApiSecret(), QString());
    EXPECT_EQ(ServiceSettings::analyticsBaseUrl(), "https://www.google-analytics.com");
    EXPECT_EQ(ServiceSettings::webSiteBaseUrl(), "https://www.corvane.com");
    EXPECT_EQ(ServiceSettings::apiServerBaseUrl(), "https://api.corvane.com");
    EXPECT_EQ(ServiceSettings::searchEngineBaseUrl(), "https://www.google.com");
}

TEST_F(ServiceSettingsTest, EnvironmentBeforeSettingsBeforeDefault)
{
    const struct
    {
        const char *environment;
        const char *setting;
        const char *expected;
    } cases[] = {
        { "", "https://web.example.org/", "https://web.example.org" },
        { "http://127.0.0.1:8080", "https://web.example.org", "http://127.0.0.1:8080" },
        { "http://localhost:1/", "", "http://localhost:1" },
        // Plain http to a remote host, a path, a user or another scheme are refused.
        { "http://web.example.org", "https://web.example.org", "https://web.example.org" },
        { "https://web.example.org/path", "", "https://www.corvane.com" },
        { "", "https://user@web.example.org", "https://www.corvane.com" },
        { "ftp://web.example.org", "file:///etc", "https://www.corvane.com" },
    };
    // Each row overwrites both sources. Row one has an empty variable, so the setting is used and
    // loses its trailing slash; row five has a refused variable and an empty setting, so the
    // default is left.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " | " + c.setting);
        qputenv("TAVRIN_WEB_URL", c.environment);
        setSetting("WebSiteUrl", c.setting);
        EXPECT_EQ(ServiceSettings::webSiteBaseUrl(), c.expected);
    }
}

TEST_F(ServiceSettingsTest, AnalyticsKeysMustHaveTheServicesForm)
{
    // The accepted id has ten characters after "G-", the accepted secret 22 in all; one fewer is
    // refused, and so are lower-case ids and spaces.
    const struct
    {
        const char *id;
        const char *secret;
        bool idAccepted;
        bool secretAccepted;
    } cases[] = {
        {"G-ABCDEF1234", "abcdefghij_KLMNOPQR-12", true, true},
        {"G-abcdef1234", "abcdefghij_KLMNOPQR-12", false, true},
        {"G-ABCDEF123", "abcdefghij_KLMNOPQR-1", false, false},
        {"UA-1234567-1", "abcdefghij KLMNOPQR 12", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        setSetting("AnalyticsMeasurementId", c.id);
        setSetting("AnalyticsApiSecret", c.secret);
        EXPECT_EQ(ServiceSettings::analyticsMeasurementId(), c.idAccepted ? c.id : "");
        EXPECT_EQ(ServiceSettings::analyticsApiSecret(), c.secretAccepted ? c.secret : "");
    }
    // The last row left a refused id in the settings, so this answer can come from the variable
    // alone.
    qputenv("TAVRIN_ANALYTICS_MEASUREMENT_ID", "G-0123456789");
    EXPECT_EQ(ServiceSettings::analyticsMeasurementId(), "G-0123456789");
}

} // namespace
