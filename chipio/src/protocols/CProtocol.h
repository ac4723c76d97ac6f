// Abstract base of every chip protocol: port binding, retry and time-out
// parameters, chunked send and receive with error recording, purging, the
// stop/run gate and the default result of every operation a protocol lacks.
#pragma once

#include "chips/AArray.h"
#include "instance/CIoError.h"
#include "chips/ChipTypes.h"

#include <QElapsedTimer>

#include <functional>
#include <string>
#include <vector>

#include <memory>

// Defines the common interface through which callers drive a chip, whatever protocol is behind it.
// Derived classes must supply readBytes() and writeBytes(); the other operations have a default,
// which for many is a plain "not supported" result. The shared part binds a port, applies settings
// through setParam(), moves bytes in chunks and keeps the last failure in m_error. A port must be
// bound and open before transfers, and canReadWrite() further wants stop() first unless that rule
// is switched off.
class CPort;
class CProtocolParser;
class CYmodemProtocol;

// Thread-bound: one caller at a time uses a protocol. The status names and the
// cancel and progress callbacks are process-wide and unsynchronised.
class CProtocol
{
public:
    using ProgressFunction = std::function<void(double, const std::string &)>;

    // The port is borrowed: it is not deleted here and has to outlive its use by the protocol.
    explicit CProtocol(CPort *port);
    virtual ~CProtocol();
    // The file sender is constructed with this object and held by unique_ptr, so a copy could not
    // carry it along.
    CProtocol(const CProtocol &) = delete;
    CProtocol &operator=(const CProtocol &) = delete;

