// EDID image decoding and patching on raw byte buffers.
#include "wybsdk/WybEDIDUtility.h"

#include "core/SdkStatus.h"

#include <algorithm>
#include <cmath>

namespace WYBSDK {

using namespace ::WYBSDK::Status;
namespace Utility {

namespace {

constexpr int kBlockSize = 128;
constexpr int kDescriptorSize = 18;
constexpr int kBaseDescriptorOffsets[] = { 54, 72 };
// The first extension block: only a CTA-861 one (tag 2) holds 18-byte timing descriptors.
constexpr int kExtensionTagByte = 128;
constexpr uint8_t kCtaExtensionTag = 0x02;
// Byte 2 of the CTA-861 extension: where its detailed timing descriptors start in the block.
// 0 means the block has neither data blocks nor descriptors; 1 to 3 would point into the
// block's own four-byte header.
constexpr int kExtensionDtdOffsetByte = 130;
constexpr int kCtaHeaderSize = 4;
constexpr int kExtensionEnd = 2 * kBlockSize;
// DisplayID section in block 3: version, byte count of the data blocks, product type,
// extension count, the data blocks, then the section checksum. The section checksum can sit
// at 382 at the latest, the byte before the block checksum.
constexpr int kDisplayIdImageSize = 3 * kBlockSize;
constexpr int kDisplayIdSectionStart = 257;
constexpr int kDisplayIdSectionBytes = 258;
constexpr int kDisplayIdDataBlocks = 261;
constexpr int kDisplayIdBlockTag = 261;
constexpr int kDisplayIdBlockLength = 263;
constexpr int kDisplayIdFirstDescriptor = 264;
constexpr int kDisplayIdLatestChecksum = 382;
constexpr uint8_t kDisplayIdType1Timings = 3;
constexpr int kType1DescriptorSize = 20;
constexpr uint8_t kPreferredBit = 0x80;

// CTA-861 vendor block with OUI 00-00-1A that announces 48 Hz up to 120 or 240 Hz.
constexpr uint8_t kVrrBlock[] = { 0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30, 0x78, 0x00 };
constexpr int kVrrBlockSize = sizeof(kVrrBlock);
constexpr int kVrrMaxRateIndex = 7;
constexpr uint8_t kVrrMaxRate240 = 0xF0;

int le16(const uint8_t *p)
{
    return p[0] | (p[1] << 8);
}

bool isEmptyType1(const uint8_t *descriptor)
{
    return descriptor[0] == 0 && descriptor[1] == 0 && descriptor[2] == 0;
}

// 59.94 Hz timings are reported as 59 so that they stay apart from true 60 Hz ones; the
// 2560 x 1440 window is narrower because its common 60 Hz timings come out just above 59.95.
int roundRefreshRate(int width, int height, float rate)
{
    if (width == 2560 && height == 1440) {
        if (rate > 59.0f && rate < 59.95f)
            return 59;
    } else if (rate > 59.0f && rate <= 59.97f) {
        return 59;
    }
    return static_cast<int>(rate + 0.5f);
}

} // namespace

int parseEDIDDetailedTimingDescriptor(
    const uint8_t *descriptor, int &width, int &height, int &refreshRate)
{
    if (descriptor == nullptr)
        return kInvalidArgument;
    const int pixelClock = le16(descriptor); // units of 10 kHz
    if (pixelClock == 0)
        return kInvalidArgument;
    const int hActive = descriptor[2] | ((descriptor[4] & 0xF0) << 4);
    const int hBlank = descriptor[3] | ((descriptor[4] & 0x0F) << 8);
    const int vActive = descriptor[5] | ((descriptor[7] & 0xF0) << 4);
    const int vBlank = descriptor[6] | ((descriptor[7] & 0x0F) << 8);
    const int total = (hActive + hBlank) * (vActive + vBlank);
    if (total == 0)
        return kInvalidArgument; // a corrupt descriptor has no rate
    const float rate = static_cast<float>(pixelClock * 10 * 1000) / static_cast<float>(total);
    width = hActive;
    height = vActive;
    refreshRate = roundRefreshRate(hActive, vActive, rate);
    return 0;
}

int getDetailedTimingOffset(const uint8_t *edid, int length, int slot, int &offset)
{
    switch (slot) {
    case 0:
    case 1: {
        if (edid == nullptr)
            return kInvalidArgument;
        // Callers read 18 bytes at the offset; an image that stops short has no such slot.
        const int at = kBaseDescriptorOffsets[slot];
        if (length < at + kDescriptorSize)
            return kFailed;
        offset = at;
        return 0;
    }
    case 2:
    case 3:
    case 4:
        return parseEDIDExtensionDetailedTimingOffset(edid, length, slot - 2, offset);
    default:
        return kInvalidArgument;
    }
}

int parseEDIDExtensionDetailedTimingOffset(const uint8_t *edid, int length, int index, int &offset)
{
    if (edid == nullptr)
        return kInvalidArgument;
    if (length <= kExtensionDtdOffsetByte || index < 0)
        return kFailed;
    // A DisplayID block or a block map in the first extension has no descriptors at these
    // places; reading its bytes as timings invents modes.
    if (edid[kExtensionTagByte] != kCtaExtensionTag)
        return kFailed;
    const int dtdStart = edid[kExtensionDtdOffsetByte];
    if (dtdStart < kCtaHeaderSize)
        return kFailed;
    // Descriptors of the CTA-861 block never reach into the block after it; without this limit
    // a 384-byte image would have DisplayID bytes taken for timings.
    const int end = std::min(length, kExtensionEnd);
    int found = 0;
    for (int start = kBlockSize + dtdStart; start < end - kDescriptorSize;
         start += kDescriptorSize) {
        // The clock is one 16-bit value: 00 FA is 640 MHz. A zero clock ends the descriptor
        // list; what follows is padding, and stray bytes there are no timings.
        if (le16(edid + start) == 0)
            break;
        if (found == index) {
            offset = start;
            return 0;
        }
        ++found;
    }
    return kFailed;
}

int parseDIDType1TimingDetailed(
    const uint8_t *descriptor, int &width, int &height, int &refreshRate, bool &preferred)
{
    if (descriptor == nullptr || isEmptyType1(descriptor))
        return kInvalidArgument;
    const uint32_t pixelClock = descriptor[0] | (descriptor[1] << 8) | (descriptor[2] << 16);
    const int hActive = le16(descriptor + 4);
    const int hBlank = le16(descriptor + 6);
    const int vActive = le16(descriptor + 12);
    const int vBlank = le16(descriptor + 14);
    // The stored sizes are one less than the real ones; the rate is taken from them as stored.
    const float total = static_cast<float>(hActive + hBlank) * static_cast<float>(vActive + vBlank);
    if (total == 0.0f)
        return kInvalidArgument;
    const float rate = static_cast<float>(pixelClock) * 10000.0f / total;
    if (rate >= 2147483648.0f)
        return kInvalidArgument; // a corrupt descriptor: no rate an int can hold
    width = hActive + 1;
    height = vActive + 1;
    refreshRate = static_cast<int>(rate);
    preferred = (descriptor[3] & kPreferredBit) != 0;
    return 0;
}

int setDIDType1TimingDetailedPreferred(uint8_t *descriptor)
{
    if (descriptor == nullptr || isEmptyType1(descriptor))
        return kInvalidArgument;
    descriptor[3] |= kPreferredBit;
    return 0;
}

int clearDIDType1TimingDetailedPreferred(uint8_t *descriptor)
{
    if (descriptor == nullptr || isEmptyType1(descriptor))
        return kInvalidArgument;
    descriptor[3] &= static_cast<uint8_t>(~kPreferredBit);
    return 0;
}

int getType1TimingDetailedOffset(const uint8_t *edid, int length, int index, int &offset)
{
    if (edid == nullptr || length < kDisplayIdImageSize)
        return kInvalidArgument;
    if (edid[kDisplayIdBlockTag] != kDisplayIdType1Timings)
        return kInvalidArgument;
    const int count = edid[kDisplayIdBlockLength] / kType1DescriptorSize;
    if (index < 0 || index >= count)
        return kInvalidArgument;
    // A corrupt payload length may claim more descriptors than the block holds: hand out only
    // offsets whose descriptor ends before the latest place of the section checksum.
    const int at = kDisplayIdFirstDescriptor + kType1DescriptorSize * index;
    if (at + kType1DescriptorSize > kDisplayIdLatestChecksum)
        return kInvalidArgument;
    offset = at;
    return 0;
}

uint8_t checksumEDID(const uint8_t *buffer, int length)
{
    if (buffer == nullptr || length <= 0)
        return 0;
    unsigned sum = 0;
    for (int i = 0; i < length; ++i)
        sum += buffer[i];
    return static_cast<uint8_t>(0x100 - (sum & 0xFF));
}

int EDIDBlockChecksum(uint8_t *buffer, int length)
{
    if (length <= 0)
        return 0;
    if (buffer == nullptr || length % kBlockSize != 0)
        return kInvalidArgument;
    for (int block = 0; block < length; block += kBlockSize)
        buffer[block + kBlockSize - 1] = checksumEDID(buffer + block, kBlockSize - 1);
    return 0;
}

int DIDSectionChecksum(uint8_t *buffer, int length)
{
    if (buffer == nullptr || length < kDisplayIdImageSize)
        return kInvalidArgument;
    // The checksum covers the section header and every data block, and follows the last of
    // them; a section shorter than the block is padded after its checksum.
    const int checksumAt = kDisplayIdDataBlocks + buffer[kDisplayIdSectionBytes];
    if (checksumAt > kDisplayIdLatestChecksum)
        return kInvalidArgument;
    buffer[checksumAt]
        = checksumEDID(buffer + kDisplayIdSectionStart, checksumAt - kDisplayIdSectionStart);
    return 0;
}

int validEDID(const uint8_t *buffer, int length)
{
    if (length <= 0)
        return 0;
    if (buffer == nullptr || length % kBlockSize != 0)
        return kInvalidArgument;
    for (int block = 0; block < length; block += kBlockSize) {
        unsigned sum = 0;
        for (int i = 0; i < kBlockSize; ++i)
            sum += buffer[block + i];
        if ((sum & 0xFF) != 0)
            return kForceRefused;
    }
    return 0;
}

bool isExistVRR(const uint8_t *buffer, int length)
{
    if (buffer == nullptr)
        return false;
    for (int start = 0; start + kVrrBlockSize <= length; ++start) {
        bool match = true;
        for (int i = 0; i < kVrrBlockSize && match; ++i) {
            const uint8_t b = buffer[start + i];
            match = b == kVrrBlock[i] || (i == kVrrMaxRateIndex && b == kVrrMaxRate240);
        }
        if (match)
            return true;
    }
    return false;
}

} // namespace Utility
} // namespace WYBSDK
