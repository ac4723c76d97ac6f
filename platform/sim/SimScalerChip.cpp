// Simulated scaler chip: AT frames in, replies out, faults on request.
#include "SimScalerChip.h"

#include "SimDebugPorts.h"
#include "SimModelRegistry.h"
#include "wybplatform/Delays.h"
#include "wybplatform/ScalerChipCommands.h"

#include <algorithm>
#include <cstring>

namespace wyb::platform::sim {

namespace {

namespace sc = wyb::platform::scaler;

// Scenario devices marked "scalerChip": true get the chip.
const int kRegistered = SimModelRegistry::add([](SimUsbDevice &device) {
    if (device.description().scenario.value(QStringLiteral("scalerChip")).toBool())
        SimScalerChip::attach(device);
});

// Size of the whole frame, checksum included, from its length field. Bit 7 of the second byte
// picks the form: clear, {0xA5, 2} gives 2 + 3 = 5 bytes; set, {0xA5, 0x81, 0x2D} gives 256 + 45 +
// 4 = 305. The long form reads three bytes, so the caller must hold at least that many.
std::size_t frameLength(const std::uint8_t *h)
{
    if (h[1] & 0x80)
        return ((std::size_t(h[1]) & 0x7F) * 256 + h[2]) + 4;
    return std::size_t(h[1]) + 3;
}

void putWord(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

// Little-endian, like putWord(). Bytes beyond the end count as zero, so a short argument list
// needs no length check: {0x34, 0x12} gives 0x1234 and an empty list gives 0.
std::uint32_t wordAt(const std::vector<std::uint8_t> &in, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4 && at + i < in.size(); ++i)
        v |= std::uint32_t(in[at + i]) << (8 * i);
    return v;
}

} // namespace

SimDeviceDescription SimScalerChip::describe(const std::string &serial, const std::string &name,
                                             std::uint16_t vendorId, std::uint16_t productId,
                                             std::vector<int> ports)
{
    SimDeviceDescription d;
    d.name = name;
    d.manufacturer = "Sim";
    d.serialNumber = serial;
    d.vendorId = vendorId;
    d.productId = productId;
    d.ports = std::move(ports);
    SimExtensionUnit xu;
    xu.id = kUnit;
    xu.controls = {0x0F, 0x00}; // selectors 1..4
    d.extensionUnits.push_back(xu);
    return d;
}

std::shared_ptr<SimScalerChip> SimScalerChip::attach(SimUsbDevice &device)
{
    auto chip = std::make_shared<SimScalerChip>();
    // A scenario's firmware version (checked by the scenario loader) is the text of the chip's
    // customer-version record, NUL-padded to the record's size.
    const QJsonValue version
        = device.description().scenario.value(QStringLiteral("firmwareVersion"));
    if (version.isString()) {
        // The cut at 127 leaves at least one NUL in the 128-byte record. m_state needs no lock
        // yet: the chip is handed to the device only further down.
        const QByteArray text = version.toString().toLatin1().left(127);
        std::vector<std::uint8_t> record(128, 0);
        std::copy(text.begin(), text.end(), record.begin());
        chip->m_state.features.setValue(sc::kGetCustomerVersion, record);
    }
    // AT frames and replies vary in length per request: the driver's length rule holds here as
    // on every device, so they pass only on the raw road.
    device.setUnitHandler(kUnit, chip);
    return chip;
}

// Makes the sum of a frame, this byte included, zero modulo 256: {0xA5, 2, 0, 0} sums to 0xA7, so
// the byte is 0x59.
std::uint8_t SimScalerChip::lrc(const std::uint8_t *data, std::size_t size)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    return std::uint8_t(0u - sum);
}

std::vector<std::uint8_t> SimScalerChip::replyFrame(std::uint8_t first,
                                                    const std::vector<std::uint8_t> &payload)
{
    std::vector<std::uint8_t> f{first};
    const std::size_t n = payload.size();
    // The length field counts the payload plus the reserved zeros ahead of it, two here and one in
    // the long form. A payload of 125 bytes still fits as 0x7F; 126 needs the long form, 0x80
    // 0x7F. Either way the frame is the payload plus 5 bytes, which is what frameLength() works
    // out.
    if (n + 2 <= 127) {
        f.push_back(std::uint8_t(n + 2));
        f.push_back(0);
        f.push_back(0);
    } else {
        f.push_back(std::uint8_t(0x80 | ((n + 1) >> 8)));
        f.push_back(std::uint8_t((n + 1) & 0xFF));
        f.push_back(0);
    }
    f.insert(f.end(), payload.begin(), payload.end());
    f.push_back(lrc(f.data(), f.size()));
    return f;
}

