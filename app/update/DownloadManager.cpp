// Installer download into "<name>.part", renamed when complete.
#include "update/DownloadManager.h"

#include "pluginlib/ServiceConfig.h"
#include "services/settings/ServiceSettings.h"
#include "wybplatform/Delays.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMutex>
#include <QNetworkRequest>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {

// Counted from the moment a URL enters an empty queue, after scaling by scaledMs().
constexpr int kStartDelayMs = 1000;
constexpr char kPartSuffix[] = ".part";

// Guards completedPaths(), which is shared by the managers of the process; take it around each
// access to the set. A function-local static is built on first use, independent of the
// initialization order of other files.
QMutex &completedLock()
{
    static QMutex lock;
    return lock;
}

// Holds final paths as saveFileName() builds them. Entries are not taken out when a file
// disappears, which is why completedThisRun() looks at the disk as well.
QSet<QString> &completedPaths()
{
    static QSet<QString> paths;
    return paths;
}

// Compares hosts only, without port or path. A configured address that is empty or has no host
// matches nothing, so a blank setting does not open the list.
bool sameHost(const QString &configured, const QUrl &url)
{
    const QUrl base(configured);
    return !base.host().isEmpty() && base.host().compare(url.host(), Qt::CaseInsensitive) == 0;
}

} // namespace

DownloadManager::DownloadManager(QObject *parent)
    : QObject(parent)
    , m_folderPath(
          QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/'))
{
}

DownloadManager::~DownloadManager()
{
    // A download cut short by our owner must not leave a half file that looks like data.
    if (m_current) {
        // abort() emits the reply's signals before it returns. Disconnecting first keeps them from
        // re-entering the slots of an object that is being destroyed. The reply itself belongs to
        // m_manager and goes with it.
        m_current->disconnect(this);
        m_current->abort();
        discardPart();
    }
}

bool DownloadManager::isAllowedDownloadUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // The configured loopback test servers (plain http) and exact service origins.
    if (Corvane::ServiceConfig::isAllowedUrl(url.toString()))
        return true;
    // From here on, a matching host is not enough: plain http passes only through the check above.
    if (url.scheme() != QLatin1String("https"))
        return false;
    for (const QString &base :
        { Corvane::ServiceConfig::softwareInfoUrl(), Corvane::ServiceConfig::softwareInfoTestUrl(),
            Corvane::ServiceConfig::contentBaseUrl(), Corvane::ServiceConfig::contentTestBaseUrl(),
            ServiceSettings::webSiteBaseUrl(), ServiceSettings::apiServerBaseUrl() }) {
        if (sameHost(base, url))
            return true;
    }
    return false;
}

QString DownloadManager::safeFileName(const QUrl &url)
{
    // The name is decoded before it is checked, so an encoded separator is seen: "a%2Fb.pkg"
    // becomes "a/b.pkg" and is refused. A URL ending in a slash has no file name and is refused as
    // well.
    const QString name = url.fileName(QUrl::FullyDecoded);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return QString();
    return name;
}

bool DownloadManager::completedThisRun(const QString &path)
{
    QMutexLocker guard(&completedLock());
    return completedPaths().contains(path) && QFileInfo::exists(path);
}

// Returns at once; the URL is examined later in startNextDownload(), so even a refused one is
// reported through dloadFail(). The queue is tested before the URL is added, so that a URL
// entering an empty queue starts the timer.
void DownloadManager::execute(const QUrl &url)
{
    if (m_queue.isEmpty())
        QTimer::singleShot(wyb::platform::Delays::scaledMs(kStartDelayMs), this,
            &DownloadManager::startNextDownload);
    m_queue.enqueue(url);
}

// The path must end with a slash, because saveFileName() takes the directory part of it:
// "/home/u/dl/" gives "/home/u/dl", while "/home/u/dl" would give "/home/u".
void DownloadManager::setFolderPath(const QString &path)
{
    m_folderPath = path;
}

QString DownloadManager::saveFileName(const QUrl &url)
{
    const QString name = safeFileName(url);
    if (name.isEmpty())
        return QString();
    return QFileInfo(QFileInfo(m_folderPath).absolutePath() + QLatin1Char('/') + name)
        .absoluteFilePath();
}

