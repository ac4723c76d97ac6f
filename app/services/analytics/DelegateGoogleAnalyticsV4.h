// The process-wide sender of usage statistics to the analytics service, with the user's consent.
#pragma once

#include "services/analytics/AnalyticsNames.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class CommonSettingManager;
class QNetworkAccessManager;
class QTimer;

struct AnalyticsEvent
{
    QString name;
    QMap<QString, QString> params;
};

// Thread-bound (GUI thread). Events are accepted only once the user has answered the consent box
// and agreed ("FirstExecuteProgram" false and "AgreeUecImprovement" true), and only when the
// measurement id and secret are configured; consent is read again for every offer and every post,
// and a withdrawal drops whatever is still queued. Seventeen events pass at most once a day.
// Queued events are posted one per timer tick; the answer is never read.
class DelegateGoogleAnalyticsV4 : public QObject
{
    Q_OBJECT

public:
    // The delegate, created without parent on the first call; it lives until the process ends.
    static DelegateGoogleAnalyticsV4 *getInstance();
    // Destroys the delegate, so that the next getInstance() builds a new one.
    static void deleteInstance();

    // Offers one event; refused without any state change when consent is not given.
    void updateGoogleAnalytics(QString eventName, QMap<QString, QString> params);
    // Takes the settings store again and re-runs the daily reset and the client-identifier step.
    void initCommonSettingManager();

    ~DelegateGoogleAnalyticsV4() override;

private slots:
    void sendGoogleAnalytics();

private:
    DelegateGoogleAnalyticsV4();

    bool consentGiven() const;
    bool sendingConfigured() const;
    void dropQueue();
    void resetDailyList();
    void initClientId();

    QString m_measurementId;
    QString m_apiSecret;
    QString m_clientId;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_sendTimer = nullptr;
    QList<AnalyticsEvent> m_queue;
    CommonSettingManager *m_settings = nullptr;
    QStringList m_todayList;
    QString m_baseUrl;
};
