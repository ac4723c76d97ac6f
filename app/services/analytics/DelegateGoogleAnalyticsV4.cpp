// Usage events: consent gate, once-a-day filter, queue and one Measurement Protocol post per tick.
#include "services/analytics/DelegateGoogleAnalyticsV4.h"

#include "services/settings/CommonSettingManager.h"
#include "services/settings/ServiceSettings.h"
#include "wybplatform/Delays.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Spreads a burst of events at page start-up over time: one post per interval.
constexpr int kSendIntervalMs = 1500;
// Nothing waits for the answer, but a post that hangs must not hold a socket for ever.
constexpr int kPostTimeoutMs = 10000;

const QStringList &onceADayEvents()
{
    static const QStringList names = {
        Analytics::AppVersion,
        Analytics::User,
        Analytics::CaptureCardModel,
        Analytics::SystemInfoPC,
        Analytics::HdmiInCount,
        Analytics::LineInCount,
        Analytics::MicInCount,
        Analytics::HdmiInVolume,
        Analytics::LineInVolume,
        Analytics::HeadphoneVolume,
        Analytics::MicVolume,
        Analytics::RgbSpeed,
        Analytics::RgbBrightness,
        Analytics::AppLanguage,
        Analytics::VideoInfo,
        Analytics::AudioInfo,
        Analytics::RelinkScalerMode,
    };
    return names;
}

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

QByteArray eventBody(const QString &clientId, const AnalyticsEvent &event)
{
    QJsonObject eventObject;
    eventObject.insert(QStringLiteral("name"), event.name);
    if (!event.params.isEmpty()) {
        QJsonObject params;
        for (auto it = event.params.cbegin(); it != event.params.cend(); ++it)
            params.insert(it.key(), it.value());
        params.insert(QStringLiteral("engagement_time_msec"), QStringLiteral("100"));
        eventObject.insert(QStringLiteral("params"), params);
    }
    QJsonObject body;
    body.insert(QStringLiteral("client_id"), clientId);
    body.insert(QStringLiteral("events"), QJsonArray { eventObject });
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

DelegateGoogleAnalyticsV4 *s_instance = nullptr;

} // namespace

DelegateGoogleAnalyticsV4 *DelegateGoogleAnalyticsV4::getInstance()
{
    if (!s_instance)
        s_instance = new DelegateGoogleAnalyticsV4;
    return s_instance;
}

void DelegateGoogleAnalyticsV4::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

DelegateGoogleAnalyticsV4::DelegateGoogleAnalyticsV4()
    : m_measurementId(ServiceSettings::analyticsMeasurementId())
    , m_apiSecret(ServiceSettings::analyticsApiSecret())
    , m_network(new QNetworkAccessManager(this))
    ,
    // Owned by the delegate rather than handed to deleteLater, so it cannot outlive a
    // delegate destroyed after the last event loop has run.
    m_sendTimer(new QTimer(this))
    , m_baseUrl(ServiceSettings::analyticsBaseUrl())
{
    connect(m_sendTimer, &QTimer::timeout, this, &DelegateGoogleAnalyticsV4::sendGoogleAnalytics);
    initCommonSettingManager();
}

DelegateGoogleAnalyticsV4::~DelegateGoogleAnalyticsV4()
{
    m_sendTimer->stop();
}

void DelegateGoogleAnalyticsV4::initCommonSettingManager()
{
    m_settings = CommonSettingManager::getInstance();
    resetDailyList();
    initClientId();
}

void DelegateGoogleAnalyticsV4::resetDailyList()
{
    // The date is taken once: a session that runs past midnight keeps the list of its first day.
    m_todayList = m_settings->getGaV4OneDayEvents();
    const QString date = today();
    if (!m_todayList.isEmpty() && m_todayList.first() == date)
        return;
    m_todayList = QStringList { date };
    m_settings->updateGaV4OneDayEvents(m_todayList);
}

void DelegateGoogleAnalyticsV4::initClientId()
{
    m_clientId = m_settings->getGaV4Uuid();
    if (!m_clientId.isEmpty())
        return;
    m_clientId = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    m_settings->updateGaV4Uuid(m_clientId);
}

bool DelegateGoogleAnalyticsV4::consentGiven() const
{
    // "AgreeUecImprovement" defaults to true before the user has seen the consent box, so it only
    // counts once that box has been answered.
    return !m_settings->getFirstExecuteProgram() && m_settings->getAgreeUecImprovement();
}

bool DelegateGoogleAnalyticsV4::sendingConfigured() const
{
    return !m_measurementId.isEmpty() && !m_apiSecret.isEmpty();
}

void DelegateGoogleAnalyticsV4::dropQueue()
{
    m_queue.clear();
    m_sendTimer->stop();
}

void DelegateGoogleAnalyticsV4::updateGoogleAnalytics(
    QString eventName, QMap<QString, QString> params)
{
    if (!sendingConfigured() || !consentGiven()) {
        dropQueue();
        return;
    }
    if (onceADayEvents().contains(eventName)) {
        if (m_todayList.contains(eventName))
            return;
        m_todayList.append(eventName);
        m_settings->updateGaV4OneDayEvents(m_todayList);
    }
    m_queue.append(AnalyticsEvent { eventName, params });
    // Restarting on every offer sends the first event of a burst one interval after its last.
    m_sendTimer->start(wyb::platform::Delays::scaledMs(kSendIntervalMs));
}

void DelegateGoogleAnalyticsV4::sendGoogleAnalytics()
{
    if (m_queue.isEmpty()) {
        m_sendTimer->stop();
        return;
    }
    if (!consentGiven()) {
        dropQueue();
        return;
    }
    const AnalyticsEvent event = m_queue.first();

    QUrl url(m_baseUrl + QStringLiteral("/mp/collect"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("measurement_id"), m_measurementId);
    query.addQueryItem(QStringLiteral("api_secret"), m_apiSecret);
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(kPostTimeoutMs);
    QNetworkReply *reply = m_network->post(request, eventBody(m_clientId, event));
    // Fire and forget: the answer is not read, only released.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);

    m_queue.removeFirst();
}
