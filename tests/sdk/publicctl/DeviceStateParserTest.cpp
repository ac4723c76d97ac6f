// The state block decoder: signal lists, per-model flags, status bits and short blocks.
#include "device/controller/DeviceStateParser.h"

#include <wybsdk/WYBDeviceInfo.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

using WYBSDK::Device::WYBDeviceInfo;
using WYBSDK::Device::WYBProduct;
using WYBSDK::Device::Controller::DeviceStateParser;
using WYBSDK::Device::Controller::WybDeviceStateInfo;

namespace {

using Flag = bool WYBDeviceInfo::*;

// Pointers to members, so that a test can name the flags it wants and model() can set them in a
// loop. With the whole list set, a field that comes back as 0 cannot be put down to one of these
// flags being off.
const std::initializer_list<Flag> kAllStateFlags = {
    &WYBDeviceInfo::supportColorSpace,
    &WYBDeviceInfo::supportColorDepth,
    &WYBDeviceInfo::supportDynamicRange,
    &WYBDeviceInfo::supportHDCPContent,
    &WYBDeviceInfo::supportSampleRate,
    &WYBDeviceInfo::supportSignalStatus,
    &WYBDeviceInfo::supportStatusBits,
    &WYBDeviceInfo::supportVRR,
};

// Flags that are not passed keep the default of the record, and the tests without flags rely on
// that default being false.
WYBDeviceInfo model(WYBProduct product, std::initializer_list<Flag> flags = {})
{
    WYBDeviceInfo m;
    m.product = product;
    for (Flag f : flags)
        m.*f = true;
    return m;
}

// Parses a copy of the bytes in a heap block of exactly their length, so that AddressSanitizer
// reports any read past the end the device reported.
WybDeviceStateInfo parse(const WYBDeviceInfo &m, const std::vector<unsigned char> &bytes)
{
    // For an empty vector this is still a valid, non-null pointer to zero bytes, so length 0
    // exercises the length check and not the null check.
    auto block = std::make_unique<unsigned char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), block.get());
    // A new record on each call, so parse() cannot show whether old values are cleared. Tests of
    // that call the parser directly with a record they have filled in.
    WybDeviceStateInfo info;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_EQ(DeviceStateParser::parseDeviceState(block.get(), bytes.size(), &m, info), 0);
    return info;
}

// Builds a block of zeros with the signal code in byte 0 and then applies the (index, value)
// pairs. The length must be at least 1 and greater than every index in the pairs. Zero is not a
// neutral filler: with the flags on and a signal present, a zero in byte 3 reads as colour space 1
// and a zero in byte 7 as sample rate 2.
std::vector<unsigned char> block(unsigned char code, std::initializer_list<std::pair<int, int>> set,
    std::size_t length = DeviceStateParser::kJasornBlockLength)
{
    std::vector<unsigned char> b(length, 0);
    b[0] = code;
    for (auto [i, v] : set)
        b[i] = static_cast<unsigned char>(v);
    return b;
}

