// Firmware image identification of the Sunplus camera chip.
#include "camerachip/CameraFirmwareImage.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Recognises which camera chip a firmware image is built for and digs the USB ids and the custom
// version out of it. Signature and size rules turn the bytes into a numeric image code; that code
// picks the layout, and the layout gives the offsets at which the identity fields are read. The
// 056 and 062 look-ups chain from type to code offset to custom sector, and the identity reader
// falls back to fixed offsets or a descriptor search when no sector is marked. Reads are bounded
// by the image size, and no state is kept between calls.
constexpr std::uint8_t kUsb2Pattern[8] = { 0x12, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40 };
constexpr std::uint8_t kUsb3Pattern[8] = { 0x12, 0x01, 0x00, 0x03, 0xEF, 0x02, 0x01, 0x09 };
constexpr std::uint8_t kCustomMarker[4] = { 0x51, 0x4F, 0x56, 0x41 }; // "QOVA"
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// A bounded view: bytes outside the image read as `outside`.
struct View
{
    const std::uint8_t *data;
    std::int64_t size;
    // -1 equals no byte value, so a test such as at(0) == 0x89 fails past the end; the word
    // readers mask it to 0xFF.
    int outside = -1;

    int at(std::int64_t offset) const
    {
        return offset >= 0 && offset < size ? data[offset] : outside;
    }
    bool has(std::int64_t offset, const std::uint8_t *bytes, std::size_t count) const
    {
        // The sum is done in 64 bits, so even an offset of 0xFFFFFFFF read from an image cannot
        // wrap around and pass.
        if (offset < 0 || offset + static_cast<std::int64_t>(count) > size)
            return false;
        return std::memcmp(data + offset, bytes, count) == 0;
    }
    bool has(std::int64_t offset, std::initializer_list<std::uint8_t> bytes) const
    {
        return has(offset, bytes.begin(), bytes.size());
    }
    std::uint16_t le16(std::int64_t offset) const
    {
        return static_cast<std::uint16_t>((at(offset) & 0xff) | ((at(offset + 1) & 0xff) << 8));
    }
    std::uint16_t be16(std::int64_t offset) const
    {
        return static_cast<std::uint16_t>(((at(offset) & 0xff) << 8) | (at(offset + 1) & 0xff));
    }
    std::uint32_t be32(std::int64_t offset) const
    {
        return (std::uint32_t(be16(offset)) << 16) | be16(offset + 2);
    }
};

bool usb2At(const View &v, std::int64_t offset)
{
    if (v.has(offset, kUsb2Pattern, 8))
        return true;
    std::uint8_t usb201[8];
    std::memcpy(usb201, kUsb2Pattern, 8);
    usb201[2] = 0x01;
    return v.has(offset, usb201, 8);
}

// Offsets of the USB 2.00/2.01 descriptor pattern below `limit`.
std::vector<std::int64_t> usb2Hits(const View &v, std::int64_t limit, std::size_t most)
{
    std::vector<std::int64_t> hits;
    const std::int64_t end = std::min(limit, v.size);
    for (std::int64_t i = 0; i + 8 <= end && hits.size() < most; ++i) {
        if (usb2At(v, i))
            hits.push_back(i);
    }
    return hits;
}

