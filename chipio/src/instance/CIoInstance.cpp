// I/O instance: registry, chip binding, factories, parameters, connection,
// device selection and the locked AT dispatch.
#include "instance/CIoInstance.h"

#include "instance/CMutex.h"
#include "ports/CPort.h"
#include "protocols/CProtocol.h"
#include "protocols/CRosBridgeProtocol.h"
#include "protocols/CRosRTD2801Protocol.h"
#include "ports/CSerialPort.h"
#include "ports/CSerialRtkPort.h"
#include "instance/CTblManager.h"
#include "ports/CUVCExtensionPort.h"
#include "chips/Json.h"
#include "ports/QextUVCPort.h"
#include "util/RtUtil.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <list>
#include <memory>

namespace {

// The registry owns the instances it holds, in creation order.
std::list<std::unique_ptr<CIoInstance>> &registry()
{
    // Built at the first call. At program exit the list destroys the instances still in it, and
    // their destructors then save the init files through saveInitFile().
    static std::list<std::unique_ptr<CIoInstance>> s_ios;
    return s_ios;
}

const char *const kConnectTypeNames[13] = {
    "Serial", "I2C", "Parallel I2C", "RTL Proxy I2C", "Simulation", "FTDI(I2C)", "USB(UVC_EX)",
    "DDC", "HOST IF", "Network", "Modbus(RS232)", "Modbus(RS485)", "USB(RTK_VCOM)",
};

const char *const kDefaultTable = ":/json/io.json";

AArray subArray(const AArray &a, const char *key)
{
    const AArray::Value v = a[key];
    return v.is_array() ? *v.array() : AArray();
}

} // namespace

CIoInstance::CIoInstance(const char *name)
    : CIoBase(name), m_pIoConfig(new CIoJson), m_scripts(std::make_unique<CTblManager>())
{
}

CIoInstance::~CIoInstance()
{
    CMutex::destory(QString());
    saveInitFile();
    // The protocol goes before the port because it holds the raw port pointer given by bindPort().
    delete m_protocol;
    m_protocol = nullptr;
    delete m_port;
    m_port = nullptr;
    delete m_pIoConfig;
    m_pIoConfig = nullptr;
}

// The name is the key: a second call with the same name returns the existing instance, and null
// counts as the empty name. The registry keeps ownership, so the pointer is valid until removeIo()
// is called for that name and must not be deleted by the caller.
CIoInstance *CIoInstance::addIo(const char *name)
{
    const std::string key = name ? name : "";
    for (auto &io : registry())
        if (io->name() == key)
            return io.get();
    registry().push_back(std::make_unique<CIoInstance>(key.c_str()));
    return registry().back().get();
}

void CIoInstance::removeIo(const char *name)
{
    const std::string key = name ? name : "";
    auto &list = registry();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->name() == key) {
            // Take it out first: the destructor may be long and must not find itself listed.
            std::unique_ptr<CIoInstance> doomed = std::move(*it);
            list.erase(it);
            return;
        }
    }
}

// A negative n only reads the index. The value ends up in the log name, so after index(2)
// logPath() ends in IO2.log.
int CIoInstance::index(int n)
{
    if (n >= 0)
        m_index = n;
    return m_index;
}

// The first record with a nonzero code wins, in the order port, protocol, instance. A failure
// noted in m_error, such as code 2 from lockedDispatch(), is therefore returned only while the
// other two have code 0.
std::string CIoInstance::lastError(bool full)
{
    if (m_port && m_port->error().code != 0)
        return m_port->error().text(full);
    if (m_protocol && m_protocol->error().code != 0)
        return m_protocol->error().text(full);
    return m_error.text(full);
}

