// Extension-unit transfers over the platform's USB host.
#include "ports/QextUVCPortPrivate.h"

#include <wybplatform/Platform.h>
#include <wybplatform/UsbHost.h>
#include <wybplatform/UsbRegistry.h>
#include <wybplatform/UvcDescriptors.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <sstream>

namespace {

using wyb::platform::Platform;
using wyb::platform::UsbDevice;
using wyb::platform::UsbDeviceRecord;

// An empty wanted serial matches nothing, so a port whose info has no serial never picks a card by
// vendor and product id alone. Letter case in the serial is ignored.
bool matches(const QextUVCDeviceInfo &candidate, const QextUVCDeviceInfo &wanted)
{
    return !wanted.serialNum.isEmpty()
           && candidate.serialNum.compare(wanted.serialNum, Qt::CaseInsensitive) == 0
           && candidate.pid == wanted.pid && candidate.vid == wanted.vid;
}

// The video control interface of a device, or -1 when it has none (not a UVC device).
int videoControlInterface(const UsbDevice &device)
{
    // The interface number comes from the descriptors, since control() must put it into the low
    // byte of wIndex.
    const std::vector<std::uint8_t> config = device.configurationDescriptors();
    const auto vc = wyb::platform::findVideoControlInterface(config.data(), config.size());
    return vc.found ? vc.interfaceNumber : -1;
}

} // namespace

// A new port is closed. m_open and m_device are set together in open(), but control() can drop
// m_open alone when the card vanishes, so the transfer methods test both.
QextUVCPortPrivate::QextUVCPortPrivate() = default;

QextUVCPortPrivate::~QextUVCPortPrivate()
{
    close();
    m_error.clear();
}

// The hub path becomes text, and the last port number also goes into info.port. Bus 1 with ports
// {2, 3} gives "[BUS1]->Port2->Port3" and port 3. No ports at all give port 0 and just "[BUS1]".
QextUVCDeviceInfo QextUVCPortPrivate::deviceInfo(const UsbDeviceRecord &record)
{
    QextUVCDeviceInfo info;
    info.name = QString::fromStdString(record.productName);
    info.vid = record.vendorId;
    info.pid = record.productId;
    info.serialNum = QString::fromStdString(record.serialNumber);
    info.port = record.ports.empty() ? 0 : record.ports.back();
    QString location = QStringLiteral("[BUS%1]").arg(unsigned(record.busNumber));
    for (int p : record.ports) {
        // A zero entry ends the path; numbers after it are not shown.
        if (p == 0)
            break;
        location += QStringLiteral("->Port%1").arg(unsigned(p));
    }
    info.location = location;
    return info;
}

// Each complete registry record is opened briefly to read its descriptors, so a card that cannot
// be opened now is missing from the list. The filter argument is ignored.
QList<QextUVCDeviceInfo> QextUVCPortPrivate::findDevices(const QString &)
{
    QList<QextUVCDeviceInfo> list;
    for (const UsbDeviceRecord &record : Platform::usbRegistry().devices()) {
        const QextUVCDeviceInfo info = deviceInfo(record);
        if (!info.isComplete())
            continue;
        std::unique_ptr<UsbDevice> device;
        if (Platform::usbHost().open(record.locationId, device) != 0 || !device
            || videoControlInterface(*device) < 0)
            continue;
        list.append(info);
    }
    // The result is never empty: one default entry stands for "no device", so callers must look at
    // the entry and not at the list size.
    if (list.isEmpty())
        list.append(QextUVCDeviceInfo());
    return list;
}

void QextUVCPortPrivate::setPortInfo(const QextUVCDeviceInfo &wanted)
{
    // Cleared before the search, so a failed lookup does not leave the previous card selected.
    m_info.clear();
    for (const QextUVCDeviceInfo &info : findDevices(QString())) {
        if (info.isComplete() && matches(info, wanted)) {
            m_info = info;
            return;
        }
    }
}

