// Serial port of the computer.
#include "ports/CSerialPort.h"

#include "ports/CSerialDevice.h"
#include "ports/CSerialPortQt.h"
#include "ports/CSerialSettings.h"

#include <QRegularExpression>

// Presents one serial device as a port by forwarding to a CSerialPortQt, which is created here and
// owns the device. Settings go through CSerialSettings into m_param and from there onto the
// device; on the way back, the device's current values are laid over a copy of m_param. Opening
// and closing keep m_open in step with their result, and the recording flag is handed on because
// the device side does the recording. The setters for name, rate and lines act on the device alone
// and leave m_param as it was.
CSerialPort::CSerialPort()
    : m_device(std::make_unique<CSerialPortQt>())
    , m_defaultBaudrate(CSerialSettings::kDefaultBaudrate)
{
}

CSerialPort::~CSerialPort() = default;

void CSerialPort::setParam(const AArray &param)
{
    // entry refers into m_param, so the defaults that read() fills in stay stored and the next
    // setParam call merges on top of them.
    AArray &entry = CSerialSettings::merge(m_param, param);
    const CSerialSettings::Values v = CSerialSettings::read(entry, m_defaultBaudrate, true);
    CSerialDevice *dev = m_device->port();
    dev->setPortName(v.portName);
    dev->setBaudRate(v.baudrate);
    CSerialSettings::applyDataBits(*dev, v.dataSize);
    CSerialSettings::applyStopBits(*dev, v.stopBit);
    CSerialSettings::applyParity(*dev, v.parityBit);
    CSerialSettings::applyFlowControl(*dev, v.flowCtrl);
    // The call is virtual, so a subclass override also receives the stored value. A missing or
    // non-numeric "rts" arrives here as false.
    setRTS(v.rts);
}

AArray CSerialPort::getParam()
{
    AArray copy = m_param;
    CSerialSettings::report(copy, *m_device->port());
    return copy;
}

bool CSerialPort::open()
{
    m_open = m_device->open();
    return m_open;
}

bool CSerialPort::close()
{
    const bool closed = m_device->close();
    // A failed close leaves the port marked as open.
    m_open = !closed;
    return closed;
}

int CSerialPort::read(unsigned char *buffer, unsigned int length)
{
    return m_device->read(buffer, length);
}

int CSerialPort::write(const unsigned char *data, unsigned int length)
{
    return m_device->write(data, length);
}

void CSerialPort::purgeBuffer(PurgeMode mode)
{
    m_device->clear(mode);
}

int CSerialPort::getPorts(std::vector<std::string> &names)
{
    avaliablePorts(names);
    return int(names.size());
}

int CSerialPort::connect(AArray param)
{
    return m_device->connect(param);
}

void CSerialPort::waitResponse(long ms)
{
    m_device->waitResponse(ms);
}

void CSerialPort::suspendResponse(bool on)
{
    m_device->suspendResponse(on);
}

void CSerialPort::_startLog()
{
    m_record = true;
    m_device->setRecordLog(m_record);
}

void CSerialPort::_stopLog()
{
    m_record = false;
    m_device->setRecordLog(m_record);
}

void CSerialPort::setPort(int n)
{
    m_device->port()->setPortName(QStringLiteral("COM%1").arg(n));
}

int CSerialPort::getPort()
{
    static const QRegularExpression pattern(QStringLiteral("COM(\\d+)"));
    // The pattern is not anchored and takes the first match: "COM12" gives 12, while a name such
    // as "ttyUSB0" has no match and gives 0.
    const QRegularExpressionMatch m = pattern.match(m_device->port()->portName());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

std::string CSerialPort::getPortName()
{
    return m_device->port()->portName().toUtf8().toStdString();
}

void CSerialPort::setBaudrate(unsigned long rate)
{
    m_device->port()->setBaudRate(qint32(rate));
}

unsigned int CSerialPort::getBaudrate()
{
    return unsigned(m_device->port()->baudRate());
}

void CSerialPort::setRTS(bool on)
{
    m_device->port()->setRequestToSend(on);
}

bool CSerialPort::getRTS()
{
    return m_device->port()->pinoutSignals() & QSerialPort::RequestToSendSignal;
}

void CSerialPort::setRTSControl(bool on)
{
    // Switching off selects no flow control at all, so it also ends software flow control if that
    // was set.
    CSerialSettings::applyFlowControl(*m_device->port(), on ? 1 : 0);
}

bool CSerialPort::getRTSControl()
{
    // Software flow control reads as false here, the same as none.
    return m_device->port()->flowControl() == QSerialPort::HardwareControl;
}

void CSerialPort::setDTR(bool on)
{
    m_device->port()->setDataTerminalReady(on);
}

bool CSerialPort::getDTR()
{
    return m_device->port()->pinoutSignals() & QSerialPort::DataTerminalReadySignal;
}

bool CSerialPort::getCTS()
{
    return m_device->port()->pinoutSignals() & QSerialPort::ClearToSendSignal;
}

bool CSerialPort::getDSR()
{
    return m_device->port()->pinoutSignals() & QSerialPort::DataSetReadySignal;
}

void CSerialPort::avaliablePorts(std::vector<std::string> &names)
{
    CSerialDevice::availablePorts(names);
}