// Checks which list a code is looked up in and where each list ends. The models have no flags set,
// so the signal fields are shown to be independent of them.
TEST(DeviceStateParserTest, VideoCodesSelectTheModelsSignalList)
{
    struct Case
    {
        WYBProduct product;
        unsigned char code;
        bool signal;
        int width, height, rate;
        bool progressive;
    };
    // For the Kelorn, codes 0, 1 and 84 lie just outside the list and 2 and 83 at its ends.
    // Masking shows in 0x82: the Kelorn takes it as 130, which is out of range, while the Fesorn
    // keeps the low six bits and gets 2. Likewise 0xC0 | 16 becomes 16 on the Hilorn, and 0x41
    // becomes 1, which is no signal. Jasorn codes 31 to 83 count as a signal of unknown size, so
    // signalDetected is true beside a width of 0.
    const Case cases[] = {
        { WYBProduct::Kelorn, 2, true, 720, 480, 6000, true },
        { WYBProduct::Kelorn, 3, true, 720, 480, 6000, false },
        { WYBProduct::Kelorn, 14, true, 1920, 1080, 6000, false },
        { WYBProduct::Kelorn, 19, true, 720, 480, 5994, false },
        { WYBProduct::Kelorn, 29, true, 1920, 1035, 5994, false },
        { WYBProduct::Kelorn, 30, true, 1920, 1035, 6000, false },
        { WYBProduct::Kelorn, 43, true, 1400, 1050, 6000, true },
        { WYBProduct::Kelorn, 53, true, 3840, 2160, 5994, true },
        { WYBProduct::Kelorn, 64, true, 1920, 1080, 11988, true },
        { WYBProduct::Kelorn, 71, true, 1440, 240, 6000, true },
        { WYBProduct::Kelorn, 76, true, 720, 240, 6000, true },
        { WYBProduct::Kelorn, 82, true, 2560, 1080, 10000, true },
        { WYBProduct::Kelorn, 83, true, 2560, 1440, 10000, true },
        { WYBProduct::Kelorn, 0, false, 0, 0, 0, false },
        { WYBProduct::Kelorn, 1, false, 0, 0, 0, false },
        { WYBProduct::Kelorn, 84, false, 0, 0, 0, false },
        { WYBProduct::Kelorn, 0x82, false, 0, 0, 0, false }, // only two models mask bits 6, 7
        // Fesorn and Hilorn carry the code in the low six bits.
        { WYBProduct::Fesorn, 0x82, true, 720, 480, 6000, true },
        { WYBProduct::Hilorn, 0xC0 | 16, true, 1920, 1080, 6000, true },
        { WYBProduct::Hilorn, 0x41, false, 0, 0, 0, false },
        // The Jasorn has its own list: 14 is progressive there.
        { WYBProduct::Jasorn, 14, true, 1920, 1080, 6000, true },
        { WYBProduct::Jasorn, 2, true, 3840, 2160, 6000, true },
        { WYBProduct::Jasorn, 9, true, 2560, 1440, 12000, true },
        { WYBProduct::Jasorn, 21, true, 1280, 800, 6000, true },
        { WYBProduct::Jasorn, 26, true, 720, 576, 5000, true },
        { WYBProduct::Jasorn, 30, true, 640, 480, 5994, true },
        { WYBProduct::Jasorn, 31, true, 0, 0, 0, false },
        { WYBProduct::Jasorn, 63, true, 0, 0, 0, false },
        { WYBProduct::Jasorn, 64, true, 0, 0, 0, false }, // in range, beyond the list
        { WYBProduct::Jasorn, 83, true, 0, 0, 0, false },
        { WYBProduct::Jasorn, 84, false, 0, 0, 0, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "product " << int(c.product) << " code " << int(c.code));
        const WybDeviceStateInfo info = parse(model(c.product), block(c.code, {}));
        EXPECT_EQ(info.signalDetected, c.signal);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.frameRate, c.rate);
        EXPECT_EQ(info.progressive, c.progressive);
    }
}

