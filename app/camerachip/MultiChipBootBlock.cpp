// Readers of multi-chip boot blocks and device memory.
#include "camerachip/MultiChipBootBlock.h"

#include <array>
#include <cstring>

namespace sunplus {

// Compares and reads version stamps and USB ids in multi-chip firmware images and device memory.
// The device's memory is read first; its versions then decide, together with those at the end of
// the image's first 8 KB, which mode the image gets. Deciding the mode can overwrite the boot
// block in the caller's image, so that buffer must be writable and may differ afterwards.
bool hasMarker(
    const std::uint8_t *image, std::uint32_t length, std::uint32_t offset, const char *marker)
{
    const std::size_t size = std::strlen(marker);
    // The offset is compared first because the unsigned subtraction would wrap for an offset past
    // the end.
    if (!image || offset > length || length - offset < size)
        return false;
    return std::memcmp(image + offset, marker, size) == 0;
}

const std::uint8_t *systemBootBlock()
{
    // Erased contents with the boot block's two versions, 0x2017 and 0x0816, big-endian at its
    // end: images carrying an older boot block get at least these versions.
    static const std::array<std::uint8_t, kBootBlockLength> block = [] {
        std::array<std::uint8_t, kBootBlockLength> b {};
        b.fill(0xFF);
        b[kBootBlockLength - 4] = 0x20;
        b[kBootBlockLength - 3] = 0x17;
        b[kBootBlockLength - 2] = 0x08;
        b[kBootBlockLength - 1] = 0x16;
        return b;
    }();
    return block.data();
}

namespace {

std::uint16_t bigEndian16(const std::uint8_t *bytes)
{
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

std::uint16_t littleEndian16(const std::uint8_t *bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

} // namespace

MultiChipMemory readMultiChipMemory(const std::uint8_t *memory, std::size_t size)
{
    static const std::uint8_t kDescriptor[8] = { 0x12, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40 };
    MultiChipMemory found;
    if (!memory)
        return found;
    // The descriptor may start anywhere in the first 8 KB; 14 bytes must remain, 8 for the pattern
    // and 6 for the ids.
    for (std::size_t o = 0; o < kBootBlockLength && o + 14 <= size; ++o) {
        if (std::memcmp(memory + o, kDescriptor, sizeof kDescriptor) == 0) {
            found.vendorId = littleEndian16(memory + o + 8);
            found.productId = littleEndian16(memory + o + 10);
            found.release = littleEndian16(memory + o + 12);
            break;
        }
    }
    if ((found.vendorId || found.productId || found.release) && size >= kBootBlockLength) {
        found.version1 = bigEndian16(memory + kBootBlockLength - 4);
        found.version2 = bigEndian16(memory + kBootBlockLength - 2);
    }
    return found;
}

std::uint8_t multiChipImageMode(std::uint8_t *image, std::uint32_t length,
    const MultiChipMemory &device, std::uint16_t &version1, std::uint16_t &version2)
{
    version1 = 0;
    version2 = 0;
    // The tag at 0x2000 also proves that the image covers the whole boot block, which the reads
    // and the copy below rely on.
    if (!hasMarker(image, length, kBootBlockLength, "QIX"))
        return kModeP;
    version1 = bigEndian16(image + kBootBlockLength - 4);
    version2 = bigEndian16(image + kBootBlockLength - 2);
    const std::uint8_t *own = systemBootBlock();
    // One older version is enough to replace the block: 0x2017 with 0x0815 becomes 0x2017 with
    // 0x0816.
    if (bigEndian16(own + kBootBlockLength - 4) > version1
        || bigEndian16(own + kBootBlockLength - 2) > version2) {
        std::memcpy(image, own, kBootBlockLength);
        version1 = bigEndian16(image + kBootBlockLength - 4);
        version2 = bigEndian16(image + kBootBlockLength - 2);
    }
    // Version 2 must be strictly newer, so equal versions give Q; a device without an identity has
    // 0 and 0 and gives R.
    return version1 >= device.version1 && version2 > device.version2 ? kModeR : kModeQ;
}

} // namespace sunplus
