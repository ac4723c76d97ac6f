// A serial device with unbuffered reads and writes beside QSerialPort's buffered ones.
#pragma once

#include <QSerialPort>

#include <string>
#include <vector>

// The chip protocols poll the line without an event loop, so bytes must be taken
// straight from the descriptor rather than from QSerialPort's notifier-filled buffer.
// Thread-bound, like QSerialPort.
class CSerialDevice : public QSerialPort
{
public:
    CSerialDevice() = default;

    // Bytes already buffered by QSerialPort first, then what the descriptor holds;
    // never waits. The count read, 0 when none, -1 on a device error.
    qint64 readSystem(char *data, qint64 maxSize);
    // Writes every byte, waiting at most about a second plus a millisecond per byte
    // for room in the line's queue. The count written, -1 when nothing could be.
    qint64 writeSystem(const char *data, qint64 size);
    // Reads and discards everything received so far.
    void discardInput();
    // Waits, within a bound, until QSerialPort's own write buffer has been handed on.
    void drainOutput();

    // Opens for reading and writing unless open; on failure writes "Fail to open ..."
    // to standard error (the error text quoted when quoteError); records the banner
    // while record is set. True when the device is open.
    bool openWithBanner(bool record, bool quoteError);
    // Closes when open; "Fail to close ..." when it stays open. True when closed.
    bool closeWithBanner(bool record, bool quoteError);
    // One unbuffered read, recorded as an answer while record is set.
    int readRecorded(unsigned char *buffer, unsigned int length, bool record);

    // Serial ports of this computer and of simulated devices, by device path.
    static void availablePorts(std::vector<std::string> &names);
};