// Feeds one byte value per row through the full parser and through the matching single-field
// getter, which must agree.
TEST(DeviceStateParserTest, ValueMapsOfEachField)
{
    struct Case
    {
        int byte;
        int value;
        int32_t WybDeviceStateInfo::*field;
        int32_t expected;
    };
    // Values outside a map give 0, as do the gaps inside it, such as 9 and 11 for the colour
    // depth. The device state is different: it depends on bit 6 of byte 1 alone and has no 0 here,
    // so 0x40 gives 1 and 0xBF, every bit but that one, gives 2. For the VRR type 0x43 loses its
    // upper two bits, leaving 3, which maps to 4.
    const Case cases[] = {
        { 3, 0, &WybDeviceStateInfo::colorSpace, 1 },
        { 3, 2, &WybDeviceStateInfo::colorSpace, 5 },
        { 3, 10, &WybDeviceStateInfo::colorSpace, 13 },
        { 3, 11, &WybDeviceStateInfo::colorSpace, 0 },
        { 4, 8, &WybDeviceStateInfo::colorDepth, 2 },
        { 4, 10, &WybDeviceStateInfo::colorDepth, 3 },
        { 4, 12, &WybDeviceStateInfo::colorDepth, 4 },
        { 4, 9, &WybDeviceStateInfo::colorDepth, 0 },
        { 4, 11, &WybDeviceStateInfo::colorDepth, 0 },
        { 4, 16, &WybDeviceStateInfo::colorDepth, 0 },
        { 4, 6, &WybDeviceStateInfo::colorDepth, 0 },
        { 5, 0, &WybDeviceStateInfo::dynamicRange, 1 },
        { 5, 1, &WybDeviceStateInfo::dynamicRange, 2 },
        { 5, 2, &WybDeviceStateInfo::dynamicRange, 0 },
        { 6, 0, &WybDeviceStateInfo::hdcpContent, 1 },
        { 6, 1, &WybDeviceStateInfo::hdcpContent, 2 },
        { 6, 7, &WybDeviceStateInfo::hdcpContent, 0 },
        { 7, 0, &WybDeviceStateInfo::sampleRate, 2 },
        { 7, 1, &WybDeviceStateInfo::sampleRate, 0 },
        { 7, 2, &WybDeviceStateInfo::sampleRate, 3 },
        { 7, 3, &WybDeviceStateInfo::sampleRate, 1 },
        { 7, 4, &WybDeviceStateInfo::sampleRate, 0 },
        { 8, 0x00, &WybDeviceStateInfo::vrrType, 1 },
        { 8, 0x43, &WybDeviceStateInfo::vrrType, 4 }, // bits 6 and 7 are not part of the code
        { 8, 0x04, &WybDeviceStateInfo::vrrType, 0 },
        { 1, 0x40, &WybDeviceStateInfo::deviceState, 1 },
        { 1, 0xBF, &WybDeviceStateInfo::deviceState, 2 },
    };
    const WYBDeviceInfo all = model(WYBProduct::NevornG2, kAllStateFlags);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << c.byte << " value " << c.value);
        // Code 16 is a valid signal. Without one the parser would clear fields such as the colour
        // space and the row would say nothing about the map.
        const WybDeviceStateInfo info = parse(all, block(16, { { c.byte, c.value } }));
        EXPECT_EQ(info.*c.field, c.expected);

        // The single-field operations give the same map without looking at flags.
        const auto raw = block(16, { { c.byte, c.value } });
        // The getters take a bare pointer without a length, so they may only be given a block that
        // reaches their byte; raw has the full length.
        const std::pair<int32_t WybDeviceStateInfo::*, int32_t (*)(const unsigned char *)> getters[]
            = {
                  { &WybDeviceStateInfo::colorSpace, &DeviceStateParser::getColorSpace },
                  { &WybDeviceStateInfo::colorDepth, &DeviceStateParser::getColorDepth },
                  { &WybDeviceStateInfo::dynamicRange, &DeviceStateParser::getDynamicRange },
                  { &WybDeviceStateInfo::hdcpContent, &DeviceStateParser::getHDCPContent },
                  { &WybDeviceStateInfo::sampleRate, &DeviceStateParser::getSampleRate },
                  { &WybDeviceStateInfo::vrrType, &DeviceStateParser::getVRRType },
                  { &WybDeviceStateInfo::deviceState, &DeviceStateParser::getDeviceState },
              };
        for (auto [field, getter] : getters) {
            // Runs only the getter that belongs to the row's field. Each field used in the cases
            // has an entry in the list, so no row goes by unchecked.
            if (field == c.field) {
                EXPECT_EQ(getter(raw.data()), c.expected);
            }
        }
    }
}

