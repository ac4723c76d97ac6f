// Extracts into a staging folder beside the target and swaps it in only on success, so a
// failed or cancelled extraction leaves the old folder as it was and removes only what
// the extraction itself created.
#include "pluginlib/UnzipThread.h"

#include "pluginlib/Logger.h"
#include "wybplatform/Archiver.h"
#include "wybplatform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace Corvane {

namespace {
constexpr int kTicksPerProgress = 10; // one signal a second at the archiver's 100 ms polls
}

UnzipThread::UnzipThread(const QString &archive, const QString &folder, Logger *logger,
                         QObject *parent)
    : QThread(parent), m_archive(archive), m_folder(folder), m_logger(logger)
{
    log(QStringLiteral("[UnzipThread] from: ") + m_archive + QStringLiteral(", to: ") + m_folder);
}

UnzipThread::~UnzipThread()
{
    requestInterruption();
    quit();
    wait();
    log(QStringLiteral("UnzipThread::~UnzipThread()"));
}

void UnzipThread::run()
{
    if (!QFileInfo(m_archive).isFile()) {
        log(QStringLiteral("[UnzipThread][File not exists] ") + m_archive);
        m_result.storeRelease(wyb::platform::Archiver::MissingArchive);
        return;
    }
    const QFileInfo target(m_folder);
    QDir parent = target.absoluteDir();
    parent.mkpath(QStringLiteral("."));
    QTemporaryDir staging(parent.filePath(target.fileName() + QStringLiteral(".unzip-XXXXXX")));
    if (!staging.isValid()) {
        m_result.storeRelease(wyb::platform::Archiver::ToolFailed);
        log(QStringLiteral("[UnzipThread] done"));
        return;
    }

    int ticks = 0;
    const int status = wyb::platform::Platform::archiver().unzip(
        m_archive, staging.path(), 0, [this, &ticks] {
            if (isInterruptionRequested())
                return false;
            if (ticks % kTicksPerProgress == 0)
                emit processing();
            ++ticks;
            return true;
        });

    int outcome = status;
    if (status == wyb::platform::Archiver::Ok) {
        if (target.exists()) {
            log(QStringLiteral("[UnzipThread][Remove folder before unzip] ") + m_folder);
            QDir(target.absoluteFilePath()).removeRecursively();
        }
        if (QDir().rename(staging.path(), target.absoluteFilePath()))
            staging.setAutoRemove(false);
        else
            outcome = wyb::platform::Archiver::ToolFailed;
    }
    m_result.storeRelease(outcome);
    log(QStringLiteral("[UnzipThread] done"));
}

void UnzipThread::log(const QString &line) const
{
    if (m_logger)
        m_logger->message(line.toUtf8().constData());
}

} // namespace Corvane
