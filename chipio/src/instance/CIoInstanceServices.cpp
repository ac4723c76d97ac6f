// I/O instance services over its port and protocol: serial line controls, AT-command
// queries, system parameters and scripts, and the protocol pass-throughs.
#include "instance/CIoInstance.h"

#include "instance/CIoClock.h"
#include "ports/CPort.h"
#include "protocols/CProtocol.h"
#include "protocols/CRosRTD2801Protocol.h"
#include "instance/CTblManager.h"
#include "chips/Json.h"
#include "util/RtUtil.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <iostream>

namespace {

constexpr unsigned int kCommandUsbText = 80;
constexpr unsigned int kCommandUsbTextOther = 0;
constexpr unsigned int kCommandFlashSize = 100;
constexpr unsigned int kCommandFlashDump = 101;
// The chip's device text is read into room for 60 bytes; a longer reply is
// received whole and cut there rather than refused.
constexpr unsigned int kUsbTextReply = kDefaultAtReplyCapacity;
constexpr unsigned int kUsbTextMax = 60;
constexpr unsigned int kFlashSizeReply = 512;
constexpr unsigned int kDumpPiece = 128;
constexpr int kRtsPulseMs = 14;
constexpr int kNudgePasses = 101;
constexpr int kNudgePauseMs = 5;
constexpr int kNudgeWindowMs = 500;

// Returns a copy, so changing the result does not alter the source; callers store it back
// themselves. A missing key or one that is not an array gives an empty array, which lets them
// merge without checking.
AArray arrayAt(const AArray &a, const char *key)
{
    if (a.is_set(key) && a[key].is_array())
        return *a[key].array();
    return AArray();
}

// A missing key and a value that cannot be converted both read as false.
bool boolOf(const AArray &a, const char *key)
{
    if (!a.is_set(key))
        return false;
    try {
        return a[key].toBool();
    } catch (...) {
        return false;
    }
}

// The result tells whether a number was found. When the key is missing or null, out keeps what the
// caller put there.
bool intOf(const AArray &a, const char *key, int &out)
{
    if (!a.is_set(key) || a[key].is_null())
        return false;
    try {
        out = a[key].toInt();
        return true;
    } catch (...) {
        return false;
    }
}

// Like intOf, but a missing, null or unconvertible value gives the fallback, which is how
// _Get_i2c_Settings keeps its defaults.
unsigned int uintOf(const AArray &a, const char *key, unsigned int fallback)
{
    if (!a.is_set(key) || a[key].is_null())
        return fallback;
    try {
        return a[key].toUint();
    } catch (...) {
        return fallback;
    }
}

} // namespace

// ---------------------------------------------------------------- serial line controls

void CIoInstance::setSerialKey(const char *key, const AArray::Value &value)
{
    if (!portOnDemand())
        return;
    // The value is recorded under "serialport" in the instance's parameters, while the port
    // receives a flat array holding just this key.
    insertParam("serialport", key, value);
    AArray p;
    p[key] = value;
    m_port->setParam(p);
}

// The caller must have made sure of the port, as it is used here without a check. Some ports nest
// their line settings under "serialport"; if this one does not, true returns the whole flat array
// and false an empty one.
AArray CIoInstance::serialParams(bool flatOrNested)
{
    const AArray p = m_port->getParam();
    if (p.is_set("serialport") && p["serialport"].is_array())
        return *p["serialport"].array();
    return flatOrNested ? p : AArray();
}

void CIoInstance::_SetRTS(bool on)
{
    setSerialKey("rts", AArray::Value(on));
}
void CIoInstance::_SetDTR(bool on)
{
    setSerialKey("dtr", AArray::Value(on));
}
void CIoInstance::_SetRTSControl(bool on)
{
    setSerialKey("rts-control", AArray::Value(on));
}
void CIoInstance::setCommBreak(bool on)
{
    setSerialKey("commbreak", AArray::Value(on));
}
void CIoInstance::_SetBaudrate(unsigned int rate)
{
    setSerialKey("baudrate", AArray::Value(int(rate)));
}