// Starts from a record with old values to show three outcomes: signal fields are filled in, fields
// without their flag go back to 0 or false, and compressedAudio stays as it was.
TEST(DeviceStateParserTest, ModelWithoutFlagsReportsOnlyTheSignal)
{
    WybDeviceStateInfo info;
    info.compressedAudio = true; // only the scaler-chip backend writes it; the parser keeps it
    info.colorSpace = 9;
    info.stateFlag1 = true;
    // The bytes hold values that would be reported if the flags were on, for example 8 in byte 4
    // for colour depth 2 and 2 in byte 7 for sample rate 3. The zeros expected below therefore
    // come from the missing flags. Byte 0 is 0xD0: its low six bits give code 16, and its top two
    // bits would set state flags 1 and 2.
    const auto bytes = block(
        0xC0 | 16, { { 1, 0xFF }, { 3, 1 }, { 4, 8 }, { 5, 1 }, { 6, 1 }, { 7, 2 }, { 8, 0xFF } });
    const WYBDeviceInfo fesorn = model(WYBProduct::Fesorn);
    ASSERT_EQ(DeviceStateParser::parseDeviceState(bytes.data(), bytes.size(), &fesorn, info), 0);
    EXPECT_TRUE(info.signalDetected);
    EXPECT_EQ(info.width, 1920);
    EXPECT_EQ(info.height, 1080);
    EXPECT_TRUE(info.progressive);
    EXPECT_EQ(info.frameRate, 6000);
    EXPECT_EQ(info.colorSpace, 0);
    EXPECT_EQ(info.colorDepth, 0);
    EXPECT_EQ(info.dynamicRange, 0);
    EXPECT_EQ(info.hdcpContent, 0);
    EXPECT_EQ(info.sampleRate, 0);
    EXPECT_EQ(info.vrrType, 0);
    // 0 means not reported; with the flags on, either setting of the bit would give 1 or 2.
    EXPECT_EQ(info.deviceState, 0);
    EXPECT_FALSE(info.stateFlag1);
    EXPECT_FALSE(info.lineInConnected);
    EXPECT_FALSE(info.headphoneConnected);
    EXPECT_TRUE(info.compressedAudio);

    // Without a signal the VRR type is 1 whatever the flags say.
    const WybDeviceStateInfo none = parse(model(WYBProduct::Kelorn), block(0, {}));
    // This model has no VRR flag, yet the result is 1 and not the 0 seen above for a model with a
    // signal.
    EXPECT_EQ(none.vrrType, 1);
}

// Loss of signal must not leave the last picture format behind, while the device state, which does
// not describe the signal, is still decoded.
TEST(DeviceStateParserTest, NoSignalClearsTheSignalFieldsButKeepsTheDeviceStateBit)
{
    const WYBDeviceInfo all = model(WYBProduct::NevornG2, kAllStateFlags);
    WybDeviceStateInfo info = parse(all, block(16, { { 3, 1 }, { 4, 10 }, { 7, 2 }, { 8, 2 } }));
    // Proves that the same field bytes do come with a signal under a valid code, so the cleared
    // values in the loop are due to the code.
    ASSERT_TRUE(info.signalDetected);
    // Two codes below the list and two above it, with 84 the first one past the end.
    for (unsigned char code : { 0, 1, 84, 255 }) {
        SCOPED_TRACE(int(code));
        info = parse(all, block(code, { { 1, 0x40 }, { 3, 1 }, { 4, 10 }, { 7, 2 }, { 8, 2 } }));
        EXPECT_FALSE(info.signalDetected);
        EXPECT_FALSE(info.progressive);
        EXPECT_EQ(info.width, 0);
        EXPECT_EQ(info.height, 0);
        EXPECT_EQ(info.frameRate, 0);
        EXPECT_EQ(info.colorSpace, 0);
        EXPECT_EQ(info.colorDepth, 0);
        EXPECT_EQ(info.sampleRate, 0);
        // Byte 8 holds 2 here, but without a signal it is ignored and the fixed value 1 is
        // reported.
        EXPECT_EQ(info.vrrType, 1);
        EXPECT_EQ(info.deviceState, 1);
    }
    // With bit 6 of byte 1 clear the state is 2, so both values can be told apart without a
    // signal.
    EXPECT_EQ(parse(all, block(0, {})).deviceState, 2);
}

