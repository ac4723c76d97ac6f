// Feeds arbitrary device bytes to the AT-command protocol as the reply to one command.
#include "ports/CPort.h"
#include "protocols/CRosRTD2801Protocol.h"

#include <wybplatform/Delays.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Hands out the fuzz input in the chunk sizes the protocol asks for.
class ReplayPort : public CPort
{
public:
    ReplayPort(const uint8_t *data, size_t size) : m_data(data, data + size) { m_open = true; }
    bool open() override { return true; }
    bool close() override { return true; }
    int read(unsigned char *buffer, unsigned int length) override
    {
        const size_t n = std::min<size_t>(length, m_data.size() - m_at);
        std::memcpy(buffer, m_data.data() + m_at, n);
        m_at += n;
        return int(n);
    }
    int write(const unsigned char *, unsigned int length) override { return int(length); }
    int extraRead(unsigned char *b, unsigned int n) override { return read(b, n); }
    int extraWrite(const unsigned char *, unsigned int n) override { return int(n); }

private:
    std::vector<uint8_t> m_data;
    size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool init = [] {
        wyb::platform::Delays::setScale(0.0001);
        return true;
    }();
    (void)init;
    if (size < 1)
        return 0;
    // The first byte picks the channel and the caller's buffer size.
    const uint8_t control = data[0];
    ReplayPort port(data + 1, size - 1);
    CRosRTD2801Protocol protocol(&port);
    protocol.setIgnoreStopRun(true);
    AArray once;
    once.insert("try_count", 1);
    protocol.setParam(once);
    unsigned char payload[4] = {5, 0, 0, 0};
    const unsigned int capacity = 1u + (control & 0x3F) * 8u;
    std::vector<unsigned char> reply(capacity);
    if (control & 0x80)
        protocol._sendI2CATCommand(payload, 4, reply.data(), AT_COMMAND_TYPE_0, capacity);
    else
        protocol._sendATCommand(payload, 4, reply.data(), AT_COMMAND_TYPE_0, capacity);
    return 0;
}
