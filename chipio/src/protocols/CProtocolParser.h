// Base of the register-traffic parsers that some chip protocols hand to their port.
#pragma once

#include <cstdint>
#include <vector>

// Thread-bound: used by the protocol that owns it.
class CProtocolParser
{
public:
    virtual ~CProtocolParser() = default;
    virtual void parse(const unsigned char *bytes, unsigned int length) = 0;
    virtual void getResponse(const std::vector<unsigned int> &addresses, unsigned char *out,
                             unsigned int &length) = 0;

    bool nextAddress(unsigned int &address);
    bool nextData(unsigned int &data);

protected:
    int32_t m_width = 4;
    std::vector<uint32_t> m_addresses;
    uint32_t m_addressIndex = 0;
    std::vector<uint32_t> m_data;
    uint32_t m_dataIndex = 0;
};