// Sets one bit at a time and reads it through three routes: a model with the flag, the Jasorn
// without it, and the decoding function called directly. The fourth parse, a Hilorn without the
// flag, must not report it.
TEST(DeviceStateParserTest, StatusBitsOfBytesZeroAndOne)
{
    struct Case
    {
        int byte;
        int bit;
        bool WybDeviceStateInfo::*field;
    };
    const Case cases[] = {
        { 0, 7, &WybDeviceStateInfo::stateFlag1 },
        { 0, 6, &WybDeviceStateInfo::stateFlag2 },
        { 1, 4, &WybDeviceStateInfo::stateFlag3 },
        { 1, 5, &WybDeviceStateInfo::stateFlag4 },
        { 1, 2, &WybDeviceStateInfo::lineInConnected },
        { 1, 3, &WybDeviceStateInfo::headsetConnected },
    };
    const WYBDeviceInfo withBits = model(WYBProduct::Hilorn, { &WYBDeviceInfo::supportStatusBits });
    const WYBDeviceInfo jasorn = model(WYBProduct::Jasorn); // has them without the flag
    const WYBDeviceInfo without = model(WYBProduct::Hilorn);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << c.byte << " bit " << c.bit);
        // Code 0 shows that the status bits do not need a signal. On the Hilorn this holds for the
        // rows of byte 0 as well, since bits 6 and 7 are masked off before the code is looked up.
        auto bytes = block(16, {});
        bytes[c.byte] |= 1 << c.bit;
        EXPECT_TRUE(parse(withBits, bytes).*c.field);
        EXPECT_TRUE(parse(jasorn, bytes).*c.field);
        EXPECT_FALSE(parse(without, bytes).*c.field);

        WybDeviceStateInfo direct;
        // Takes neither a model nor a length, so no flag can hold the bit back and the caller must
        // supply enough bytes.
        DeviceStateParser::parseZemornDeviceState(bytes.data(), direct);
        EXPECT_TRUE(direct.*c.field);
    }
    // The Fesorn example: code 2 in the low six bits, status flag 1 in bit 7.
    const WybDeviceStateInfo info
        = parse(model(WYBProduct::Fesorn, { &WYBDeviceInfo::supportStatusBits }), block(0x82, {}));
    EXPECT_TRUE(info.signalDetected);
    EXPECT_EQ(info.width, 720);
    EXPECT_TRUE(info.stateFlag1);
    EXPECT_FALSE(info.stateFlag2);
}

// Covers bytes 8 to 14, which only the Jasorn reports.
TEST(DeviceStateParserTest, JasornExtraStatus)
{
    const auto bytes = block(14,
        { { 8, 0xF0 }, { 9, 0x12 }, { 10, 0x34 }, { 11, 0x56 }, { 12, 0x78 }, { 13, 0xAB },
            { 14, 1 } });
    const WybDeviceStateInfo info = parse(model(WYBProduct::Jasorn), bytes);
    EXPECT_TRUE(info.headphoneConnected);
    EXPECT_TRUE(info.stateFlag5);
    EXPECT_TRUE(info.stateFlag6);
    EXPECT_TRUE(info.stateFlag7);
    EXPECT_TRUE(info.stateFlag8);
    // Bytes 9 to 12 form one number with the highest byte first: 0x12, 0x34, 0x56, 0x78 give
    // 0x12345678.
    EXPECT_EQ(info.stateValue, 0x12345678u);
    EXPECT_EQ(info.stateByte, 0xAB);

    // Byte 14 counts only when it is exactly 1; single bits of byte 8 map to single flags.
    const WybDeviceStateInfo other
        = parse(model(WYBProduct::Jasorn), block(14, { { 8, 0x40 }, { 14, 3 } }));
    // 0x40 is bit 6 alone, which is the headphone bit, so flags 5 and 7 stay false. Byte 14 is 3,
    // whose lowest bit is set; a test of that bit would wrongly accept it, a comparison with 1
    // does not.
    EXPECT_TRUE(other.headphoneConnected);
    EXPECT_FALSE(other.stateFlag5);
    EXPECT_FALSE(other.stateFlag7);
    EXPECT_FALSE(other.stateFlag8);

    // Other models never report them, and a stale record is cleared.
    WybDeviceStateInfo stale;
    // Filled in beforehand, because a new record would be 0 and false anyway and could not show
    // that the parser resets these fields. The block still holds the Jasorn values, which the
    // Kelorn must not pick up.
    stale.stateValue = 7;
    stale.headphoneConnected = true;
    const WYBDeviceInfo kelorn = model(WYBProduct::Kelorn);
    DeviceStateParser::parseDeviceState(bytes.data(), bytes.size(), &kelorn, stale);
    EXPECT_EQ(stale.stateValue, 0u);
    EXPECT_FALSE(stale.headphoneConnected);

    WybDeviceStateInfo direct;
    DeviceStateParser::parseJasornDeviceState(bytes.data(), direct);
    EXPECT_EQ(direct.stateValue, 0x12345678u);
    EXPECT_TRUE(direct.stateFlag8);
}

