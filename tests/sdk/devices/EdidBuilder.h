// Builds small EDID images and descriptors for tests, byte by byte as the standards lay them out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace edidtest {

using Dtd = std::array<uint8_t, 18>;
using Type1 = std::array<uint8_t, 20>;

// An 18-byte detailed timing descriptor; clock in units of 10 kHz.
inline Dtd makeDtd(int clock, int hActive, int hBlank, int vActive, int vBlank)
{
    Dtd d {};
    d[0] = clock & 0xFF;
    d[1] = (clock >> 8) & 0xFF;
    d[2] = hActive & 0xFF;
    d[3] = hBlank & 0xFF;
    d[4] = static_cast<uint8_t>(((hActive >> 8) & 0x0F) << 4 | ((hBlank >> 8) & 0x0F));
    d[5] = vActive & 0xFF;
    d[6] = vBlank & 0xFF;
    d[7] = static_cast<uint8_t>(((vActive >> 8) & 0x0F) << 4 | ((vBlank >> 8) & 0x0F));
    return d;
}

// A 20-byte DisplayID type-I descriptor; sizes are stored one less than the real ones.
inline Type1 makeType1(int clock, int width, int hBlank, int height, int vBlank, bool preferred)
{
    Type1 d {};
    d[0] = clock & 0xFF;
    d[1] = (clock >> 8) & 0xFF;
    d[2] = (clock >> 16) & 0xFF;
    d[3] = preferred ? 0x80 : 0x00;
    auto le16 = [&](int at, int v) {
        d[at] = v & 0xFF;
        d[at + 1] = (v >> 8) & 0xFF;
    };
    le16(4, width - 1);
    le16(6, hBlank - 1);
    le16(12, height - 1);
    le16(14, vBlank - 1);
    return d;
}

template <typename T> void put(std::vector<uint8_t> &image, int at, const T &bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image[at + i] = bytes[i];
}

} // namespace edidtest
