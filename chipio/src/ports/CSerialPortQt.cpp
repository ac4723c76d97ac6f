// Serial device work of CSerialPort.
#include "ports/CSerialPortQt.h"

#include "ports/CSerialDevice.h"

#include <QtGlobal>

#include <iostream>

// Wraps a single CSerialDevice and adds banners, recording and error output around its calls.
// Opening, closing, transfers and clearing all reach the device through port(), so whichever comes
// first creates it. The recording flag is passed down for open, close and read, but tested here
// for writes.
CSerialPortQt::CSerialPortQt() = default;

CSerialPortQt::~CSerialPortQt()
{
    // Without this test, close() would create a device through port() only to close it.
    if (m_port)
        close();
}

CSerialDevice *CSerialPortQt::port()
{
    if (!m_port)
        m_port = std::make_unique<CSerialDevice>();
    return m_port.get();
}

bool CSerialPortQt::open()
{
    return port()->openWithBanner(m_record, true);
}

bool CSerialPortQt::close()
{
    return port()->closeWithBanner(m_record, true);
}

int CSerialPortQt::read(unsigned char *buffer, unsigned int length)
{
    return port()->readRecorded(buffer, length, m_record);
}

int CSerialPortQt::write(const unsigned char *data, unsigned int length)
{
    CSerialDevice *device = port();
    const qint64 result = device->isOpen()
        ? device->write(reinterpret_cast<const char *>(data), qint64(length))
        : -1;
    if (result != -1)
        device->drainOutput();
    // The request is recorded whether or not the write succeeded, so one sent to a closed device,
    // where result is -1, is recorded too.
    if (m_record)
        CPort::recordRequest(reinterpret_cast<const char *>(data), long(length));
    if (result == -1) {
        const QString text = QStringLiteral("Failed to write the data to port %1, error: %2")
                                 .arg(device->portName(), device->errorString());
        std::cerr << AArray::serialized_quote << text.toStdString() << AArray::serialized_quote
                  << "\n";
        return 0;
    }
    return int(length);
}

void CSerialPortQt::clear(CPort::PurgeMode mode)
{
    CSerialDevice *device = port();
    if (mode & CPort::PurgeRead)
        device->discardInput();
    if (mode & CPort::PurgeWrite)
        device->drainOutput();
}

int CSerialPortQt::connect(AArray)
{
    qCritical("[%s:%s] Unimplemented!", "CSerialPortQt", "connect");
    return 0;
}
