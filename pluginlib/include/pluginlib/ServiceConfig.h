// Addresses of the maker's software-information service and content server, and the
// form key of the software-information query, kept in one place.
#pragma once

#include <QString>
#include <QUrl>

namespace Corvane {

// Built-in defaults, overridable by the environment (TAVRIN_SWINFO_URL,
// TAVRIN_SWINFO_TEST_URL, TAVRIN_CONTENT_URL, TAVRIN_CONTENT_TEST_URL,
// TAVRIN_SWINFO_FORM_KEY) or by a host through the setters. An override with plain
// http is taken only for a loopback host, so tests can run a local server while a
// misconfigured machine never sends queries in the clear to a remote host.
// Thread-safety: thread-safe (values guarded by one lock).
class ServiceConfig
{
public:
    static QString softwareInfoUrl();     // production endpoint, https
    static QString softwareInfoTestUrl(); // test endpoint
    static QString contentBaseUrl();      // production content server base, ends with "/"
    static QString contentTestBaseUrl();  // test content server base, ends with "/"
    static QString softwareInfoFormKey();

    // Setters return false and keep the old value when the URL is not acceptable.
    static bool setSoftwareInfoUrl(const QString &url);
    static bool setSoftwareInfoTestUrl(const QString &url);
    static bool setContentBaseUrl(const QString &url);
    static bool setContentTestBaseUrl(const QString &url);
    static void setSoftwareInfoFormKey(const QString &key);
    // Forgets setter values and reads the environment again.
    static void reload();

    // A URL the library may fetch or download from: https on one of the configured
    // hosts, or http on a configured loopback host.
    static bool isAllowedUrl(const QString &url);
    static bool isLoopbackHost(const QString &host);
};

} // namespace Corvane
