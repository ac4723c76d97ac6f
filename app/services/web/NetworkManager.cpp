// Web links through the platform's URL opener, a refused one handed to the installed report;
// online probes as bounded GET requests.
#include "services/web/NetworkManager.h"

#include "services/settings/ServiceSettings.h"

#include "wybplatform/Platform.h"
#include "wybplatform/UrlOpener.h"

#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kProbeTimeoutMs = 3500;
// The transfer time-out only counts time without progress; a peer that trickles bytes is cut
// off at this multiple of it.
constexpr int kProbeDeadlineFactor = 3;

NetworkManager::RefusedPageReport refusedPageReport = nullptr;

void openPage(const QString &path)
{
    const QUrl url(ServiceSettings::webSiteBaseUrl() + path, QUrl::TolerantMode);
    if (wyb::platform::Platform::urlOpener().openUrl(url))
        return;
    // The caller has nothing more to do about a refused page; the user is told by the report.
    if (refusedPageReport)
        refusedPageReport(url);
    else
        qWarning().noquote() << "[NetworkManager] the desktop did not open" << url.toString();
}

} // namespace

NetworkManager::NetworkManager(QObject *parent)
    : QObject(parent)
{
}

void NetworkManager::setRefusedPageReport(RefusedPageReport report)
{
    refusedPageReport = report;
}

void NetworkManager::openUrlCorvane()
{
    openPage(QStringLiteral("/"));
}

void NetworkManager::openUrlCorvaneFAQ()
{
    openPage(QStringLiteral("/gaming/support_faq/main"));
}

void NetworkManager::openUrlCorvaneOccupied()
{
    openPage(QStringLiteral("/obs-occupied"));
}

void NetworkManager::openUrlLearnMore()
{
    openPage(QStringLiteral("/app_privacy/privacy_policy.html"));
}

bool NetworkManager::isNetworkOnlineGoogle()
{
    return checkNetworkOnline(
        ServiceSettings::searchEngineBaseUrl() + QStringLiteral("/"), kProbeTimeoutMs);
}

bool NetworkManager::isNetworkOnlineCorvane()
{
    return checkNetworkOnline(
        ServiceSettings::apiServerBaseUrl() + QStringLiteral("/api/v2/wyb/version/"),
        kProbeTimeoutMs);
}

bool NetworkManager::checkNetworkOnline(const QString &url, int timeout)
{
    QNetworkRequest request { QUrl(url) };
    request.setRawHeader("User-Agent", "RoDezAradaro 1.0");
    request.setTransferTimeout(timeout);

    QEventLoop loop;
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(request);
    const auto errorConnection
        = connect(reply, &QNetworkReply::errorOccurred, &loop, &QEventLoop::quit);
    const auto finishedConnection
        = connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, [&loop, &timedOut] {
        timedOut = true;
        loop.quit();
    });
    deadline.start(timeout * kProbeDeadlineFactor);

    // Whoever owns this object may be destroyed by an event handled in the loop.
    const QPointer<NetworkManager> self(this);
    qDebug().noquote() << "[CheckNetworkState] ENTER QEventLoop" << url;
    loop.exec();
    qDebug().noquote() << "[CheckNetworkState] LEAVE QEventLoop" << url;

    bool online = false;
    if (!self) {
        online = false;
    } else if (timedOut) {
        qCritical().noquote() << "checkUrl" << url << "no answer within the deadline";
    } else if (reply->error() != QNetworkReply::NoError) {
        qCritical().noquote() << "checkUrl" << url << reply->errorString();
    } else {
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        qDebug().noquote() << "checkUrl" << url << code;
        online = code == 200;
    }
    disconnect(errorConnection);
    disconnect(finishedConnection);
    reply->abort();
    // The local manager deletes the reply when it goes; deleteLater would only postpone that.
    return online;
}
