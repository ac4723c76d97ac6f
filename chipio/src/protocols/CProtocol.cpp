// Protocol framework: parameters, chunked transfers, gates and defaults.
#include "protocols/CProtocol.h"

#include "ports/CPort.h"
#include "protocols/CYmodemProtocol.h"
#include "chips/Json.h"

#include <wybplatform/Delays.h>

#include <iostream>
#include <memory>

// Moves bytes between a chip protocol and its port, and holds the settings and gates that derived
// protocols work with. The public send and accept methods all end in chunkedSend() or
// chunkedAccept(), which check the port, cut the data into chunks and call the port method of the
// chosen channel. Failures are mostly recorded in m_error and signalled by false or a short count.
// Status names and the two callbacks are static, so every protocol object shares them.
std::vector<std::string> CProtocol::chipStatus;
// Polled by chunkedSend() before each chunk; null means that sending cannot be cancelled.
bool (*CProtocol::m_pCancel)() = nullptr;
void (*CProtocol::m_progress)(float) = nullptr;

namespace {

// Positions matter: adjust_addr() tests the status numbers 0, 7 and 9 to 14, which by position are
// "ROS", "Console" and the U2R entries here.
const char *const kStatusNames[] = {
    "ROS",     "BOOT code", "ROM code", "FPAG via Pacific", "QC code",
    "HIF",     "FPGA via I2C", "Console", "Standby", "U2R",
    "Standby U2R", "U2R for FPGA", "U2R(TX)", "U2R(RX)", "Standby U2R(RX/TX)",
};

} // namespace

CProtocol::CProtocol(CPort *port) : m_port(port)
{
    // Filled by the first protocol constructed; later ones find the list ready and add no
    // duplicates.
    if (chipStatus.empty()) {
        for (const char *name : kStatusNames)
            if (*name)
                chipStatus.emplace_back(name);
    }
    // Started here so that consumeTime() has a valid start even before the first startClock().
    m_clock.start();
}

// Defined here because the header only forward-declares CYmodemProtocol, and unique_ptr needs the
// full type to delete it.
CProtocol::~CProtocol() = default;

// Settings are looked up from the most specific place outwards: param["rw-ctrl"][m_name], then
// param["rw-ctrl"], then param itself. A flat {timeout: 20} therefore works like the nested form.
// Keys that are absent keep their current values.
void CProtocol::setParam(const AArray &param)
{
    // The name is the key under "rw-ctrl", so a derived protocol must set it before this call. The
    // throw is a plain string and not a std::exception.
    if (m_name.empty())
        throw "not implement";
    const AArray control = param.is_set("rw-ctrl") && param["rw-ctrl"].is_array()
                               ? *param["rw-ctrl"].array()
                               : param;
    const AArray entry = control.is_set(m_name) && control[m_name].is_array()
                             ? *control[m_name].array()
                             : control;
    if (param.is_set("serial_i2c"))
        m_param["serial_i2c"] = param["serial_i2c"];
    if (entry.is_set("try_count"))
        m_tryCount = entry["try_count"].toInt();
    if (entry.is_set("timeout"))
        m_timeout = entry["timeout"].toInt();
    if (entry.is_set("rev-interval"))
        m_revInterval = entry["rev-interval"].toInt();
    if (entry.is_set("write_size"))
        m_writeSize = entry["write_size"].toInt();
    if (entry.is_set("delay"))
        m_delay = entry["delay"].toInt();
    // The values now in force are written back, defaults included, so getParam() shows what is
    // used. The delay goes to the top level and not under the protocol's name.
    AArray own;
    own.insert("try_count", int(m_tryCount));
    own.insert("timeout", int(m_timeout));
    own.insert("rev-interval", int(m_revInterval));
    own.insert("write_size", int(m_writeSize));
    m_param["rw-ctrl"][m_name] = AArray::Value(own);
    m_param["delay"] = AArray::Value(int(m_delay));
}

void CProtocol::Sleep(int milliseconds)
{
    if (milliseconds > 0)
        wyb::platform::Delays::sleep(std::chrono::milliseconds(milliseconds));
}

// Records code 4 when no port is bound and code 5 when it is closed, so callers can simply return
// on false.
bool CProtocol::portIsOk()
{
    if (!m_port) {
        m_error.code = 4;
        m_error.detail = "Please first new a port";
        m_error.setCodePosition("");
        std::cout << "portIsOk" << __LINE__ << m_error.message << std::endl;
        return false;
    }
    if (!m_port->isOpen()) {
        m_error.code = 5;
        m_error.message = "The port must be firstly opened!";
        std::cout << "portIsOk" << __LINE__ << m_error.message << std::endl;
        return false;
    }
    return true;
}

