// The I/O instance: owns the chip table, the port and the protocol of one chip
// connection, keeps their parameters, and carries AT commands under the
// cross-process device lock.
#pragma once

#include "chips/AArray.h"
#include "instance/CIoBase.h"
#include "instance/CIoError.h"
#include "chips/CIoFile.h"
#include "chips/ChipTypes.h"

#include <memory>
#include <string>
#include <vector>

// Gives a tool one object through which it sets up a chip connection, moves the chip between its
// states, and reaches registers, flash, I2C devices, AT commands and register scripts. Port and
// protocol are raw pointers that start out null, so a connection has to be created, or a protocol
// adopted, before calls that depend on them. Parameters sit in one table per instance, while
// simple settings such as the chip type are cached in plain fields and answered from there. Much
// of the interface is virtual, and some inline methods forward to another virtual method, so an
// override of the target changes both. The classes declared ahead are used here through pointers
// alone; code that calls into them needs their full headers.
class CPort;
class CProtocol;
class CTblManager;

// I2C settings of the protocol ("serial_i2c": "master-id", "device-id",
// "sub-address-len", "i2c-base-addr", "i2c-enable", "i2c-sum", "i2c-start-num").
struct I2C_SETTING
{
    // The three byte-wide fields hold 0 to 255. A larger number read from a parameter file is cut
    // on assignment, so 0x130 would become 0x30 without any error.
    uint8_t masterId = 0;
    uint8_t deviceId = 0x30;
    uint8_t subAddressLength = 4;
    uint32_t baseAddress = 0;
    // A default-constructed setting has I2C switched off. Code that builds one from scratch
    // instead of starting from _Get_i2c_Settings must set this explicitly.
    bool enable = false;
    uint32_t sum = 4;
    uint32_t startNumber = 0;
};

// Settings handed to _Stop; only the I2C slave address is read.
struct Para_RW
{
    // The default differs from I2C_SETTING::deviceId: an untouched Para_RW carries address 0, not
    // 0x30, so fill it in when the stop has to reach a particular slave.
    unsigned char slaveAddress = 0;
};

// Thread-bound: the instance and its registry take no lock; callers serialise
// their use. AT commands over the extension unit are serialised between
// processes by a named lock per device.
class CIoInstance : public CIoBase
{
public:
    // Being explicit, this keeps a bare string from turning into a temporary instance when it is
    // passed where a CIoInstance is expected.
    explicit CIoInstance(const char *name);
    // The body has to live in a source file that sees the full CTblManager, because destroying
    // m_scripts deletes an object whose type is merely declared in this header. Defaulting the
    // destructor inline would break files that include just this one.
    ~CIoInstance() override;
    // Copying is barred because the instance owns its protocol through a raw pointer: two copies
    // would hold the same address and both would delete it.
    CIoInstance(const CIoInstance &) = delete;
    CIoInstance &operator=(const CIoInstance &) = delete;

    // The registry is keyed by name, so removeIo needs the same name that was given here. Treat
    // the returned pointer as unusable once that name has been removed.
    static CIoInstance *addIo(const char *name);
    static void removeIo(const char *name);

    virtual int index(int n);
    virtual void test(int) {}
    // The two lastError overloads share one name, so a derived class that overrides one hides the
    // other from calls made through the derived type, unless it adds a using declaration.
    virtual std::string lastError(bool full);
    virtual void lastError(char *buffer, bool full);
    // The last three arguments are all strings, so the compiler cannot catch them in the wrong
    // order: initial parameters first, then the control file, then the source of the chip table.
    virtual bool create_comm(int chip, const std::string &initFile, const std::string &ctrlFile,
                             const std::string &tableSource);

