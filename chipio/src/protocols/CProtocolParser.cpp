// Cursor over the addresses and data a register-traffic parser collected.
#include "protocols/CProtocolParser.h"

bool CProtocolParser::nextAddress(unsigned int &address)
{
    if (m_addressIndex >= m_addresses.size())
        return false;
    address = m_addresses[m_addressIndex++];
    return true;
}

bool CProtocolParser::nextData(unsigned int &data)
{
    if (m_dataIndex >= m_data.size())
        return false;
    data = m_data[m_dataIndex++];
    return true;
}