    // Only the pointer is swapped; settings, stop state and the last error stay. Null is accepted
    // and makes portIsOk() fail with code 4.
    virtual void bindPort(CPort *port) { m_port = port; }
    virtual void setParam(const AArray &param);
    // The base version sends nothing to the chip. It only sets the flag that canReadWrite() tests,
    // and run() takes it back; a protocol that really halts the chip has to override both.
    virtual bool stop(bool) { m_stopped = true; return true; }
    virtual bool run() { m_stopped = false; return true; }
    // With this default connectToRomcode() cannot succeed and keeps trying until its time is up.
    virtual bool connect() { return false; }
    virtual bool isConnect(bool) { return false; }
    virtual bool connectToRomcode(unsigned int timeoutMs);
    virtual bool sendBytes(unsigned char *data, unsigned int length);
    virtual bool extraSendBytes(unsigned char *data, unsigned int length);
    virtual bool extraI2CSendBytes(unsigned char *data, unsigned int length);
    // RegsMaskByte() is built on this and writeBytes(), so a protocol that implements the two gets
    // masked writes as well.
    virtual bool readBytes(unsigned int address, unsigned char *buffer, unsigned int length,
                           OPT_Mode mode) = 0;
    virtual bool writeBytes(unsigned int address, unsigned char *data, unsigned int length,
                            OPT_Mode mode) = 0;
    // False means "not supported" here and in the similar defaults below. m_error is not touched,
    // so the caller cannot learn from it why the call failed.
    virtual bool multiRead(unsigned int *, unsigned int *, unsigned int) { return false; }
    virtual bool multiWrite(unsigned int *, unsigned int *, unsigned int) { return false; }
    virtual bool readBytesI2C(unsigned int, unsigned char *, unsigned int) { return false; }
    virtual bool writeBytesI2C(unsigned int, unsigned char *, unsigned int) { return false; }
    virtual bool portRead(unsigned int, unsigned int *, unsigned int, OPT_Mode) { return false; }
    virtual bool portWrite(unsigned int, unsigned int *, unsigned int, OPT_Mode) { return false; }
    virtual bool ReadAPTable(unsigned int, unsigned short, unsigned char *) { return false; }
    virtual bool WriteAPTable(unsigned int, unsigned short, unsigned char *) { return false; }
    virtual bool ReadAPTable(unsigned short, unsigned int, unsigned int, unsigned int, unsigned char,
                             unsigned char, unsigned char *)
    {
        return false;
    }
    virtual bool WriteAPTable(unsigned short, unsigned int, unsigned int, unsigned int,
                              unsigned char, unsigned char, unsigned char *, bool)
    {
        return false;
    }
    virtual bool OPRead(unsigned char, unsigned char, unsigned int *, long) { return false; }
    virtual bool OPWrite(unsigned char, unsigned char, unsigned int *, long) { return false; }
    virtual bool RegsMaskByte(unsigned int address, unsigned char *andMask, unsigned char *orBits,
                              long length, OPT_Mode mode);
    virtual bool BurstFlashRead(unsigned int, unsigned char, unsigned char *, long, OPT_Mode, long)
    {
        return false;
    }
    virtual bool BurstFlashWrite(unsigned int, unsigned char, unsigned char *, long, OPT_Mode, long)
    {
        return false;
    }
    virtual bool BurstFlashErase(unsigned int, unsigned char, unsigned char *, long, OPT_Mode, long)
    {
        return false;
    }
    virtual bool BurstFlashWrite_OpenProtected() { return false; }
    virtual bool StartBusMonitor(unsigned int *, long) { return false; }
    virtual bool StopBusMonitor(unsigned int *, long) { return false; }
    virtual bool BW_Check_Run(unsigned char, unsigned int, unsigned char, unsigned char *)
    {
        return false;
    }
    virtual bool BW_Check_Get_Info(unsigned char, CBwInfo &) { return false; }
    virtual bool BW_Check_Stop() { return false; }
    virtual int BW_Check_Status() { return 2; }
    virtual bool DMAStatusGetData(unsigned long, unsigned long, unsigned long) { return false; }
    // The default leaves the output reference unset, so the address must not be used after false.
    virtual bool alloc_ddr_memory(unsigned int, unsigned int &) { return false; }
    virtual bool free_ddr_memory() { return false; }
    virtual bool MCMeasureRun(const std::vector<McClientInfo> &, McMeasureExtraPara) { return false; }
    virtual bool MCMeasureGetInfo(std::vector<McClientInfo> &, ENUM_MC_MEASURE_QUERY) { return false; }
    virtual bool MCMeasureRun(unsigned char *, long) { return false; }
    virtual bool MCMeasureGetInfo(unsigned char *, unsigned int, unsigned char *, unsigned int &)
    {
        return false;
    }
    virtual bool MCMeasureStop() { return false; }
    // An empty string is the "not supported" answer of the text queries.
    virtual std::string query_set_info(ENUM_SET_INFO_TYPE) { return std::string(); }
    virtual bool readICMSram(unsigned int *, unsigned char, unsigned char, int) { return false; }
    virtual bool writeICMSram(unsigned int *, unsigned char, unsigned char, int) { return false; }
    virtual bool getICMSramInfo(unsigned char *) { return false; }
    virtual bool readSystemInfo(unsigned char *, unsigned char, int) { return false; }
    virtual std::string getAllPCBNames() { return std::string(); }
    virtual std::string readPCBParaValue(std::string) { return std::string(); }
    virtual bool setSystemParameter(unsigned char, unsigned short, unsigned char *) { return false; }
    virtual bool UartLogCtrl(unsigned char) { return false; }
    // These int operations answer 1 when unsupported, which would read as true in a bool test. Do
    // not check them like the bool methods around them.
    virtual int MSPGConnect() { return 1; }
    virtual int MSPGDisconnect() { return 1; }
    virtual int MSPGChangeTiming(const char *) { return 1; }
    virtual int MSPGChangePattern(const char *) { return 1; }
    virtual int CS2000SendCmd(const char *, char *, unsigned long) { return 1; }
    virtual int SetTimeoutAddr(unsigned int) { return 1; }
    virtual bool copyFile(const char *, const char *) { return false; }
    // The default 0 cannot be told from the size of an empty file.
    virtual unsigned int fileSize(const char *) { return 0; }
    virtual bool readFileContent(const char *, unsigned int, unsigned int, unsigned char *)
    {
        return false;
    }
    virtual bool writeFileContent(const char *, unsigned int, unsigned int, unsigned char *)
    {
        return false;
    }
    virtual bool getAudioParam(unsigned char, unsigned int, unsigned int *, int) { return false; }
    virtual bool setAudioParam(unsigned char, unsigned int, unsigned int *, int) { return false; }
    virtual bool rwPanelTool(unsigned char, unsigned char *, int, unsigned char *) { return false; }
    // Answers true without touching the buffer, unlike the defaults above, so true from the base
    // version does not show that data was read.
    virtual bool iRealOneCableRead(unsigned short, unsigned int, unsigned int *, long, unsigned char)
    {
        return true;
    }
    virtual bool iRealOneCableWrite(unsigned short, unsigned int, unsigned int *, long, unsigned char)
    {
        return true;
    }
    virtual bool startAddrToggle(MEASUR_INTERVAL_SOURCE, unsigned long) { return false; }
    virtual bool getAddrToggle(unsigned long long *, unsigned long, unsigned long &) { return false; }
    virtual bool stopAddrToggle() { return false; }
    virtual bool sendFile(const char *path, unsigned char mode, const char *timeParameters);
    // AT family: 1 on a protocol that does not speak AT commands. replyCapacity
    // bounds what may be copied into reply.
    virtual int _sendATCommand(unsigned char *, unsigned short, unsigned char *,
                               ENUM_AT_COMMAND_TPYE,
                               unsigned int replyCapacity = kDefaultAtReplyCapacity)
    {
        return 1;
    }
    // Default arguments of virtual methods follow the static type of the caller's pointer. An
    // override with a different default capacity would be called with this one through a CProtocol
    // pointer.
    virtual int _sendI2CATCommand(unsigned char *, unsigned short, unsigned char *,
                                  ENUM_AT_COMMAND_TPYE,
                                  unsigned int replyCapacity = kDefaultAtReplyCapacity)
    {
        return 1;
    }
    virtual int _sendI2CExtraATCommand(unsigned char *, unsigned short, unsigned char *,
                                       ENUM_AT_COMMAND_TPYE,
                                       unsigned int replyCapacity = kDefaultAtReplyCapacity)
    {
        return 1;
    }
    virtual int readPhysAddr(unsigned int, unsigned int *) { return 1; }