// `declared` decides the size rules, the real size bounds every read.
int imageCode(const View &v, std::int64_t declared)
{
    // The first matching rule wins, so their order is part of the result: an image with 95 27 at
    // 0x100 is 113 even if it also starts with 89 19.
    if (v.has(0x100, { 0x95, 0x27 }))
        return 113;
    if (v.at(0) == 0x89 && (v.at(1) == 0x19 || v.at(1) == 0x1B || v.at(1) == 0x1A)) {
        if (v.has(0x3E, { 0x49, 0x54 }) && declared == 0x4800)
            return 109;
        return v.at(1) == 0x1B ? 110 : v.at(1) == 0x1A ? 111 : 108;
    }
    if (v.has(0xB, { 0x32, 0x36, 0x33, 0x30 }))
        return 106;
    if (v.has(6, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }))
        return 106;
    if (v.has(0, { 0x89, 0x1C }))
        return 112;
    if (v.has(0, { 0x89, 0x17 }) || v.has(0, { 0x89, 0x18 }))
        return 103;
    if (v.has(0, { 0x89, 0x16 }))
        return v.at(0x6781) == 0x12 ? 101 : 104;
    if (v.has(0, { 0x89, 0x26 }))
        return 105;
    if (v.has(0x100, { 0x43, 0x59 })
        || (v.has(0x100, { 0x00, 0x00 }) && v.has(0x7100, { 0x43, 0x59 }))
        || v.has(0x100, { 0x44, 0x5A }))
        return 107;
    // The three size rules look at `declared`, so a caller passing 0x3000 switches them off
    // whatever the real length: 0x3000 exceeds none of 0x8000, 0xB701 and 0x6781.
    if (declared > 0x8000 && v.at(0x8000) == 0x12)
        return 99;
    if (declared > 0xB701 && v.at(0xB701) == 0x12)
        return 100;
    if (declared > 0x6781 && v.at(0x6781) == 0x12)
        return 101;
    // Below 0x2000 the descriptor alone is not enough: the id pair has to match and the release
    // must be at least 0xBEEF. These six bytes follow the pattern, hence 14 bytes must fit.
    for (std::int64_t i = 0; i < 0x2000 && i + 14 <= v.size; ++i) {
        if (v.has(i, kUsb2Pattern, 8) && v.le16(i + 8) == 0x1BCF && v.le16(i + 10) == 0x2089
            && v.le16(i + 12) >= 0xBEEF)
            return 102;
    }
    for (std::int64_t i = 0x2000; i < 0x5000 && i + 8 <= v.size; ++i) {
        if (v.has(i, kUsb2Pattern, 8))
            return 102;
    }
    return kImageCodeUnknown;
}

View viewOf(const std::uint8_t *image, int size)
{
    // A null image or a negative size becomes an empty view, on which no signature matches, so
    // imageCode answers 114.
    return View { image, image ? std::max(size, 0) : 0 };
}

} // namespace

int CheckBinaryCodeForIC(const std::uint8_t *image, int size)
{
    const View v = viewOf(image, size);
    return imageCode(v, v.size);
}

// Several codes can share one chip type, as 103, 112 and 113 do for 107. Code 114 and values
// outside the table fit no chip.
bool imageFitsChip(int imageCode, int asicType)
{
    switch (imageCode) {
    case 99:
        return asicType == 101 || asicType == 102;
    case 100:
        return asicType == 104;
    case 101:
        return asicType == 105;
    case 102:
        return asicType == 108;
    case 103:
    case 112:
    case 113:
        return asicType == 107;
    case 104:
        return asicType == 106;
    case 105:
    case 106:
        return asicType == 109;
    case 107:
        return asicType == 110;
    case 108:
    case 109:
    case 110:
    case 111:
        return asicType == 111;
    default:
        return false;
    }
}

// The letter is set on failure too, so callers that ignore the result still find 'Y'. The bytes at
// 0x7000 are tested first; an image that also carries a tag at 0x100 is therefore X or V.
int GetFWType_056(const std::uint8_t *image, char &letter, int size)
{
    const View v = viewOf(image, size);
    if (v.has(0x7000, { 0x43, 0x59 })) {
        letter = v.at(0x7041) > 0 ? 'X' : 'V';
    } else if (v.has(0x100, { 0x44, 0x5A })) {
        letter = 'W';
    } else if (v.has(0x100, { 0x43, 0x59 })) {
        letter = 'S';
    } else {
        letter = 'Y';
        return kFirmwareImageError;
    }
    return 0;
}

int GetFWCodeOffset_056(const std::uint8_t *image, int size, std::uint32_t &offset)
{
    char letter = 0;
    const int result = GetFWType_056(image, letter, size);
    offset = letter == 'X' ? 0x8000 : 0;
    return result;
}

int GetFWCustomSector_056(const std::uint8_t *image, int size, std::uint32_t &offset)
{
    const View v = viewOf(image, size);
    offset = 0;
    std::uint32_t code = 0;
    const int result = GetFWCodeOffset_056(image, size, code);
    if (result != 0)
        return result;
    // The fixed 0x3000 keeps the size rules out of play, so the code rests on signatures and the
    // descriptor search.
    if (imageCode(v, 0x3000) != 107)
        return kFirmwareImageError;
    // The sector lies 0x2000 after the code: at 0xA000 for an X image, else at 0x2000.
    const std::uint32_t position = code | 0x2000;
    if (!v.has(position, kCustomMarker, 4))
        return kFirmwareImageError;
    offset = position;
    return 0;
}