    // This getter and the similar inline ones below return the cached field and exchange nothing
    // with the chip. They tell what was last stored, which may differ from the state the chip is
    // in now; currentStatus is the call for that.
    virtual int _GetStopMode() { return m_stopMode; }
    virtual void _SetStopMode(int mode) { m_stopMode = mode; }
    virtual int _GetFwStatus() { return m_fwStatus; }
    virtual int _GetRTProtocolExactly(int chip, int status);
    virtual void _SetICType(int chip);
    virtual int _GetICType() { return m_icType; }
    virtual void _SetSetStatusOption(int status);
    // Starts at 15, the same number currentStatus gives when no status answers, so 15 here should
    // not be taken for a status the chip has reported.
    virtual int _GetSetStatus() { return m_setStatus; }
    virtual void _SetConnectType(int type);
    virtual int _GetConnectType() { return m_connectType; }
    virtual std::string getConnectTypeName();
    virtual void _SetRTProtocol(int number);
    virtual int _GetRTProtocol() { return m_rtProtocol; }
    virtual void _SetAutoMode(bool on);
    virtual bool _GetAutoMode() { return m_autoMode; }
    virtual void _SetConnectMode(bool on);
    virtual bool _GetConnectMode() { return m_connectMode; }
    virtual int GetConnectTypeList(std::vector<std::string> &names);
    virtual int GetSetStatusList(std::vector<std::string> &names);
    virtual size_t GetDeviceList(std::vector<std::string> &names) const;
    virtual size_t GetDeviceList(char *buffer);

    // Connection.
    virtual int _IsConnect();
    virtual int _Connect();
    virtual void _Disconnect();
    // Not virtual, unlike _Connect and _Disconnect beside it: a derived class can replace those
    // two, but a call to tryOpenPort or tryClosePort through a CIoInstance pointer runs the code
    // of this class.
    bool tryOpenPort();
    bool tryClosePort();
    virtual bool _IsEnterRomCode();
    virtual bool _IsEnterBootCode();
    virtual bool _RomConnect(bool enableTimeout, int tryCount, const char *hwSetting);
    virtual bool _RomConnect_Darwin(const char *hwSetting);
    virtual bool _BootConnect(bool enableTimeout, int tryCount);
    virtual void _SetRomCodeCtrl(unsigned char code);
    virtual unsigned char _GetRomCodeCtrl();
    virtual void _SetBootCodeCtrl(unsigned char code);
    virtual unsigned char _GetBootCodeCtrl();

    // Chip status (CIoInstanceStatus.cpp). connectToSetStatus takes its options as
    // JSON text ("timeout", "resetType", "desStatus"; other keys go to the reset);
    // currentStatus answers 0, 1 or 2, or 15 when no status answers.
    virtual bool connectToSetStatus(const char *options);
    // Since 0 is one of the valid answers, the result must not be tested as a boolean. Compare
    // with 15 to find out whether the chip answered at all.
    int currentStatus();

    // Port naming and bridge chip (the serial-line controls build on these).
    virtual void setCommPortNum(int number);
    virtual void setCommPort(const char *name);
    virtual int _GetCommPortNum();
    virtual std::string getComPort();
    virtual int getBridgeChip() { return m_bridgeChip; }
    virtual void setBridgeChip(int n);

