// Writes a response body to a file named after the URL's last segment.
#pragma once

#include "net/IDataHandler.h"
#include "net/RequestSetting.h"

#include <filesystem>
#include <fstream>

// The body is written to "<name>.part" and renamed to "<name>" only when the transfer
// completed, so a cut download never looks like a finished one. Opening, writes and
// closing are serialised by the process-wide file lock.
class FileHandler : public IDataHandler
{
public:
    explicit FileHandler(const RequestSetting &setting);
    ~FileHandler() override;
    void finish() override;
    std::wstring getResponse() override;
    const char *getData() override { return nullptr; }
    void handleDataImpl(const void *data, unsigned long size, unsigned long count) override;
    void settle(bool complete) override;

private:
    std::ofstream m_stream;
    std::filesystem::path m_path;
    std::filesystem::path m_partPath;
};