// False can mean that the line is off, that there is no port, or that the port does not report the
// key. The other line getters share this.
bool CIoInstance::_GetRTS()
{
    return portOnDemand() && boolOf(serialParams(false), "rts");
}
bool CIoInstance::_GetDTR()
{
    return portOnDemand() && boolOf(serialParams(false), "dtr");
}
bool CIoInstance::_GetCTS()
{
    return portOnDemand() && boolOf(serialParams(false), "cts");
}
bool CIoInstance::_GetDSR()
{
    return portOnDemand() && boolOf(serialParams(false), "dsr");
}

bool CIoInstance::_GetRTSControl()
{
    return portOnDemand() && boolOf(serialParams(false), "rts-control");
}

// 0 means the rate is unknown, either for want of a port or because the port does not report it.
unsigned int CIoInstance::_GetBaudrate()
{
    return portOnDemand() ? uintOf(serialParams(false), "baudrate", 0) : 0;
}

// 0 covers a missing port and a missing or unreadable address alike.
int CIoInstance::_GetI2C_SlaveAddress()
{
    if (!portOnDemand())
        return 0;
    int v = 0;
    return intOf(arrayAt(m_port->getParam(), "i2c"), "slave-address", v) ? v : 0;
}

bool CIoInstance::_CheckcurPortIsExsit_HW()
{
    if (!portOnDemand())
        return false;
    const AArray sp = serialParams(false);
    if (!sp.is_set("port-name") || !sp["port-name"].is_string())
        return false;
    // Both sides are compared in lower case, so a configured COM3 matches a listed com3.
    const std::string wanted = rt::lower_case(sp["port-name"].toString().c_str());
    std::vector<std::string> names;
    m_port->getPorts(names);
    return std::any_of(names.begin(), names.end(),
        [&wanted](const std::string &n) { return rt::lower_case(n.c_str()) == wanted; });
}

void CIoInstance::_GetParam_SerialPort(
    int &port, int &baudrate, int &datasize, int &stopbit, int &paritybit, int &flowctrl)
{
    // Everything starts at -1, so a caller without a port sees "unknown" in each output and not
    // stale values.
    port = baudrate = datasize = stopbit = paritybit = flowctrl = -1;
    if (!portOnDemand())
        return;
    port = _GetCommPortNum();
    // This reader accepts flat parameters as well, unlike the line getters above.
    const AArray sp = serialParams(true);
    const std::pair<const char *, int *> keys[]
        = { { "baudrate", &baudrate }, { "datasize", &datasize }, { "stopbit", &stopbit },
              { "paritybit", &paritybit }, { "flowctrl", &flowctrl } };
    for (const auto &[key, out] : keys) {
        if (!intOf(sp, key, *out))
            *out = -1;
    }
}

void CIoInstance::_SetParam_SerialPort(
    int port, int baudrate, int datasize, int stopbit, int paritybit, int flowctrl)
{
    if (!portOnDemand())
        return;
    AArray sp;
    // Port 3 becomes the name COM3.
    const std::string name = std::string("COM") + rt::int2str(unsigned(port), 0);
    sp.insert("port-name", name.c_str());
    sp.insert("baudrate", baudrate);
    sp.insert("datasize", datasize);
    sp.insert("stopbit", stopbit);
    sp.insert("paritybit", paritybit);
    sp.insert("flowctrl", flowctrl);
    // Replaces the whole section instead of merging, so keys recorded there earlier, such as
    // "rts", are dropped. The port gets the same six values in flat form.
    m_param["serialport"] = AArray::Value(sp);
    m_port->setParam(sp);
}

void CIoInstance::_TogRtsStatus(bool a, bool b, unsigned int waitMs)
{
    if (!portOnDemand())
        return;
    if (_Connect() <= 0)
        return;
    // The line goes on when both flags are equal and off when they differ: (true, true) gives on,
    // (true, false) gives off.
    _SetRTS(!(a != b));
    CProtocol::Sleep(int(waitMs));
}

void CIoInstance::_RtsReset(bool level)
{
    if (!portOnDemand())
        return;
    if (_Connect() <= 0)
        return;
    // Drives the line to the level, to its opposite and back, holding the first two states 14 ms
    // each. It ends at the level passed in, so the argument is the resting state and not the
    // pulse.
    _SetRTS(level);
    CProtocol::Sleep(kRtsPulseMs);
    _SetRTS(!level);
    CProtocol::Sleep(kRtsPulseMs);
    _SetRTS(level);
}