    // Register and flash access (CIoInstanceRegisters.cpp). Words and half-words
    // travel most significant byte first; failed burst reads leave 0xDEADDEAD
    // (0xDEAD per half-word) in the caller's buffer.
    virtual bool _StopByMode(void *handler, bool flag);
    // Counterpart of _StopByMode. The handler involved is kept in the static m_appHandler, which
    // all instances in the process share, so a stop made through one instance replaces the handler
    // stored through another.
    virtual bool _RunByMode(void *handler);
    virtual bool _Stop(Para_RW *settings, bool flag);
    virtual bool _Run();
    virtual int _OPRead(unsigned char a, unsigned char b, unsigned int *values, long count);
    virtual int _OPWrite(unsigned char a, unsigned char b, unsigned int *values, long count);
    // Byte transfers count in bytes, while the word and half-word calls below count in elements. A
    // count of 4 therefore means 16 bytes for words and 8 bytes for half-words, and the caller's
    // buffer must be sized accordingly.
    virtual bool _SendBytes(unsigned char *data, long length);
    virtual long _AcceptBytes(unsigned char *buffer, long length);
    virtual long _BurstReadBytes(unsigned char *buffer, long length);
    virtual bool _BurstWriteBytes(unsigned char *data, long length);
    // andMasks and orBits are parallel arrays with one entry for each register byte, so both need
    // at least length entries.
    virtual bool _RegsMaskByte(unsigned int address, unsigned char *andMasks,
                               unsigned char *orBits, long length, unsigned char mode);
    virtual bool _BurstReadWord_Mass_Data(unsigned int address, unsigned int *words, long count,
                                          unsigned char mode);
    virtual bool _BurstWriteWord_Mass_Data(unsigned int address, unsigned int *words, long count,
                                           unsigned char mode);
    virtual bool _BurstReadWord_ICM_Sram_Access_Data(unsigned int *words, unsigned char a,
                                                     unsigned char b, int unused, int n);
    virtual bool _BurstWriteWord_ICM_Sram_Access_Data(unsigned int *words, unsigned char a,
                                                      unsigned char b, int unused, int n);
    virtual bool _Get_ICM_Sram_Info(unsigned char *info);
    // Takes one address per value, for registers that are not adjacent. Both arrays must hold
    // count entries, with values[i] belonging to addresses[i].
    virtual bool _BurstMultiReadWord(unsigned int *addresses, unsigned int *values, long count);
    virtual bool _BurstMultiWriteWord(unsigned int *addresses, unsigned int *values, long count);
    // No buffer size is passed, so the caller must provide room for the whole table. Note that the
    // table number is the second argument here but the first in the longer overload, and integer
    // conversions let a swapped pair compile.
    virtual bool _ReadAPTable(unsigned int a, unsigned short table, unsigned char *buffer);
    virtual bool _WriteAPTable(unsigned int a, unsigned short table, unsigned char *buffer);
    // Works on the range from first to last within a table whose total size is given separately,
    // so a large table can be moved in several calls. The buffer size is again the caller's
    // responsibility.
    virtual bool _ReadAPTable(unsigned short table, unsigned int first, unsigned int last,
                              unsigned int total, unsigned char option1, unsigned char option2,
                              unsigned char *buffer);
    virtual bool _WriteAPTable(unsigned short table, unsigned int first, unsigned int last,
                               unsigned int total, unsigned char option1, unsigned char option2,
                               unsigned char *buffer);
    virtual bool _Read_System_Info(unsigned char *buffer, unsigned char kind, int length);
    virtual bool _BurstFlashRead(unsigned int address, unsigned char cs, unsigned char *buffer,
                                 long length, unsigned char mode);
    virtual bool _BurstFlashWrite(unsigned int address, unsigned char cs, unsigned char *data,
                                  long length, unsigned char mode);
    virtual bool _BurstFlashErase(unsigned int address, unsigned char cs, long length,
                                  unsigned char mode);
    virtual bool _BurstFlashWrite_OpenProtected();
    virtual bool _BurstReadByte(unsigned int address, unsigned char *buffer, long length,
                                unsigned char mode);
    virtual bool _BurstWriteByte(unsigned int address, unsigned char *data, long length,
                                 unsigned char mode);
    // Most significant byte first means that 0x12345678 travels as 12 34 56 78, whatever the byte
    // order of the host. Judge success by the returned bool and not by looking for 0xDEADDEAD,
    // because a register may really hold that value.
    virtual bool _BurstReadWord(unsigned int address, unsigned int *words, long count,
                                unsigned char mode);
    virtual bool _BurstWriteWord(unsigned int address, unsigned int *words, long count,
                                 unsigned char mode);
    // The same order applies to two bytes: 0x1234 travels as 12 34. Reading one register as two
    // half-words thus yields its upper half first if the lower address holds the upper bytes.
    virtual bool _BurstReadHalfWord(unsigned int address, unsigned short *values, long count,
                                    unsigned char mode);
    virtual bool _BurstWriteHalfWord(unsigned int address, unsigned short *values, long count,
                                     unsigned char mode);
    virtual bool _BurstReadI2CW(unsigned int address, unsigned int *words, long count);
    virtual bool _BurstWriteI2CW(unsigned int address, unsigned int *words, long count);
    virtual bool _BurstReadI2CHW(unsigned int address, unsigned short *values, long count);
    virtual bool _BurstWriteI2CHW(unsigned int address, unsigned short *values, long count);
    virtual bool _SendWords(unsigned int *words, long count);
    virtual bool _AccpetWords(unsigned int *words, long count);
    virtual bool _RegsMaskWord(unsigned int address, unsigned int *andMasks, unsigned int *orBits,
                               long count, unsigned char mode);
    void unitReverse(unsigned char *buffer, unsigned int length, unsigned int unit);
    virtual unsigned char _ReadByte(unsigned int address, unsigned char mode);
    // The value is the sole result, so a failed read cannot be told from register contents by
    // looking at it. Where that matters, use _BurstReadWord with a count of 1, which reports
    // success separately.
    virtual unsigned int _ReadWord(unsigned int address);
    virtual unsigned int _rtd_inl(unsigned int address) { return _ReadWord(address); }
    virtual void _WriteByte(unsigned int address, unsigned char value, unsigned char mode);
    virtual bool _WriteWord(unsigned int address, unsigned int value, unsigned char mode);
    virtual bool _rtd_outl(unsigned int address, unsigned int value);
    // The high bit comes before the low bit. The width of the field is msb - lsb + 1: with msb 7
    // and lsb 4 it is four bits wide, so values from 0 to 15 fit. Both bit numbers must lie
    // between 0 and 31.
    virtual bool _rtd_part_outl(unsigned int address, unsigned int msb, unsigned int lsb,
                                unsigned int value);
    virtual bool _rtd_maskl(unsigned int address, unsigned int andMask, unsigned int orBits);
    virtual bool BurstWriteBits(unsigned long address, unsigned long bitA, unsigned long bitB,
                                unsigned long value, unsigned char mode);
    bool writeAndReadRegister(unsigned int address, unsigned int value);
    bool clearWdgRegs();
    bool initWdog(unsigned int count);
    bool u2rWorkaround() const { return m_u2rWorkaround; }

