// Abstract transport under every chip protocol: carries bytes to and from one
// device, keeps its error record and switches the request/answer recording.
#pragma once

#include "chips/AArray.h"
#include "instance/CIoError.h"
#include "log/CLog.h"

#include <fstream>
#include <string>
#include <vector>

class CProtocolParser;

// Thread-bound: one caller at a time uses a port; the current-port pointer and the
// global log are process-wide and unsynchronised.
class CPort
{
public:
    enum PurgeMode { PurgeRead = 1, PurgeWrite = 2, PurgeAll = 3 };

    CPort();
    virtual ~CPort();
    CPort(const CPort &) = delete;
    CPort &operator=(const CPort &) = delete;

    virtual void setParam(const AArray &param);
    virtual AArray getParam();
    virtual bool isOpen() { return m_open; }
    virtual bool open() = 0;
    virtual bool close() = 0;
    // Never waits: the bytes at hand (0 when none), after at most one device transfer; -1 when
    // the port could not read, so that a reply's wait ends instead of polling a failing port.
    virtual int read(unsigned char *buffer, unsigned int length) = 0;
    virtual int extraRead(unsigned char *, unsigned int) { return 0; }
    virtual int extraI2CRead(unsigned char *, unsigned int) { return 0; }
    // Takes every byte and answers their count, or fails.
    virtual int write(const unsigned char *data, unsigned int length) = 0;
    virtual int extraWrite(const unsigned char *, unsigned int) { return 0; }
    virtual int extraI2CWrite(const unsigned char *, unsigned int) { return 0; }
    virtual int readWriteWithRestart(unsigned char *, unsigned long, unsigned char *, unsigned long)
    {
        return 0;
    }
    virtual void purgeBuffer(PurgeMode) {}
    virtual void startSaveTbl(const std::string &path, bool start);
    virtual int getPorts(std::vector<std::string> &names);
    virtual int connect(AArray) { return 0; }
    virtual void waitResponse(long) {}
    virtual void suspendResponse(bool) {}
    virtual void _startLog() {}
    virtual void _stopLog() {}
    // Brackets one exchange of several transfers (a command, its length handshake and its
    // reply), so a port that must prepare the device for them does so once per exchange.
    // 0; -EBUSY when another program uses the device; another -errno when the exchange
    // cannot start. endExchange follows every successful beginExchange.
    virtual int beginExchange() { return 0; }
    virtual void endExchange() { }

    void setParser(CProtocolParser *parser) { m_parser = parser; }
    CProtocolParser *parser() const { return m_parser; }
    bool startRecordLog(const std::string &path, bool flag);
    void stopRecordLog();
    void clearLog();
    bool isLogging() const { return m_logging; }
    bool openLog();
    bool convert2HTML();
    CIoError &error() { return m_error; }
    const std::string &logPath() const { return m_logPath; }
    bool tableFileFailed() const { return m_table.fail(); }
    bool tableFileOpen() const { return m_table.is_open(); }

    static void recordRequest(const char *data, long length);
    static void recordAnswer(const char *data, long length);
    static CPort *currentPort();
    static CLog &log();

protected:
    AArray m_param;
    bool m_open = false;
    std::ofstream m_table;
    CProtocolParser *m_parser = nullptr;
    CIoError m_error;
    std::string m_logPath;
    bool m_logging = false;
};
