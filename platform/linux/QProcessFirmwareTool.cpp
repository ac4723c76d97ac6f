// FirmwareTool over QProcess.
#include "QProcessFirmwareTool.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <QStringList>

#include <cerrno>
#include <cstdlib>

namespace wyb::platform {

// Builds the path of a tool and runs it as a child process, blocking the caller until it ends or
// time runs out. A non-empty TAVRIN_TOOL_DIR replaces the folder given. A run returns 0 once the
// tool exits normally, whatever its exit code, so callers must check both; otherwise it returns a
// negative errno value and exitCode stays -1.
std::string FirmwareTool::toolPath(const std::string &folder, const std::string &name)
{
    const char *override = std::getenv("TAVRIN_TOOL_DIR");
    const std::string base = override && *override ? std::string(override) : folder;
    return base + "/" + name;
}

int QProcessFirmwareTool::run(const std::string &program, const std::vector<std::string> &arguments,
                              std::chrono::milliseconds timeout, std::string &errorOutput,
                              int &exitCode)
{
    errorOutput.clear();
    exitCode = -1;
    QStringList list;
    for (const std::string &argument : arguments)
        list << QString::fromStdString(argument);

    QProcess process;
    // Standard output goes straight to this process's own; only standard error is collected.
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(QString::fromStdString(program), list, QIODevice::ReadOnly);
    if (!process.waitForStarted(static_cast<int>(timeout.count())))
        return -ENOENT;

    // waitForReadyRead() watches the current read channel, which would otherwise be standard
    // output.
    process.setReadChannel(QProcess::StandardError);
    QByteArray collected;
    QElapsedTimer clock;
    clock.start();
    // Drain standard error until the tool ends, so its output never fills the pipe.
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = timeout.count() - clock.elapsed();
        if (left <= 0) {
            process.kill();
            process.waitForFinished(1000);
            collected += process.readAllStandardError();
            errorOutput = collected.toStdString();
            return -ETIMEDOUT;
        }
        // Waits in slices of at most 100 ms, so a silent tool's end and the deadline are both
        // noticed.
        process.waitForReadyRead(static_cast<int>(std::min<qint64>(left, 100)));
        collected += process.readAllStandardError();
    }
    collected += process.readAllStandardError();
    errorOutput = collected.toStdString();
    if (process.exitStatus() != QProcess::NormalExit)
        return -ECHILD;
    exitCode = process.exitCode();
    return 0;
}

} // namespace wyb::platform