    // Serial line and port controls (CIoInstanceServices.cpp).
    virtual void _SetRTS(bool on);
    virtual void _SetDTR(bool on);
    virtual void _SetRTSControl(bool on);
    // Setting and clearing the break differ just in the flag handed to setCommBreak, so both go
    // through the same code. Follow each set with a clear, or the line may stay in the break state
    // and carry no data.
    virtual void _SetCommBreak() { setCommBreak(true); }
    virtual void _ClearCommBreak() { setCommBreak(false); }
    virtual void _SetBaudrate(unsigned int rate);
    virtual bool _GetRTS();
    virtual bool _GetDTR();
    virtual bool _GetCTS();
    virtual bool _GetDSR();
    virtual bool _GetRTSControl();
    virtual unsigned int _GetBaudrate();
    virtual int _GetI2C_SlaveAddress();
    virtual bool _CheckcurPortIsExsit_HW();
    // Gives the six values in the same order as _SetParam_SerialPort takes them. To change one
    // setting, read all six, alter the one and pass them all back; being plain ints, swapped
    // arguments go unnoticed.
    virtual void _GetParam_SerialPort(int &port, int &baudrate, int &datasize, int &stopbit,
                                      int &paritybit, int &flowctrl);
    virtual void _SetParam_SerialPort(int port, int baudrate, int datasize, int stopbit,
                                      int paritybit, int flowctrl);
    // Turns the int answer of _IsConnect into a bool: any non-zero value counts as ready,
    // including a negative one. An override of _IsConnect must therefore return 0 for a port that
    // is not connected.
    virtual bool _IsIoCommPortReady() { return _IsConnect() != 0; }
    virtual void _TogRtsStatus(bool a, bool b, unsigned int waitMs);
    virtual void _RtsReset(bool level);
    virtual void _PurgeAllData();
    virtual void _PurgeReadBuf();
    virtual void _PurgeWriteBuf();
    virtual void _Set_i2c_Settings(I2C_SETTING settings);
    // Returns a copy. Changing a field in it has no effect on the instance until the whole struct
    // is handed back through _Set_i2c_Settings.
    virtual I2C_SETTING _Get_i2c_Settings();
    virtual int _GetScalerPortAddress();
    virtual int _GetScalerPortData();
    virtual int MSPGConnect();
    virtual int MSPGDisconnect();
    virtual int MSPGChangeTiming(const char *timing);
    virtual int MSPGChangePattern(const char *pattern);
    virtual int CS2000SendCmd(const char *command, char *answer, unsigned long length);
    virtual int SetTimeoutAddr(unsigned int address);
    virtual int fUseSkyworthUartBoard(int v);
    virtual int DataBits(int v);
    virtual int AddressBits(int v);
    virtual bool HaveI2C(int v);
    virtual IO_OP_STATE_INFO Get_OPState() { return IO_OP_STATE_INFO(); }
    virtual int Get_bPopMsgBox() { return 0; }
    virtual void Set_bPopMsgBox(int) {}
    virtual void _SetResetCodeCtrl(char *, char *) { throw "not implement"; }
    virtual void _GetResetCodeCtrl() { throw "not implement"; }