void DownloadManager::startNextDownload()
{
    // The timer may fire after downloadStop() has emptied the queue, or while a transfer is
    // running; both end here.
    if (m_queue.isEmpty() || m_current)
        return;
    const QUrl url = m_queue.dequeue();
    // fail() acts once per download, so its flag must be cleared before a new one can report a
    // failure.
    m_failed = false;
    m_finalPath = saveFileName(url);
    if (!isAllowedDownloadUrl(url) || m_finalPath.isEmpty()) {
        qWarning() << "[DownloadManager][startNextDownload] refused URL of host" << url.host();
        emit dloadFail();
        return;
    }
    // The partial file lies in the same folder as the final one, which keeps the closing rename
    // within one file system.
    m_output.setFileName(m_finalPath + QLatin1String(kPartSuffix));
    // A fresh account may have no download folder yet.
    QDir().mkpath(QFileInfo(m_finalPath).absolutePath());
    if (!m_output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "[DownloadManager][startNextDownload] cannot write" << m_output.fileName()
                   << m_output.errorString();
        emit dloadFail();
        return;
    }

    QNetworkRequest request(url);
    // The host check covered this URL alone, so redirects are not followed. A 3xx reply ends the
    // transfer, and its status makes downloadReadyRead() fail it.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // An inactivity limit, not a total: slow links finish, a silent server does not hold us.
    if (m_transferTimeoutMs > 0)
        request.setTransferTimeout(m_transferTimeoutMs);
    m_current = m_manager.get(request);
    connect(m_current, &QNetworkReply::downloadProgress, this, &DownloadManager::downloadProgress);
    connect(m_current, &QNetworkReply::finished, this, &DownloadManager::downloadFinished);
    connect(m_current, &QNetworkReply::readyRead, this, &DownloadManager::downloadReadyRead);
    connect(m_current, &QNetworkReply::errorOccurred, this, &DownloadManager::receiveDownloadError);
    m_timer.start();
}

void DownloadManager::downloadReadyRead()
{
    if (!m_current)
        return;
    // Checked before anything is written, so the body of an error page does not get into the
    // partial file.
    const int status = m_current->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        fail();
        return;
    }
    const QByteArray data = m_current->readAll();
    if (m_output.write(data) != data.size()) {
        qWarning() << "[DownloadManager][downloadReadyRead] write failed" << m_output.errorString();
        fail();
    }
}

void DownloadManager::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // A total of -1 means the length is unknown; no progress is emitted then, as neither a
    // percentage nor a remaining time can be worked out.
    if (!m_current || bytesTotal <= 0 || m_current->error() != QNetworkReply::NoError)
        return;
    const int status = m_current->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299)
        return;
    const int percent = static_cast<int>(bytesReceived * 100 / bytesTotal);
    // Before the first byte or the first millisecond there is no speed to speak of: report
    // zero and leave the remaining time at "completed" only when nothing remains.
    const qint64 elapsed = m_timer.elapsed();
    // An average since the start, not the current rate. With 2000000 of 10000000 bytes after 4000
    // ms, the speed is 500000 bytes per second, the percentage 20 and the remaining time 8000000 /
    // 500000 = 16 seconds.
    const double speed = elapsed > 0 ? bytesReceived * 1000.0 / elapsed : 0.0;
    int remaining = 0;
    if (bytesReceived < bytesTotal) {
        const double seconds = speed > 0 ? std::ceil((bytesTotal - bytesReceived) / speed) : 0;
        // While bytes are missing, the result is at least 1, since timeFormat() reads 0 as
        // complete. An unknown speed or an estimate too large for an int also gives 1.
        remaining = seconds > 0 && seconds < 1e9 ? static_cast<int>(seconds) : 1;
    }
    emit dloadInfo(percent, speedUnitFormat(speed), timeFormat(remaining),
        fileSizeFormat(bytesReceived), fileSizeFormat(bytesTotal));
}

void DownloadManager::downloadFinished()
{
    if (!m_current)
        return;
    QNetworkReply *reply = m_current;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // receiveDownloadError() has announced this failure already, so there is only cleaning up to
    // do and no second signal.
    if (reply->error() != QNetworkReply::NoError || m_failed) {
        dropReply();
        discardPart();
        return;
    }
    // A body may still wait when the reply ends without a last readyRead.
    downloadReadyRead();
    // A null reply means that downloadReadyRead() has just failed the download, removed the
    // partial file and emitted dloadFail().
    if (!m_current)
        return;
    // A body cut short by the server can still end without an error report: what arrived must
    // be the announced length (only checkable when the body was not content-encoded).
    bool whole = true;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    // Qt unpacks encoded bodies, so 1000 announced bytes could rightly become 3000 on disk; such
    // replies skip the comparison. Flushing brings buffered data into the file before its size is
    // read, and shows late write errors such as a full disk.
    if (announced.isValid() && (encoding.isEmpty() || encoding == "identity"))
        whole = m_output.flush() && m_output.size() == announced.toLongLong();
    const bool complete = whole && status >= 200 && status <= 299 && m_output.flush();
    m_output.close();
    dropReply();
    if (!complete) {
        discardPart();
        emit dloadFail();
        return;
    }
    // rename(2) replaces an older file of the same name in one step.
    const QByteArray from = QFile::encodeName(m_output.fileName());
    const QByteArray to = QFile::encodeName(m_finalPath);
    if (std::rename(from.constData(), to.constData()) != 0) {
        qWarning() << "[DownloadManager][downloadFinished] rename failed, errno" << errno;
        discardPart();
        emit dloadFail();
        return;
    }
    {
        // The lock ends with this block, before the signal below. A handler may call
        // completedThisRun(), which takes the same non-recursive mutex and would otherwise
        // deadlock.
        QMutexLocker guard(&completedLock());
        completedPaths().insert(m_finalPath);
    }
    if (m_queue.isEmpty())
        emit dloadFinished();
}

