// Memory body: appended under the string lock, read as a NUL-terminated copy.
#include "net/StringHandler.h"

#include "net/NetConsole.h"

#include <QString>

std::wstring StringHandler::getResponse()
{
    // Malformed UTF-8 becomes replacement characters instead of an exception, so a
    // garbled reply can never take down the thread that reads it.
    return QString::fromUtf8(getData()).toStdWString();
}

const char *StringHandler::getData()
{
    std::call_once(m_cacheOnce, [this] {
        std::lock_guard<std::mutex> guard(NetConsole::stringMutex());
        m_cached.assign(m_buffer.begin(), m_buffer.end());
        m_cached.push_back('\0');
    });
    return m_cached.data();
}

void StringHandler::handleDataImpl(const void *data, unsigned long size, unsigned long count)
{
    if (!data)
        return;
    const char *bytes = static_cast<const char *>(data);
    std::lock_guard<std::mutex> guard(NetConsole::stringMutex());
    m_buffer.insert(m_buffer.end(), bytes, bytes + size * count);
}