    // Nudges a console link with two carriage returns and waits for the prompt of
    // the expected status; boot and ROM code are then confirmed by the protocol.
    bool connectReset(RTK_ChipStatus status, QString expected);

    // AT-command queries of the chip.
    virtual std::string getUsbDeviceInfo(int which);
    virtual bool _readFlashSize(const char *name, unsigned int *first, unsigned int *second);
    virtual bool _dumpFlash(unsigned int address, unsigned int length, unsigned char *out);
    virtual int readPhysAddr(unsigned int address, unsigned int *value);

    // System parameters and register scripts.
    virtual std::string getSysParam();
    virtual bool setSysParam(const std::string &text);
    virtual bool load_tbl(const std::vector<std::string> &files,
                          const std::vector<std::string> &secondFiles, std::string input,
                          std::string &output, int (*callback)(const char *));
    // Both load_tbl forms take a plain function pointer as callback, so a lambda passed here must
    // not capture anything, and state it needs has to be reachable some other way.
    virtual bool load_tbl(const char *file, const char *input, const char *output,
                          int (*callback)(const char *));
    virtual bool step_tbl();
    virtual int _LoadScriptCommandCode(char *) { return 0; }
    virtual void setPath(const std::string &key, const std::string &value);
    CTblManager *scripts() const { return m_scripts.get(); }

    // Measurement, file and tool pass-throughs.
    virtual bool UartLogCtrl_Mag(unsigned char on);
    virtual bool UartLogCtrl_CmdV2(unsigned char on);
    virtual std::string Get_AllPCB_Names();
    virtual std::string Read_PCB_ParaValue(std::string name);
    virtual bool _StartBusMonitor(unsigned int *values, long count);
    virtual bool _StopBusMonitor(unsigned int *values, long count);
    virtual bool _BW_Check_Run(unsigned char a, unsigned int b, unsigned char c,
                               unsigned char *d);
    virtual bool _BW_Check_Get_Info(unsigned char a, CBwInfo &info);
    virtual bool _BW_Check_Stop();
    virtual int _BW_Check_Status();
    virtual std::string query_set_info(ENUM_SET_INFO_TYPE type);
    virtual bool DMAStatusGetData(unsigned int a, unsigned int b, unsigned int c);
    virtual bool alloc_ddr_memory(unsigned int size, unsigned int &address);
    virtual bool free_ddr_memory();
    virtual bool MCMeasureRun(const std::vector<McClientInfo> &clients, McMeasureExtraPara extra);
    virtual bool MCMeasureRun(unsigned char *data, long length);
    virtual bool MCMeasureGetInfo(std::vector<McClientInfo> &clients, ENUM_MC_MEASURE_QUERY q);
    virtual bool MCMeasureGetInfo(unsigned char *in, unsigned int inLength, unsigned char *out,
                                  unsigned int &outLength);
    virtual bool MCMeasureStop();
    virtual bool copyFile(const char *from, const char *to);
    // The result is 32 bits wide, as are the offsets and lengths of the two calls below, so sizes
    // of 4 GiB and above cannot be expressed.
    virtual unsigned int fileSize(const char *path);
    virtual bool readFileContent(const char *path, unsigned int offset, unsigned int length,
                                 unsigned char *out);
    virtual bool writeFileContent(const char *path, unsigned int offset, unsigned int length,
                                  unsigned char *data);
    virtual bool startAddrToggle(MEASUR_INTERVAL_SOURCE source, unsigned long interval);
    virtual bool getAddrToggle(unsigned long long *counts, unsigned long n, unsigned long &got);
    virtual bool stopAddrToggle();
    virtual bool getAudioParam(unsigned char a, unsigned int b, unsigned int *values, int n);
    virtual bool setAudioParam(unsigned char a, unsigned int b, unsigned int *values, int n);
    virtual bool sendFile(const char *path, unsigned char mode, const char *timeParameters);
    virtual bool rwPanelTool(unsigned char a, unsigned char *in, int n, unsigned char *out);
    virtual bool iRealOneCableRead(unsigned short a, unsigned int b, unsigned int *values,
                                   long count, unsigned char mode);
    virtual bool iRealOneCableWrite(unsigned short a, unsigned int b, unsigned int *values,
                                    long count, unsigned char mode);
    // Cancel and progress callbacks carry no context argument. A program that drives several
    // instances cannot tell from the call which one is asking.
    virtual void setCallbackCancel(bool (*cancel)());
    virtual void setCallbackProgress(void (*progress)(float));
    virtual void visible_adv_set(bool) {}
    // The path is relative, so files built from it are looked up in the working directory of the
    // process, which need not be the directory of the executable.
    std::string getModulePath() const { return "."; }

