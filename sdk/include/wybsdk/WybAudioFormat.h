// Audio sample formats; raw formats carry the media framework's format name as enumerator.
#pragma once

#include <cstdint>

namespace WYBSDK {

// 16 and 17 are unassigned: no text maps to them.
enum class WybAudioFormat : int32_t {
    Unknown = 0,
    S8 = 1,
    U8 = 2,
    S16LE = 3,
    S16BE = 4,
    U16LE = 5,
    U16BE = 6,
    S24_32LE = 7,
    S24_32BE = 8,
    U24_32LE = 9,
    U24_32BE = 10,
    S32LE = 11,
    S32BE = 12,
    U32LE = 13,
    U32BE = 14,
    S24LE = 15,
    U24BE = 18,
    S20LE = 19,
    S20BE = 20,
    U20LE = 21,
    U20BE = 22,
    S18LE = 23,
    S18BE = 24,
    U18LE = 25,
    U18BE = 26,
    F32LE = 27,
    F32BE = 28,
    F64LE = 29,
    F64BE = 30,
    AC3 = 31,
};

} // namespace WYBSDK