// A positive `count` is used up by the frames answered or writes cut short, zero turns the fault
// off, and a negative one lasts until the next call, since nothing counts it down.
void SimScalerChip::setFault(SimScalerFault fault, int count, std::chrono::milliseconds lateReply)
{
    std::lock_guard guard(m_lock);
    m_fault = fault;
    m_faultCount = count;
    m_late = lateReply;
}

SimScalerChipState SimScalerChip::state() const
{
    std::lock_guard guard(m_lock);
    return m_state;
}

// Replaces the whole state, the log of received frames too. A CDC value changed this way is not
// reported to SimDebugPorts, because only handleRequest() compares it before and after.
void SimScalerChip::setState(const SimScalerChipState &state)
{
    std::lock_guard guard(m_lock);
    m_state = state;
}

// Runs under m_lock, taken by handleRequest(). The frame is logged before it is checked, so
// refused ones show up in m_state.frames too, and they use up a positive fault count like the
// others.
std::vector<std::uint8_t> SimScalerChip::answer(const std::vector<std::uint8_t> &frame)
{
    m_state.frames.push_back(frame);
    const std::uint8_t first = frame[0];
    SimScalerFault fault = m_faultCount != 0 ? m_fault : SimScalerFault::None;
    if (m_faultCount > 0)
        --m_faultCount;

    // An error reply starts with the request's first byte inverted, 0x5A for 0xA5, and carries the
    // code where a normal reply has its first reserved zero.
    auto refuse = [&](std::uint8_t code) {
        std::vector<std::uint8_t> f{std::uint8_t(~first), 2, code, 0};
        f.push_back(lrc(f.data(), f.size()));
        return f;
    };
    if (lrc(frame.data(), frame.size() - 1) != frame.back() || (first & 0xF0) != 0xA0)
        return refuse(0x02);
    if (fault == SimScalerFault::ChipError)
        return refuse(0x07);

    const std::size_t header = (frame[1] & 0x80) ? 3 : 2;
    // Payload after the header's reserved byte(s): command code, then data.
    std::vector<std::uint8_t> payload(frame.begin() + long(header) + (header == 2 ? 2 : 1),
                                      frame.end() - 1);
    if (payload.size() < 4)
        return refuse(0x03);
    const std::uint32_t command = wordAt(payload, 0);
    const std::vector<std::uint8_t> data(payload.begin() + 4, payload.end());

    std::vector<std::uint8_t> reply;
    switch (command) {
    case 4:
        if (data.empty())
            return refuse(0x04);
        m_state.ledByte = data[0];
        break;
    case 5:
        reply.push_back(m_state.ledByte);
        break;
    case 8:
        if (data.empty())
            return refuse(0x04);
        m_state.dolbyOff = data[0];
        break;
    case 9:
        reply.push_back(m_state.dolbyOff);
        break;
    case 0:
    case 80: {
        const std::string &text = command == 80 ? m_state.deviceText : m_state.firmwareText;
        putWord(reply, std::uint32_t(text.size()));
        reply.insert(reply.end(), text.begin(), text.end());
        break;
    }
    case 100:
        putWord(reply, m_state.flashFirst);
        putWord(reply, m_state.flashSecond);
        break;
    case 101: {
        const std::uint32_t address = wordAt(data, 0);
        // Caps the reply at 4096 bytes whatever the request asks for; addresses past the end of
        // the flash image read as 0xFF.
        const std::uint32_t count = std::min<std::uint32_t>(wordAt(data, 4), 4096);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = std::size_t(address) + i;
            reply.push_back(at < m_state.flash.size() ? m_state.flash[at] : 0xFF);
        }
        break;
    }
    case 200:
        for (std::uint16_t i = 0; i < m_state.bulkReplyLength; ++i)
            reply.push_back(std::uint8_t(i));
        break;
    default: {
        bool refused = false;
        // Codes without a case above go to the feature table; one it does not answer and one it
        // marks as refused both end in error 0x01.
        if (!m_state.features.answer(command, data, reply, refused) || refused)
            return refuse(0x01);
        break;
    }
    }

    std::vector<std::uint8_t> out = replyFrame(first, reply);
    // These faults spoil a finished reply, so the command has already taken effect on m_state when
    // the host sees the damage.
    switch (fault) {
    case SimScalerFault::BadLrc:
        out.back() ^= 0xFF;
        break;
    case SimScalerFault::WrongTypeByte:
        out[0] = 0x5A;
        break;
    case SimScalerFault::Silence:
        out.clear();
        break;
    default:
        break;
    }
    return out;
}