    // I2C master controllers of the chip (CIoInstanceI2C.cpp).
    virtual bool _I2CInitSetting();
    virtual bool _I2C4ByteModeWrite(unsigned int regAddress, unsigned int *values, long count,
                                    unsigned char mode);
    virtual bool _I2C4ByteModeRead(unsigned int regAddress, unsigned int *values, long count,
                                   unsigned char mode);
    void intToIntArray(unsigned int value, unsigned int *bytes, long count);
    // Takes no length, so the number of entries it reads is fixed and the caller must supply a
    // full array. Each byte occupies a whole unsigned int, as in intToIntArray.
    unsigned int intArrayToInt(unsigned int *bytes);

    // Process-wide, opaque to the library: stop stores the caller's handler, run clears it.
    static void *m_appHandler;

    // Request log.
    virtual bool StartUltraLog(bool flag);
    virtual void EndUltraLog();
    virtual bool isRecording();
    virtual bool ClearLog();
    virtual bool OpenLog();
    virtual bool convert2HTML();
    std::string logPath();

    // Devices.
    virtual std::string getUsbDeviceList();
    virtual void setUsbDeviceId(const char *json);
    virtual std::string getUsbDeviceId();

    // Error code of an AT exchange refused because another program holds the card (its
    // video is streaming, and the frames need the video driver off the card for a moment).
    static constexpr int32_t kErrorDeviceInUse = 20;

