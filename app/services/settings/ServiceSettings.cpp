// Outside service addresses and analytics keys from the environment, the settings file or the
// built-in defaults.
#include "services/settings/ServiceSettings.h"

#include "pluginlib/ServiceConfig.h"
#include "services/settings/CommonSettingManager.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QtGlobal>

#include <memory>

namespace {

// Resolves each address or key through one shared lookup that is handed the check its candidates
// must pass, so a badly formed override falls through to the next source instead of ending the
// search. Addresses also lose their trailing slash, which lets callers append a path that starts
// with "/". No value is cached between calls; only the two compiled patterns persist.
constexpr char kDefaultAnalyticsUrl[] = "https://www.google-analytics.com";
constexpr char kDefaultWebSiteUrl[] = "https://www.corvane.com";
constexpr char kDefaultApiServerUrl[] = "https://api.corvane.com";
constexpr char kDefaultSearchEngineUrl[] = "https://www.google.com";

QString settingValue(const char *key)
{
    std::unique_ptr<QSettings> settings(CommonSettingManager::getInstance()->getSettings());
    // A missing key gives an invalid variant and so an empty string, which lookUp treats as "not
    // set".
    return settings->value(QLatin1String(key)).toString().trimmed();
}

// The environment first, then the settings file; each candidate must pass the check.
QString lookUp(const char *variable, const char *key, bool (*acceptable)(const QString &),
    const char *fallback)
{
    // Trimming makes a variable of blanks count as unset: it is passed over without a warning.
    const QString fromEnvironment = qEnvironmentVariable(variable).trimmed();
    if (!fromEnvironment.isEmpty()) {
        if (acceptable(fromEnvironment))
            return fromEnvironment;
        // Names the variable but not its value, which keeps a mistyped secret out of the log.
        qWarning("%s ignored: not of the accepted form", variable);
    }
    const QString fromSettings = settingValue(key);
    if (!fromSettings.isEmpty()) {
        if (acceptable(fromSettings))
            return fromSettings;
        qWarning("Setting %s ignored: not of the accepted form", key);
    }
    // The fallback skips the check, so the empty default of the analytics keys can be returned.
    return QString::fromLatin1(fallback);
}

QString withoutTrailingSlash(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString baseUrl(const char *variable, const char *key, const char *fallback)
{
    return withoutTrailingSlash(
        lookUp(variable, key, &ServiceSettings::isAcceptableBaseUrl, fallback));
}

bool isMeasurementId(const QString &text)
{
    // The text arrives trimmed; otherwise "$" would also match before a final line break.
    static const QRegularExpression form(QStringLiteral("^G-[A-Z0-9]{10}$"));
    return form.match(text).hasMatch();
}

bool isApiSecret(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{22}$"));
    return form.match(text).hasMatch();
}

} // namespace

QString ServiceSettings::analyticsMeasurementId()
{
    return lookUp(
        "TAVRIN_ANALYTICS_MEASUREMENT_ID", "AnalyticsMeasurementId", &isMeasurementId, "");
}

QString ServiceSettings::analyticsApiSecret()
{
    return lookUp("TAVRIN_ANALYTICS_API_SECRET", "AnalyticsApiSecret", &isApiSecret, "");
}

QString ServiceSettings::analyticsBaseUrl()
{
    return baseUrl("TAVRIN_ANALYTICS_URL", "AnalyticsUrl", kDefaultAnalyticsUrl);
}

QString ServiceSettings::webSiteBaseUrl()
{
    return baseUrl("TAVRIN_WEB_URL", "WebSiteUrl", kDefaultWebSiteUrl);
}

QString ServiceSettings::apiServerBaseUrl()
{
    return baseUrl("TAVRIN_API_URL", "ApiServerUrl", kDefaultApiServerUrl);
}

QString ServiceSettings::searchEngineBaseUrl()
{
    return baseUrl("TAVRIN_PROBE_URL", "ProbeUrl", kDefaultSearchEngineUrl);
}

bool ServiceSettings::isAcceptableBaseUrl(const QString &text)
{
    // Strict mode refuses malformed text that tolerant parsing would repair. Parsing lower-cases
    // the scheme, so "HTTPS" passes the comparison below.
    const QUrl url(text, QUrl::StrictMode);
    // A port is allowed: host:8443 and host:8443/ pass, while host/v1 fails on its path.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery()
        || url.hasFragment() || (!url.path().isEmpty() && url.path() != QLatin1String("/")))
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http")
        && Corvane::ServiceConfig::isLoopbackHost(url.host());
}
