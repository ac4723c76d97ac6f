// Reading and patching EDID images: detailed timings, DisplayID type-I timings, checksums and
// the variable-refresh block.
//
// Thread-safety: reentrant; every function works on the caller's buffer only.
//
// Images are 128-byte blocks: the base block, a CTA-861 extension (256 bytes in all), and a
// DisplayID extension as block 3 (384 bytes). Every function checks that the bytes it reads or
// writes lie inside the length it is given.
#pragma once

#include <cstdint>

namespace WYBSDK {
namespace Utility {

// Width, height and refresh rate of an 18-byte detailed timing descriptor. 59.94 Hz timings
// report 59 (2560 x 1440 only below 59.95 Hz), everything else is rounded. 0, or -10 for a null
// pointer, a pixel clock of 0 or a total size of 0.
int parseEDIDDetailedTimingDescriptor(
    const uint8_t *descriptor, int &width, int &height, int &refreshRate);

// Offset of the detailed timing descriptor of a slot: slots 0 and 1 are the two descriptors of
// the base block, slots 2 to 4 the first three present descriptors of the CTA-861 extension.
// 0 and the offset; -1 when the image ends before the slot's 18 bytes or the extension has
// fewer; -10 for a null buffer or a slot outside 0..4.
int getDetailedTimingOffset(const uint8_t *edid, int length, int slot, int &offset);

// Offset of the n-th (from 0) present detailed timing descriptor of the CTA-861 extension.
// Only a first extension tagged 0x02 is read, from the offset in its byte 2 (at least 4) up to
// the first descriptor whose 16-bit pixel clock is 0. 0 and the offset, -1 when there is none;
// -10 for a null buffer.
int parseEDIDExtensionDetailedTimingOffset(const uint8_t *edid, int length, int index, int &offset);

// Width, height, refresh rate and the preferred flag of a 20-byte DisplayID type-I descriptor.
// 0, or -10 for a null pointer or an empty descriptor.
int parseDIDType1TimingDetailed(
    const uint8_t *descriptor, int &width, int &height, int &refreshRate, bool &preferred);

// Set or clear the preferred flag of a DisplayID type-I descriptor. 0, or -10 for a null pointer
// or an empty descriptor.
int setDIDType1TimingDetailedPreferred(uint8_t *descriptor);
int clearDIDType1TimingDetailedPreferred(uint8_t *descriptor);

// Offset of the n-th type-I descriptor of the DisplayID block of a 384-byte image. 0 and the
// offset; -10 for a null or short buffer, a first data block that is not type-I timings, or an
// index outside that block or past the section's checksum byte.
int getType1TimingDetailedOffset(const uint8_t *edid, int length, int index, int &offset);

// The byte that makes the length bytes and it sum to 0 modulo 256; 0 for no bytes.
uint8_t checksumEDID(const uint8_t *buffer, int length);

// Writes the checksum byte of every 128-byte block. 0 (nothing to do for a length of 0 or less);
// -10 for a null buffer or a length that is not a whole number of blocks (nothing written).
int EDIDBlockChecksum(uint8_t *buffer, int length);

// Writes the DisplayID section checksum: the byte after the data blocks, 261 + byte 258, that
// makes bytes 257 up to it sum to 0 modulo 256. 0; -10 for a null or short buffer, or a
// section byte count that puts the checksum past byte 382 (nothing written).
int DIDSectionChecksum(uint8_t *buffer, int length);

// 0 when every 128-byte block sums to 0 modulo 256, -41 at the first that does not; -10 for a
// null buffer or a length that is not a whole number of blocks.
int validEDID(const uint8_t *buffer, int length);

// True when the CTA-861 vendor block that announces variable refresh (48 Hz to 120 or 240 Hz)
// occurs anywhere in the buffer.
bool isExistVRR(const uint8_t *buffer, int length);

} // namespace Utility
} // namespace WYBSDK
