// Packs the contents of one folder into a zip archive, leaving out the desktop's folder notes.
#pragma once

#include "wybplatform/Archiver.h"

#include <QString>

// Reentrant: a value holding two paths; execute() runs one archiver without a shell, so any
// character in the paths is passed through as it is.
class ZipTool
{
public:
    ZipTool(const QString &folder, const QString &archive);

    // Archives the folder (paths relative to it) into the archive. Returns an Archiver status:
    // Ok, MissingFolder, ToolFailed, Cancelled (keepGoing said stop) or TimedOut.
    int execute(int timeoutMs, const wyb::platform::Archiver::KeepGoing &keepGoing) const;

    const QString &folder() const { return m_folder; }
    const QString &archive() const { return m_archive; }

private:
    QString m_folder;
    QString m_archive;
};