void CIoInstance::_PurgeAllData()
{
    if (m_port)
        m_port->purgeBuffer(CPort::PurgeAll);
}

void CIoInstance::_PurgeReadBuf()
{
    if (m_port)
        m_port->purgeBuffer(CPort::PurgeRead);
}

void CIoInstance::_PurgeWriteBuf()
{
    if (m_port)
        m_port->purgeBuffer(CPort::PurgeWrite);
}

void CIoInstance::_Set_i2c_Settings(I2C_SETTING s)
{
    if (!m_protocol)
        return;
    // The key names must stay the same as in _Get_i2c_Settings: a key it does not find silently
    // falls back to the default there.
    AArray keys;
    keys.insert("master-id", int(s.masterId));
    keys.insert("device-id", int(s.deviceId));
    keys.insert("sub-address-len", int(s.subAddressLength));
    keys.insert("i2c-base-addr", int(s.baseAddress));
    keys.insert("i2c-enable", s.enable);
    keys.insert("i2c-sum", int(s.sum));
    keys.insert("i2c-start-num", int(s.startNumber));
    // The protocol keeps these under "serial_i2c", which is where the getter reads them.
    AArray p;
    p.insert("serial_i2c", keys);
    m_protocol->setParam(p);
}

I2C_SETTING CIoInstance::_Get_i2c_Settings()
{
    I2C_SETTING s;
    // Without a protocol the defaults stand: there is nothing else to read them from.
    if (!m_protocol)
        return s;
    const AArray *params = m_protocol->getParam();
    if (!params || !params->is_set("serial_i2c") || !(*params)["serial_i2c"].is_array())
        return s;
    const AArray k = *(*params)["serial_i2c"].array();
    // Each key is optional and keeps the default if absent. The first three are cut to eight bits,
    // so a stored 0x150 is read as 0x50.
    s.masterId = uint8_t(uintOf(k, "master-id", s.masterId));
    s.deviceId = uint8_t(uintOf(k, "device-id", s.deviceId));
    s.subAddressLength = uint8_t(uintOf(k, "sub-address-len", s.subAddressLength));
    s.baseAddress = uintOf(k, "i2c-base-addr", s.baseAddress);
    s.enable = uintOf(k, "i2c-enable", s.enable ? 1 : 0) != 0;
    s.sum = uintOf(k, "i2c-sum", s.sum);
    s.startNumber = uintOf(k, "i2c-start-num", s.startNumber);
    return s;
}

// Returns -1 when there is no configuration or its bus entry has a negative id. _GetScalerPortData
// follows the same rule.
int CIoInstance::_GetScalerPortAddress()
{
    return m_pIoConfig && m_pIoConfig->getRbusInfo().id >= 0
        ? int(m_pIoConfig->getRbusInfo().port_addr)
        : -1;
}

int CIoInstance::_GetScalerPortData()
{
    return m_pIoConfig && m_pIoConfig->getRbusInfo().id >= 0
        ? int(m_pIoConfig->getRbusInfo().port_data)
        : -1;
}

int CIoInstance::MSPGConnect()
{
    if (!portOnDemand() || protocolMissing())
        return 0;
    // The port has to be open before the protocol can talk to the device, so a failed open ends
    // the call with 0.
    if (!m_port->open())
        return 0;
    return m_protocol->MSPGConnect();
}

int CIoInstance::MSPGDisconnect()
{
    if (!portOnDemand() || protocolMissing())
        return 0;
    // The port is closed only after the protocol has disconnected, since that exchange still needs
    // it. If the disconnect fails the port stays open and 0 is returned.
    return m_protocol->MSPGDisconnect() ? int(m_port->close()) : 0;
}

int CIoInstance::MSPGChangeTiming(const char *t)
{
    return protocolMissing() ? 0 : m_protocol->MSPGChangeTiming(t);
}

int CIoInstance::MSPGChangePattern(const char *p)
{
    return protocolMissing() ? 0 : m_protocol->MSPGChangePattern(p);
}

int CIoInstance::CS2000SendCmd(const char *command, char *answer, unsigned long length)
{
    return protocolMissing() ? 0 : m_protocol->CS2000SendCmd(command, answer, length);
}

