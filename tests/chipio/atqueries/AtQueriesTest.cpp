// AT-command queries of the I/O instance against the simulated scaler chip: device
// text, flash size and flash dump.
#include "instance/CIoInstance.h"
#include "chips/Json.h"
#include "ScalerCardFixture.h"

#include <cstring>

namespace {

struct AtQueries : ScalerCardFixture
{
    // The card is added before connecting, and the id passed as JSON repeats its serial number,
    // vid and pid so that the instance picks this card.
    AtQueries()
    {
        chip = addCard("SN-Q", "Card", 0x07CA, 0x1234, { 1 });
        io.create_comm(54, "", "", "");
        io._SetConnectType(6);
        io._SetSetStatusOption(0);
        AArray id;
        id.insert("usb-serialNum", "SN-Q");
        id.insert("usb-vid", 0x07CA);
        id.insert("usb-pid", 0x1234);
        io.setUsbDeviceId(json_encode(id).toUtf8().constData());
        io._Connect();
    }
    // AT command codes of the frames the chip received, in order.
    std::vector<std::uint32_t> commands() const
    {
        std::vector<std::uint32_t> out;
        // The code is little-endian in bytes 4 to 7, after a 4-byte header. Shorter frames are
        // skipped, so the result can have fewer items than the chip has frames.
        for (const auto &f : chip->state().frames) {
            if (f.size() >= 8)
                out.push_back(std::uint32_t(f[4]) | std::uint32_t(f[5]) << 8
                    | std::uint32_t(f[6]) << 16 | std::uint32_t(f[7]) << 24);
        }
        return out;
    }
    std::shared_ptr<Chip> chip;
    CIoInstance io { "queries" };
};

TEST_F(AtQueries, DeviceTextIsLengthThenBytes)
{
    // This is a copy; edits reach the chip only through setState().
    auto s = chip->state();
    s.deviceText = "Capture Chip 1";
    chip->setState(s);
    EXPECT_EQ(io.getUsbDeviceInfo(0), "Capture Chip 1");

    s.deviceText = std::string(90, 'x'); // longer than the reply can carry
    chip->setState(s);
    // An overlong text is cut to 60 characters rather than refused.
    EXPECT_EQ(io.getUsbDeviceInfo(0).size(), 60u);
}

TEST_F(AtQueries, FlashDumpGoesInPiecesOf128)
{
    // The pattern repeats every 256 bytes, so the pieces at 0x100 and 0x200 hold equal data.
    // Comparing the dump alone would not tell them apart, which is why the requested addresses are
    // checked too.
    auto s = chip->state();
    for (size_t i = 0; i < s.flash.size(); ++i)
        s.flash[i] = std::uint8_t(i * 13 + 7);
    // Drops the frames exchanged while connecting, so only the dump's own requests are counted.
    s.frames.clear();
    chip->setState(s);
    // Four extra bytes act as a guard behind the 300 requested ones.
    std::vector<unsigned char> out(300 + 4, 0xEE);
    ASSERT_TRUE(io._dumpFlash(0x100, 300, out.data()));
    EXPECT_EQ(0, std::memcmp(out.data(), s.flash.data() + 0x100, 300));
    EXPECT_EQ(out[300], 0xEE);
    const auto frames = chip->state().frames;
    const auto cmds = commands();
    ASSERT_EQ(std::count(cmds.begin(), cmds.end(), 101u), 3);
    // Each request carries the piece's address and byte count.
    std::vector<std::pair<unsigned, unsigned>> pieces;
    for (const auto &f : frames) {
        if (f.size() >= 16 && f[4] == 101) {
            unsigned a = 0, n = 0;
            std::memcpy(&a, f.data() + 8, 4);
            std::memcpy(&n, f.data() + 12, 4);
            pieces.emplace_back(a, n);
        }
    }
    // 300 bytes split into 128 + 128 + 44, with each address following on from the last: 0x100 +
    // 128 = 0x180.
    EXPECT_EQ(pieces,
        (std::vector<std::pair<unsigned, unsigned>> {
            { 0x100, 128 }, { 0x180, 128 }, { 0x200, 44 } }));
}

TEST_F(AtQueries, FlashSizeSendsTheNameWithItsZero)
{
    auto s = chip->state();
    s.frames.clear();
    s.flashFirst = 0x20000;
    s.flashSecond = 0;
    chip->setState(s);
    // Both start at 1, so the zero found in second below was really stored by the call. A zero
    // second size makes the call return false even though both outputs are filled.
    unsigned int first = 1, second = 1;
    EXPECT_FALSE(io._readFlashSize("", &first, &second));
    EXPECT_EQ(first, 0x20000u);
    EXPECT_EQ(second, 0u);
    const auto frames = chip->state().frames;
    ASSERT_FALSE(frames.empty());
    // The last frame must be the query itself, so nothing else may talk to the chip between the
    // call and this point.
    const auto &f = frames.back();
    ASSERT_GE(f.size(), 10u);
    EXPECT_EQ(f[4], 100);
    EXPECT_EQ(f[8], 0); // the lone zero byte of the empty name
    EXPECT_EQ(f.size(), 4u + 4u + 1u + 1u); // header, code, zero byte, check byte

    // With a second size that is not zero, the same query returns true.
    s.flashSecond = 0x1000;
    chip->setState(s);
    EXPECT_TRUE(io._readFlashSize("fw.bin", &first, &second));
    EXPECT_EQ(second, 0x1000u);
}

} // namespace
