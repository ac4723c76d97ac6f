// Lists an archive first and refuses it when an entry could be written outside the
// target folder (absolute names, ".." components, symbolic links), then extracts it.
#include "linux/InfoZipArchiver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace wyb::platform {

namespace {

constexpr int kListTimeoutMs = 30000;
constexpr int kPollMs = 100;
constexpr int kTerminateGraceMs = 1000;

// The tool ends with the caller however the application ends (a log-out's SIGTERM, a kill, a
// crash): nobody takes what it writes any more, and a zip left alone packs on to the end and
// leaves an archive of hundreds of megabytes in the temporary folder. SIGTERM, not SIGKILL:
// zip then removes its own temporary file, as it does at the time-out's stop below. The kernel
// sends the signal when the thread that started the tool ends, not the process; each run here
// is started and waited for by one call on one thread, so that thread outlives the tool.
void endWithCaller(QProcess &process)
{
    const pid_t caller = ::getpid();
    process.setChildProcessModifier([caller] {
        // In the child between fork and exec: async-signal-safe calls only. A caller gone
        // before the signal was set sent none; the tool then does not start at all.
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && ::getppid() != caller)
            ::_exit(127);
    });
}

// unzip: 0 success, 1 warnings only (processing completed).
bool exitedWell(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit
           && (process.exitCode() == 0 || process.exitCode() == 1);
}

QByteArray runListing(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    endWithCaller(process);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted() || !process.waitForFinished(kListTimeoutMs)
        || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(kPollMs);
        *ok = false;
        return {};
    }
    *ok = true;
    return process.readAllStandardOutput();
}

// Starts the prepared process and runs it to its end, stopping it at the time-out or when
// keepGoing says so. Ok means it ended by itself; its exit code is the caller's to judge.
int runTool(QProcess &process, int timeoutMs, const Archiver::KeepGoing &keepGoing)
{
    process.setStandardInputFile(QProcess::nullDevice());
    // Nobody reads what the tool says. Not a pipe either: once the caller has gone, the tool's
    // message at the death signal would meet a pipe with no reader and SIGPIPE would end it
    // before it removes its temporary file.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    endWithCaller(process);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return Archiver::ToolFailed;
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(kPollMs)) {
        if (process.state() == QProcess::NotRunning)
            break;
        const bool timedOut = timeoutMs > 0 && clock.elapsed() >= timeoutMs;
        if (timedOut || (keepGoing && !keepGoing())) {
            process.terminate();
            if (!process.waitForFinished(kTerminateGraceMs)) {
                process.kill();
                process.waitForFinished(kPollMs);
            }
            return timedOut ? Archiver::TimedOut : Archiver::Cancelled;
        }
    }
    return Archiver::Ok;
}

} // namespace

InfoZipArchiver::InfoZipArchiver(QString unzipProgram, QString zipProgram)
    : m_program(std::move(unzipProgram))
    , m_zipProgram(std::move(zipProgram))
{
}

bool InfoZipArchiver::entryStaysInside(const QString &name)
{
    if (name.isEmpty())
        return true;
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    const QStringList parts =
        QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

QStringList InfoZipArchiver::entries(const QString &archive)
{
    bool ok = false;
    const QByteArray listing = runListing(
        m_program, {QStringLiteral("-Z1"), QFileInfo(archive).absoluteFilePath()}, &ok);
    if (!ok)
        return {};
    return QString::fromUtf8(listing).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool InfoZipArchiver::hasLinkEntries(const QString &archive)
{
    bool ok = false;
    const QByteArray listing = runListing(
        m_program, {QStringLiteral("-Z"), QStringLiteral("-s"),
                    QFileInfo(archive).absoluteFilePath()},
        &ok);
    if (!ok)
        return true;
    for (const QByteArray &line : listing.split('\n')) {
        // Short listing: a ten-character mode first; "l" marks a symbolic link.
        if (line.size() > 10 && line.at(0) == 'l' && line.at(10) == ' ')
            return true;
    }
    return false;
}

int InfoZipArchiver::unzip(const QString &archive, const QString &folder, int timeoutMs,
                           const KeepGoing &keepGoing)
{
    const QFileInfo archiveInfo(archive);
    if (!archiveInfo.isFile())
        return MissingArchive;
    bool listed = false;
    const QByteArray listing = runListing(
        m_program, {QStringLiteral("-Z1"), archiveInfo.absoluteFilePath()}, &listed);
    if (!listed)
        return ToolFailed;
    for (const QString &name :
         QString::fromUtf8(listing).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!entryStaysInside(name))
            return UnsafeEntry;
    }
    if (hasLinkEntries(archive))
        return UnsafeEntry;

    if (!QDir().mkpath(folder))
        return ToolFailed;
    QProcess process;
    process.setProgram(m_program);
    // -o: never stop at an overwrite prompt; absolute paths so no name reads as an option.
    process.setArguments({QStringLiteral("-o"), QStringLiteral("-q"),
                          archiveInfo.absoluteFilePath(), QStringLiteral("-d"),
                          QFileInfo(folder).absoluteFilePath()});
    if (const int stopped = runTool(process, timeoutMs, keepGoing); stopped != Ok)
        return stopped;
    return exitedWell(process) ? Ok : ToolFailed;
}

int InfoZipArchiver::zip(const QString &folder, const QString &archive, const QStringList &excludes,
    int timeoutMs, const KeepGoing &keepGoing)
{
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir())
        return MissingFolder;
    QProcess process;
    process.setProgram(m_zipProgram);
    // Run inside the folder and archive "." so entry names are relative to it. The archive
    // path is absolute, so no name reads as an option; -x takes the rest of the arguments.
    QStringList arguments { QStringLiteral("-r"), QStringLiteral("-q"),
        QFileInfo(archive).absoluteFilePath(), QStringLiteral(".") };
    if (!excludes.isEmpty())
        arguments << QStringLiteral("-x") << excludes;
    process.setArguments(arguments);
    process.setWorkingDirectory(folderInfo.absoluteFilePath());
    if (const int stopped = runTool(process, timeoutMs, keepGoing); stopped != Ok)
        return stopped;
    // zip: 0 success; anything else (12 "nothing to do" included) wrote no usable archive.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? Ok
                                                                                   : ToolFailed;
}

} // namespace wyb::platform