    // AT commands; replyCapacity bounds what is copied into reply.
    virtual int sendATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                              unsigned short n, ENUM_AT_COMMAND_TPYE type,
                              unsigned int replyCapacity = kDefaultAtReplyCapacity);
    // The length n is an unsigned short in all of these calls: 70000 would arrive as 4464. Split
    // longer data before calling. A reply buffer smaller than kDefaultAtReplyCapacity must be
    // accompanied by its real size, such as 64 for a 64-byte array, or the copy may run past its
    // end.
    int _sendATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                       unsigned short n, ENUM_AT_COMMAND_TPYE type,
                       unsigned int replyCapacity = kDefaultAtReplyCapacity);
    int sendATCommandWithoutLock(unsigned int command, unsigned char *data, unsigned char *reply,
                                 unsigned short n, ENUM_AT_COMMAND_TPYE type,
                                 unsigned int replyCapacity = kDefaultAtReplyCapacity);
    // Default arguments are chosen by the type of the pointer used for the call, not by the object
    // behind it. An override should repeat the same default for replyCapacity, or the limit will
    // depend on how it is called.
    virtual int sendI2CATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                                 unsigned short n, ENUM_AT_COMMAND_TPYE type,
                                 unsigned int replyCapacity = kDefaultAtReplyCapacity);
    virtual int sendI2CExtraATCommand(unsigned int command, unsigned char *data,
                                      unsigned char *reply, unsigned short n,
                                      ENUM_AT_COMMAND_TPYE type,
                                      unsigned int replyCapacity = kDefaultAtReplyCapacity);
    // Name of the device lock of the current extension-unit port; empty for any other port.
    std::string deviceLockName();

    // Factories and parameters.
    CProtocol *protocolFactory(int number);
    CPort *portFactory(int type);
    void updateProtocol();
    void updateParam();
    void insertParam(const char *group, const char *key, const AArray::Value &value);
    // Returns nothing, unlike loadIoCtrllFile, so a caller cannot learn from the call itself
    // whether the file could be read.
    void loadInitFile(const char *path);
    void saveInitFile();
    bool loadIoCtrllFile(const char *path);
    void saveIoControlParam();
    void setProgress(double, const std::string &) {}

    // Hands out the live table and not a copy: writes through this reference change the parameters
    // directly, without passing through insertParam.
    AArray &params() { return m_param; }
    // May be null, as may protocol() and table(), because the three fields start that way. Check
    // before use, and do not keep a protocol pointer across adoptProtocol, which deletes the
    // object it replaces.
    CPort *port() const { return m_port; }
    CProtocol *protocol() const { return m_protocol; }
    // Binds a protocol the caller built (hosts with a transport of their own, tests);
    // the instance owns it from here on and deletes the one it had.
    void adoptProtocol(CProtocol *protocol);
    CIoFile *table() const { return m_pIoConfig; }
    CIoError &error() { return m_error; }

private:
    void setCommBreak(bool on);
    void setSerialKey(const char *key, const AArray::Value &value);
    AArray serialParams(bool flatOrNested);
    // Reads the I2C settings and queues the register address; dataBytes gets the value
    // width of the mode.
    bool queueI2CRegister(unsigned int regAddress, unsigned char mode, I2C_SETTING &s,
                          unsigned int &dataBytes);
    // done is a plain function that judges the value read, so it cannot carry an expected value of
    // its own; a condition that depends on one needs a separate function.
    bool waitRegister(unsigned int address, bool (*done)(unsigned int), unsigned int *last,
                      const char *message);

    // Names the route of an AT command, so that one dispatch routine can serve the different
    // senders. A new route needs a value here and its own case in the dispatch.
    enum class AtChannel { Plain, I2C, I2CExtra };
    // takeLock decides whether the named device lock is acquired for this exchange. Without it,
    // nothing here keeps another process from sending its frames in between, so the caller has to
    // ensure exclusive use of the device.
    int lockedDispatch(AtChannel channel, unsigned int command, unsigned char *data,
                       unsigned char *reply, unsigned short n, ENUM_AT_COMMAND_TPYE type,
                       unsigned int replyCapacity, bool takeLock);
    bool portOnDemand();
    bool protocolMissing();

    // Owned by the instance. Replace it through adoptProtocol and not by plain assignment, which
    // would leak the previous object.
    CProtocol *m_protocol = nullptr;
    CPort *m_port = nullptr;
    CIoFile *m_pIoConfig = nullptr;
    int32_t m_setStatus = 15;
    int32_t m_fwStatus = 0;
    int32_t m_stopMode = 0;
    int32_t m_connectType = 13;
    int32_t m_rtProtocol = 37;
    bool m_autoMode = true;
    bool m_connectMode = true;
    int32_t m_uartBoard = 0;
    int32_t m_addressBits = 0;
    int32_t m_dataBits = 0;
    bool m_haveI2C = false;
    // Starts at -1, so a chip type that was never set can be told from type 0.
    int32_t m_icType = -1;
    AArray m_param;
    CIoError m_error;
    std::string m_initFile;
    std::string m_ctrlFile;
    int32_t m_index = 0;
    int32_t m_bridgeChip = 6;
    bool m_u2rWorkaround = false;
    // Held by unique_ptr, so the script manager goes away with the instance, and scripts() lends
    // out a pointer that must not be deleted or kept longer. It is null until a manager has been
    // created.
    std::unique_ptr<CTblManager> m_scripts;
};
