// Fetches one installer into the user's download folder and reports progress, completion and
// failure.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QUrl>

// Thread-bound (GUI thread). Data go to "<name>.part" next to the final file, which appears
// (replacing one of the same name) only when the whole body arrived with a 2xx status; a
// failure or downloadStop() leaves nothing behind. Only https URLs on the configured service
// hosts (or the configured loopback test hosts) are fetched, and only when the URL's file name
// is a plain name. A transfer that moves no data for transferTimeoutMs() fails.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTransferTimeoutMs = 30000;

    explicit DownloadManager(QObject *parent = nullptr);
    ~DownloadManager() override;

    void execute(const QUrl &url);
    void setFolderPath(const QString &path);
    // The final file for url; empty when the URL's file name is not a plain name.
    QString saveFileName(const QUrl &url);
    void downloadStop();

    // Tests shorten the limit; 0 keeps Qt's default of none.
    void setTransferTimeoutMs(int ms) { m_transferTimeoutMs = ms; }
    int transferTimeoutMs() const { return m_transferTimeoutMs; }

    // Whether url may be fetched at all (scheme and host).
    static bool isAllowedDownloadUrl(const QUrl &url);
    // The URL's file name when it is usable as a file name in the download folder, else empty.
    static QString safeFileName(const QUrl &url);
    // Whether path was completed by a download of this process (and is still there).
    static bool completedThisRun(const QString &path);

    QString fileSizeFormat(qint64 bytes);
    QString speedUnitFormat(double speed);
    QString timeFormat(int seconds);

signals:
    void dloadFinished();
    void dloadFail();
    void dloadInfo(int percent, QString speed, QString leftTime, QString received, QString total);

public slots:
    void startNextDownload();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();
    void downloadReadyRead();
    void receiveDownloadError(QNetworkReply::NetworkError error);

private:
    void fail();
    void dropReply();
    void discardPart();

    QNetworkAccessManager m_manager;
    QQueue<QUrl> m_queue;
    QNetworkReply *m_current = nullptr;
    QFile m_output;
    QString m_finalPath;
    QElapsedTimer m_timer;
    QString m_folderPath;
    int m_transferTimeoutMs = kDefaultTransferTimeoutMs;
    bool m_failed = false;
};