// Passes when the chip has been stopped or the stop rule is switched off; otherwise error code 9
// is recorded.
bool CProtocol::canReadWrite()
{
    if (!portIsOk())
        return false;
    if (m_ignoreStopRun || m_stopped)
        return true;
    m_error.code = 9;
    m_error.message = "Must be firstly stop";
    return false;
}

// 0 purges both directions, 1 the read side and 2 the write side. Other values purge nothing and
// still return true if the port is open.
bool CProtocol::purge(unsigned int type)
{
    const bool ok = portIsOk();
    if (!ok)
        return false;
    switch (type) {
    case 0:
        m_port->purgeBuffer(CPort::PurgeAll);
        break;
    case 1:
        m_port->purgeBuffer(CPort::PurgeRead);
        break;
    case 2:
        m_port->purgeBuffer(CPort::PurgeWrite);
        break;
    default:
        break;
    }
    return ok;
}

// Sends in order and stops at the first failure; chunks already written are not taken back.
bool CProtocol::chunkedSend(Channel channel, unsigned char *data, unsigned int length)
{
    const char *prefix = channel == Channel::Plain   ? ""
                         : channel == Channel::Extra ? "extraSendBytes:"
                                                     : "extraI2CSendBytes:";
    if (!data || length == 0) {
        m_error.clear();
        m_error.code = 2;
        m_error.detail = std::string(prefix) + "Invalid Param";
        m_error.setCodePosition("");
        return false;
    }
    if (!portIsOk())
        return false;
    // A chunk size of 0 would divide by zero in the next line.
    const unsigned int chunk = m_sendChunk ? m_sendChunk : 1;
    // 1300 bytes in chunks of 512 need 2 + 1 = 3 writes, of 512, 512 and 276 bytes.
    const unsigned int n = length / chunk + (length % chunk ? 1 : 0);
    for (unsigned int i = 0; i < n; ++i) {
        // A port that closes mid-send has not carried the frame: that is a failure.
        if (!m_port->isOpen()) {
            m_error.code = 5;
            m_error.message = "The port must be firstly opened!";
            return false;
        }
        // Cancelling returns false without recording an error, so m_error may still describe an
        // earlier failure.
        if (m_pCancel && m_pCancel())
            return false;
        const unsigned int size = (i == n - 1 && length % chunk) ? length % chunk : chunk;
        unsigned char *at = data + size_t(i) * chunk;
        int written = 0;
        switch (channel) {
        case Channel::Plain:
            written = m_port->write(at, size);
            break;
        case Channel::Extra:
            written = m_port->extraWrite(at, size);
            break;
        case Channel::ExtraI2C:
            written = m_port->extraI2CWrite(at, size);
            break;
        }
        // A short write counts as failed, and the rest of the chunk is not sent again.
        if (written != int(size)) {
            m_error.code = 3;
            m_error.detail = std::string(prefix) + "We need write " + std::to_string(size)
                             + " bytes, but only writed " + std::to_string(written)
                             + " bytes.\nFailed Reason:" + m_port->error().text(true);
            m_error.setCodePosition("");
            return false;
        }
    }
    return true;
}

bool CProtocol::sendBytes(unsigned char *data, unsigned int length)
{
    return chunkedSend(Channel::Plain, data, length);
}
bool CProtocol::extraSendBytes(unsigned char *data, unsigned int length)
{
    return chunkedSend(Channel::Extra, data, length);
}
bool CProtocol::extraI2CSendBytes(unsigned char *data, unsigned int length)
{
    return chunkedSend(Channel::ExtraI2C, data, length);
}

// Returns how many bytes arrived. Fewer than asked is not recorded as an error, since the caller
// decides whether to wait and ask again, as CByteProtocol::_GetResponse() does.
unsigned int CProtocol::chunkedAccept(Channel channel, unsigned char *buffer, unsigned int length)
{
    const char *prefix = channel == Channel::Plain   ? ""
                         : channel == Channel::Extra ? "extraAcceptBytes:"
                                                     : "extraI2CAcceptBytes:";
    if (!buffer || length == 0) {
        m_error.clear();
        m_error.code = 2;
        m_error.detail = std::string(prefix) + "Invalid Param";
        m_error.setCodePosition("");
        return 0;
    }
    if (!portIsOk())
        return 0;
    const unsigned int chunk = m_receiveChunk ? m_receiveChunk : 1;
    unsigned int total = 0;
    while (total < length) {
        if (!m_port->isOpen())
            break;
        const unsigned int want = std::min(chunk, length - total);
        int got = 0;
        switch (channel) {
        case Channel::Plain:
            got = m_port->read(buffer + total, want);
            break;
        case Channel::Extra:
            got = m_port->extraRead(buffer + total, want);
            break;
        case Channel::ExtraI2C:
            got = m_port->extraI2CRead(buffer + total, want);
            break;
        }
        // The total alone cannot tell a failed read from an empty one, so the failure is kept in
        // this flag. It is not reset here.
        if (got < 0)
            m_readFailed = true;
        // Capped at the request, so total cannot pass length even if the port reports more.
        if (got > 0)
            total += unsigned(std::min<int>(got, int(want)));
        // A short chunk means that nothing more is waiting now; looping on would turn this into a
        // busy wait.
        if (got < int(want))
            break;
    }
    return total;
}

