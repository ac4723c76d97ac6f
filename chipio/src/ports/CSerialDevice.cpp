// Descriptor-level reads and writes of a QSerialPort.
#include "ports/CSerialDevice.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "chips/AArray.h"
#include "ports/CPort.h"
#include "ports/CSerialSettings.h"

#include <wybplatform/Platform.h>
#include <wybplatform/SerialPortCatalog.h>

#include <QElapsedTimer>
#include <QSerialPortInfo>

#include <algorithm>
#include <iostream>

namespace {

// Moves bytes directly through the descriptor of an open serial port, and opens, closes and reads
// it with optional recording. readSystem() is the base of both discardInput() and readRecorded().
// Banners and answers go to the static record functions of CPort, which log them only while the
// current port is recording.
constexpr int kWriteBoundMs = 1000;
// With the 512-byte scrap buffer, one purge removes at most 4096 * 512 = 2,097,152 bytes.
constexpr int kDiscardRounds = 4096;

std::string errorText(const QSerialPort &device, bool quoted)
{
    const std::string text = device.errorString().toStdString();
    return quoted ? AArray::serialized_quote + text + AArray::serialized_quote : text;
}

} // namespace

qint64 CSerialDevice::readSystem(char *data, qint64 maxSize)
{
    if (!isOpen() || !data || maxSize <= 0)
        return 0;
    qint64 total = 0;
    // Bytes in QSerialPort's buffer arrived before those still in the descriptor, so they must be
    // taken first to keep the order.
    if (bytesAvailable() > 0) {
        const qint64 got = read(data, maxSize);
        if (got > 0)
            total = got;
    }
    const int fd = int(handle());
    while (total < maxSize && fd >= 0) {
        const ssize_t got = ::read(fd, data + total, size_t(maxSize - total));
        if (got > 0) {
            total += got;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // An error is returned only when nothing was read; otherwise the bytes already taken are
        // delivered.
        if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && total == 0)
            return -1;
        break;
    }
    return total;
}

qint64 CSerialDevice::writeSystem(const char *data, qint64 size)
{
    // Writing zero bytes counts as success even on a closed port; the other refused cases give -1.
    if (!isOpen() || !data || size <= 0)
        return size == 0 ? 0 : -1;
    const int fd = int(handle());
    // One limit for the whole call, not for each wait: 200 bytes get 1000 + 200 = 1200 ms.
    const qint64 boundMs = kWriteBoundMs + size;
    QElapsedTimer timer;
    timer.start();
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        const qint64 left = boundMs - timer.elapsed();
        if (left <= 0)
            break;
        // The queue is full, so this sleeps until there is room, for no longer than the time left,
        // instead of retrying in a busy loop.
        pollfd p { fd, POLLOUT, 0 };
        if (::poll(&p, 1, int(left)) <= 0)
            break;
    }
    // A timeout or an error after some progress gives the partial count, so callers must compare
    // the result with size.
    return done > 0 ? done : -1;
}

void CSerialDevice::discardInput()
{
    if (!isOpen())
        return;
    char scrap[512];
    // Bounded: a peer that never stops talking must not keep the purge going forever.
    for (int round = 0; round < kDiscardRounds; ++round) {
        // Stops at the first read that brings nothing or fails.
        if (readSystem(scrap, sizeof scrap) <= 0)
            break;
    }
}

void CSerialDevice::drainOutput()
{
    if (!isOpen())
        return;
    flush();
    if (bytesToWrite() > 0)
        waitForBytesWritten(kWriteBoundMs);
}

bool CSerialDevice::openWithBanner(bool record, bool quoteError)
{
    // A port that is already open is left as it is, but its banner is still built and recorded.
    if (!isOpen())
        open(QIODevice::ReadWrite);
    std::string banner;
    if (isOpen()) {
        banner = "----------Open Commport(Port:" + portName().toStdString() + ","
            + "Bandrate:" + std::to_string(baudRate()) + ","
            + "Stop bit:" + std::to_string(CSerialSettings::stopBitNumber(stopBits())) + ","
            + "Parity:" + std::to_string(CSerialSettings::parityNumber(parity())) + ")----------\n";
    } else {
        banner = "Fail to open " + portName().toStdString() + "(" + errorText(*this, quoteError)
            + ").";
        std::cerr << banner;
    }
    // The length -1 tells record() that this is text, not bytes to dump.
    if (record)
        CPort::recordRequest(banner.c_str(), -1);
    return isOpen();
}

bool CSerialDevice::closeWithBanner(bool record, bool quoteError)
{
    if (isOpen())
        close();
    std::string text;
    // Still being open after close() is what counts as failure; a port that was closed beforehand
    // gets the normal closing line.
    if (isOpen()) {
        text = "Fail to close " + portName().toStdString() + "(" + errorText(*this, quoteError)
            + ").";
        std::cerr << text;
    } else {
        text = "---------Close " + portName().toStdString() + "--------";
    }
    if (record)
        CPort::recordRequest(text.c_str(), -1);
    return !isOpen();
}

int CSerialDevice::readRecorded(unsigned char *buffer, unsigned int length, bool record)
{
    if (!isOpen())
        return 0;
    const qint64 got = readSystem(reinterpret_cast<char *>(buffer), qint64(length));
    // The check for a positive count keeps empty polls out of the log. It also stops an error
    // result of -1 from being passed on as a length, where it would mean zero-terminated text.
    if (record && got > 0)
        CPort::recordAnswer(reinterpret_cast<const char *>(buffer), long(got));
    return int(got);
}

void CSerialDevice::availablePorts(std::vector<std::string> &names)
{
    names.clear();
    // Uses the full device path rather than the short port name, so that the comparison with the
    // catalog paths below can find duplicates.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names.push_back(info.systemLocation().toUtf8().toStdString());
    // Simulated devices' ports are pseudo-terminals, which the system listing omits.
    for (const auto &port : wyb::platform::Platform::serialPortCatalog().ports()) {
        // A path that both sources report is listed once.
        if (std::find(names.begin(), names.end(), port.path) == names.end())
            names.push_back(port.path);
    }
}