    // Points at the live settings. Editing them does not change m_tryCount, m_timeout and the
    // like; that takes setParam(), which also writes the values in force back here.
    AArray *getParam() { return &m_param; }
    // Raises 0 to 1, because chunkedSend() divides by this size.
    void setSendBytesSize(unsigned int size) { m_sendChunk = size ? size : 1; }
    unsigned int sendBytesSize() const { return m_sendChunk; }
    // Lets canReadWrite() pass while the chip is running.
    void setIgnoreStopRun(bool ignore) { m_ignoreStopRun = ignore; }
    bool ignoreStopRun() const { return m_ignoreStopRun; }
    static void Sleep(int milliseconds);
    bool portIsOk();
    bool canReadWrite();
    bool purge(unsigned int type);
    unsigned int acceptBytes(unsigned char *buffer, unsigned int length);
    unsigned int extraAcceptBytes(unsigned char *buffer, unsigned int length);
    unsigned int extraI2CAcceptBytes(unsigned char *buffer, unsigned int length);
    // There is one clock per protocol, and _GetResponse() restarts it. A time measured across such
    // a call therefore counts from the inner restart.
    void startClock();
    double consumeTime() const;
    unsigned int adjust_addr(unsigned int address) const;
    void setProgressFunction(ProgressFunction fn, double start, double end);
    // Hands a fraction to the protocol's progress function, when one is set.
    void reportProgress(double fraction);
    // Static, so it applies to every protocol in the process. Being a plain function pointer, it
    // cannot carry state of its own; null switches polling off.
    static void setCallbackCancel(bool (*cancel)());
    static void setCallbackProgress(void (*progress)(float));
    void setConnectStatusParam(AArray &param) { m_connectStatusParam = param; }
    AArray connectStatusParam() const { return m_connectStatusParam; }

    CPort *port() const { return m_port; }
    // The live record of the last failure. A successful send does not clear it, so read it only
    // after a call has failed.
    CIoError &error() { return m_error; }
    const std::string &name() const { return m_name; }
    int tryCount() const { return m_tryCount; }
    int timeout() const { return m_timeout; }
    int revInterval() const { return m_revInterval; }
    int writeSize() const { return m_writeSize; }
    int delay() const { return m_delay; }
    bool stopped() const { return m_stopped; }
    void setStopped(bool stopped) { m_stopped = stopped; }
    bool stopMode() const { return m_stopMode; }
    void setStopMode(bool on) { m_stopMode = on; }
    // A getter despite its name; setSetStatus() is the setter.
    int setStatus() const { return m_setStatus; }
    void setSetStatus(int status) { m_setStatus = status; }
    // Null until something sets m_parser, so test it before use.
    CProtocolParser *parser() const { return m_parser; }

    // Empty until the first protocol is constructed.
    static std::vector<std::string> chipStatus;
    static bool (*m_pCancel)();
    static void (*m_progress)(float);

protected:
    // Selects the port method and the prefix of the error text. The switches in chunkedSend() and
    // chunkedAccept() have no default branch, so a new channel needs a case in both; without one
    // the transferred count stays 0.
    enum class Channel { Plain, Extra, ExtraI2C };
    bool chunkedSend(Channel channel, unsigned char *data, unsigned int length);
    unsigned int chunkedAccept(Channel channel, unsigned char *buffer, unsigned int length);

    CPort *m_port = nullptr;
    AArray m_param;
    // Key of this protocol's settings under "rw-ctrl"; while it is empty, setParam() throws.
    std::string m_name;
    // Total number of attempts, not extra retries: 3 means at most three sends.
    int32_t m_tryCount = 3;
    // A port's read failed (it answered -1) since the exchange began waiting for its reply.
    bool m_readFailed = false;
    // Milliseconds per expected byte, not per reply: the default allows 60 ms for 6 bytes, plus
    // the caller's extra time.
    int32_t m_timeout = 10;
    // Divided by 1000 to get the sleep in milliseconds, so 1000 pauses 1 ms between polls and
    // anything below 1000 does not pause at all.
    int32_t m_revInterval = 1000;
    uint32_t m_sendChunk = 512;
    // Largest single read asked of the port; longer requests are split in chunkedAccept().
    uint32_t m_receiveChunk = 512;
    int32_t m_writeSize = 512;
    int32_t m_delay = 0;
    // Starts false, so canReadWrite() refuses until stop() is called or the rule is ignored.
    bool m_stopped = false;
    bool m_stopMode = true;
    ProgressFunction m_progressFn;
    double m_progressStart = 0.0;
    double m_progressEnd = 0.0;
    // Filled where the failure is detected; callers up the chain just pass false on.
    CIoError m_error;
    CProtocolParser *m_parser = nullptr;
    AArray m_connectStatusParam;
    QElapsedTimer m_clock;
    // 15 lies outside the statuses that adjust_addr() tests, so addresses pass unchanged until a
    // status is set.
    int32_t m_setStatus = 15;
    bool m_ignoreStopRun = false;
    // Made on the first sendFile and reused for later files.
    std::unique_ptr<CYmodemProtocol> m_fileSender;
};