unsigned int CProtocol::acceptBytes(unsigned char *buffer, unsigned int length)
{
    return chunkedAccept(Channel::Plain, buffer, length);
}
unsigned int CProtocol::extraAcceptBytes(unsigned char *buffer, unsigned int length)
{
    return chunkedAccept(Channel::Extra, buffer, length);
}
unsigned int CProtocol::extraI2CAcceptBytes(unsigned char *buffer, unsigned int length)
{
    return chunkedAccept(Channel::ExtraI2C, buffer, length);
}

// Raises rts, waits a second and then tries connect() until it succeeds or the time is up. The
// wait is not counted in timeoutMs, at least one attempt is made even for 0, and an attempt begun
// in time runs to its end.
bool CProtocol::connectToRomcode(unsigned int timeoutMs)
{
    if (!m_port || !m_port->isOpen())
        return false;
    AArray rts;
    rts.insert("rts", true);
    m_port->setParam(rts);
    Sleep(1000);
    QElapsedTimer timer;
    timer.start();
    bool r = false;
    do {
        r = connect();
        // Released after the first attempt whatever its result, so later attempts run with rts
        // off.
        AArray off;
        off.insert("rts", false);
        m_port->setParam(off);
    } while (!r && timer.elapsed() <= qint64(timeoutMs));
    return r;
}

// Each byte becomes (old & and) | or: AB with masks F0 and 05 gives A5. Both masks need length
// bytes. A failed read writes nothing, and the chip may change the registers between the read and
// the write.
bool CProtocol::RegsMaskByte(unsigned int address, unsigned char *andMask, unsigned char *orBits,
                             long length, OPT_Mode mode)
{
    if (length <= 0 || !andMask || !orBits)
        return false;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size_t(length)]());
    if (!readBytes(address, buffer.get(), unsigned(length), mode))
        return false;
    for (long i = 0; i < length; ++i)
        buffer[size_t(i)] = (unsigned char)((buffer[size_t(i)] & andMask[i]) | orBits[i]);
    return writeBytes(address, buffer.get(), unsigned(length), mode);
}

void CProtocol::startClock() { m_clock.restart(); }

double CProtocol::consumeTime() const { return double(m_clock.elapsed()); }

// Only addresses with top byte 18 or B8 are changed. Status 9 to 14 turns B8001000 into 18001000,
// status 0 or 7 turns 18001000 into B8001000, and other statuses leave both as they are.
unsigned int CProtocol::adjust_addr(unsigned int address) const
{
    const unsigned int top = address >> 24;
    if (top != 0x18 && top != 0xB8)
        return address;
    if (m_setStatus >= 9 && m_setStatus <= 14)
        return address & 0x1FFFFFFF;
    if (m_setStatus == 0 || m_setStatus == 7)
        return (address & 0x1FFFFFFF) | 0xA0000000;
    return address;
}

void CProtocol::setProgressFunction(ProgressFunction fn, double start, double end)
{
    m_progressFn = std::move(fn);
    m_progressStart = start;
    m_progressEnd = end;
}

void CProtocol::reportProgress(double fraction)
{
    if (m_progressFn)
        m_progressFn(fraction, std::string());
}

void CProtocol::setCallbackCancel(bool (*cancel)()) { m_pCancel = cancel; }
void CProtocol::setCallbackProgress(void (*progress)(float)) { m_progress = progress; }

// Only mode 1 has a sender; other modes return false before one is created. True means that the
// sender reported Completed.
bool CProtocol::sendFile(const char *path, unsigned char mode, const char *timeParameters)
{
    AArray request;
    request.insert("filePath", path ? path : "");
    if (timeParameters) {
        request.insert("timeParam", timeParameters);
    } else {
        // Used when the caller gives no time parameters. They are passed as JSON text, the same
        // form in which a caller's own string goes through.
        AArray t;
        t.insert("timeDivide", 499).insert("timeMax", 5).insert("errorMax", 999).insert("isBurn", 0);
        request.insert("timeParam", json_encode(t).toUtf8().constData());
    }
    if (mode != 1)
        return false;
    if (!m_fileSender)
        m_fileSender = std::make_unique<CYmodemProtocol>(this);
    return m_fileSender->start(request) == CYmodemProtocol::Completed;
}