// The registry is searched again here, so the card picked by setPortInfo() is found by ids and
// serial even if it has moved to another port. There is no return value: callers check isOpen()
// and then errorString().
void QextUVCPortPrivate::open()
{
    if (m_open)
        return;
    for (const UsbDeviceRecord &record : Platform::usbRegistry().devices()) {
        const QextUVCDeviceInfo info = deviceInfo(record);
        if (!info.isComplete() || !matches(info, m_info))
            continue;
        std::unique_ptr<UsbDevice> device;
        const int rc = Platform::usbHost().open(record.locationId, device);
        // A matching card that refuses to open ends the search with its own error, while one
        // without a video control interface is passed over and may end in the "Fail to find" text.
        if (rc != 0 || !device) {
            // QString::arg fills the lowest marker left, so rc lands in %4 and the serial in %5,
            // although %5 stands first in the text.
            m_error = QStringLiteral("Open device(port:%1,name:%2,location:%3,sn:%5) Fail(err:%4)!")
                          .arg(m_info.port)
                          .arg(m_info.name, m_info.location)
                          .arg(rc)
                          .arg(m_info.serialNum);
            return;
        }
        const int vc = videoControlInterface(*device);
        if (vc < 0)
            continue;
        m_device = std::move(device);
        m_interface = vc;
        m_open = true;
        return;
    }
    m_error = QStringLiteral("[%1]Fail to find [port:%2,name:%3,location:%4,sn:%5] of the device!")
                  .arg(QStringLiteral("open"))
                  .arg(m_info.port)
                  .arg(m_info.name, m_info.location, m_info.serialNum);
}

void QextUVCPortPrivate::close()
{
    if (!m_open)
        return;
    // Runs are ended while m_device still exists. endRun() returns without counting down when
    // there is no device, so resetting first would make this loop endless.
    while (m_runs > 0)
        endRun();
    m_device.reset();
    m_open = false;
}

int QextUVCPortPrivate::beginRun()
{
    if (!m_device)
        return 0;
    // Only a successful begin is counted, which keeps m_runs equal to the number of endRawRun()
    // calls still owed.
    const int status = m_device->beginRawRun();
    if (status == 0)
        ++m_runs;
    return status;
}

void QextUVCPortPrivate::endRun()
{
    // Surplus calls are ignored, so a caller whose beginRun() returned 0 on a closed port may
    // still call endRun().
    if (!m_device || m_runs == 0)
        return;
    --m_runs;
    m_device->endRawRun();
}

int QextUVCPortPrivate::control(bool in, int selector, unsigned char *data, unsigned int length)
{
    // The length travels in a 16-bit field, so a larger one is refused here instead of being cut
    // by the cast below.
    if (!m_device || length > 0xFFFF)
        return -1;
    // 1000 ms per request, or a millisecond per byte for long transfers.
    const int timeout = std::max(1000, int(length));
    // Selector 2 on interface 0 gives wValue 0x0200 and wIndex 0x0400. The result is a byte count
    // or a negative error, and callers compare it with the length they asked for.
    const int rc = m_device->controlTransfer(
        in ? wyb::platform::kUsbClassInterfaceIn : wyb::platform::kUsbClassInterfaceOut,
        in ? wyb::platform::kUvcGetCur : wyb::platform::kUvcSetCur, std::uint16_t(selector << 8),
        std::uint16_t((kUnit << 8) | (m_interface & 0xFF)), data, std::uint16_t(length), timeout);
    // The card has left the bus: nothing will answer on this port again.
    if (rc == -ENODEV)
        m_open = false;
    return rc;
}

// The message goes to standard output and leaves m_error alone, unlike reportRunFailure().
void QextUVCPortPrivate::reportWriteFailure(const char *what) const
{
    std::ostringstream os;
    os << m_info.toArray();
    std::cout << what << "current device:" << os.str() << std::endl;
}

// Returns the length on success, -1 when the port, the run or the length step fails, and -2 when
// the length was accepted but the frame was not.
int QextUVCPortPrivate::write(const unsigned char *data, unsigned int length)
{
    if (!m_open || !m_device)
        return -1;
    // The length and the frame are one run on the raw road: the frame's size is not the
    // control's fixed one.
    wyb::platform::UsbRawRun run(*m_device);
    if (run.status() != 0) {
        reportRunFailure(run.status());
        return -1;
    }
    // Low byte first: 300 is 0x012C and goes out as 2C 01.
    unsigned char len[2] = {(unsigned char)(length & 0xFF), (unsigned char)((length >> 8) & 0xFF)};
    // The range test comes first, so a length that does not fit two bytes is never announced to
    // the card.
    if (length > 0xFFFF || control(false, kLengthSelector, len, 2) != 2) {
        reportWriteFailure("[w len fail]");
        return -1;
    }
    if (control(false, kFrameSelector, const_cast<unsigned char *>(data), length) != int(length)) {
        reportWriteFailure("[w data fail]");
        return -2;
    }
    return int(length);
}

