// Extension-unit port: device selection, banners, recording and error texts.
#include "ports/CUVCExtensionPort.h"

#include <QDebug>

#include <iostream>
#include <sstream>

// Drives an extension-unit device through a QextUVCPort created on first use, and adds device
// selection, banners, recording and error texts. Settings are merged into m_param, turned into a
// device record and given to the port; getParam lays the port's record back over them. Reads
// return 0 while the port is closed and otherwise pass through recordRead. A failed plain write
// leaves its details in m_error, while the extra writes print a message instead.
CUVCExtensionPort::~CUVCExtensionPort()
{
    // This must come before the reset: close() goes through port(), which would create a new
    // QextUVCPort if m_port were already empty.
    close();
    m_port.reset();
}

QextUVCPort *CUVCExtensionPort::port()
{
    if (!m_port)
        m_port = std::make_unique<QextUVCPort>();
    return m_port.get();
}

std::string CUVCExtensionPort::nameText()
{
    std::ostringstream os;
    // The name is printed through AArray::Value, so banners show it in that type's output form.
    os << AArray::Value(port()->getPortInfo().name);
    return os.str();
}

void CUVCExtensionPort::setPortInfo(const QextUVCDeviceInfo &info) { port()->setPortInfo(info); }

QextUVCDeviceInfo CUVCExtensionPort::getPortInfo() { return port()->getPortInfo(); }

void CUVCExtensionPort::setParam(const AArray &param)
{
    const AArray incoming = param.is_set("serialport") && param["serialport"].is_array()
                                ? *param["serialport"].array()
                                : param;
    if (m_param.is_set("serialport") && m_param["serialport"].is_array())
        m_param["serialport"] = AArray::Value(array_merge(*m_param["serialport"].array(), incoming));
    else
        m_param["serialport"] = AArray::Value(incoming);
    // The record starts from its defaults and is filled from the merged entry, not just from the
    // incoming keys. If one call gives "usb-vid" and a later one "usb-pid", both end up in the
    // record; an index that was never given stays -1.
    QextUVCDeviceInfo info;
    info.setParam(*m_param["serialport"].array());
    setPortInfo(info);
}

AArray CUVCExtensionPort::getParam()
{
    const AArray record = getPortInfo().toArray();
    AArray out = m_param;
    // The record goes where the settings are: inside "serialport" once setParam has stored that
    // entry, otherwise at the top level. Stored keys that the record does not have are kept.
    const bool nested = out.is_set("serialport") && out["serialport"].is_array();
    std::vector<std::string> keys;
    record.get_str_keys(keys);
    for (const std::string &k : keys) {
        if (nested)
            (*out["serialport"].array())[k] = record[k];
        else
            out[k] = record[k];
    }
    return out;
}

bool CUVCExtensionPort::open()
{
    QextUVCPort *p = port();
    // A port that is already open is not opened again, but the open banner is still built and,
    // while recording, recorded.
    if (!p->isOpen())
        p->open();
    const QextUVCDeviceInfo info = p->getPortInfo();
    std::string banner;
    if (p->isOpen()) {
        m_open = true;
        banner = "----------Open UVC Port:" + std::to_string(info.port) + ",Name:" + nameText() + "\n";
    } else {
        banner = "Fail to open Port:" + std::to_string(info.port) + ",Name:" + nameText() + "("
                 + p->errorString().toStdString() + ").";
        std::cerr << banner << std::endl;
    }
    if (m_record)
        recordRequest(banner.c_str(), -1);
    return m_open;
}

bool CUVCExtensionPort::close()
{
    QextUVCPort *p = port();
    if (p->isOpen())
        p->close();
    const QextUVCDeviceInfo info = p->getPortInfo();
    std::string banner;
    // Success is judged by asking the port again, because its close() returns nothing. Closing a
    // port that was not open therefore also yields the close banner and returns true.
    if (p->isOpen()) {
        banner = "Fail to close Port:" + std::to_string(info.port) + ",Name:" + nameText() + "("
                 + p->errorString().toStdString() + ").";
        std::cerr << banner << std::endl;
    } else {
        banner = "---------Close Port:" + std::to_string(info.port) + ",Name:" + nameText()
                 + "--------";
    }
    if (m_record)
        recordRequest(banner.c_str(), -1);
    m_open = p->isOpen();
    return !m_open;
}

