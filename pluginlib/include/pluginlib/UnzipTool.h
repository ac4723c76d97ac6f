// Extracts a zip archive into a folder on the caller's thread.
#pragma once

#include <QString>

namespace Corvane {

class Logger;

// Thread-bound: one extraction per execute() call on the caller's thread.
class UnzipTool
{
public:
    UnzipTool(const QString &archive, const QString &folder, Logger *logger);
    // Returns the extractor's status (0 success, negative failure).
    int execute();

private:
    void log(const QString &line) const;

    QString m_archive;
    QString m_folder;
    Logger *m_logger = nullptr;
};

} // namespace Corvane
