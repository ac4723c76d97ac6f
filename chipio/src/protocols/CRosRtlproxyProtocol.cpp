// Register proxy: a read is one write-then-read on the port, a write one send.
#include "protocols/CRosRtlproxyProtocol.h"

#include "ports/CPort.h"

#include <vector>

namespace {

// The proxy takes address 0 as a single byte and every other address as four
// bytes, most significant first.
std::vector<unsigned char> addressBytes(unsigned int address)
{
    if (address == 0)
        return { 0x00 };
    return { (unsigned char)(address >> 24), (unsigned char)(address >> 16),
        (unsigned char)(address >> 8), (unsigned char)address };
}

} // namespace

CRosRtlproxyProtocol::CRosRtlproxyProtocol(CPort *port)
    : CByteProtocol(port)
{
    m_name = "ROS";
}

bool CRosRtlproxyProtocol::readBytes(
    unsigned int address, unsigned char *buffer, unsigned int length, OPT_Mode)
{
    if (!portIsOk())
        return false;
    std::vector<unsigned char> head = addressBytes(address);
    return m_port->readWriteWithRestart(head.data(), head.size(), buffer, length) != 0;
}

bool CRosRtlproxyProtocol::writeBytes(
    unsigned int address, unsigned char *data, unsigned int length, OPT_Mode)
{
    if (!portIsOk())
        return false;
    if (length && !data)
        return false;
    std::vector<unsigned char> frame = addressBytes(address);
    frame.insert(frame.end(), data, data + length);
    return sendBytes(frame.data(), unsigned(frame.size()));
}
