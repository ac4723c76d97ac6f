// The boot block of multi-chip firmware images and what a multi-chip device's memory tells
// about the firmware it runs: pure readers of image and device bytes, every read bounded by the
// size given (both come from outside).
#pragma once

#include <cstddef>
#include <cstdint>

namespace sunplus {

// Bytes `offset` .. of the image equal `marker` (and lie inside it).
bool hasMarker(
    const std::uint8_t *image, std::uint32_t length, std::uint32_t offset, const char *marker);

// The system's own boot block of a multi-chip image (8 KB; versions 0x2017 and 0x0816 at its
// end).
inline constexpr std::size_t kBootBlockLength = 0x2000;
const std::uint8_t *systemBootBlock();

// Image and boot modes of the multi-chip download.
inline constexpr std::uint8_t kModeP = 0x50;
inline constexpr std::uint8_t kModeQ = 0x51;
inline constexpr std::uint8_t kModeR = 0x52;

// What the first 12 KB of a multi-chip device's memory tell: the USB identity of the first
// USB 2.00 device descriptor in its first 8 KB, and the boot block's two versions (0 when no
// identity was found).
struct MultiChipMemory
{
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t release = 0;
    std::uint16_t version1 = 0;
    std::uint16_t version2 = 0;
};
MultiChipMemory readMultiChipMemory(const std::uint8_t *memory, std::size_t size);

// The image mode of a multi-chip image: P without the QIX tag. A QIX image whose boot block is
// older than the system's gets the system's in place; then R when its versions are newer than
// the device's, else Q. `version1`, `version2`: the image's versions (0 for P).
std::uint8_t multiChipImageMode(std::uint8_t *image, std::uint32_t length,
    const MultiChipMemory &device, std::uint16_t &version1, std::uint16_t &version2);

} // namespace sunplus
