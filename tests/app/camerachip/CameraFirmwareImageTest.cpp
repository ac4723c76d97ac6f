// Firmware image identification: the image codes, the layouts' offsets and the identity an image
// carries, on crafted images and on the fixtures the fuzz target starts from.
#include "camerachip/CameraFirmwareImage.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Zero fill keeps the bytes a test has not set from forming a marker. The size matters as much as
// the content, since some rules look at it: the same bytes give 109 in 0x4800 bytes and 108 in
// 0x4801.
Bytes image(std::size_t size, std::uint8_t fill = 0)
{
    return Bytes(size, fill);
}

// Overwrites in place and never grows the vector, so offset plus the number of bytes must stay
// within b.size(); std::copy does not check this.
void put(Bytes &b, std::size_t offset, std::initializer_list<std::uint8_t> bytes)
{
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
}

int code(const Bytes &b)
{
    return CheckBinaryCodeForIC(b.data(), static_cast<int>(b.size()));
}

// A file that cannot be opened is recorded as a failure but does not stop the test: the caller
// then gets an empty image.
Bytes fixture(const char *name)
{
    QFile file(QString::fromLocal8Bit(std::getenv("TAVRIN_FIXTURES")) + "/camerafw/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

TEST(CameraFirmwareImage, ImageCodeByLayout)
{
    struct Case
    {
        const char *what;
        Bytes bytes;
        int code;
    };
    std::vector<Case> cases;
    // Parts are copied in the order given onto a zero image, without a bounds check, so each row's
    // size has to cover its last part: offset 0x6781 needs the 0x6800 bytes of its row.
    auto add = [&](const char *what, std::size_t size,
                   std::initializer_list<std::pair<std::size_t, Bytes>> parts, int expected) {
        Bytes b = image(size);
        for (const auto &[offset, bytes] : parts)
            std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
        cases.push_back({ what, b, expected });
    };
    add("062 layout", 0x200, { { 0x100, { 0x95, 0x27 } } }, 113);
    add("IT marker, exact size", 0x4800, { { 0, { 0x89, 0x19 } }, { 0x3E, { 0x49, 0x54 } } }, 109);
    add("IT marker, other size", 0x4801, { { 0, { 0x89, 0x19 } }, { 0x3E, { 0x49, 0x54 } } }, 108);
    add("89 1B", 0x100, { { 0, { 0x89, 0x1B } } }, 110);
    add("89 1A", 0x100, { { 0, { 0x89, 0x1A } } }, 111);
    add("2630", 0x100, { { 0xB, { 0x32, 0x36, 0x33, 0x30 } } }, 106);
    add("FF run", 0x100, { { 6, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF } } }, 106);
    add("89 1C", 0x100, { { 0, { 0x89, 0x1C } } }, 112);
    add("89 18", 0x100, { { 0, { 0x89, 0x18 } } }, 103);
    // Without the 0x12 at 0x6781 the same first two bytes give 104, as the next row shows, so the
    // more specific rule has to win.
    add("89 16 with descriptor", 0x6800, { { 0, { 0x89, 0x16 } }, { 0x6781, { 0x12 } } }, 101);
    add("89 16", 0x100, { { 0, { 0x89, 0x16 } } }, 104);
    add("89 26", 0x100, { { 0, { 0x89, 0x26 } } }, 105);
    add("CY", 0x200, { { 0x100, { 0x43, 0x59 } } }, 107);
    add("CY at 7100", 0x7200, { { 0x7100, { 0x43, 0x59 } } }, 107);
    add("DZ", 0x200, { { 0x100, { 0x44, 0x5A } } }, 107);
    // Here and in the next row the size leaves one byte after the descriptor's first byte: 0x8002
    // bytes end at 0x8001.
    add("descriptor at 8000", 0x8001 + 1, { { 0x8000, { 0x12 } } }, 99);
    add("descriptor at B701", 0xB702 + 1, { { 0xB701, { 0x12 } } }, 100);
    // The part begins like a USB device descriptor, length 0x12 and type 1. At 0x20 it is given
    // with fourteen bytes; the next row gives only the first eight, at 0x2010, and still expects
    // 102.
    add("maker descriptor", 0x100,
        { { 0x20,
            { 0x12, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40, 0xCF, 0x1B, 0x89, 0x20, 0xEF,
                0xBE } } },
        102);
    add("descriptor above 2000", 0x2100,
        { { 0x2010, { 0x12, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40 } } }, 102);
    // An all-zero image matches no rule, and 114 is the code for that.
    add("nothing known", 0x100, {}, 114);
    for (const auto &c : cases)
        EXPECT_EQ(code(c.bytes), c.code) << c.what;

    // The rules never read past the end: a marker cut by the end is no marker.
    Bytes cut = image(0x101);
    // The last valid index is 0x100, so the 0x95 is there but the 0x27 that would make it code 113
    // lies outside.
    cut[0x100] = 0x95;
    EXPECT_EQ(code(cut), 114);
    EXPECT_EQ(CheckBinaryCodeForIC(nullptr, 0), 114);
    EXPECT_EQ(code(Bytes { 0x89 }), 114);
}

// The image code comes first, the chip type second. Fitting is not equality: 107 fits chip 110 and
// 113 fits chip 107, while the unknown code 114 is refused.
TEST(CameraFirmwareImage, ImageFitsOnlyItsChip)
{
    EXPECT_TRUE(imageFitsChip(107, 110));
    EXPECT_TRUE(imageFitsChip(113, 107));
    EXPECT_TRUE(imageFitsChip(109, 111));
    EXPECT_FALSE(imageFitsChip(107, 111));
    EXPECT_FALSE(imageFitsChip(114, 106));
}

TEST(CameraFirmwareImage, Layout056LettersAndOffsets)
{
    // Large enough for the second marker at 0x7000 and the byte at 0x7041. The start values of
    // letter and offset differ from the first results expected, so an output left unwritten shows.
    Bytes b = image(0x7100);
    char letter = 0;
    std::uint32_t offset = 1;
    // The letter is written even when the call fails: 'Y' comes with the error, 'S' with the
    // marker at 0x100.
    EXPECT_EQ(GetFWType_056(b.data(), letter, int(b.size())), kFirmwareImageError);
    EXPECT_EQ(letter, 'Y');
    put(b, 0x100, { 0x43, 0x59 });
    EXPECT_EQ(GetFWType_056(b.data(), letter, int(b.size())), 0);
    EXPECT_EQ(letter, 'S');
    put(b, 0x7000, { 0x43, 0x59 });
    // With the marker at 0x7000 in place, this byte decides the offset: 1 gives 0x8000, 0 gives 0.
    b[0x7041] = 1;
    EXPECT_EQ(GetFWCodeOffset_056(b.data(), int(b.size()), offset), 0);
    EXPECT_EQ(offset, 0x8000u);
    b[0x7041] = 0;
    EXPECT_EQ(GetFWCodeOffset_056(b.data(), int(b.size()), offset), 0);
    EXPECT_EQ(offset, 0u);
}

TEST(CameraFirmwareImage, Layout062SelectsTheCodeEntry)
{
    Bytes b = image(0x3001, 0); // above 0x3000: a selection header whatever byte 7 holds
    put(b, 0, { 0x95, 0x28 });
    b[6] = 2; // two entries
    b[7] = 1; // the second selected
    // A 12-byte head is followed by entries of 44 bytes, each with its code offset 4 bytes in,
    // high byte first. Entry 0 therefore reads 0x1000 at byte 16, and entry 1 reads 0x12000 at
    // byte 60.
    put(b, 12 + 4, { 0x00, 0x00, 0x10, 0x00 });
    put(b, 12 + 44 + 4, { 0x00, 0x01, 0x20, 0x00 });
    int type = 0;
    GetFWType_062(b.data(), type, int(b.size()));
    EXPECT_EQ(type, 3);
    std::uint32_t offset = 0;
    EXPECT_EQ(GetFWCodeOffset_062(b.data(), int(b.size()), offset), 0);
    EXPECT_EQ(offset, 0x12000u);
    b[7] = 0xFF; // entry 0
    GetFWCodeOffset_062(b.data(), int(b.size()), offset);
    EXPECT_EQ(offset, 0x1000u);
    // An index outside the count gives offset 0; the 0x1000 left by the call before proves that it
    // is written.
    b[7] = 5; // beyond the two entries of the header
    GetFWCodeOffset_062(b.data(), int(b.size()), offset);
    EXPECT_EQ(offset, 0u);
    // A small image whose byte 7 is 0xFF has no selection header.
    Bytes small(b.begin(), b.begin() + 0x200);
    small[7] = 0xFF;
    GetFWType_062(small.data(), type, int(small.size()));
    EXPECT_EQ(type, 2);
}

TEST(CameraFirmwareImage, IdentityFromTheFixtures)
{
    struct Case
    {
        const char *file;
        std::uint16_t vendor, product, release, custom;
    } cases[] = {
        { "custom-sector-056.bin", 0x07ca, 0x313d, 0x0102, 0x0007 },
        { "table-111.bin", 0x07ca, 0x313e, 0x0200, 0x0011 },
        { "descriptor-102.bin", 0x07ca, 0x310b, 0x0300, 0 },
    };
    for (const auto &c : cases) {
        const Bytes b = fixture(c.file);
        info_camera_bin info;
        // Fatal, because the fields compared below mean nothing when the image was not identified.
        ASSERT_EQ(Get_information_BIN(info, b.data(), int(b.size())), 0) << c.file;
        EXPECT_EQ(info.vendorId, c.vendor) << c.file;
        EXPECT_EQ(info.productId, c.product) << c.file;
        EXPECT_EQ(info.release, c.release) << c.file;
        EXPECT_EQ(info.customVersion, c.custom) << c.file;
    }
    // Non-zero start values show that an unknown image, answered with 1, leaves the caller's
    // vendor id alone.
    info_camera_bin untouched { 1, 2, 3, 4 };
    const Bytes unknown = image(0x100);
    EXPECT_EQ(Get_information_BIN(untouched, unknown.data(), int(unknown.size())), 1);
    EXPECT_EQ(untouched.vendorId, 1);
}

TEST(CameraFirmwareImage, ByteOrder)
{
    EXPECT_EQ(swap_uint16(0x1234), 0x3412);
    // Both sides are cast so that they compare as the same negative number, -128, and not as -128
    // against 65408.
    EXPECT_EQ(swap_int16(static_cast<std::int16_t>(0x80FF)), static_cast<std::int16_t>(0xFF80));
    EXPECT_EQ(swap_uint32(0x12345678u), 0x78563412u);
    PREFIX_CODE_SELECT header {};
    header.signature = 0x2895;
    header.count = 9; // more than the header holds: only its two entries are swapped
    // Read from memory on a little-endian host, the file bytes 00 01 20 00 give 0x00200100;
    // swapping restores 0x00012000, the offset of the second entry in the 062 test.
    header.entries[1].values[1] = 0x00200100;
    PrefixCodeSwap(header);
    EXPECT_EQ(header.signature, 0x9528);
    EXPECT_EQ(header.entries[1].values[1], 0x00012000u);
}

} // namespace