int CIoInstance::SetTimeoutAddr(unsigned int address)
{
    return protocolMissing() ? 0 : m_protocol->SetTimeoutAddr(address);
}

// Getter and setter in one: -1 returns the current value, and another argument is stored and
// returned. As a result -1 itself cannot be stored. DataBits and AddressBits work the same way.
int CIoInstance::fUseSkyworthUartBoard(int v)
{
    return v == -1 ? m_uartBoard : (m_uartBoard = v);
}
int CIoInstance::DataBits(int v)
{
    return v == -1 ? m_dataBits : (m_dataBits = v);
}
int CIoInstance::AddressBits(int v)
{
    return v == -1 ? m_addressBits : (m_addressBits = v);
}
// Same convention as above, with a nonzero argument stored as true.
bool CIoInstance::HaveI2C(int v)
{
    return v == -1 ? m_haveI2C : (m_haveI2C = v != 0);
}

// ---------------------------------------------------------------- console nudge

bool CIoInstance::connectReset(RTK_ChipStatus status, QString expected)
{
    // Two carriage returns make a waiting console answer, so there is something to compare with
    // the expected text.
    unsigned char cr = 0x0D;
    _SendBytes(&cr, 1);
    _SendBytes(&cr, 1);
    CIoClock clock;
    // Text is gathered across reads, so an answer split between two of them is still found.
    QString collected;
    for (int pass = 0; pass < kNudgePasses; ++pass) {
        // The clock is not restarted between passes. The first pass polls for the 500 ms window,
        // and each of the 100 later ones makes a single attempt with a 5 ms pause, so giving up
        // takes at least about a second.
        do {
            unsigned char chunk[1023];
            const long got = _AcceptBytes(chunk, sizeof chunk);
            // Control characters, spaces and bytes from 0x80 up, which are negative as signed
            // char, become dots. Expected text must therefore be written with dots in place of
            // spaces: "a b" is found as "a.b".
            for (long i = 0; i < got; ++i)
                collected.append(
                    static_cast<signed char>(chunk[i]) <= 32 ? QChar('.') : QChar(chunk[i]));
            if (collected.contains(expected, Qt::CaseInsensitive)) {
                // For status 1 and 2 the text alone is not enough, and the matching boot-code or
                // ROM-code check gives the result.
                if (status == 1)
                    return _IsEnterBootCode();
                if (status == 2)
                    return _IsEnterRomCode();
                return true;
            }
            CProtocol::Sleep(kNudgePauseMs);
        } while (clock.elapsed() < kNudgeWindowMs);
    }
    return false;
}

// ---------------------------------------------------------------- AT-command queries

std::string CIoInstance::getUsbDeviceInfo(int which)
{
    // The cast also yields null for a missing protocol, so that case returns an empty string too.
    if (!dynamic_cast<CRosRTD2801Protocol *>(m_protocol))
        return std::string();
    unsigned char reply[kUsbTextReply] = {};
    const int r = sendATCommand(which == 0 ? kCommandUsbText : kCommandUsbTextOther, nullptr, reply,
        0, ENUM_AT_COMMAND_TPYE(1), sizeof reply);
    if (r < 0)
        return std::string();
    // The reply starts with a four-byte length, followed by the text. If the chip claims 100 but
    // 40 bytes came, the length becomes min(100, 60, 36) = 36.
    uint32_t m = 0;
    std::memcpy(&m, reply, 4);
    // Never past the bytes that came, whatever length the chip claims.
    m = std::min<uint32_t>({ m, kUsbTextMax, r >= 4 ? uint32_t(r - 4) : 0u });
    return std::string(reinterpret_cast<const char *>(reply + 4), m);
}

