// Byte buffer with the growth rule of at least 16 bytes of slack.
#include "protocols/CByteArray.h"

#include <algorithm>
#include <cstring>
#include <iomanip>

// Builds a byte sequence in one owned heap block that grows as bytes and integers are appended.
// m_length counts the bytes used, m_capacity the bytes on offer, and the private m_allocated the
// real block size. The append methods reserve through tryRealloc() and then write at m_length;
// realloc() changes the capacity but not the length, so clear() belongs before a shrink.
CByteArray::~CByteArray() { delete[] m_data; }

// The member initialisers have already made this object empty, so the assignment has nothing to
// free.
CByteArray::CByteArray(const CByteArray &other) { *this = other; }

CByteArray &CByteArray::operator=(const CByteArray &other)
{
    if (this == &other)
        return *this;
    delete[] m_data;
    m_data = nullptr;
    // With the fields zeroed first, a failing new leaves a valid empty buffer.
    m_allocated = m_capacity = m_length = 0;
    if (other.m_capacity) {
        m_data = new unsigned char[other.m_capacity]();
        std::memcpy(m_data, other.m_data, other.m_capacity);
        m_allocated = m_capacity = other.m_capacity;
    }
    m_length = other.m_length;
    return *this;
}

// Shrinking only lowers m_capacity and keeps the block; 0 frees it.
void CByteArray::realloc(unsigned int n)
{
    if (n == m_capacity)
        return;
    if (n == 0) {
        delete[] m_data;
        m_data = nullptr;
        m_capacity = m_allocated = 0;
        return;
    }
    if (n < m_capacity) {
        m_capacity = n;
        return;
    }
    if (n <= m_allocated) {
        // Storage kept from a shrink: bytes past the old capacity must read as zero again.
        std::memset(m_data + m_capacity, 0, n - m_capacity);
        m_capacity = n;
        return;
    }
    auto *fresh = new unsigned char[n]();
    if (m_data)
        std::memcpy(fresh, m_data, m_capacity);
    delete[] m_data;
    m_data = fresh;
    m_capacity = m_allocated = n;
}

void CByteArray::tryRealloc(unsigned int k)
{
    if (m_capacity >= m_length + k)
        return;
    // Empty plus one byte gives 0 + 1 + 16 = 17; when those are full, one more gives 17 + 1 + 17 =
    // 35.
    realloc(m_length + k + std::max<uint32_t>(m_capacity, 16));
}

void CByteArray::appendUChar(unsigned char c)
{
    tryRealloc(1);
    m_data[m_length++] = c;
}

void CByteArray::appendUChar(const unsigned char *bytes, unsigned int n)
{
    if (!bytes || n == 0)
        return;
    tryRealloc(n);
    std::memcpy(m_data + m_length, bytes, n);
    m_length += n;
}

// 0x1234 in two bytes becomes 34 12 in little endian and 12 34 in big endian. Another endian value
// appends nothing.
void CByteArray::appendWord(unsigned int v, int bytes, int endian)
{
    tryRealloc(unsigned(bytes));
    if (endian != LittleEndian && endian != BigEndian)
        return;
    for (int i = 0; i < bytes; ++i) {
        const int shift = endian == LittleEndian ? 8 * i : 8 * (bytes - 1 - i);
        m_data[m_length++] = (unsigned char)((v >> shift) & 0xFF);
    }
}

void CByteArray::appendUShort(unsigned short v, int endian) { appendWord(v, 2, endian); }
void CByteArray::appendUint(unsigned int v, int endian) { appendWord(v, 4, endian); }

unsigned char CByteArray::operator[](unsigned int position) const
{
    if (position >= m_length)
        throw "out of memroy";
    return m_data[position];
}

void CByteArray::clear()
{
    if (m_data)
        std::memset(m_data, 0, m_capacity);
    m_length = 0;
}

// The stream stays in hex with '0' fill afterwards.
std::ostream &operator<<(std::ostream &os, const CByteArray &a)
{
    os << std::hex << std::setfill('0');
    for (uint32_t i = 0; i < a.m_length; ++i)
        os << "0x" << std::setw(2) << unsigned(a.m_data[i]) << ' ';
    return os;
}
