// Records the serial debug ports of one card into its device log files.
#pragma once

#include "LogRecorder.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QSerialPort;

namespace wyb::platform {
struct SerialPortInfo;
}

namespace debuglog {

// One serial debug port of a card.
struct DebugPortSpec
{
    int productId = 0;
    QString tag; // written before each chunk in the Tagged layout
    QString openMessage; // debug line after it opened; empty: none
    QString failMessage; // debug line when it does not open
    bool namesFolder = true; // its name names the log folder and its opening starts the file
    bool readOnly = false; // opened for reading only: the page never writes to it
    bool anyName = false; // found by its product id alone, whatever the platform names it
};

// Thread-bound (GUI thread). Finds the card's ports through the platform's serial port
// catalogue (the port's USB product id and, unless its spec takes any name, "tty" in the
// name), opens them at 115200 8N1 without flow control and hands every chunk to its
// LogRecorder.
class DebugPortRecorder : public QObject
{
    Q_OBJECT

public:
    DebugPortRecorder(
        LogRecorder::Options options, QList<DebugPortSpec> ports, QObject *parent = nullptr);
    ~DebugPortRecorder() override;

    LogRecorder &log() { return m_log; }
    const LogRecorder &log() const { return m_log; }

    // The USB serial number of the card this recorder belongs to. With one set, only a port
    // whose USB device carries it qualifies, so a second card of the model is never recorded
    // under this card's name. Empty: the first qualifying port of each kind.
    void setCardSerial(const QString &serial) { m_cardSerial = serial; }
    QString cardSerial() const { return m_cardSerial; }
    // The serial number of the USB device whose location id a hardware id text carries
    // ("0x<location><vid><pid>..."); empty when it names none or the device has none.
    static QString serialOfHardwareId(const QString &hardwareId);

    // Opens the card's ports that the catalogue lists; starts a new log file when the port
    // that names the folder opened. Answers how many ports are open afterwards.
    int open();
    // Closes every port and the log file; unread bytes are dropped.
    void close();
    bool anyOpen() const;
    // How the port of a spec is open; NotOpen when it is closed or the index is out of range.
    QIODevice::OpenMode portOpenMode(int index) const;
    QString portName() const { return m_log.portName(); }

    // Whether a catalogue entry is one of this card's ports (index into the specs), -1 if not.
    int portIndexOf(const wyb::platform::SerialPortInfo &info) const;

signals:
    // A chunk went into the log (tests wait for it).
    void chunkRecorded(int portIndex, int bytes);

private:
    void receive(int index);

    LogRecorder m_log;
    QList<DebugPortSpec> m_specs;
    std::vector<std::unique_ptr<QSerialPort>> m_ports;
    QString m_cardSerial;
};

} // namespace debuglog
