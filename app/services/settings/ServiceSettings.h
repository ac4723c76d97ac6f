// Where the application's outside services live and the analytics property's keys: built-in
// defaults, a key in the settings file, and an environment variable for tests, in that order of
// increasing precedence.
#pragma once

#include <QString>

// Reentrant: every call reads the environment and the settings file afresh.
//
// Addresses are a scheme and host (and port), without a trailing "/". An override is taken only
// when it is https, or plain http on a loopback host, so a test can run a local server while a
// mistyped setting never sends anything in the clear to a remote host. A rejected override is
// logged once per call and the next source is used.
class ServiceSettings
{
public:
    // The analytics property's measurement id and Measurement Protocol secret. Both default to
    // empty, which switches sending off; a value not of the service's form reads as empty.
    // TAVRIN_ANALYTICS_MEASUREMENT_ID / "AnalyticsMeasurementId" ("G-" and ten upper-case
    // letters or digits); TAVRIN_ANALYTICS_API_SECRET / "AnalyticsApiSecret" (22 letters,
    // digits, "_" or "-").
    static QString analyticsMeasurementId();
    static QString analyticsApiSecret();
    // TAVRIN_ANALYTICS_URL / "AnalyticsUrl", default "https://www.google-analytics.com".
    static QString analyticsBaseUrl();
    // The maker's web site: TAVRIN_WEB_URL / "WebSiteUrl", default "https://www.corvane.com".
    static QString webSiteBaseUrl();
    // The maker's API server: TAVRIN_API_URL / "ApiServerUrl", default "https://api.corvane.com".
    static QString apiServerBaseUrl();
    // The public search engine the first online probe asks: TAVRIN_PROBE_URL / "ProbeUrl",
    // default "https://www.google.com".
    static QString searchEngineBaseUrl();

    // https, or http on a loopback host, with a host and nothing after the authority but "/".
    static bool isAcceptableBaseUrl(const QString &url);
};
