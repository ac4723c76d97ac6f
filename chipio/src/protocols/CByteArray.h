// Growable, zero-filled byte buffer in which frame protocols build their requests.
#pragma once

#include <cstdint>
#include <ostream>

// Thread-bound: owned by one protocol.
class CByteArray
{
public:
    enum EndianType { LittleEndian = 0, BigEndian = 1 };

    CByteArray() = default;
    ~CByteArray();
    CByteArray(const CByteArray &other);
    CByteArray &operator=(const CByteArray &other);

    void realloc(unsigned int n);
    void tryRealloc(unsigned int k);
    void append(unsigned char c) { appendUChar(c); }
    void append(const unsigned char *bytes, unsigned int n) { appendUChar(bytes, n); }
    void append(unsigned short v, int endian) { appendUShort(v, endian); }
    void append(unsigned int v, int endian) { appendUint(v, endian); }
    void append(int v, int endian) { appendInt(v, endian); }
    void appendUChar(unsigned char c);
    void appendUChar(const unsigned char *bytes, unsigned int n);
    void appendUShort(unsigned short v, int endian);
    void appendUint(unsigned int v, int endian);
    void appendInt(int v, int endian) { appendUint(unsigned(v), endian); }

    // Throws the text "out of memroy" for a position at or beyond the length.
    unsigned char operator[](unsigned int position) const;
    unsigned char *data() const { return m_data; }
    void clear();

    unsigned char *m_data = nullptr;
    uint32_t m_length = 0;
    uint32_t m_capacity = 0;

    uint32_t length() const { return m_length; }
    uint32_t capacity() const { return m_capacity; }

private:
    void appendWord(unsigned int v, int bytes, int endian);
    // Storage actually allocated; the recorded capacity may be lower after a shrink.
    uint32_t m_allocated = 0;
};

std::ostream &operator<<(std::ostream &os, const CByteArray &a);