bool CIoInstance::_readFlashSize(const char *name, unsigned int *first, unsigned int *second)
{
    const QByteArray text = QString::fromLatin1(name ? name : "").toLocal8Bit();
    std::vector<unsigned char> data(text.begin(), text.end());
    // The closing zero is part of the request and counts in its length: "abc" is sent as 4 bytes.
    // A null name is sent as the single zero.
    data.push_back(0);
    // Starting from zeros, a command that brings no reply leaves both numbers 0, and the call
    // returns false.
    unsigned char reply[kFlashSizeReply] = {};
    sendATCommand(kCommandFlashSize, data.data(), reply, (unsigned short)data.size(),
        ENUM_AT_COMMAND_TPYE(0), sizeof reply);
    unsigned int a = 0, b = 0;
    std::memcpy(&a, reply, 4);
    std::memcpy(&b, reply + 4, 4);
    if (first)
        *first = a;
    if (second)
        *second = b;
    // Success rests on the second number. Both outputs are written either way, and either pointer
    // may be null.
    return b != 0;
}

bool CIoInstance::_dumpFlash(unsigned int address, unsigned int length, unsigned char *out)
{
    if (CProtocol::m_progress)
        CProtocol::m_progress(0.0f);
    // A null buffer is accepted when nothing is to be read.
    if (!out && length)
        return false;
    if (length)
        std::memset(out, 0, length);
    for (unsigned int offset = 0; offset < length; offset += kDumpPiece) {
        // A length of 300 is fetched as 128, 128 and 44 bytes, with progress reported at about
        // 0.43, 0.85 and 1.
        const unsigned int count = std::min(kDumpPiece, length - offset);
        unsigned int request[2] = { address + offset, count };
        // A fresh zeroed reply for each piece keeps bytes of the previous one from showing up in
        // this one.
        unsigned char reply[kDumpPiece] = {};
        sendATCommand(kCommandFlashDump, reinterpret_cast<unsigned char *>(request), reply,
            sizeof request, ENUM_AT_COMMAND_TPYE(0), sizeof reply);
        std::memcpy(out + offset, reply, count);
        if (CProtocol::m_progress)
            CProtocol::m_progress(float(offset + count) / float(length));
    }
    if (CProtocol::m_progress)
        CProtocol::m_progress(1.0f);
    return true;
}

int CIoInstance::readPhysAddr(unsigned int address, unsigned int *value)
{
    return protocolMissing() ? 0 : m_protocol->readPhysAddr(address, value);
}

// ---------------------------------------------------------------- system parameters

std::string CIoInstance::getSysParam()
{
    const AArray copy = m_param;
    return json_encode(copy).toUtf8().toStdString();
}

// Applies a partial update: sections absent from the text stay as they are. The result is true
// whatever the text held.
bool CIoInstance::setSysParam(const std::string &text)
{
    const AArray in = json_decode(QString::fromUtf8(text.c_str()));
    if (in.is_set("rw-ctrl")) {
        // The section may arrive wrapped in a second "rw-ctrl" level, which is removed here so
        // that both forms merge into the same place.
        AArray ctrl = arrayAt(in, "rw-ctrl");
        if (ctrl.is_set("rw-ctrl"))
            ctrl = arrayAt(ctrl, "rw-ctrl");
        m_param["rw-ctrl"] = AArray::Value(array_merge(arrayAt(m_param, "rw-ctrl"), ctrl));
        saveIoControlParam();
    }
    for (const char *section : { "i2c", "paral_i2c" }) {
        if (in.is_set(section))
            m_param[section]
                = AArray::Value(array_merge(arrayAt(m_param, section), arrayAt(in, section)));
    }
    // The flag changes only when the key is present. _BurstReadByte consults it to decide whether
    // to open the control register around a read.
    if (in.is_set("u2r_workaround"))
        m_u2rWorkaround = boolOf(in, "u2r_workaround");
    // Merged only when the instance already has a serial section, whereas the two I2C sections
    // above are created if missing.
    if (array_key_exists("serialport", m_param) && array_key_exists("serialport", in))
        m_param["serialport"]
            = AArray::Value(array_merge(arrayAt(m_param, "serialport"), arrayAt(in, "serialport")));
    // Comes after the merges, so the update works from the complete new parameters.
    updateParam();
    return true;
}