void DownloadManager::receiveDownloadError(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::OperationCanceledError && !m_current)
        return;
    qWarning().noquote() << "[DownloadManager][receiveDownloadError][error]"
                         << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    if (error == QNetworkReply::OperationCanceledError && m_failed)
        return;
    // A transfer time-out surfaces as OperationCanceledError too: it is a failure.
    fail();
}

// Emits neither dloadFinished() nor dloadFail(), so the caller must update its own state.
void DownloadManager::downloadStop()
{
    if (m_current) {
        m_current->disconnect(this);
        m_current->abort();
        dropReply();
    }
    m_queue.clear();
    qDebug() << "[DownloadManager][downloadStop]";
    discardPart();
}

void DownloadManager::fail()
{
    if (m_failed)
        return;
    // Set before the abort and the signal, so a nested call returns above. The signal comes last,
    // when the reply is released and the partial file removed, so a handler can queue a retry.
    m_failed = true;
    if (m_current) {
        m_current->disconnect(this);
        m_current->abort();
        dropReply();
    }
    discardPart();
    emit dloadFail();
}

void DownloadManager::dropReply()
{
    if (m_current) {
        // Deletion is deferred because this can run inside a slot called by the reply itself.
        m_current->deleteLater();
        m_current = nullptr;
    }
}

void DownloadManager::discardPart()
{
    if (m_output.isOpen())
        m_output.close();
    // After a successful rename, the partial name no longer exists, so a later downloadStop()
    // leaves the finished file alone.
    if (!m_output.fileName().isEmpty() && m_output.exists()) {
        const bool removed = m_output.remove();
        qDebug() << "[DownloadManager][downloadStop][fileOutput.remove()]" << removed;
    }
}

// Uses steps of 1000, unlike speedUnitFormat(). 999 gives "999.0 bytes" and 1500 gives "1.5 Kb";
// rounding comes after the unit is chosen, so 999999 gives "1000.0 Kb".
QString DownloadManager::fileSizeFormat(qint64 bytes)
{
    double value = bytes;
    QString unit;
    if (bytes < 1000) {
        unit = QStringLiteral("bytes");
    } else if (bytes < 1000000) {
        value = bytes / 1000.0;
        unit = QStringLiteral("Kb");
    } else if (bytes < 1000000000) {
        value = bytes / 1000000.0;
        unit = QStringLiteral("Mb");
    } else {
        value = bytes / 1000000000.0;
        unit = QStringLiteral("Gb");
    }
    return QString::number(value, 'f', 1) + QLatin1Char(' ') + unit;
}

// Uses steps of 1024: 1536 bytes per second gives "1.5 KB / " and the translated second.
QString DownloadManager::speedUnitFormat(double speed)
{
    const QString second = tr("LAB_UNIT_SECOND");
    if (speed < 1024)
        return QString::number(speed, 'f', 1) + QLatin1String(" bytes / ") + second;
    if (speed < 1048576)
        return QString::number(speed / 1024, 'f', 1) + QLatin1String(" KB / ") + second;
    return QString::number(speed / 1048576, 'f', 1) + QLatin1String(" MB / ") + second;
}

// Leaves out parts that are zero: 3725 gives 1 hour, 2 minutes and 5 seconds, 3600 gives the hour
// alone. Zero or less gives the completed text.
QString DownloadManager::timeFormat(int seconds)
{
    if (seconds < 1)
        return tr("LAB_UPLOAD_COMPLETE");
    const QString part = QStringLiteral(" %1 ");
    QString text = tr("LAB_REAMIN");
    if (seconds < 60)
        return text + part.arg(seconds) + tr("LAB_UNIT_SECOND");
    if (seconds < 3600) {
        text += part.arg(seconds / 60) + tr("LAB_UNIT_MIMUTE");
        if (seconds % 60 > 0)
            text += part.arg(seconds % 60) + tr("LAB_UNIT_SECOND");
        return text;
    }
    text += part.arg(seconds / 3600) + tr("LAB_UNIT_HOUR");
    const int rest = seconds % 3600;
    if (rest >= 60)
        text += part.arg(rest / 60) + tr("LAB_UNIT_MIMUTE");
    if (rest % 60 > 0)
        text += part.arg(rest % 60) + tr("LAB_UNIT_SECOND");
    return text;
}