int GetFWType_062(const std::uint8_t *image, int &type, int size)
{
    const View v = viewOf(image, size);
    // Type 3 needs the 95 28 start and either more than 0x3000 bytes or a byte 7 other than 0xFF;
    // the same start with neither is type 2.
    if (v.has(0, { 0x95, 0x28 }))
        type = (size != 0 && size > 0x3000) || v.at(7) != 0xFF ? 3 : 2;
    else if (v.has(0x100, { 0x95, 0x27 }) && v.has(0x124, { 0, 0, 0, 0 }))
        type = 1;
    else
        type = 0;
    return 0;
}

// Its own inverse, so a second call restores the bytes. The count is a single byte and needs no
// swap; it is capped at the two entries the struct holds, because a larger count from the image
// would run past the array.
void PrefixCodeSwap(PREFIX_CODE_SELECT &header)
{
    header.signature = swap_uint16(header.signature);
    header.size = swap_uint32(header.size);
    const int count = std::min<int>(header.count, 2);
    for (int i = 0; i < count; ++i) {
        for (auto &value : header.entries[i].values)
            value = swap_uint32(value);
    }
}

int GetFWCodeOffset_062(const std::uint8_t *image, int size, std::uint32_t &offset)
{
    int type = 0;
    GetFWType_062(image, type, size);
    offset = 0;
    if (type != 3)
        return 0;
    PREFIX_CODE_SELECT header;
    // Type 3 guarantees two matched bytes, so the image is not null and the size is positive.
    // Header bytes beyond a short image stay 0xFF.
    std::memset(&header, 0xFF, sizeof header);
    std::memcpy(
        &header, image, std::min<std::size_t>(sizeof header, static_cast<std::size_t>(size)));
    PrefixCodeSwap(header);
    const int entry = header.selected == 0xFF ? 0 : header.selected;
    // Only two entries fit the header; a selection beyond them has no offset.
    if (entry < 2 && entry < header.count)
        offset = header.entries[entry].values[1];
    return 0;
}

int GetFWCustomSector_062(const std::uint8_t *image, int size, std::uint32_t &offset)
{
    const View v = viewOf(image, size);
    offset = 0;
    std::uint32_t code = 0;
    GetFWCodeOffset_062(image, size, code);
    if (imageCode(v, 0x3000) != 113)
        return kFirmwareImageError;
    // The image stores the sector's position itself, big-endian, at 0x128 relative to the code:
    // with code 0x8000 it is read from 0x8128.
    const std::uint32_t position = v.be32(std::int64_t(code | 0x128));
    if (!v.has(position, kCustomMarker, 4))
        return kFirmwareImageError;
    offset = position;
    return 0;
}