void CIoInstance::lastError(char *buffer, bool full)
{
    if (!buffer)
        return;
    const std::string text = lastError(full);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

bool CIoInstance::create_comm(int chip, const std::string &initFile, const std::string &ctrlFile,
                              const std::string &tableSource)
{
    _SetICType(chip);
    const std::string source = tableSource.empty() ? kDefaultTable : tableSource;
    if (!QFile::exists(QString::fromUtf8(source.c_str()))) {
        qCritical() << QStringLiteral("[CIoInstance::create_comm] Fail to find configure '%1'!")
                           .arg(QString::fromUtf8(source.c_str()));
        return false;
    }
    // The table has to be filled before loadInitFile(), whose updateParam() looks up protocols and
    // boot details in it. The control file also goes first, so that rw-ctrl is already part of
    // m_param when updateParam() passes it to port and protocol.
    m_pIoConfig->load(source);
    if (!ctrlFile.empty())
        loadIoCtrllFile(ctrlFile.c_str());
    if (!initFile.empty())
        loadInitFile(initFile.c_str());
    return true;
}

int CIoInstance::_GetRTProtocolExactly(int chip, int status)
{
    return m_pIoConfig->getProtocol(chip, m_connectType, status);
}

void CIoInstance::_SetICType(int chip)
{
    if (chip == m_icType)
        return;
    m_icType = chip;
    // getRbusInfo() takes no chip and answers for the one stored in the table, so this has to come
    // first.
    m_pIoConfig->setCurrentChipId(chip);
    const CRbusInfo rbus = m_pIoConfig->getRbusInfo();
    m_addressBits = int(rbus.addr_bits);
    m_dataBits = rbus.data_bits;
    updateProtocol();
}

void CIoInstance::_SetSetStatusOption(int status)
{
    if (status == m_setStatus)
        return;
    // The field and the parameter are both set before updateProtocol(), because a new protocol
    // leads back here through updateParam(). The nested call reads chip_status from m_param, finds
    // it equal to m_setStatus and returns, which ends the recursion; with the old parameter it
    // would switch the status back.
    m_setStatus = status;
    insertParam(nullptr, "chip_status", AArray::Value(status));
    m_pIoConfig->setChipStatus(RTK_ChipStatus(status));
    updateProtocol();
    if (m_protocol)
        m_protocol->setSetStatus(status);
}

void CIoInstance::_SetConnectType(int type)
{
    if (type == m_connectType)
        return;
    // Set before updateProtocol() for the same reason as in _SetSetStatusOption(): updateParam()
    // reads connect from m_param and calls this method again.
    m_connectType = type;
    insertParam(nullptr, "connect", AArray::Value(type));
    m_pIoConfig->setConnectType(COMM_CONNECTTYPE(type));
    delete m_port;
    m_port = nullptr;
    // The protocol must never keep the port just destroyed.
    if (m_protocol)
        m_protocol->bindPort(nullptr);
    // Null when the factory has no class for the type, for example Connect_I2C. Otherwise the
    // factory has already bound the new port to the existing protocol.
    m_port = portFactory(type);
    updateProtocol();
}

std::string CIoInstance::getConnectTypeName()
{
    if (m_connectType < 0 || m_connectType > 12)
        return "Unknown";
    return kConnectTypeNames[m_connectType];
}

void CIoInstance::_SetRTProtocol(int number)
{
    if (number == m_rtProtocol)
        return;
    m_rtProtocol = number;
    delete m_protocol;
    m_protocol = protocolFactory(number);
}

void CIoInstance::_SetAutoMode(bool on)
{
    m_autoMode = on;
    if (m_protocol)
        m_protocol->setStopped(m_rtProtocol == 25 ? !on : false);
    insertParam(nullptr, "auto_stop_run", AArray::Value(on));
}

void CIoInstance::_SetConnectMode(bool on)
{
    // tryOpenPort() and tryClosePort() read this flag: when it is set, the first opens a closed
    // port on demand and the second closes it again.
    m_connectMode = on;
    insertParam(nullptr, "auto_connect", AArray::Value(on));
}

// Inactive types are skipped, so a position in names is not a connect type. With just types 0 and
// 6 active, names[1] is USB(UVC_EX), whose type is 6.
int CIoInstance::GetConnectTypeList(std::vector<std::string> &names)
{
    names.clear();
    for (int t = 0; t <= 12; ++t)
        if (m_pIoConfig->isActiveConnectType(m_icType, t))
            names.emplace_back(kConnectTypeNames[t]);
    return int(names.size());
}

// A status is listed when the chip has it active and the table has a protocol for it on the
// current connect type, 37 being none. The list thus changes with _SetConnectType(), and positions
// in it are not status numbers.
int CIoInstance::GetSetStatusList(std::vector<std::string> &names)
{
    names.clear();
    for (int s = 0; s <= 14; ++s) {
        if (m_pIoConfig->isActiveConnectStatus(m_icType, s)
            && m_pIoConfig->getProtocol(m_icType, m_connectType, s) != 37
            && size_t(s) < CProtocol::chipStatus.size())
            names.push_back(CProtocol::chipStatus[size_t(s)]);
    }
    return int(names.size());
}

size_t CIoInstance::GetDeviceList(std::vector<std::string> &names) const
{
    names.clear();
    return names.size();
}

size_t CIoInstance::GetDeviceList(char *buffer)
{
    std::vector<std::string> names;
    GetDeviceList(names);
    if (buffer) {
        std::string joined;
        for (const std::string &n : names)
            joined += n + ";";
        std::memcpy(buffer, joined.c_str(), joined.size() + 1);
    }
    return names.size();
}

// ---------------------------------------------------------------- factories

namespace {

// The firmware debug console's protocol in the chip table.
constexpr int kProtocolRosBridge = 30;

} // namespace

// Returns a protocol the caller owns, or null for a number other than 36 and 30. It starts with
// m_port as it is now, possibly null; a later port reaches it through bindPort().
CProtocol *CIoInstance::protocolFactory(int number)
{
    CProtocol *p = nullptr;
    switch (number) {
    case Protocol_AT_COMMAND:
        p = new CRosRTD2801Protocol(m_port);
        break;
    case kProtocolRosBridge:
        p = new CRosBridgeProtocol(m_port);
        break;
    default:
        // The chip maker's console, boot, ROM and U2R protocols are not part of this
        // library; asking for one is reported, never faked.
        qCritical() << QStringLiteral("[CIoInstance::protocolFactory] Unimplemented!(type:%1)")
                           .arg(number);
        return nullptr;
    }
    p->setParam(m_param);
    p->setProgressFunction([this](double v, const std::string &s) { setProgress(v, s); }, 0.0, 1.0);
    return p;
}

CPort *CIoInstance::portFactory(int type)
{
    CPort *port = nullptr;
    switch (type) {
    case Connect_Serial:
        port = new CSerialPort;
        break;
    case Connect_USB_UVC_EX:
        port = new CUVCExtensionPort;
        break;
    case Connect_USB_RTK_VCOM:
        port = new CSerialRtkPort;
        break;
    default:
        // Every other connect type needs a transport this library does not have.
        qCritical() << QStringLiteral("[CIoInstance::portFactory] Unimplemented!(type:%1)").arg(type);
        return nullptr;
    }
    // The protocol knows the port before m_port does, so callers have to store the returned
    // pointer in m_port, where later code finds and deletes it.
    if (m_protocol)
        m_protocol->bindPort(port);
    return port;
}

void CIoInstance::updateProtocol()
{
    const int p = m_pIoConfig->getCurrentProtocol();
    // Done before the early returns, so a protocol that stays in use still gets the current port.
    if (m_port && m_protocol)
        m_protocol->bindPort(m_port);
    if (p > 36)
        return;
    if (p == m_rtProtocol && m_protocol)
        return;
    // Stored before updateParam() runs below. That method can call back here through its setters,
    // and the equal number then stops the second pass before it deletes the new protocol.
    m_rtProtocol = p;
    delete m_protocol;
    m_protocol = protocolFactory(p);
    if (m_protocol) {
        m_protocol->bindPort(m_port);
        updateParam();
    }
}

// Takes only bool, int and string values and silently drops others. With a group such as
// serialport, the key is written into the nested array of that name; a group entry that is no
// array is replaced by an empty one first.
void CIoInstance::insertParam(const char *group, const char *key, const AArray::Value &value)
{
    if (!key)
        return;
    if (!value.is_bool() && !value.is_int() && !value.is_string())
        return;
    if (!group) {
        m_param[key] = value;
        return;
    }
    AArray::Value &g = m_param[group];
    if (!g.is_array())
        g = AArray::Value(AArray());
    (*g.array())[key] = value;
}

// Applies m_param to the instance and then folds the result back into it. The order matters: the
// connect type decides the port that receives the port name, and type and status together decide
// the protocol, which gets the merged parameters last. An out-of-range number is replaced by a
// default, for example connect 20 by 0, the serial port. The setters may build a new protocol and
// so run this method again from inside; they return at once when nothing changes, which ends the
// nesting.
void CIoInstance::updateParam()
{
    int connect = m_param.is_set("connect") ? m_param["connect"].toInt() : 0;
    if (connect < 0 || connect > 12)
        connect = 0;
    _SetConnectType(connect);

    if (m_param.is_set("serialport") && m_param["serialport"].is_array()) {
        const AArray sp = *m_param["serialport"].array();
        if (sp.is_set("port-name"))
            setCommPort(sp["port-name"].toString().c_str());
        else
            setCommPortNum(1);
    } else {
        m_param["serialport"] = AArray::Value(AArray());
        setCommPortNum(1);
    }

    int bridge = m_param.is_set("bridge_chip") ? m_param["bridge_chip"].toInt() : 0;
    if (bridge < 0 || bridge > 5)
        bridge = 0;
    setBridgeChip(bridge);

    if (!m_param.is_set("serialport") || !m_param["serialport"].is_array())
        m_param["serialport"] = AArray::Value(AArray());
    setUsbDeviceId(json_encode(*m_param["serialport"].array()).toUtf8().constData());

    int status = m_param.is_set("chip_status") ? m_param["chip_status"].toInt() : 0;
    if (!m_param.is_set("chip_status") || status < 0 || status > 15)
        status = 0;
    const int proto = m_pIoConfig->getProtocol(m_icType, m_connectType, status);
    // The wanted status has no protocol on this connect type, so the first one that has is taken.
    // If 0 and 1 give 37 and 2 gives 36, the status becomes 2; if none fits, the wanted one stays.
    if (proto < 0 || proto > 36) {
        for (int s = 0; s <= 36; ++s) {
            const int q = m_pIoConfig->getProtocol(m_icType, m_connectType, s);
            if (q >= 0 && q <= 36) {
                status = s;
                break;
            }
        }
    }
    m_param["chip_status"] = AArray::Value(status);
    _SetSetStatusOption(status);

    if (m_param.is_set("auto_connect"))
        _SetConnectMode(m_param["auto_connect"].toBool());
    if (m_param.is_set("auto_stop_run"))
        _SetAutoMode(m_param["auto_stop_run"].toBool());

    if (m_port) {
        // The port comes first so that what its getParam() adds is in m_param when the protocol
        // gets it below.
        m_port->setParam(m_param);
        m_param = array_merge(m_param, m_port->getParam());
    }
    if (m_protocol) {
        const CBootInfo boot = m_pIoConfig->getBootInfo();
        _SetBootCodeCtrl(boot.ctrl_code);
        AArray bootArray;
        bootArray.insert("ack", boot.ack_string.c_str());
        m_param["boot"] = AArray::Value(bootArray);
        AArray romArray;
        romArray.insert("control-code", int(m_pIoConfig->getRomInfo().ctrl_code));
        m_param["rom"] = AArray::Value(romArray);
        if (m_connectType == Connect_USB_UVC_EX) {
            m_protocol->setSendBytesSize(8192);
            m_protocol->setIgnoreStopRun(true);
        } else {
            m_protocol->setSendBytesSize(512);
        }
        m_protocol->setParam(m_param);
        m_param = array_merge(m_param, *m_protocol->getParam());
    }
}

// ---------------------------------------------------------------- files

void CIoInstance::loadInitFile(const char *path)
{
    // The path is kept even if the file cannot be read, and the destructor saves to it. An
    // unreadable file decodes to an empty array, so updateParam() then works on what m_param
    // already holds.
    m_initFile = path ? path : "";
    m_param = array_merge(m_param, json_decode_file(QString::fromUtf8(m_initFile.c_str())));
    updateParam();
}

void CIoInstance::saveInitFile()
{
    if (m_initFile.empty())
        return;
    AArray copy = m_param;
    if (copy.is_set("serial_i2c") && copy["serial_i2c"].is_array()
        && copy["serial_i2c"].array()->is_set("i2c-enable"))
        (*copy["serial_i2c"].array())["i2c-enable"] = AArray::Value(false);
    // rw-ctrl has a file of its own, written by saveIoControlParam().
    copy.remove("rw-ctrl");
    std::ofstream out(m_initFile, std::ios::out | std::ios::trunc);
    if (!out.is_open())
        return;
    out << json_encode(copy).toLatin1().constData();
    out.flush();
}

bool CIoInstance::loadIoCtrllFile(const char *path)
{
    m_ctrlFile = path ? path : "";
    const AArray doc = json_decode_file(QString::fromUtf8(m_ctrlFile.c_str()));
    // Accepts both a document with an rw-ctrl entry and the bare content, which is the form
    // saveIoControlParam() writes. An unreadable file leaves an empty entry.
    m_param["rw-ctrl"] = doc.is_set("rw-ctrl") ? doc["rw-ctrl"] : AArray::Value(doc);
    return true;
}

void CIoInstance::saveIoControlParam()
{
    std::ofstream out(m_ctrlFile, std::ios::out | std::ios::trunc);
    if (!out.is_open())
        return;
    out << json_encode(subArray(m_param, "rw-ctrl")).toUtf8().constData();
}

// ---------------------------------------------------------------- connection

bool CIoInstance::portOnDemand()
{
    if (m_port)
        return true;
    m_port = portFactory(m_connectType);
    if (m_port)
        return true;
    m_error.message = "Please set connect type";
    std::cerr << m_error.text(true);
    return false;
}

bool CIoInstance::protocolMissing()
{
    if (m_protocol)
        return false;
    std::cerr << "m_protocol is null";
    m_error.detail = "protocol is null";
    return true;
}

int CIoInstance::_IsConnect() { return (m_port && m_port->isOpen()) ? 1 : 0; }

int CIoInstance::_Connect()
{
    if (!portOnDemand())
        return 0;
    m_port->open();
    if (_IsConnect() == 0)
        std::cout << "Fail to open " << getComPort() << std::endl;
    return _IsConnect();
}

void CIoInstance::_Disconnect()
{
    if (m_port)
        m_port->close();
}

bool CIoInstance::tryOpenPort()
{
    if (!portOnDemand())
        return false;
    if (m_port->isOpen())
        return true;
    if (m_connectMode)
        return m_port->open();
    // Clearing first keeps the detail and bytes of an earlier failure out of this report.
    m_error.clear();
    m_error.code = 5;
    m_error.message = "Please open port firstly";
    std::cerr << m_error.text(false);
    return false;
}

bool CIoInstance::tryClosePort()
{
    // With m_fwStatus 1 or 3 the port is left open even in auto-connect mode, and the result is
    // still true.
    if (m_fwStatus == 1 || m_fwStatus == 3) {
        std::cerr << "try close port, but port is used********************";
        return true;
    }
    if (!m_connectMode)
        return true;
    if (m_port && m_port->isOpen())
        m_port->close();
    return true;
}

bool CIoInstance::_IsEnterRomCode() { return !protocolMissing() && m_protocol->isConnect(false); }
bool CIoInstance::_IsEnterBootCode() { return !protocolMissing() && m_protocol->isConnect(false); }

bool CIoInstance::_RomConnect(bool enableTimeout, int tryCount, const char *hwSetting)
{
    if (protocolMissing())
        return false;
    // Works in status 2, Status_ROMCODE, and otherwise returns false without recording an error.
    if (m_setStatus != 2)
        return false;
    AArray p;
    p.insert("hw-setting", hwSetting ? hwSetting : "");
    p.insert("enable-timeout", enableTimeout);
    p.insert("try_count", tryCount);
    p.insert("rom-connect-timeout", 1000);
    m_protocol->setParam(p);
    return m_protocol->connect();
}

bool CIoInstance::_RomConnect_Darwin(const char *hwSetting)
{
    if (protocolMissing())
        return false;
    // Null sends no hw-setting at all, whereas _RomConnect() sends an empty text for it.
    if (hwSetting) {
        AArray p;
        p.insert("hw-setting", hwSetting);
        m_protocol->setParam(p);
    }
    return m_protocol->connect();
}

bool CIoInstance::_BootConnect(bool enableTimeout, int tryCount)
{
    if (protocolMissing())
        return false;
    AArray p;
    p.insert("enable-timeout", enableTimeout);
    p.insert("try_count", tryCount);
    p.insert("control-code", 27);
    m_protocol->setParam(p);
    return m_protocol->connect();
}

void CIoInstance::_SetRomCodeCtrl(unsigned char code)
{
    if (!portOnDemand() || !m_protocol)
        return;
    AArray p;
    p.insert("control-code", int(code));
    m_protocol->setParam(p);
}

void CIoInstance::_SetBootCodeCtrl(unsigned char code) { _SetRomCodeCtrl(code); }

unsigned char CIoInstance::_GetRomCodeCtrl()
{
    if (!portOnDemand() || !m_protocol)
        return 0;
    const AArray rom = subArray(*m_protocol->getParam(), "rom");
    // Reduced to one byte, so 283 comes back as 27. The result 0 stands for a missing entry as
    // well as for a stored 0.
    return rom.is_set("control-code") ? (unsigned char)(rom["control-code"].toInt() & 0xFF) : 0;
}

unsigned char CIoInstance::_GetBootCodeCtrl()
{
    if (!portOnDemand() || !m_protocol)
        return 0;
    const AArray boot = subArray(*m_protocol->getParam(), "boot");
    return boot.is_set("control-code") ? (unsigned char)(boot["control-code"].toInt() & 0xFF) : 0;
}

std::string CIoInstance::getComPort()
{
    if (!portOnDemand())
        return std::string();
    const AArray p = m_port->getParam();
    const AArray sp = subArray(p, "serialport");
    if (sp.is_set("port-name"))
        return sp["port-name"].toString();
    if (p.is_set("port-name"))
        return p["port-name"].toString();
    return std::string();
}

int CIoInstance::_GetCommPortNum()
{
    if (!portOnDemand())
        return -1;
    const std::string name = getComPort();
    // Assumes three letters before the number: COM12 is read from its fourth character and gives
    // 12, and a name of three characters or fewer gives -1.
    if (name.size() <= 3)
        return -1;
    return int(rt::str2int(name.c_str() + 3));
}

void CIoInstance::setCommPort(const char *name)
{
    if (!portOnDemand() || !name)
        return;
    if (getComPort() == name)
        return;
    AArray inner;
    inner.insert("port-name", name);
    AArray outer;
    outer.insert("serialport", inner);
    m_port->setParam(outer);
    // Also kept in m_param, where updateParam() finds it for a later port and saveInitFile()
    // stores it.
    insertParam("serialport", "port-name", AArray::Value(name));
}

void CIoInstance::setCommPortNum(int number)
{
    setCommPort((std::string("COM") + rt::int2str(unsigned(number), 0)).c_str());
}

void CIoInstance::setBridgeChip(int n)
{
    if (n == m_bridgeChip)
        return;
    m_bridgeChip = n;
    insertParam(nullptr, "bridge_chip", AArray::Value(n));
}


// ---------------------------------------------------------------- request log

std::string CIoInstance::logPath()
{
    std::string folder;
    if (m_param.is_set("log"))
        folder = m_param["log"].toQString().toLocal8Bit().toStdString();
    // An unset or missing folder becomes the current one, so index 0 gives .\IO0.log.
    if (folder.empty() || !rt::dir_exist(folder.c_str()))
        folder = ".";
    // A backslash, as the log's readers expect, not the platform separator.
    return folder + "\\IO" + std::to_string(m_index) + ".log";
}

bool CIoInstance::StartUltraLog(bool flag)
{
    if (!portOnDemand())
        return false;
    return m_port->startRecordLog(logPath(), flag);
}

void CIoInstance::EndUltraLog()
{
    if (portOnDemand())
        m_port->stopRecordLog();
}

// Even this query may create a port when there is none.
bool CIoInstance::isRecording() { return portOnDemand() && m_port->isLogging(); }

bool CIoInstance::ClearLog()
{
    if (!portOnDemand())
        return false;
    m_port->clearLog();
    return true;
}

bool CIoInstance::OpenLog() { return portOnDemand() && m_port->openLog(); }
bool CIoInstance::convert2HTML() { return portOnDemand() && m_port->convert2HTML(); }

// ---------------------------------------------------------------- devices

std::string CIoInstance::getUsbDeviceList()
{
    AArray list;
    for (const QextUVCDeviceInfo &info : QextUVCPort::findDevices(QString())) {
        // The placeholder record of an empty enumeration is no device.
        if (info.isComplete())
            list.append(info.toArray());
    }
    // With no device the list is empty and json_encode() writes {}, not [], so a reader has to
    // accept both.
    return json_encode(list).toUtf8().toStdString();
}

void CIoInstance::setUsbDeviceId(const char *json)
{
    // Read as UTF-8: device names are written that way, and reading them as
    // Latin-1 would store a corrupted name.
    const AArray id = json_decode(QString::fromUtf8(json ? json : ""));
    // Merged, not replaced, so entries the text does not mention, such as port-name, stay. Text
    // that is null or not valid JSON decodes to an empty array and adds nothing.
    if (m_param.is_set("serialport") && m_param["serialport"].is_array())
        m_param["serialport"] = AArray::Value(array_merge(*m_param["serialport"].array(), id));
    else
        m_param["serialport"] = AArray::Value(id);
    if (m_port)
        m_port->setParam(id);
}

std::string CIoInstance::getUsbDeviceId()
{
    if (!m_port)
        return json_encode(AArray()).toUtf8().toStdString();
    return json_encode(subArray(m_port->getParam(), "serialport")).toUtf8().toStdString();
}

// ---------------------------------------------------------------- AT commands

std::string CIoInstance::deviceLockName()
{
    // The cast yields null for other port classes and for a null port, and the empty name then
    // means that no lock is taken.
    auto *uvc = dynamic_cast<CUVCExtensionPort *>(m_port);
    if (!uvc)
        return std::string();
    const QextUVCDeviceInfo info = uvc->getPortInfo();
    static const QRegularExpression notWord(QStringLiteral("[^0-9a-zA-Z_]+"));
    QString serial = info.serialNum;
    serial.remove(notWord);
    return QStringLiteral("Global\\fsdfjwovpxodce_%1_%2_%3")
        .arg(serial)
        .arg(unsigned(info.pid) & 0xFFFF, 4, 16, QLatin1Char('0'))
        .arg(unsigned(info.vid) & 0xFFFF, 4, 16, QLatin1Char('0'))
        .toStdString();
}

// Sends one AT command to the protocol and is the common path of the send methods below. In order
// it takes the card's lock if asked, checks protocol and arguments, builds the frame, claims the
// card with beginExchange(), calls the method for the channel and ends the exchange. The branches
// all run on to the unlock at the bottom, so a new early return in between would leave the lock
// held. The result stays -1 when nothing was sent, with the reason in m_error; otherwise it is the
// protocol's own.
int CIoInstance::lockedDispatch(AtChannel channel, unsigned int command, unsigned char *data,
                                unsigned char *reply, unsigned short n, ENUM_AT_COMMAND_TPYE type,
                                unsigned int replyCapacity, bool takeLock)
{
    static const char *const kLockFail[] = {"[AT]Fail to lock mutex.Err:",
                                            "[I2C]Fail to lock mutex.Err:",
                                            "[I2C Extra]Fail to lock mutex.Err:"};
    static const char *const kExchangeFail[] = { "[AT]", "[I2C]", "[I2C Extra]" };
    static const char *const kUnlockFail[] = {"[AT]Fail to unlock mutex.Err:",
                                              "[I2C]Fail to unlock mutex.Err:",
                                              "[I2C Extra]Fail to unlock mutex.Err:"};
    const int which = int(channel);
    QString lockName;
    bool locked = false;
    if (takeLock) {
        const std::string name = deviceLockName();
        if (!name.empty()) {
            lockName = QString::fromStdString(name);
            CMutex *m = CMutex::instance(lockName);
            // Remembered so that only a lock really taken is released below.
            locked = m->lock();
            if (!locked)
                qCritical() << kLockFail[which] << m->lastErr();
        }
    }

    int result = -1;
    if (!m_protocol) {
        std::cerr << "m_protocol is null";
        m_error.detail = "protocol is null";
    } else if (n > 0 && !data) {
        // Null data is refused only when n is above 0; with n 0 the command goes out alone.
        m_error.clear();
        m_error.code = 2;
        m_error.detail = "Invalid Param";
    } else {
        // For n 3 the payload is 7 bytes: four of command code and three of data.
        std::vector<unsigned char> payload(size_t(n) + 4);
        // Command code in host order (little-endian on the targets), then the data.
        std::memcpy(payload.data(), &command, 4);
        if (n)
            std::memcpy(payload.data() + 4, data, n);
        // The sum is computed as int, so it cannot wrap: n 65531 gives 65535, and n 65532 gives
        // 65536, which becomes 0. A real length is at least 4, so 0 is free to mark the overflow.
        const unsigned short length = (unsigned short)(n + 4 > 0xFFFF ? 0 : n + 4);
        if (length == 0) {
            m_error.clear();
            m_error.code = 2;
            m_error.detail = "AT data too long";
        } else if (const int exchange = m_port ? m_port->beginExchange() : 0; exchange != 0) {
            // The frames need the card to themselves; never pretend they were sent.
            m_error.clear();
            // A busy card has a code of its own so callers can tell it from other failures, which
            // share 5 with a port that is not open.
            m_error.code = exchange == -EBUSY ? kErrorDeviceInUse : 5;
            if (exchange == -EBUSY)
                m_error.detail = "The card is in use by another program: close it and try again";
            else if (exchange == -EACCES)
                m_error.detail
                    = "No permission on the card's USB device node: install the udev "
                      "rules from packaging/ (cmake --install) and plug the card in again";
            else
                m_error.detail = "Cannot reach the card (error " + std::to_string(exchange) + ")";
            qWarning().noquote() << QString::fromLatin1(kExchangeFail[which])
                                 << QString::fromStdString(m_error.detail);
        } else {
            if (channel == AtChannel::Plain) {
                result = m_protocol->_sendATCommand(
                    payload.data(), length, reply, type, replyCapacity);
            } else if (channel == AtChannel::I2C) {
                result = m_protocol->_sendI2CATCommand(
                    payload.data(), length, reply, type, replyCapacity);
            } else {
                result = m_protocol->_sendI2CExtraATCommand(
                    payload.data(), length, reply, type, replyCapacity);
            }
            // Reached only after beginExchange() returned 0, so a claim that failed is not ended.
            if (m_port)
                m_port->endExchange();
        }
    }

    if (locked) {
        CMutex *m = CMutex::instance(lockName);
        if (!m->unlock())
            qCritical() << kUnlockFail[which] << m->lastErr();
    }
    return result;
}

// n counts the bytes in data although it follows reply; the room in reply is replyCapacity.
int CIoInstance::sendATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                               unsigned short n, ENUM_AT_COMMAND_TPYE type,
                               unsigned int replyCapacity)
{
    return lockedDispatch(AtChannel::Plain, command, data, reply, n, type, replyCapacity, true);
}

