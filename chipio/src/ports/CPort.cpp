// Port base: parameters, recording switches and the table file.
#include "ports/CPort.h"

namespace {

// Holds the process-wide log and the pointer to the port constructed last, and implements the
// recording and table-file switches of the port base. The static record functions ask that current
// port whether it is logging, so the flag of another port has no influence on what is recorded.
CPort *gCurPort = nullptr;
CLog gLog;

void record(const char *data, long length, bool answer)
{
    if (!gCurPort || !gCurPort->isLogging() || !data || length == 0)
        return;
    // A length of -1 marks zero-terminated text, such as a banner, which is logged as a line
    // instead of a dump.
    if (length == -1) {
        gLog.logging(std::string(data), true);
        return;
    }
    if (length < 0)
        return;
    gLog.loggingTogether(reinterpret_cast<const unsigned char *>(data), unsigned(length), answer,
                         true);
}

} // namespace

CPort::CPort() { gCurPort = this; }

CPort::~CPort()
{
    if (m_table.is_open())
        m_table.close();
    // Whichever port goes, nothing is recorded until the next port is constructed.
    gCurPort = nullptr;
}

CPort *CPort::currentPort() { return gCurPort; }
CLog &CPort::log() { return gLog; }

void CPort::setParam(const AArray &param) { m_param = param; }

AArray CPort::getParam() { return m_param; }

void CPort::startSaveTbl(const std::string &path, bool start)
{
    if (start) {
        if (m_table.is_open()) {
            // The failbit is what tableFileFailed() reports; here it signals a start while a table
            // is already open.
            m_table.setstate(std::ios::failbit);
            return;
        }
        m_table.clear();
        m_table.open(path, std::ios::out | std::ios::trunc);
        if (!m_table.is_open())
            m_table.setstate(std::ios::failbit);
        return;
    }
    if (m_table.is_open()) {
        m_table.flush();
        m_table.close();
    }
}

int CPort::getPorts(std::vector<std::string> &names)
{
    names.clear();
    return 0;
}

bool CPort::startRecordLog(const std::string &path, bool flag)
{
    const std::string previous = m_logPath;
    try {
        // Set before _startLog(), so whatever that hook records already passes the check in
        // record(). If the hook throws, the flag is cleared, the former path comes back and the
        // caller gets false.
        m_logging = true;
        m_logPath = path;
        gLog.open(path.c_str(), flag);
        _startLog();
    } catch (...) {
        m_logging = false;
        m_logPath = previous;
    }
    return m_logging;
}

void CPort::stopRecordLog()
{
    // Runs while m_logging is still true, so anything the hook records comes before the stop line.
    _stopLog();
    gLog.close();
    m_logging = false;
}

void CPort::clearLog()
{
    if (m_logPath.empty())
        return;
    std::ofstream file(m_logPath, std::ios::out | std::ios::trunc);
    // Opening with truncation is the whole job; a missing folder simply leaves nothing.
}

bool CPort::openLog()
{
    gLog.show();
    return true;
}

bool CPort::convert2HTML() { return gLog.ConvertToHtml(); }

void CPort::recordRequest(const char *data, long length) { record(data, length, false); }

void CPort::recordAnswer(const char *data, long length) { record(data, length, true); }