// An incomplete frame stays in `incoming`; for channel 1 that is m_incoming, which outlives the
// request, so a later write can complete it. Each answer replaces whatever is still unread in
// `pending`.
void SimScalerChip::takeFrames(std::vector<std::uint8_t> &incoming, Pending &pending, bool padded)
{
    while (incoming.size() >= 3) {
        const std::size_t need = frameLength(incoming.data());
        if (incoming.size() < need)
            return;
        std::vector<std::uint8_t> frame(incoming.begin(), incoming.begin() + long(need));
        // Channels 3 and 4 carry fixed-size, zero-padded frames: the padding is no frame.
        if (padded)
            incoming.clear();
        else
            incoming.erase(incoming.begin(), incoming.begin() + long(need));
        pending.bytes = answer(frame);
        const bool late = m_fault == SimScalerFault::LateReply && m_faultCount != 0;
        pending.readyAt = std::chrono::steady_clock::now()
                          + (late ? Delays::scaled(m_late) : std::chrono::milliseconds(0));
    }
}

// Reading takes bytes off the front, so a long reply comes out over several reads: of 600 bytes a
// 512-byte read leaves 88, and 88 is the length announced next. Before readyAt the announced
// length is 0 and a read gives no bytes.
int SimScalerChip::give(Pending &pending, const SimControlRequest &r, bool announceLength)
{
    const bool ready = std::chrono::steady_clock::now() >= pending.readyAt;
    if (announceLength) {
        const std::size_t n = ready ? pending.bytes.size() : 0;
        if (r.length < 2)
            return -ENOBUFS;
        r.data[0] = std::uint8_t(n & 0xFF);
        r.data[1] = std::uint8_t((n >> 8) & 0xFF);
        return 2;
    }
    if (!ready)
        return 0;
    const std::size_t n = std::min<std::size_t>(r.length, pending.bytes.size());
    std::memcpy(r.data, pending.bytes.data(), n);
    pending.bytes.erase(pending.bytes.begin(), pending.bytes.begin() + long(n));
    return int(n);
}

int SimScalerChip::handleRequest(SimUsbDevice &device, const SimControlRequest &r)
{
    std::lock_guard guard(m_lock);
    // The chip's CDC switch turns the card's serial debug port on or off (with a relink).
    struct CdcWatch
    {
        SimScalerChipState &state;
        SimUsbDevice &device;
        const std::int64_t before = state.features.number(sc::kGetCdc);
        // Runs on every return path below, and before the guard releases m_lock because the watch
        // is declared after it, so the comparison covers exactly this request.
        ~CdcWatch()
        {
            const std::int64_t after = state.features.number(sc::kGetCdc);
            if (after != before)
                SimDebugPorts::shared().debugSwitched(device.locationId(), after != 0);
        }
    } cdcWatch{m_state, device};
    if (r.selector < 1 || r.selector > 4)
        return kNotHandled;
    if (r.request == kUvcGetInfo) {
        r.data[0] = 0x03;
        return 1;
    }
    if (r.request == kUvcGetLen)
        return putLength(r, r.selector == 2 ? 2 : (r.selector == 1 ? 512 : 1024));
    if (r.request == kUvcSetCur) {
        switch (r.selector) {
        case 2:
            return r.length == 2 ? 2 : -EPIPE;
        case 1: {
            std::uint16_t taken = r.length;
            const bool shortWrite = m_fault == SimScalerFault::ShortWrite && m_faultCount != 0;
            if (shortWrite && taken > 0) {
                // None of the bytes reach m_incoming: the host is told one byte less than it sent,
                // and the chip does not see this write.
                --taken;
                if (m_faultCount > 0)
                    --m_faultCount;
                return taken;
            }
            m_incoming.insert(m_incoming.end(), r.data, r.data + taken);
            takeFrames(m_incoming, m_pending, false);
            return taken;
        }
        default: {
            // A frame on channels 3 and 4 must come whole in one write, as this buffer goes away
            // with the request. Their replies wait in m_extraPending, apart from channel 1's.
            std::vector<std::uint8_t> frame(r.data, r.data + r.length);
            takeFrames(frame, m_extraPending, true);
            return r.length;
        }
        }
    }
    if (r.request == kUvcGetCur) {
        switch (r.selector) {
        case 2:
            return give(m_pending, r, true);
        case 1:
            return give(m_pending, r, false);
        default:
            return give(m_extraPending, r, false);
        }
    }
    return -EPIPE;
}

} // namespace wyb::platform::sim