bool CIoInstance::load_tbl(const std::vector<std::string> &files,
    const std::vector<std::string> &secondFiles, std::string input, std::string &output,
    int (*callback)(const char *))
{
    // The old list is cleared before the check, so a call with no files also drops the scripts of
    // the previous one.
    m_scripts->clearFiles(true);
    if (files.empty())
        return false;
    for (size_t i = 0; i < files.size(); ++i)
        m_scripts->setFile(unsigned(i), files[i], true);
    m_scripts->clearFiles(false);
    for (size_t i = 0; i < files.size(); ++i) {
        // Second files are paired by position and missing ones become empty names: three scripts
        // with one second file get that name, then two empty ones.
        const std::string second = i < secondFiles.size() ? secondFiles[i] : std::string();
        m_scripts->setFile(unsigned(i), secondFiles.empty() ? std::string() : second, false);
    }
    m_scripts->setCallback(callback);
    // The scripts run through this instance, so it must be bound before execute.
    m_scripts->bind_protocol(this);
    AArray in = json_decode(QString::fromUtf8(input.c_str()));
    AArray out = json_decode(QString::fromUtf8(output.c_str()));
    return m_scripts->execute(in, out);
}

bool CIoInstance::load_tbl(
    const char *file, const char *input, const char *output, int (*callback)(const char *))
{
    // A null file name is a request to clear the list, though the result is still false.
    if (!file) {
        m_scripts->clearFiles(true);
        return false;
    }
    std::string out = output ? output : "";
    // Runs a single script through the list version, with null texts turned into empty ones.
    // _I2CInitSetting relies on this for its null arguments.
    return load_tbl({ file }, { std::string() }, input ? input : "", out, callback);
}

bool CIoInstance::step_tbl()
{
    m_scripts->step();
    return true;
}

void CIoInstance::setPath(const std::string &key, const std::string &value)
{
    m_param.insert(key.c_str(), value.c_str());
}

// ---------------------------------------------------------------- pass-throughs

bool CIoInstance::UartLogCtrl_Mag(unsigned char on)
{
    return !protocolMissing() && m_protocol->UartLogCtrl(on);
}

// Reaches the same protocol call as UartLogCtrl_Mag, so the two behave alike.
bool CIoInstance::UartLogCtrl_CmdV2(unsigned char on)
{
    return !protocolMissing() && m_protocol->UartLogCtrl(on);
}

std::string CIoInstance::Get_AllPCB_Names()
{
    return protocolMissing() ? std::string() : m_protocol->getAllPCBNames();
}

std::string CIoInstance::Read_PCB_ParaValue(std::string name)
{
    return protocolMissing() ? std::string() : m_protocol->readPCBParaValue(name);
}

bool CIoInstance::_StartBusMonitor(unsigned int *values, long count)
{
    return !protocolMissing() && m_protocol->StartBusMonitor(values, count);
}

bool CIoInstance::_StopBusMonitor(unsigned int *values, long count)
{
    return !protocolMissing() && m_protocol->StopBusMonitor(values, count);
}

bool CIoInstance::_BW_Check_Run(unsigned char a, unsigned int b, unsigned char c, unsigned char *d)
{
    return !protocolMissing() && m_protocol->BW_Check_Run(a, b, c, d);
}

// Without a protocol the call returns false and leaves info as the caller passed it.
bool CIoInstance::_BW_Check_Get_Info(unsigned char a, CBwInfo &info)
{
    return !protocolMissing() && m_protocol->BW_Check_Get_Info(a, info);
}

bool CIoInstance::_BW_Check_Stop()
{
    return !protocolMissing() && m_protocol->BW_Check_Stop();
}

int CIoInstance::_BW_Check_Status()
{
    return protocolMissing() ? 0 : m_protocol->BW_Check_Status();
}

std::string CIoInstance::query_set_info(ENUM_SET_INFO_TYPE type)
{
    return protocolMissing() ? std::string() : m_protocol->query_set_info(type);
}

bool CIoInstance::DMAStatusGetData(unsigned int a, unsigned int b, unsigned int c)
{
    return !protocolMissing() && m_protocol->DMAStatusGetData(a, b, c);
}

// The address is set by the protocol alone, so use it only after a true result.
bool CIoInstance::alloc_ddr_memory(unsigned int size, unsigned int &address)
{
    return !protocolMissing() && m_protocol->alloc_ddr_memory(size, address);
}

bool CIoInstance::free_ddr_memory()
{
    return !protocolMissing() && m_protocol->free_ddr_memory();
}

bool CIoInstance::MCMeasureRun(const std::vector<McClientInfo> &clients, McMeasureExtraPara extra)
{
    return !protocolMissing() && m_protocol->MCMeasureRun(clients, extra);
}