int CUVCExtensionPort::write(const unsigned char *data, unsigned int length)
{
    QextUVCPort *p = port();
    const int r = p->write(data, length);
    m_error.clear();
    int result = r;
    const QextUVCDeviceInfo info = p->getPortInfo();
    // Turns a failed write into a result of 0 and puts the details in m_error, which was cleared
    // above so that no earlier error remains after a success.
    auto fill = [&](const char *format) {
        m_error.code = 5;
        // The first arg fills %1 with the port number; the second fills %2 and %3 in one step, so
        // a percent sequence inside the device name is not taken for a placeholder.
        m_error.detail = QString::fromLatin1(format)
                             .arg(info.port)
                             .arg(info.name, p->errorString())
                             .toStdString();
        result = 0;
    };
    if (r == -2)
        fill("Failed to write all the data to port %1,name '%2', error: %3");
    else if (r == -1)
        fill("Failed to write the data length to port %1,name '%2', error: %3");
    // Failed writes are recorded too, with the full request.
    if (m_record)
        recordRequest(reinterpret_cast<const char *>(data), long(length));
    return result;
}

int CUVCExtensionPort::extraWriteOn(bool i2c, const unsigned char *data, unsigned int length)
{
    QextUVCPort *p = port();
    int r = i2c ? p->extraI2CWrite(data, length) : p->extraWrite(data, length);
    // Only -2 prints a message and becomes 0. Every other result, -1 included, is returned
    // unchanged, and m_error is not touched.
    if (r == -2) {
        const QextUVCDeviceInfo info = p->getPortInfo();
        std::cerr << QString::fromLatin1(
                         i2c ? "extraI2CWrite:Failed to write all the data to port %1,name '%2', "
                               "error: %3"
                             : "extraWrite:Failed to write all the data to port %1,name '%2', "
                               "error: %3")
                         .arg(info.port)
                         .arg(info.name, p->errorString())
                         .toStdString()
                  << std::endl;
        r = 0;
    }
    if (m_record)
        recordRequest(reinterpret_cast<const char *>(data), long(length));
    return r;
}

int CUVCExtensionPort::extraWrite(const unsigned char *data, unsigned int length)
{
    return extraWriteOn(false, data, length);
}

int CUVCExtensionPort::extraI2CWrite(const unsigned char *data, unsigned int length)
{
    return extraWriteOn(true, data, length);
}

int CUVCExtensionPort::recordRead(int n, const unsigned char *buffer)
{
    // Zero or a negative result means there are no bytes to record. n is handed back unchanged, so
    // the read methods can return this call directly.
    if (m_record && n > 0)
        recordAnswer(reinterpret_cast<const char *>(buffer), n);
    return n;
}

int CUVCExtensionPort::read(unsigned char *buffer, unsigned int length)
{
    // The check comes first, so a closed port gives 0 without the device layer being asked to
    // read.
    if (!port()->isOpen())
        return 0;
    return recordRead(port()->read(buffer, length), buffer);
}

int CUVCExtensionPort::extraRead(unsigned char *buffer, unsigned int length)
{
    if (!port()->isOpen())
        return 0;
    return recordRead(port()->extraRead(buffer, length), buffer);
}

int CUVCExtensionPort::extraI2CRead(unsigned char *buffer, unsigned int length)
{
    if (!port()->isOpen())
        return 0;
    return recordRead(port()->extraI2CRead(buffer, length), buffer);
}

// The mode is ignored, as the port offers a single clear().
void CUVCExtensionPort::purgeBuffer(PurgeMode) { port()->clear(); }

int CUVCExtensionPort::connect(AArray)
{
    qCritical() << QStringLiteral("[%1:%2] Unimplemented!")
                       .arg(QStringLiteral("CUVCExtensionPort"), QStringLiteral("connect"));
    return 0;
}

int CUVCExtensionPort::beginExchange()
{
    return port()->beginRun();
}

void CUVCExtensionPort::endExchange()
{
    port()->endRun();
}
