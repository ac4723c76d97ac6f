// Web links through the platform's URL opener, a refused one handed to the installed report;
// online probes as bounded GET requests that answer from the event loop.
#include "services/web/NetworkManager.h"

#include "services/settings/ServiceSettings.h"

#include "wybplatform/Platform.h"
#include "wybplatform/UrlOpener.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

void NetworkManager::isNetworkOnlineGoogle(Answer answer)
{
    checkNetworkOnline(ServiceSettings::searchEngineBaseUrl() + QStringLiteral("/"),
        kProbeTimeoutMs, std::move(answer));
}

void NetworkManager::isNetworkOnlineCorvane(Answer answer)
{
    checkNetworkOnline(ServiceSettings::apiServerBaseUrl() + QStringLiteral("/api/v2/wyb/version/"),
        kProbeTimeoutMs, std::move(answer));
}

void NetworkManager::checkNetworkOnline(const QString &url, int timeout, Answer answer)
{
    QNetworkRequest request { QUrl(url) };
    request.setRawHeader("User-Agent", "RoDezAradaro 1.0");
    request.setTransferTimeout(timeout);

    // The manager, the reply and its deadline are children of this object: they go with it, and
    // no answer comes after.
    if (!m_access)
        m_access = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_access->get(request);
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    qDebug().noquote() << "[CheckNetworkState] SENT" << url;

    // Ends the probe once, at the reply's end or at the deadline, whichever comes first.
    const auto finish = [this, url, reply, deadline, answer = std::move(answer)](bool timedOut) {
        deadline->stop();
        bool online = false;
        if (timedOut) {
            qCritical().noquote() << "checkUrl" << url << "no answer within the deadline";
        } else if (reply->error() != QNetworkReply::NoError) {
            qCritical().noquote() << "checkUrl" << url << reply->errorString();
        } else {
            const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            qDebug().noquote() << "checkUrl" << url << code;
            online = code == 200;
        }
        qDebug().noquote() << "[CheckNetworkState] ANSWERED" << url;
        // Nothing of this reply reaches the answer again, not even the abort's own finished().
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
        answer(online);
    };
    connect(reply, &QNetworkReply::finished, this, [finish] { finish(false); });
    connect(deadline, &QTimer::timeout, this, [finish] { finish(true); });
    deadline->start(timeout * kProbeDeadlineFactor);
}