// Each layout fills in offsets, a, b and c for the ids and release and d for the custom version,
// and one common block at the end reads them. A layout that sets no d reports custom version 0.
int Get_information_BIN(info_camera_bin &info, const std::uint8_t *image, int length)
{
    // A copy followed by 4096 bytes of 0xFF; beyond that, reads give 0xFF as well.
    const View source = viewOf(image, length);
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(source.size) + 4096, 0xFF);
    if (source.size > 0)
        std::memcpy(padded.data(), image, static_cast<std::size_t>(source.size));
    View v { padded.data(), static_cast<std::int64_t>(padded.size()), 0xFF };

    // Classified without the padding: five added 0xFF bytes after a six-byte image would otherwise
    // match the rule for 106.
    const int code = imageCode(source, source.size);
    if (code == kImageCodeUnknown)
        return 1;
    const std::int64_t table = v.be16(4);
    // Entry k of a table of big-endian 16-bit pointers whose own offset stands at byte 4: with the
    // table at 0x200, pointer(11) reads 0x216.
    auto pointer = [&](int k) { return std::int64_t(v.be16(table + 2 * k)); };
    std::int64_t a = 0, b = 0, c = 0;
    std::int64_t d = kNone;
    auto from = [&](std::int64_t base) {
        a = base;
        b = base + 2;
        c = base + 4;
    };
    // The custom sector's identity fields.
    auto sector = [&](std::uint32_t position) {
        a = position | 0x88;
        b = position | 0x8A;
        c = position | 0x8C;
        d = position | 0x92;
    };
    // The USB descriptor search of the 056/062 layouts: the first hit with the flag set, else the
    // second (or the only one).
    auto searched = [&](std::int64_t flagAt) {
        // A flag byte above 1, such as an erased 0xFF, counts as 0 and selects the second
        // descriptor.
        int flag = v.at(flagAt);
        if (flag > 1)
            flag = 0;
        const auto hits = usb2Hits(source, 0x10000, 2);
        if (hits.empty())
            return false;
        const std::int64_t hit = flag == 1 || hits.size() == 1 ? hits[0] : hits[1];
        from(hit + 8);
        return true;
    };
    const bool starts8916 = source.has(0, { 0x89, 0x16 });

    switch (code) {
    case 100:
        from(0xB70A);
        break;
    case 108:
    case 110:
    case 111: {
        const std::int64_t e = pointer(11);
        // Two candidate records lie 20 bytes apart; bit 0 of the byte after pointer(0) selects the
        // first one when set.
        from((v.at(pointer(0) + 1) & 1) ? e + 10 : e + 30);
        d = table - 2;
        break;
    }
    case 109:
        a = 0x4C;
        b = 0x40;
        c = 0x42;
        break;
    case 103:
    case 112: {
        const std::int64_t e = pointer(11);
        from(e + 10);
        bool same = true;
        for (int i = 0; i < 4; ++i)
            same = same && v.at(e + i) == v.at(e + 20 + i);
        // The second record is taken only when it names the same device with a higher release:
        // equal leading four bytes and ids, and for example 0x0105 after 0x0100.
        if (same && v.le16(e + 30) == v.le16(e + 10) && v.le16(e + 32) == v.le16(e + 12)
            && v.le16(e + 34) > v.le16(e + 14))
            from(e + 30);
        d = table - 2;
        break;
    }
    case 106: {
        bool found = false;
        for (std::int64_t i = 0x1000; i < 0x5000 && i + 8 <= source.size; ++i) {
            if (source.has(i, kUsb3Pattern, 8)) {
                from(i + 8);
                found = true;
                break;
            }
        }
        if (found)
            break;
        [[fallthrough]];
    }
    case 105:
        from(pointer(13) + 10);
        d = table - 4;
        break;
    case 101:
    case 104:
        if (starts8916 && code == 101) {
            from(0x678A);
        } else if (starts8916) {
            from(pointer(11) + 10);
            d = table - 2;
        }
        break;
    case 102: {
        if (v.be16(0xFF00) == 0x5A3C) {
            a = 0xFFCA;
            b = 0xFFCC;
            c = 0xFFD4;
        } else {
            const auto hits = usb2Hits(source, 0x10000, 1);
            if (!hits.empty())
                from(hits[0] + 8);
        }
        break;
    }
    case 107: {
        std::uint32_t position = 0;
        if (GetFWCustomSector_056(image, length, position) == 0) {
            sector(position);
            break;
        }
        std::uint32_t k = 0;
        char letter = 0;
        GetFWCodeOffset_056(image, length, k);
        GetFWType_056(image, letter, length);
        if (letter == 'X') {
            a = 0x7028;
            b = 0x702A;
            c = 0x702C;
        } else {
            searched(std::int64_t(k) + 0xFA);
        }
        if (letter != 'V')
            d = k | 0x2092;
        break;
    }
    case 113: {
        int type = 0;
        GetFWType_062(image, type, length);
        // Type 2 answers success with `info` exactly as the caller passed it in.
        if (type == 2)
            return 0;
        std::uint32_t position = 0;
        if (GetFWCustomSector_062(image, length, position) == 0)
            sector(position);
        else
            searched(0xFA);
        break;
    }
    default: // 99: no identity fields
        break;
    }
    info.vendorId = v.le16(a);
    info.productId = v.le16(b);
    info.release = v.le16(c);
    info.customVersion = d == kNone || d == 0 || d == 0xFFFF ? 0 : v.be16(d);
    return 0;
}

std::uint16_t swap_uint16(std::uint16_t value)
{
    return static_cast<std::uint16_t>((value << 8) | (value >> 8));
}

std::int16_t swap_int16(std::int16_t value)
{
    // Going through the unsigned type keeps a negative value's sign bits out of the right shift.
    return static_cast<std::int16_t>(swap_uint16(static_cast<std::uint16_t>(value)));
}

std::uint32_t swap_uint32(std::uint32_t value)
{
    // 0x12345678 becomes 0x78563412; each mask keeps one byte from leaking into its neighbour.
    return ((value & 0xFF) << 24) | ((value & 0xFF00) << 8) | ((value >> 8) & 0xFF00)
        | (value >> 24);
}

std::int32_t swap_int32(std::int32_t value)
{
    return static_cast<std::int32_t>(swap_uint32(static_cast<std::uint32_t>(value)));
}
