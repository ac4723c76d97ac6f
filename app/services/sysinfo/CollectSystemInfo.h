// Describes the computer (model, processor, memory, graphics, system, language, laptop or desktop)
// for the usage statistics and the feedback form.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace wyb::platform {
class SystemInfo;
}

// Thread-bound (GUI thread). exec() reads the system's hardware report on a worker thread and
// returns at once; the fields are filled on the GUI thread and done() follows every run, with a
// "... Not Found" text in place of whatever the system did not tell.
class CollectSystemInfo : public QObject
{
    Q_OBJECT

public:
    // info: the source of the reports, borrowed for the collector's life; null takes the
    // platform's.
    explicit CollectSystemInfo(
        QObject *parent = nullptr, wyb::platform::SystemInfo *info = nullptr);
    ~CollectSystemInfo() override;

    // Starts a run unless one is under way.
    void exec();

    bool isBusy() const { return m_busy; }
    // "CPU", "SystemLanguage" and "Platform", for the "SystemInfoPC" event.
    const QMap<QString, QString> &analyticsParams() const { return m_params; }
    const QString &eventName() const { return m_eventName; }
    const QString &operatingSystem() const { return m_os; }
    const QString &memory() const { return m_memory; }
    const QString &processor() const { return m_processor; }
    const QString &graphics() const { return m_graphics; }
    const QString &modelIdentifier() const { return m_model; }
    // "Laptop" or "Desktop".
    const QString &platformType() const { return m_platformType; }

signals:
    void done();

public slots:
    void readSystemInfo();

private:
    struct Reports;

    wyb::platform::SystemInfo *m_info = nullptr;
    std::unique_ptr<Reports> m_reports;
    QThread *m_worker = nullptr;
    bool m_busy = false;
    QMap<QString, QString> m_params;
    QString m_eventName;
    QString m_os;
    QString m_memory;
    QString m_processor;
    QString m_graphics;
    QString m_model;
    QString m_platformType;
};
