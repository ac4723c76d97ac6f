// Tables of the EDID timings a card can take, each with the ready-made descriptor bytes that
// program it, and the buffer check that every EDID import and export makes.
#pragma once

#include "device/controller/ControllerDeps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace WYBSDK::Device::Controller {

// One row of a timing table: a timing and the descriptor of `Length` bytes that yields it.
template <std::size_t Length> struct EdidTimingRow
{
    WybEDIDDetailedTiming timing;
    unsigned char descriptor[Length];
};

// One 18-byte EDID detailed timing descriptor together with the timing it programs.
using EDIDDetailedTimingDescriptor = EdidTimingRow<18>;
// One 20-byte DisplayID type I timing together with the timing it programs.
using DisplayIdTimingDescriptor = EdidTimingRow<20>;

// A timing in whole hertz, as the tables list them.
inline WybEDIDDetailedTiming edidTiming(int width, int height, unsigned rate)
{
    return WybEDIDDetailedTiming(WybResolution(width, height), WybFrameRate(rate, 1u));
}

// A table row; bytes beyond `Length` are not taken.
template <std::size_t Length = 18>
EdidTimingRow<Length> row(
    int width, int height, unsigned rate, std::initializer_list<std::uint8_t> bytes)
{
    EdidTimingRow<Length> entry { edidTiming(width, height, rate), {} };
    std::copy_n(bytes.begin(), std::min(bytes.size(), Length), entry.descriptor);
    return entry;
}

// The first row of `table` for `timing`, or null when the table has none.
template <std::size_t Length>
const EdidTimingRow<Length> *findRow(
    const std::vector<EdidTimingRow<Length>> &table, const WybEDIDDetailedTiming &timing)
{
    for (const EdidTimingRow<Length> &entry : table) {
        if (entry.timing == timing)
            return &entry;
    }
    return nullptr;
}

// The check of a caller's buffer for an EDID import or export: 0 when `buffer` is set and
// `size` is the card's EDID size `expected`, else -10 with a warning under the given module
// and operation.
int checkEdidBuffer(const unsigned char *buffer, unsigned long size, unsigned long expected,
    const char *module, const char *function);

} // namespace WYBSDK::Device::Controller
