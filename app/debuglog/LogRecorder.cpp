// Device debug log files; thread-bound.
#include "LogRecorder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace debuglog {

namespace {

const char *const kFileTimeFormat = "yyyyMMdd_hhmmss";

bool usablePortName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

LogRecorder::LogRecorder(Options options)
    : m_options(std::move(options))
{
    if (m_options.baseFolder.isEmpty())
        m_options.baseFolder = baseFolder();
}

LogRecorder::~LogRecorder() = default;

QString LogRecorder::baseFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tavrin"));
}

void LogRecorder::setPortName(const QString &portName)
{
    m_portName = portName;
}

QString LogRecorder::folderPath() const
{
    if (!usablePortName(m_portName))
        return QString();
    return QDir(m_options.baseFolder)
        .filePath(QStringLiteral("%1_%2").arg(m_options.prefix, m_portName));
}

QDateTime LogRecorder::now() const
{
    return m_options.clock ? m_options.clock() : QDateTime::currentDateTime();
}

QString LogRecorder::stamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("[MM/dd hh:mm:ss]"));
}

QByteArray LogRecorder::clean(QByteArray chunk, bool dropLeadingLineFeed)
{
    chunk.replace("\n\r\n\r", "\n");
    chunk.replace("\n\r", "\n");
    chunk.replace("\n ", "\n");
    chunk.replace("\t", "");
    if (dropLeadingLineFeed && chunk.startsWith('\n'))
        chunk.remove(0, 1);
    return chunk;
}

void LogRecorder::beginRecording()
{
    m_ownFiles.clear();
}

// Two files started within one second would share the time in their name, and opening the
// second would empty the first: a later one gets a counter.
QString LogRecorder::uniqueFileName(const QString &folder) const
{
    const QString base = QStringLiteral("%1_%2").arg(
        m_options.prefix, now().toString(QLatin1String(kFileTimeFormat)));
    const QDir dir(folder);
    QString name = base + QStringLiteral(".log");
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("%1_%2.log").arg(base).arg(n);
    return name;
}

bool LogRecorder::startFile()
{
    closeFile();
    const QString folder = folderPath();
    if (folder.isEmpty()) {
        qDebug() << "m_logFile not open";
        return false;
    }
    removeOldLogFiles();
    QDir().mkpath(m_options.baseFolder); // the outcome shows in the open below
    QDir().mkpath(folder);
    m_file.setFileName(QDir(folder).filePath(uniqueFileName(folder)));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << "m_logFile not open";
        return false;
    }
    m_ownFiles.append(m_file.fileName());
    return true;
}

void LogRecorder::write(const QByteArray &chunk, const QString &tag)
{
    if (!m_file.isOpen())
        return;
    const QString time = stamp(now());
    // The bytes pass through UTF-8 decoding, as text written through a stream would.
    QByteArray out;
    switch (m_options.layout) {
    case LogLayout::PerFileStamp:
        if (m_file.size() == 0)
            out = time.toUtf8() + '\n';
        out += QString::fromUtf8(chunk).toUtf8();
        break;
    case LogLayout::PerReadStamp:
        out = '\n' + time.toUtf8() + '\n' + QString::fromUtf8(clean(chunk, true)).toUtf8();
        break;
    case LogLayout::Tagged:
        out = '\n' + tag.toUtf8() + time.toUtf8() + '\n'
            + QString::fromUtf8(clean(chunk, false)).toUtf8();
        break;
    }
    if (m_file.write(out) != out.size())
        qDebug() << "log write failed" << m_file.fileName() << m_file.errorString();
    m_file.flush();
    if (m_file.size() > m_options.sizeLimit)
        startFile(); // the chunk that crossed the limit stays in the old file
}

void LogRecorder::closeFile()
{
    if (m_file.isOpen())
        m_file.close();
}

void LogRecorder::removeOldLogFiles()
{
    const QString folder = folderPath();
    if (folder.isEmpty())
        return;
    QFileInfoList logs = QDir(folder).entryInfoList(
        { QStringLiteral("*.log") }, QDir::Files, QDir::Time | QDir::Reversed);
    // QDir sorts newest first without Reversed; ties keep name order, which is time order too.
    std::stable_sort(logs.begin(), logs.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    const qsizetype excess = logs.size() - kKeepFiles;
    for (qsizetype i = 0; i < excess; ++i) {
        // A file that cannot be deleted is passed over: retention is best effort.
        QFile::remove(QDir(folder).filePath(logs.at(i).fileName()));
    }
}

void LogRecorder::removeRecordingFiles()
{
    closeFile();
    for (const QString &path : std::as_const(m_ownFiles))
        QFile::remove(path); // a file the user already deleted is no error
    m_ownFiles.clear();
    const QString folder = folderPath();
    if (!folder.isEmpty())
        QDir().rmdir(folder); // only succeeds when nothing else is left in it
}

bool LogRecorder::removeFolder()
{
    const QString folder = folderPath();
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    return QDir(folder).removeRecursively();
}

} // namespace debuglog