TEST(DeviceStateParserTest, ShortBlocksAreNeverReadPastTheirEnd)
{
    // Every length below a full block, for a model that reads every byte. Each block is a heap
    // allocation of exactly that length, so a read past it is an AddressSanitizer error.
    const std::pair<WYBDeviceInfo, unsigned char> models[] = {
        { model(WYBProduct::Jasorn, kAllStateFlags), 2 },
        { model(WYBProduct::Fesorn, kAllStateFlags), 0xC2 },
    };
    for (const auto &[m, code] : models) {
        // Runs from an empty block up to and including the full length, so both ends of the range
        // are covered.
        for (std::size_t length = 0; length <= DeviceStateParser::kJasornBlockLength; ++length) {
            SCOPED_TRACE(length);
            // Filled with 0xFF so that bytes which are present differ from zero padding. Only byte
            // 0 is replaced by a valid code: 2 for the Jasorn, and 0xC2 for the Fesorn, which
            // masks it to 2.
            std::vector<unsigned char> bytes(length, 0xFF);
            // An empty vector has no element 0 to write to.
            if (length > 0)
                bytes[0] = code;
            const WybDeviceStateInfo info = parse(m, bytes);
            // The signal depends on byte 0 alone, so a single byte is enough to detect it.
            EXPECT_EQ(info.signalDetected, length > 0);
            EXPECT_EQ(info.stateFlag8, false); // byte 14 is 0xFF, never 1
        }
    }

    // A field whose byte is missing is "not reported", not a value invented from padding.
    const WYBDeviceInfo all = model(WYBProduct::NevornG2, kAllStateFlags);
    // The block ends at byte 3. Byte 1 still gives device state 1 and byte 3 gives colour space 1,
    // but bytes 4, 7 and 8 are missing. Had they been padded with zeros, the sample rate would
    // come out as 2 and the VRR type as 1 instead of 0.
    const WybDeviceStateInfo four = parse(all, { 16, 0x40, 0, 0 });
    EXPECT_TRUE(four.signalDetected);
    EXPECT_EQ(four.colorSpace, 1);
    EXPECT_EQ(four.deviceState, 1);
    EXPECT_EQ(four.colorDepth, 0);
    EXPECT_EQ(four.sampleRate, 0);
    EXPECT_EQ(four.vrrType, 0);

    // Nine bytes end at byte 8, so the headphone bit is available while the number in bytes 9 to
    // 12 and the flag in byte 14 are not, and these stay 0 and false.
    const WybDeviceStateInfo jasornNine
        = parse(model(WYBProduct::Jasorn), block(14, { { 8, 0x40 } }, 9));
    EXPECT_TRUE(jasornNine.headphoneConnected);
    EXPECT_EQ(jasornNine.stateValue, 0u);
    EXPECT_FALSE(jasornNine.stateFlag8);

    // A null block or model record is handled, not dereferenced.
    WybDeviceStateInfo info;
    // The length claims 15 bytes although the pointer is null. The call still returns 0 and
    // reports no signal, so a caller cannot tell this case from the return value.
    EXPECT_EQ(DeviceStateParser::parseDeviceState(nullptr, 15, &all, info), 0);
    EXPECT_FALSE(info.signalDetected);
    const auto bytes = block(16, {});
    // Without a model the signal code is still decoded, but the result is as if no flag were set:
    // byte 3 is 0, which would be colour space 1 with the flag, and 0 is reported.
    EXPECT_EQ(DeviceStateParser::parseDeviceState(bytes.data(), bytes.size(), nullptr, info), 0);
    EXPECT_TRUE(info.signalDetected);
    EXPECT_EQ(info.colorSpace, 0);
}

} // namespace
