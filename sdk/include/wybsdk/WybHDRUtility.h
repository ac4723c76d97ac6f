// Decoding the HDR metadata block that a capture card reports for its input.
//
// Thread-safety: reentrant.
//
// Block layout (16-bit values little-endian): byte 0 non-zero when metadata is present; bytes
// 6/8, 10/12 and 14/16 three display primaries (x, y) in any order; 18/20 the white point;
// 22 and 24 the maximum and minimum mastering luminance; 26 MaxCLL; 28 MaxFALL.
#pragma once

#include "wybsdk/WybHDRMetadata.h"
#include "wybsdk/WybMasteringDisplayColorVolume.h"

#include <cstdint>

namespace WYBSDK {
namespace Utility {

// Bytes of the block that the decoders read.
constexpr int kHDRMetadataBlockSize = 30;

// Fills the record from a block of at least kHDRMetadataBlockSize bytes; leaves it untouched
// when the block is null or byte 0 says no metadata is present.
void parseHDRMetadata(const uint8_t *block, Graph::HDR::WybHDRMetadata &metadata);

// Fills the six primary values in the same order as parseHDRMetadata, whatever byte 0 says.
void updateDisplayPrimaries(const uint8_t *block, Graph::HDR::WybMasteringDisplayColorVolume &out);

} // namespace Utility
} // namespace WYBSDK
