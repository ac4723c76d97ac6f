// Video control descriptor walk; pure functions, reentrant.
#include "wybplatform/UvcDescriptors.h"

#include <algorithm>

namespace wyb::platform {

namespace {

// Bytes [from, from + count) of a descriptor of length bLength, clipped to it.
std::vector<std::uint8_t> clippedBytes(const std::uint8_t *descriptor, std::size_t bLength,
                                       std::size_t from, std::size_t count)
{
    // Besides giving an empty result for a start past the end, this keeps the unsigned subtraction
    // below from wrapping.
    if (from >= bLength)
        return {};
    const std::size_t available = std::min(count, bLength - from);
    return std::vector<std::uint8_t>(descriptor + from, descriptor + from + available);
}

} // namespace

// Steps from descriptor to descriptor by their length bytes. The result covers what follows the
// first video control interface descriptor, up to the next interface descriptor of any kind, a
// malformed length or the end of the data.
VideoControlLocation findVideoControlInterface(const std::uint8_t *data, std::size_t size)
{
    VideoControlLocation location;
    if (!data)
        return location;
    std::size_t i = 0;
    while (i + 2 <= size) {
        const std::size_t length = data[i];
        // A length of 0 would never advance the walk, and one larger than the remaining bytes
        // would read past the buffer. What was found before the bad descriptor is kept.
        if (length < 2 || length > size - i)
            break;
        const std::uint8_t type = data[i + 1];
        if (location.found) {
            if (type == kUsbDescInterface)
                break;
        } else if (type == kUsbDescInterface && length >= 9 && data[i + 5] == kUsbClassVideo
                   && data[i + 6] == kUsbSubclassVideoControl) {
            location.found = true;
            location.interfaceNumber = data[i + 2];
            location.offset = i + length;
        }
        i += length;
    }
    // With the interface descriptor at 9 and 9 bytes long, offset is 18; if the next interface
    // starts at 70, length is 52.
    if (location.found)
        location.length = std::min(i, size) - location.offset;
    return location;
}

// Units come back in descriptor order, duplicate ids included. A malformed length ends the walk
// but keeps the units already read.
std::vector<UvcUnit> parseVideoControlUnits(const std::uint8_t *data, std::size_t size)
{
    std::vector<UvcUnit> units;
    const VideoControlLocation location = findVideoControlInterface(data, size);
    if (!location.found)
        return units;
    const std::uint8_t *block = data + location.offset;
    const std::size_t blockSize = location.length;
    std::size_t i = 0;
    while (i + 3 <= blockSize) {
        const std::uint8_t *d = block + i;
        const std::size_t length = d[0];
        if (length < 3 || length > blockSize - i)
            break;
        if (d[1] == kUsbDescCsInterface && length >= 4) {
            UvcUnit unit;
            unit.id = d[3];
            bool keep = true;
            switch (d[2]) {
            case kUvcVcInputTerminal: {
                const std::uint16_t type = length >= 6 ? static_cast<std::uint16_t>(d[4] | (d[5] << 8)) : 0;
                // Byte 14 holds the bitmap size, so a camera terminal too short to have it is
                // listed as a plain input terminal without controls.
                if (type == kUvcIttCamera && length >= 15) {
                    unit.kind = UvcUnitKind::CameraTerminal;
                    unit.controls = clippedBytes(d, length, 15, d[14]);
                } else {
                    unit.kind = UvcUnitKind::InputTerminal;
                }
                break;
            }
            case kUvcVcOutputTerminal:
                unit.kind = UvcUnitKind::OutputTerminal;
                break;
            case kUvcVcSelectorUnit:
                unit.kind = UvcUnitKind::Selector;
                break;
            case kUvcVcProcessingUnit:
                unit.kind = UvcUnitKind::Processing;
                if (length >= 8)
                    unit.controls = clippedBytes(d, length, 8, d[7]);
                break;
            case kUvcVcExtensionUnit: {
                unit.kind = UvcUnitKind::Extension;
                if (length < 24) {
                    keep = false;
                    break;
                }
                std::copy(d + 4, d + 20, unit.guid.begin());
                const std::size_t pins = d[21];
                // The pin list has variable length and pushes the bitmap back: with 1 pin the size
                // byte is at 23 and the bitmap starts at 24. A pin count that runs past the
                // descriptor leaves controls empty, but the unit stays.
                const std::size_t sizeAt = 22 + pins;
                if (sizeAt < length)
                    unit.controls = clippedBytes(d, length, sizeAt + 1, d[sizeAt]);
                break;
            }
            default:
                keep = false;
                break;
            }
            if (keep && unit.id != 0)
                units.push_back(std::move(unit));
        }
        i += length;
    }
    return units;
}

// The pointer refers into `units`, so it is valid only while that vector lives unchanged. The
// first match wins.
const UvcUnit *findUvcUnit(const std::vector<UvcUnit> &units, std::uint8_t id)
{
    for (const UvcUnit &unit : units) {
        if (unit.id == id)
            return &unit;
    }
    return nullptr;
}

// Bits count from the lowest bit of the first byte: bit 10 is byte 1, shift 2. Bits beyond a short
// or empty bitmap read as unsupported.
bool uvcControlBit(const std::vector<std::uint8_t> &controls, unsigned bit)
{
    const std::size_t index = bit / 8;
    if (index >= controls.size())
        return false;
    return (controls[index] >> (bit % 8)) & 1u;
}

} // namespace wyb::platform
