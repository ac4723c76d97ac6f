// Service addresses and form key: built-in defaults, environment overrides, host setters.
#include "pluginlib/ServiceConfig.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace Corvane {

namespace {

// The maker's endpoints. The test software-information endpoint speaks plain http.
constexpr char kDefaultSoftwareInfoUrl[] = "https://software.corvane.com/software/software_api.php";
constexpr char kDefaultSoftwareInfoTestUrl[] =
    "http://software-test.corvane.com/software/software_api.php";
constexpr char kDefaultContentBaseUrl[] = "https://cdn.corvane.com/cdn/obs_plugins/";
constexpr char kDefaultContentTestBaseUrl[] = "https://cdn-test.corvane.com/cdn/obs_plugins/";
constexpr char kDefaultFormKey[] = "sfyuiwr_gdiygjt";

// One set of settings shared by the whole process. Read or change it only while holding lock().
struct Values
{
    QString softwareInfo;
    QString softwareInfoTest;
    QString content;
    QString contentTest;
    QString formKey;
};

// A local static is built on first use, and the language makes that safe across threads, so no
// start-up order matters.
QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

// Strict parsing and a host are required first, then https, or http to a loopback host. Plain http
// to localhost passes; plain http to another machine does not.
bool acceptableOverride(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && ServiceConfig::isLoopbackHost(url.host());
}

// An unset, empty or refused variable gives the fallback. The fallback itself is not checked,
// which lets the built-in test address use plain http. The warning names the variable but not its
// value.
QString fromEnvironment(const char *name, const char *fallback)
{
    const QString text = qEnvironmentVariable(name);
    if (text.isEmpty())
        return QString::fromLatin1(fallback);
    if (!acceptableOverride(text)) {
        qWarning("%s ignored: only https or a loopback http address is accepted", name);
        return QString::fromLatin1(fallback);
    }
    return text;
}

Values loadValues()
{
    Values v;
    v.softwareInfo = fromEnvironment("TAVRIN_SWINFO_URL", kDefaultSoftwareInfoUrl);
    v.softwareInfoTest = fromEnvironment("TAVRIN_SWINFO_TEST_URL", kDefaultSoftwareInfoTestUrl);
    v.content = fromEnvironment("TAVRIN_CONTENT_URL", kDefaultContentBaseUrl);
    v.contentTest = fromEnvironment("TAVRIN_CONTENT_TEST_URL", kDefaultContentTestBaseUrl);
    // Content bases end in a slash so that a relative path can be appended directly; the two
    // content setters keep the same rule.
    if (!v.content.endsWith(QLatin1Char('/')))
        v.content.append(QLatin1Char('/'));
    if (!v.contentTest.endsWith(QLatin1Char('/')))
        v.contentTest.append(QLatin1Char('/'));
    const QString key = qEnvironmentVariable("TAVRIN_SWINFO_FORM_KEY");
    // An empty variable counts as unset here, while setSoftwareInfoFormKey stores an empty key as
    // given.
    v.formKey = key.isEmpty() ? QString::fromLatin1(kDefaultFormKey) : key;
    return v;
}

// Hands out a reference to the shared store, so the caller must hold lock() for as long as it uses
// it. The first call reads the environment; loadValues takes no lock itself, so this cannot
// deadlock.
Values &values()
{
    static Values store = loadValues();
    return store;
}

// Compares scheme, host and port and leaves the path out. A missing port is filled in from the
// scheme, so an https address without a port equals the same one with 443.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
                  == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// The member pointer picks which setting to write. All checks run before the lock is taken, and a
// refused address leaves the old value in place.
bool setChecked(QString Values::*field, const QString &url, bool allowPlainHttp)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const bool https = parsed.scheme() == QLatin1String("https");
    const bool http = parsed.scheme() == QLatin1String("http");
    // https is accepted for any host. http needs either the caller's permission or a loopback
    // host, and other schemes fail.
    if (!https && !(http && (allowPlainHttp || ServiceConfig::isLoopbackHost(parsed.host()))))
        return false;
    QMutexLocker guard(&lock());
    values().*field = url;
    return true;
}

} // namespace

QString ServiceConfig::softwareInfoUrl()
{
    QMutexLocker guard(&lock());
    return values().softwareInfo;
}

QString ServiceConfig::softwareInfoTestUrl()
{
    QMutexLocker guard(&lock());
    return values().softwareInfoTest;
}

QString ServiceConfig::contentBaseUrl()
{
    QMutexLocker guard(&lock());
    return values().content;
}

QString ServiceConfig::contentTestBaseUrl()
{
    QMutexLocker guard(&lock());
    return values().contentTest;
}

QString ServiceConfig::softwareInfoFormKey()
{
    QMutexLocker guard(&lock());
    return values().formKey;
}

bool ServiceConfig::setSoftwareInfoUrl(const QString &url)
{
    return setChecked(&Values::softwareInfo, url, false);
}

bool ServiceConfig::setSoftwareInfoTestUrl(const QString &url)
{
    // The maker's test endpoint has no TLS; it is only used when a debug switch is set.
    return setChecked(&Values::softwareInfoTest, url, true);
}

// The slash is added before the check. An empty argument becomes "/", which has no host and is
// refused.
bool ServiceConfig::setContentBaseUrl(const QString &url)
{
    QString base = url;
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    return setChecked(&Values::content, base, false);
}

bool ServiceConfig::setContentTestBaseUrl(const QString &url)
{
    QString base = url;
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    return setChecked(&Values::contentTest, base, false);
}

void ServiceConfig::setSoftwareInfoFormKey(const QString &key)
{
    QMutexLocker guard(&lock());
    values().formKey = key;
}

// Replaces what the setters stored, the form key included, with defaults and environment values.
// The environment is read before locking, so other threads wait only for the assignment.
void ServiceConfig::reload()
{
    Values fresh = loadValues();
    QMutexLocker guard(&lock());
    values() = fresh;
}

// Tells whether an address shares its origin with a configured one. A different path on the
// content host passes, a different port on it does not.
bool ServiceConfig::isAllowedUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const bool https = url.scheme() == QLatin1String("https");
    const bool http = url.scheme() == QLatin1String("http");
    if (!https && !http)
        return false;
    // Copied under the lock so that the four addresses belong together; the inner block ends the
    // lock before the loop.
    Values snapshot;
    {
        QMutexLocker guard(&lock());
        snapshot = values();
    }
    for (const QString &base : {snapshot.softwareInfo, snapshot.softwareInfoTest,
                                snapshot.content, snapshot.contentTest}) {
        const QUrl configured(base);
        if (!sameOrigin(configured, url))
            continue;
        // Plain http needs more than a matching origin: a loopback host, or a match with the test
        // software-information address.
        if (https || isLoopbackHost(url.host()) || base == snapshot.softwareInfoTest)
            return true;
    }
    return false;
}

// Accepts the name localhost and numeric loopback addresses. No name is resolved: another host
// name gives a null address and therefore false.
bool ServiceConfig::isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace Corvane
