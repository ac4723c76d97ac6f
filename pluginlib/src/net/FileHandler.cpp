// File body: created in the download folder as a .part file, renamed when complete.
#include "net/FileHandler.h"

#include "net/NetConsole.h"

#include <system_error>

// Writes a response body to a .part file, which settle() later renames to its final name or
// deletes. The constructor creates a missing folder and names the file after the last segment of
// the URL; with an unusable name both paths stay empty and later writes do nothing. finish()
// should come before settle(), so that buffered bytes are written out before the rename.
FileHandler::FileHandler(const RequestSetting &setting)
{
    std::lock_guard<std::mutex> guard(NetConsole::fileMutex());
    const std::filesystem::path folder(setting.downloadFolder);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        NetConsole::lineUnlocked("folder not exist");
        std::filesystem::create_directories(folder, error);
    }
    // A URL ending in a/tool.zip gives tool.zip; one ending in a slash gives an empty name and no
    // file.
    const std::string::size_type slash = setting.url.rfind('/');
    const std::string name =
        slash == std::string::npos ? setting.url : setting.url.substr(slash + 1);
    // A last segment of "." or ".." would name the folder itself or its parent.
    if (!name.empty() && name != "." && name != "..") {
        m_path = folder / std::filesystem::u8path(name);
        m_partPath = m_path;
        m_partPath += ".part";
        m_stream.open(m_partPath, std::ios::binary | std::ios::trunc);
    }
    NetConsole::lineUnlocked(m_stream.is_open() ? "FileHandler file open success"
                                                : "FileHandler file open fail");
}

FileHandler::~FileHandler()
{
    std::lock_guard<std::mutex> guard(NetConsole::fileMutex());
    if (m_stream.is_open())
        m_stream.close();
}

void FileHandler::finish()
{
    std::lock_guard<std::mutex> guard(NetConsole::fileMutex());
    if (m_stream.is_open())
        m_stream.close();
}

std::wstring FileHandler::getResponse()
{
    return m_path.wstring();
}

void FileHandler::handleDataImpl(const void *data, unsigned long size, unsigned long count)
{
    std::lock_guard<std::mutex> guard(NetConsole::fileMutex());
    if (!data || !m_stream.is_open() || !m_stream.good())
        return;
    m_stream.write(static_cast<const char *>(data),
                   static_cast<std::streamsize>(size * count));
}

// A write error that left the stream bad counts as incomplete, whatever the caller says. A failed
// rename falls through to the removal too.
void FileHandler::settle(bool complete)
{
    std::lock_guard<std::mutex> guard(NetConsole::fileMutex());
    if (m_partPath.empty())
        return;
    std::error_code error;
    if (complete && !m_stream.bad()) {
        std::filesystem::rename(m_partPath, m_path, error);
        if (!error)
            return;
    }
    std::filesystem::remove(m_partPath, error);
}