// The raw-byte form goes to its own protocol overload and bypasses the client list of the version
// above.
bool CIoInstance::MCMeasureRun(unsigned char *data, long length)
{
    return !protocolMissing() && m_protocol->MCMeasureRun(data, length);
}

bool CIoInstance::MCMeasureGetInfo(std::vector<McClientInfo> &clients, ENUM_MC_MEASURE_QUERY q)
{
    return !protocolMissing() && m_protocol->MCMeasureGetInfo(clients, q);
}

bool CIoInstance::MCMeasureGetInfo(
    unsigned char *in, unsigned int inLength, unsigned char *out, unsigned int &outLength)
{
    return !protocolMissing() && m_protocol->MCMeasureGetInfo(in, inLength, out, outLength);
}

bool CIoInstance::MCMeasureStop()
{
    return !protocolMissing() && m_protocol->MCMeasureStop();
}

// The direct pass-throughs below assume a connected instance, but a missing
// protocol fails them cleanly instead of dereferencing null.
bool CIoInstance::copyFile(const char *from, const char *to)
{
    return !protocolMissing() && m_protocol->copyFile(from, to);
}

// 0 is also the answer without a protocol, so it does not prove that the file is empty.
unsigned int CIoInstance::fileSize(const char *path)
{
    return protocolMissing() ? 0 : m_protocol->fileSize(path);
}

bool CIoInstance::readFileContent(
    const char *path, unsigned int offset, unsigned int length, unsigned char *out)
{
    return !protocolMissing() && m_protocol->readFileContent(path, offset, length, out);
}

bool CIoInstance::writeFileContent(
    const char *path, unsigned int offset, unsigned int length, unsigned char *data)
{
    return !protocolMissing() && m_protocol->writeFileContent(path, offset, length, data);
}

bool CIoInstance::startAddrToggle(MEASUR_INTERVAL_SOURCE source, unsigned long interval)
{
    return !protocolMissing() && m_protocol->startAddrToggle(source, interval);
}

// Check the result before using got, which keeps its old value when there is no protocol.
bool CIoInstance::getAddrToggle(unsigned long long *counts, unsigned long n, unsigned long &got)
{
    return !protocolMissing() && m_protocol->getAddrToggle(counts, n, got);
}

bool CIoInstance::stopAddrToggle()
{
    return !protocolMissing() && m_protocol->stopAddrToggle();
}

bool CIoInstance::getAudioParam(unsigned char a, unsigned int b, unsigned int *values, int n)
{
    return !protocolMissing() && m_protocol->getAudioParam(a, b, values, n);
}

bool CIoInstance::setAudioParam(unsigned char a, unsigned int b, unsigned int *values, int n)
{
    return !protocolMissing() && m_protocol->setAudioParam(a, b, values, n);
}

bool CIoInstance::sendFile(const char *path, unsigned char mode, const char *timeParameters)
{
    return !protocolMissing() && m_protocol->sendFile(path, mode, timeParameters);
}

bool CIoInstance::rwPanelTool(unsigned char a, unsigned char *in, int n, unsigned char *out)
{
    return !protocolMissing() && m_protocol->rwPanelTool(a, in, n, out);
}

bool CIoInstance::iRealOneCableRead(
    unsigned short a, unsigned int b, unsigned int *values, long count, unsigned char mode)
{
    return !protocolMissing() && m_protocol->iRealOneCableRead(a, b, values, count, mode);
}

bool CIoInstance::iRealOneCableWrite(
    unsigned short a, unsigned int b, unsigned int *values, long count, unsigned char mode)
{
    return !protocolMissing() && m_protocol->iRealOneCableWrite(a, b, values, count, mode);
}

// The callback belongs to the protocol class and not to this instance, so setting it here affects
// every instance in the process.
void CIoInstance::setCallbackCancel(bool (*cancel)())
{
    CProtocol::setCallbackCancel(cancel);
}

// Shared across instances like the cancel callback. _dumpFlash tests the pointer before each
// report, so null turns its progress reports off.
void CIoInstance::setCallbackProgress(void (*progress)(float))
{
    CProtocol::setCallbackProgress(progress);
}
