// Folder archiving through the platform's archiver.
#include "support/ZipTool.h"

#include "wybplatform/Platform.h"

#include <QDebug>

ZipTool::ZipTool(const QString &folder, const QString &archive)
    : m_folder(folder)
    , m_archive(archive)
{
}

// Blocks the calling thread until the archiver ends, so ZipThread::run() calls it on the worker;
// the archiver's status is returned unchanged and becomes ZipThread::result().
int ZipTool::execute(int timeoutMs, const wyb::platform::Archiver::KeepGoing &keepGoing) const
{
    qDebug() << "[ZipTool] zip" << m_folder << "->" << m_archive;
    return wyb::platform::Platform::archiver().zip(
        m_folder, m_archive, { QStringLiteral("*.DS_Store") }, timeoutMs, keepGoing);
}