int CIoInstance::_sendATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                                unsigned short n, ENUM_AT_COMMAND_TPYE type,
                                unsigned int replyCapacity)
{
    return sendATCommand(command, data, reply, n, type, replyCapacity);
}

// Leaves out the named lock only; beginExchange() and endExchange() still run. A caller that wants
// to keep other programs out has to hold the lock itself.
int CIoInstance::sendATCommandWithoutLock(unsigned int command, unsigned char *data,
                                          unsigned char *reply, unsigned short n,
                                          ENUM_AT_COMMAND_TPYE type, unsigned int replyCapacity)
{
    return lockedDispatch(AtChannel::Plain, command, data, reply, n, type, replyCapacity, false);
}

// Same path and lock as sendATCommand(); the channel selects _sendI2CATCommand() and the log
// texts.
int CIoInstance::sendI2CATCommand(unsigned int command, unsigned char *data, unsigned char *reply,
                                  unsigned short n, ENUM_AT_COMMAND_TPYE type,
                                  unsigned int replyCapacity)
{
    return lockedDispatch(AtChannel::I2C, command, data, reply, n, type, replyCapacity, true);
}

int CIoInstance::sendI2CExtraATCommand(unsigned int command, unsigned char *data,
                                       unsigned char *reply, unsigned short n,
                                       ENUM_AT_COMMAND_TPYE type, unsigned int replyCapacity)
{
    return lockedDispatch(AtChannel::I2CExtra, command, data, reply, n, type, replyCapacity, true);
}
