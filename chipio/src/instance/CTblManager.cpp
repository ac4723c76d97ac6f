// Register scripts: plain "address value" lines written through the I/O instance.
#include "instance/CTblManager.h"

#include "instance/CIoInstance.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdlib>

namespace {

// The whole token must be a number; a stray character means a broken script.
bool number(const QByteArray &token, unsigned int &out)
{
    const std::string text = token.toStdString();
    if (text.empty())
        return false;
    // A stale errno would reject a good number, since strtoull sets it on overflow but does not
    // clear it on success.
    char *end = nullptr;
    errno = 0;
    // Base 0 reads the prefix: "0x10" is 16, "10" is ten and "010" is octal 8. For "12x", end
    // stops at the x and the token is refused.
    const unsigned long long v = std::strtoull(text.c_str(), &end, 0);
    if (errno || !end || *end || v > 0xFFFFFFFFull)
        return false;
    out = unsigned(v);
    return true;
}

} // namespace

void CTblManager::clearFiles(bool first)
{
    (first ? m_first : m_second).clear();
}

void CTblManager::setFile(unsigned int index, const std::string &path, bool first)
{
    (first ? m_first : m_second)[index] = path;
}

bool CTblManager::execute(AArray &, AArray &)
{
    if (m_first.empty() || !m_io)
        return false;
    // The map iterates by ascending index, whatever order setFile was called in. The first failing
    // file ends the run, and registers already written keep their new values.
    for (const auto &[index, path] : m_first) {
        if (!runFile(path))
            return false;
    }
    return true;
}

bool CTblManager::runFile(const std::string &path)
{
    QFile file(QString::fromLocal8Bit(path.c_str()));
    if (path.empty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith("//"))
            continue;
        if (m_callback && m_callback(line.constData()) != 0)
            return false;
        // Collapsing tabs and repeated spaces first makes the split yield exactly two parts. A
        // trailing remark such as "0x10 5 # x" yields four and fails the script.
        const QList<QByteArray> parts = line.simplified().split(' ');
        unsigned int address = 0, value = 0;
        if (parts.size() != 2 || !number(parts[0], address) || !number(parts[1], value))
            return false;
        if (!m_io->_rtd_outl(address, value))
            return false;
    }
    return true;
}
