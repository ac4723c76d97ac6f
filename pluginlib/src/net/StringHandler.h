// Keeps a response body in memory.
#pragma once

#include "net/IDataHandler.h"

#include <mutex>
#include <vector>

// Appends are serialised by the process-wide string lock; getData is read after the
// transfer and returns the same text on every call.
class StringHandler : public IDataHandler
{
public:
    ~StringHandler() override = default;
    void finish() override {}
    std::wstring getResponse() override;
    const char *getData() override;
    void handleDataImpl(const void *data, unsigned long size, unsigned long count) override;

private:
    std::vector<char> m_buffer;
    std::vector<char> m_cached;
    std::once_flag m_cacheOnce;
};
