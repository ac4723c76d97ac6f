// The application's own client of the software-information service: is there a newer
// application, firmware or driver release than the installed one?
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;

// The version number every comparison of this client uses: 2, 3 or 4 dotted parts with 100 per
// place, 7 or 8 parts with the weights 10^12 down to 1 (an eighth part is ignored), any other
// count 0. A part that is not a 32-bit decimal number counts 0.
qint64 versionToNumber(const QString &version);

// Thread-bound: lives on the thread that created it (the GUI thread); answers arrive there.
// Each query gives exactly one answer signal, unless the transfer fails (no connection, an
// error status, no data within the time-out): then only queryFailed is emitted. Destroying the
// object drops the queries under way without a signal.
class SoftwareInfoApi : public QObject
{
    Q_OBJECT

public:
    // A query that moves no data for this long is abandoned as failed.
    static constexpr int kQueryTimeoutMs = 15000;

    explicit SoftwareInfoApi(QObject *parent = nullptr);
    ~SoftwareInfoApi() override;

    void requestLatestApp(QString version);
    void requestLatestAppVersion(QString version);
    void requestLatestFWVersion(QString productId, QString version);
    void requestLatestDriverVersion(QString productId, QString version);

    void requestLatestNevornFW(QString version);
    void requestLatestTevornDriver(QString version);
    void requestLatestRalorndDriver(QString version);
    void requestLatestPasornDriver(QString version);
    void requestLatestBelornFW(QString version);
    void requestLatestBelornG2FW(QString version);
    void requestLatestMedornG2FW(QString version);
    void requestLatestLodaskFW(QString version);
    void requestLatestLodaskG2FW(QString version);
    void requestLatestHoleskFW(QString version);
    void requestLatestFeneskFW(QString version);
    void requestLatestVilornFW(QString version);
    void requestLatestSitornFW(QString version);
    void requestLatestKelornFW(QString version);
    void requestLatestKelornV2FW(QString version);
    void requestLatestLamornFW(QString version);
    void requestLatestDavornPROFW(QString version);
    void requestLatestDavornFW(QString version);
    void requestLatestJasornFW(QString version);
    void requestLatestHilornFW(QString version);
    void requestLatestVarondG2(QString version);
    void requestLatestNevornProFW(QString version);
    void requestLatestNevornG2FW(QString version);
    void requestLatestYadornFW(QString version);

    // Tests shorten the limit for queries posted afterwards.
    void setQueryTimeoutMs(int ms) { m_timeoutMs = ms; }

    // Turns a reply text into the answer signal of kind ("Application" or "Firmware").
    void parserSoftwareInfo(const QString &text, const QString &kind, const QString &version);

signals:
    // info: version, global download URL, FTP download URL, release notes; empty when
    // haveLatest is false.
    void requestLatestApp(bool haveLatest, QStringList info);
    void requestLatestFW(bool haveLatest, QStringList info);
    // A query ended without an answer.
    void queryFailed();

private:
    void post(const QString &productId, const QString &category, const QString &categoryGroup,
        const QString &kind, const QString &version);

    QNetworkAccessManager *m_manager = nullptr;
    int m_timeoutMs = kQueryTimeoutMs;
};
