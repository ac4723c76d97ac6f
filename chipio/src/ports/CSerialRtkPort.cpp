// The chip's USB virtual serial port.
#include "ports/CSerialRtkPort.h"

#include "ports/CSerialDevice.h"
#include "ports/CSerialSettings.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <iostream>

// Implements a port directly on a CSerialDevice that port() creates on first use. Settings are
// merged into m_param and then applied to the device, and getParam lays the device's current
// values over a copy of them. Transfers go straight to the device, with m_record deciding whether
// they are recorded. No RTS setting is read or applied.
CSerialRtkPort::CSerialRtkPort()
    : m_defaultBaudrate(CSerialSettings::kDefaultBaudrate)
{
}

CSerialRtkPort::~CSerialRtkPort()
{
    // Skipped when no device was ever created, since close() would otherwise create one. During
    // destruction the call resolves to this class's close(), not to a subclass override.
    if (m_port)
        close();
}

CSerialDevice *CSerialRtkPort::port()
{
    if (!m_port)
        m_port = std::make_unique<CSerialDevice>();
    return m_port.get();
}

void CSerialRtkPort::setParam(const AArray &param)
{
    AArray &entry = CSerialSettings::merge(m_param, param);
    // With false, read() does not look at "rts" and so does not add that key to the stored entry.
    const CSerialSettings::Values v = CSerialSettings::read(entry, m_defaultBaudrate, false);
    CSerialDevice *dev = port();
    dev->setBaudRate(v.baudrate);
    dev->setPortName(v.portName);
    CSerialSettings::applyDataBits(*dev, v.dataSize);
    CSerialSettings::applyStopBits(*dev, v.stopBit);
    CSerialSettings::applyParity(*dev, v.parityBit);
    CSerialSettings::applyFlowControl(*dev, v.flowCtrl);
}

AArray CSerialRtkPort::getParam()
{
    AArray copy = m_param;
    CSerialSettings::report(copy, *port());
    return copy;
}

bool CSerialRtkPort::open()
{
    m_open = port()->openWithBanner(m_record, false);
    return m_open;
}

bool CSerialRtkPort::close()
{
    const bool closed = port()->closeWithBanner(m_record, false);
    // The state is taken from the device and not from the result, so m_open stays true if the
    // device is still open after the attempt.
    m_open = port()->isOpen();
    return closed;
}

int CSerialRtkPort::read(unsigned char *buffer, unsigned int length)
{
    return port()->readRecorded(buffer, length, m_record);
}

int CSerialRtkPort::write(const unsigned char *data, unsigned int length)
{
    CSerialDevice *dev = port();
    const qint64 result = dev->writeSystem(reinterpret_cast<const char *>(data), qint64(length));
    if (result != -1)
        dev->drainOutput();
    // The whole request is recorded, even when the write failed or was short.
    if (m_record)
        CPort::recordRequest(reinterpret_cast<const char *>(data), long(length));
    // Three outcomes follow. For a request of 64 bytes, -1 prints a message and returns 0, 64
    // returns 64, and a short count such as 40 prints the second message and returns 40.
    if (result == -1) {
        std::cerr << QStringLiteral("Failed to write the data to port %1, error: %2")
                         .arg(dev->portName(), dev->errorString())
                         .toStdString()
                  << "\n";
        return 0;
    }
    if (result == qint64(length))
        return int(length);
    std::cerr << QStringLiteral("Failed to write all the data to port %1, error: %2")
                     .arg(dev->portName(), dev->errorString())
                     .toStdString()
              << "\n";
    return int(result);
}

void CSerialRtkPort::purgeBuffer(PurgeMode mode)
{
    // The mode is tested bit by bit, so a value with both bits set first discards the input and
    // then drains the output.
    if (mode & PurgeRead)
        port()->discardInput();
    if (mode & PurgeWrite)
        port()->drainOutput();
}

int CSerialRtkPort::getPorts(std::vector<std::string> &names)
{
    avaliablePorts(names);
    return int(names.size());
}

int CSerialRtkPort::connect(AArray)
{
    qCritical("[%s:%s] Unimplemented!", "CSerialRtkPort", "connect");
    return 0;
}

void CSerialRtkPort::setPort(int n)
{
    port()->setPortName(QStringLiteral("COM%1").arg(n));
}

int CSerialRtkPort::getPort()
{
    static const QRegularExpression pattern(QStringLiteral("COM(\\d+)"));
    const QRegularExpressionMatch m = pattern.match(port()->portName());
    // A name without "COM" and digits gives 0, so 0 means that no number was found.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

std::string CSerialRtkPort::getPortName()
{
    return port()->portName().toUtf8().toStdString();
}

void CSerialRtkPort::setBaudrate(unsigned long rate)
{
    port()->setBaudRate(qint32(rate));
}

unsigned int CSerialRtkPort::getBaudrate()
{
    return unsigned(port()->baudRate());
}

void CSerialRtkPort::avaliablePorts(std::vector<std::string> &names)
{
    CSerialDevice::availablePorts(names);
}
