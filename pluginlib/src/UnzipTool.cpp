// Extraction on the caller's thread through the platform archiver (no shell).
#include "pluginlib/UnzipTool.h"

#include "pluginlib/Logger.h"
#include "wybplatform/Archiver.h"
#include "wybplatform/Platform.h"

namespace Corvane {

namespace {
// Runs one extraction synchronously: the constructor stores and logs the paths, then execute()
// blocks in the platform archiver and hands its status back unchanged.
constexpr int kToolTimeoutMs = 30000;
}

UnzipTool::UnzipTool(const QString &archive, const QString &folder, Logger *logger)
    : m_archive(archive), m_folder(folder), m_logger(logger)
{
    log(QStringLiteral("[UnzipTool] from: ") + m_archive + QStringLiteral(", to: ") + m_folder);
}

int UnzipTool::execute()
{
    log(QStringLiteral("[UnzipTool] ENTER"));
    // The empty callback means no progress reports and no way to cancel through it, as UnzipThread
    // does.
    const int status = wyb::platform::Platform::archiver().unzip(m_archive, m_folder, kToolTimeoutMs, {});
    log(QStringLiteral("[UnzipTool] LEAVE"));
    return status;
}

void UnzipTool::log(const QString &line) const
{
    if (m_logger)
        m_logger->message(line.toUtf8().constData());
}

} // namespace Corvane
