// Serial debug ports of a card into its log files; thread-bound.
#include "DebugPortRecorder.h"

#include "wybplatform/Platform.h"
#include "wybplatform/SerialPortCatalog.h"
#include "wybplatform/UsbRegistry.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSerialPort>

namespace debuglog {

// Pairs each debug port spec with one QSerialPort at the same index, and that index links the
// match, the port and the received data. open() walks the platform's port catalogue, lets
// portIndexOf() pick the spec for an entry, then configures and opens that port and, for a port
// that names the folder, starts the log file. From then on readyRead leads to receive(), which
// hands each chunk with its spec's tag to the log. A card serial must be set before open(),
// because it is only looked at while matching.
DebugPortRecorder::DebugPortRecorder(
    LogRecorder::Options options, QList<DebugPortSpec> ports, QObject *parent)
    : QObject(parent)
    , m_log(std::move(options))
    , m_specs(std::move(ports))
{
    for (qsizetype i = 0; i < m_specs.size(); ++i) {
        auto port = std::make_unique<QSerialPort>();
        const int index = static_cast<int>(i);
        connect(port.get(), &QSerialPort::readyRead, this, [this, index] { receive(index); });
        m_ports.push_back(std::move(port));
    }
}

DebugPortRecorder::~DebugPortRecorder()
{
    close();
}

QString DebugPortRecorder::serialOfHardwareId(const QString &hardwareId)
{
    // Sixteen hex digits must follow "0x", but only the first eight are captured:
    // "0x0014200007ca2553" gives "00142000", looked up as location 0x00142000.
    static const QRegularExpression location(QStringLiteral("0x([0-9a-fA-F]{8})[0-9a-fA-F]{8}"));
    const QRegularExpressionMatch match = location.match(hardwareId);
    if (!match.hasMatch())
        return QString();
    bool ok = false;
    const quint32 id = match.captured(1).toUInt(&ok, 16);
    wyb::platform::UsbDeviceRecord record;
    if (!ok || wyb::platform::Platform::usbRegistry().find(id, record) != 0)
        return QString();
    return QString::fromStdString(record.serialNumber);
}

int DebugPortRecorder::portIndexOf(const wyb::platform::SerialPortInfo &info) const
{
    // With a card serial set, an entry that reports no serial is rejected too, since the two
    // strings differ.
    if (!m_cardSerial.isEmpty() && QString::fromStdString(info.serial) != m_cardSerial)
        return -1;
    const bool ttyName = QString::fromStdString(info.name).contains(QLatin1String("tty"));
    for (qsizetype i = 0; i < m_specs.size(); ++i) {
        const DebugPortSpec &spec = m_specs.at(i);
        // The first matching spec wins; in the multi-port list an entry with product id 0x7501 and
        // a tty name gives index 1.
        if (spec.productId == info.productId && (ttyName || spec.anyName))
            return static_cast<int>(i);
    }
    return -1;
}

int DebugPortRecorder::open()
{
    const auto entries = wyb::platform::Platform::serialPortCatalog().ports();
    for (const auto &entry : entries) {
        qDebug() << "portName" << QString::fromStdString(entry.name);
        qDebug() << "productIdentifier" << entry.productId;
        const int index = portIndexOf(entry);
        if (index < 0)
            continue;
        QSerialPort &port = *m_ports[static_cast<std::size_t>(index)];
        const DebugPortSpec &spec = m_specs.at(index);
        // The first qualifying entry of a kind is the card's port; a port already open stays
        // on the card it was opened on.
        if (port.isOpen())
            continue;
        if (spec.namesFolder)
            m_log.setPortName(QString::fromStdString(entry.name));
        port.setPortName(QString::fromStdString(entry.path));
        port.setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        port.setFlowControl(QSerialPort::NoFlowControl);
        // A failed open leaves the port closed, so a later entry with the same product id can
        // still be tried for it.
        if (!port.open(spec.readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite)) {
            qDebug() << spec.failMessage;
            continue;
        }
        if (!spec.openMessage.isEmpty())
            qDebug() << spec.openMessage;
        // Ports without namesFolder open without starting a file; while no file is open, receive()
        // reads and drops their data.
        if (spec.namesFolder) {
            m_log.beginRecording();
            m_log.startFile();
        }
        // QSerialPort accepts these two line settings only on an open port, so they follow open().
        if (m_specs.size() > 1) {
            port.setDataTerminalReady(true);
            port.setRequestToSend(true);
        }
    }
    // Counting afterwards includes ports left open by an earlier call.
    int open = 0;
    for (const auto &port : m_ports)
        open += port->isOpen() ? 1 : 0;
    return open;
}

void DebugPortRecorder::close()
{
    for (const auto &port : m_ports) {
        if (port->isOpen())
            port->close();
    }
    m_log.closeFile();
}

bool DebugPortRecorder::anyOpen() const
{
    for (const auto &port : m_ports) {
        if (port->isOpen())
            return true;
    }
    return false;
}

QIODevice::OpenMode DebugPortRecorder::portOpenMode(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_ports.size()))
        return QIODevice::NotOpen;
    return m_ports[static_cast<std::size_t>(index)]->openMode();
}

void DebugPortRecorder::receive(int index)
{
    // No range check is needed: the index was fixed when the constructor connected this port.
    QSerialPort &port = *m_ports[static_cast<std::size_t>(index)];
    // Read even when no file is open: bytes left in the port would pile up without bound.
    const QByteArray chunk = port.readAll();
    if (!m_log.isOpen()) {
        if (m_specs.size() > 1)
            qDebug() << "m_logOut null";
        return;
    }
    m_log.write(chunk, m_specs.at(index).tag);
    emit chunkRecorded(index, static_cast<int>(chunk.size()));
}

} // namespace debuglog