// One transfer without an announced length; otherwise the return codes are those of write().
int QextUVCPortPrivate::extraWriteOn(int selector, const unsigned char *data, unsigned int length)
{
    if (!m_open || !m_device)
        return -1;
    wyb::platform::UsbRawRun run(*m_device);
    if (run.status() != 0) {
        reportRunFailure(run.status());
        return -1;
    }
    if (control(false, selector, const_cast<unsigned char *>(data), length) != int(length)) {
        reportWriteFailure("[w data fail]");
        return -2;
    }
    return int(length);
}

int QextUVCPortPrivate::extraWrite(const unsigned char *data, unsigned int length)
{
    return extraWriteOn(kExtraSelector, data, length);
}

int QextUVCPortPrivate::extraI2CWrite(const unsigned char *data, unsigned int length)
{
    return extraWriteOn(kExtraI2CSelector, data, length);
}

// Received bytes are added behind what m_buffer already holds, and a failed transfer adds nothing.
// The callers ignore the result and go by the buffer.
int QextUVCPortPrivate::fetch(int selector, unsigned int length)
{
    QByteArray chunk(int(length), '\0');
    const int got = control(true, selector, reinterpret_cast<unsigned char *>(chunk.data()), length);
    if (got > 0)
        m_buffer.append(chunk.constData(), std::min(got, int(length)));
    return got;
}

// Takes bytes from the front of m_buffer. With 10 bytes held and 4 asked for, 4 are copied and 6
// stay for the next call.
int QextUVCPortPrivate::handOut(unsigned char *buffer, unsigned int length)
{
    // The inner limit keeps a length above 0x7FFFFFFF from turning negative in the cast to int.
    const int n = std::min(int(m_buffer.size()), int(std::min<unsigned int>(length, 0x7FFFFFFF)));
    if (n <= 0)
        return 0;
    std::copy(m_buffer.constData(), m_buffer.constData() + n, buffer);
    m_buffer.remove(0, n);
    return n;
}

int QextUVCPortPrivate::read(unsigned char *buffer, unsigned int length)
{
    // The card is asked only when the buffer cannot fill the request, so a reply fetched whole can
    // be read in small pieces without further transfers.
    if (m_open && m_device && unsigned(m_buffer.size()) < length) {
        wyb::platform::UsbRawRun run(*m_device);
        if (run.status() != 0) {
            reportRunFailure(run.status());
            return handOut(buffer, length);
        }
        unsigned char len[2] = {0, 0};
        // A length that comes back short or not at all (a stall, a time-out) is no "nothing
        // yet" (that is a length of 0): the card answers wrongly or not, and asking again at
        // once would only hammer it until the reply's deadline. The read fails, and the
        // exchange tries the frame again or gives up.
        if (control(true, kLengthSelector, len, 2) != 2)
            return m_buffer.isEmpty() ? -1 : handOut(buffer, length);
        // Bytes 2C 01 give 0x2C + 0x100 = 300.
        const unsigned int pending = unsigned(len[0]) | (unsigned(len[1]) << 8);
        if (pending == 0)
            return 0;
        // The whole announced reply is fetched at once: a reply left half-read
        // would be lost when the device moves on to the next frame.
        fetch(kFrameSelector, pending);
    }
    return handOut(buffer, length);
}

int QextUVCPortPrivate::extraRead(unsigned char *buffer, unsigned int length)
{
    return extraReadOn(kExtraSelector, buffer, length);
}

int QextUVCPortPrivate::extraI2CRead(unsigned char *buffer, unsigned int length)
{
    return extraReadOn(kExtraI2CSelector, buffer, length);
}

// Asks for up to 1024 bytes without a length query. All read methods share m_buffer, so bytes left
// by one channel are handed out by the next read on another unless clear() comes between.
int QextUVCPortPrivate::extraReadOn(int selector, unsigned char *buffer, unsigned int length)
{
    if (m_open && m_device && unsigned(m_buffer.size()) < length) {
        wyb::platform::UsbRawRun run(*m_device);
        if (run.status() == 0)
            fetch(selector, kExtraReadSize);
        else
            reportRunFailure(run.status());
    }
    return handOut(buffer, length);
}

void QextUVCPortPrivate::reportRunFailure(int status)
{
    m_error = status == -EBUSY
        ? QStringLiteral("The card is in use by another program: close it and try again")
        : QStringLiteral("Cannot reach the card (error %1)").arg(status);
}
