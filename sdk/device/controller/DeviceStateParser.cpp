// Decodes the state block (extension-unit selector 10) of a capture card into WybDeviceStateInfo.
#include "DeviceStateParser.h"

#include <wybsdk/WYBDeviceInfo.h>

#include <array>
#include <limits>

namespace WYBSDK::Device::Controller {

namespace {

// One row of a signal list: what a video code stands for. Rows are indexed by the code itself,
// so rows 0 and 1 exist and are empty.
struct SignalRow
{
    int32_t width;
    int32_t height;
    int32_t rate; // hundredths of a hertz
    bool progressive;
};

// Short names that keep the rows of the tables below narrow; they fill the progressive column.
constexpr bool P = true;
constexpr bool I = false;

// clang-format off
// Video codes of every model but the Jasorn: 2 to 83 are signals.
constexpr std::array<SignalRow, 84> kSignalList = { {
    { 0, 0, 0, I },           { 0, 0, 0, I },           { 720, 480, 6000, P },
    { 720, 480, 6000, I },    { 720, 576, 5000, P },    { 720, 576, 5000, I },
    { 1280, 720, 5000, P },   { 1280, 720, 5994, P },   { 1280, 720, 6000, P },
    { 1920, 1080, 2500, P },  { 1920, 1080, 5000, I },  { 1920, 1080, 3000, P },
    { 1920, 1080, 5000, P },  { 1920, 1080, 5994, I },  { 1920, 1080, 6000, I },
    { 1920, 1080, 5994, P },  { 1920, 1080, 6000, P },  { 640, 480, 6000, P },
    { 720, 480, 5994, P },    { 720, 480, 5994, I },    { 1920, 1080, 2997, P },
    { 640, 480, 5994, P },    { 1920, 1080, 2398, P },  { 1920, 1080, 2400, P },
    { 1280, 720, 2398, P },   { 1280, 720, 2400, P },   { 1280, 720, 2500, P },
    { 1280, 720, 2997, P },   { 1280, 720, 3000, P },   { 1920, 1035, 5994, I },
    { 1920, 1035, 6000, I },  { 800, 600, 6000, P },    { 1024, 768, 6000, P },
    { 1280, 1024, 6000, P },  { 1600, 1200, 6000, P },  { 1280, 800, 6000, P },
    { 1280, 960, 6000, P },   { 1360, 768, 6000, P },   { 1366, 768, 6000, P },
    { 1440, 900, 6000, P },   { 1600, 900, 6000, P },   { 1680, 1050, 6000, P },
    { 1152, 864, 6000, P },   { 1400, 1050, 6000, P },  { 2560, 1080, 5994, P },
    { 2560, 1080, 6000, P },  { 2560, 1440, 5994, P },  { 2560, 1440, 6000, P },
    { 3840, 2160, 2400, P },  { 3840, 2160, 2500, P },  { 3840, 2160, 2997, P },
    { 3840, 2160, 3000, P },  { 3840, 2160, 5000, P },  { 3840, 2160, 5994, P },
    { 3840, 2160, 6000, P },  { 1920, 1080, 12000, P }, { 1920, 1080, 14400, P },
    { 1920, 1080, 24000, P }, { 2560, 1080, 3000, P },  { 2560, 1440, 3000, P },
    { 2560, 1080, 12000, P }, { 2560, 1080, 14400, P }, { 2560, 1440, 12000, P },
    { 2560, 1440, 14400, P }, { 1920, 1080, 11988, P }, { 2560, 1440, 11988, P },
    { 1920, 1200, 5000, P },  { 1920, 1200, 6000, P },  { 1920, 1440, 5000, P },
    { 1920, 1440, 6000, P },  { 2048, 1536, 6000, P },  { 1440, 240, 6000, P },
    { 1440, 480, 6000, P },   { 1440, 960, 6000, P },   { 1440, 1152, 5000, P },
    { 1024, 720, 6000, P },   { 720, 240, 6000, P },    { 2560, 1440, 5000, P },
    { 1280, 800, 5994, P },   { 1920, 1080, 10000, P }, { 2560, 1080, 2997, P },
    { 2560, 1080, 5000, P },  { 2560, 1080, 10000, P }, { 2560, 1440, 10000, P },
} };

// The Jasorn's own codes: 2 to 30 are listed, 31 to 63 are empty rows.
constexpr std::array<SignalRow, 64> kJasornSignalList = { {
    { 0, 0, 0, I },           { 0, 0, 0, I },           { 3840, 2160, 6000, P },
    { 3840, 2160, 5994, P },  { 3840, 2160, 5000, P },  { 3840, 2160, 3000, P },
    { 3840, 2160, 2997, P },  { 3840, 2160, 2500, P },  { 3840, 2160, 2400, P },
    { 2560, 1440, 12000, P }, { 2560, 1440, 6000, P },  { 2560, 1440, 5994, P },
    { 1920, 1080, 24000, P }, { 1920, 1080, 12000, P }, { 1920, 1080, 6000, P },
    { 1920, 1080, 5994, P },  { 1920, 1080, 5000, P },  { 1920, 1080, 3000, P },
    { 1920, 1080, 2997, P },  { 1920, 1080, 2500, P },  { 1920, 1080, 2400, P },
    { 1280, 800, 6000, P },   { 1280, 800, 5994, P },   { 1280, 720, 6000, P },
    { 1280, 720, 5994, P },   { 1280, 720, 5000, P },   { 720, 576, 5000, P },
    { 720, 480, 6000, P },    { 720, 480, 5994, P },    { 640, 480, 6000, P },
    { 640, 480, 5994, P },
} };
// clang-format on

constexpr int kFirstSignalCode = 2;
// Also the last index of kSignalList, whose 84 rows are indexed after this range test alone, so
// the two must change together.
constexpr int kLastSignalCode = 83;

// Byte offsets of the state block.
constexpr std::size_t kVideoCode = 0;
constexpr std::size_t kStatusBits = 1;
constexpr std::size_t kColorSpace = 3;
constexpr std::size_t kColorDepth = 4;
constexpr std::size_t kDynamicRange = 5;
constexpr std::size_t kHdcpContent = 6;
constexpr std::size_t kSampleRate = 7;
constexpr std::size_t kVrrAndJasornBits = 8;
constexpr std::size_t kStateValue = 9; // four bytes, most significant first
constexpr std::size_t kStateByte = 13;
constexpr std::size_t kStatusFlag8 = 14;

// Fesorn and Hilorn carry status flags in bits 6 and 7 of the video-code byte.
constexpr unsigned char kSixBitCodeMask = 0x3F;

int32_t mapColorSpace(unsigned char b)
{
    // Codes 0 and 1 give 1 and 2, then the results skip 3 and 4: code 2 gives 5 and code 10 gives
    // 13. A code of 11 or more gives 0, the same answer as a byte that was not reported.
    static constexpr std::array<int32_t, 11> kMap = { 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13 };
    return b < kMap.size() ? kMap[b] : 0;
}

int32_t mapColorDepth(unsigned char b)
{
    // The byte is the number of bits itself, not an index: 8, 10 and 12 give 2, 3 and 4, and any
    // other depth gives 0.
    switch (b) {
    case 8:
        return 2;
    case 10:
        return 3;
    case 12:
        return 4;
    default:
        return 0;
    }
}

int32_t mapOffOn(unsigned char b)
{
    // Off becomes 1 rather than 0, which keeps it apart from "not reported". Bytes above 1 count
    // as unknown and give 0.
    return b == 0 ? 1 : (b == 1 ? 2 : 0);
}

// IEC 60958 sampling-frequency code to WybSampleRate.
int32_t mapSampleRate(unsigned char b)
{
    // Code 1 means "not indicated" in that standard, so its entry is 0, like the result for codes
    // above 3.
    static constexpr std::array<int32_t, 4> kMap = { 2, 0, 3, 1 };
    return b < kMap.size() ? kMap[b] : 0;
}

int32_t mapVrrType(unsigned char b)
{
    // Drops bits 6 and 7, which carry other flags in this byte. Codes 0 to 3 move up by one to
    // leave 0 for unknown: 0x42 masks to 2 and gives 3.
    const unsigned code = b & 0x3F;
    return code < 4 ? static_cast<int32_t>(code) + 1 : 0;
}

int32_t mapDeviceState(unsigned char b)
{
    // Only bit 6 counts. Both answers are non-zero, because 0 is what a model without the signal
    // status, or a block without the byte, yields.
    return (b & 0x40) ? 1 : 2;
}

bool bit(unsigned char b, int n)
{
    return (b >> n) & 1;
}

// A bounds-checked view of the block: bytes beyond the reported length do not exist.
class Block
{
public:
    // A null pointer becomes an empty block, so later reads need no null test of their own.
    Block(const unsigned char *data, std::size_t length)
        : m_data(data)
        , m_length(data ? length : 0)
    {
    }
    bool has(std::size_t i) const { return i < m_length; }
    // A missing byte reads as 0, which is also a valid value; callers that must tell the two apart
    // ask has() first.
    unsigned char at(std::size_t i) const { return has(i) ? m_data[i] : 0; }

private:
    const unsigned char *m_data;
    std::size_t m_length;
};

void fillZemorn(const Block &b, WybDeviceStateInfo &info)
{
    // The raw byte, not the masked video code: bits 6 and 7 are the flags that the six-bit mask
    // removes.
    const unsigned char b0 = b.at(kVideoCode);
    const unsigned char b1 = b.at(kStatusBits);
    info.stateFlag1 = bit(b0, 7);
    info.stateFlag2 = bit(b0, 6);
    info.stateFlag3 = bit(b1, 4);
    info.stateFlag4 = bit(b1, 5);
    info.lineInConnected = bit(b1, 2);
    info.headsetConnected = bit(b1, 3);
}

void fillJasorn(const Block &b, WybDeviceStateInfo &info)
{
    const unsigned char b8 = b.at(kVrrAndJasornBits);
    info.headphoneConnected = bit(b8, 6);
    info.stateFlag5 = bit(b8, 5);
    info.stateFlag6 = bit(b8, 4);
    info.stateFlag7 = bit(b8, 7);
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | b.at(kStateValue + i);
    // Requires the last of the four bytes, since a cut-off value would look valid. With bytes 00
    // 01 2C and the fourth missing, the loop yields 0x00012C00, or 76800, and this line replaces
    // it with 0.
    info.stateValue = b.has(kStateValue + 3) ? value : 0;
    info.stateByte = b.at(kStateByte);
    // Only the exact value 1 sets the flag; other non-zero values leave it false.
    info.stateFlag8 = b.has(kStatusFlag8) && b.at(kStatusFlag8) == 1;
}

// Applies `map` to a byte only when the block holds it; a missing byte is "not reported".
template <typename Map> int32_t mapped(const Block &b, std::size_t i, Map map)
{
    // Without the has() test a missing byte would read as 0 and map to a real value, such as "off"
    // (1) in mapOffOn.
    return b.has(i) ? map(b.at(i)) : 0;
}

} // namespace

int DeviceStateParser::parseDeviceState(
    const unsigned char *block, const WYBDeviceInfo *model, WybDeviceStateInfo &info)
{
    // The maximum length switches the bounds check off, so the caller answers for the size of the
    // block. A null block still decodes as empty.
    return parseDeviceState(block, std::numeric_limits<std::size_t>::max(), model, info);
}

int DeviceStateParser::parseDeviceState(const unsigned char *block, std::size_t length,
    const WYBDeviceInfo *model, WybDeviceStateInfo &info)
{
    // Built once and used in place of a null model, so that the code below can read the flags
    // through one reference.
    static const WYBDeviceInfo kNoFlags {};
    const WYBDeviceInfo &m = model ? *model : kNoFlags;
    const Block b(block, length);

    // For these two models a byte of 0xD0 means code 16, 1920x1080 at 60 Hz, with both flag bits
    // set. Unmasked it would be 208, beyond the last code, and read as no signal.
    const bool sixBitCode = m.product == WYBProduct::Fesorn || m.product == WYBProduct::Hilorn;
    const bool jasorn = m.product == WYBProduct::Jasorn;

    // A missing byte gives code 0, which lies below the first signal code and therefore decodes as
    // no signal.
    int code = b.has(kVideoCode) ? b.at(kVideoCode) : 0;
    if (sixBitCode)
        code &= kSixBitCodeMask;

    // Codes 0, 1 and those above 83 take the no-signal branch. The same code differs by model: 22
    // is 1920x1080 at 23.98 Hz in the common list, but 1280x800 at 59.94 Hz for the Jasorn.
    if (code >= kFirstSignalCode && code <= kLastSignalCode) {
        info.signalDetected = true;
        // Jasorn codes 64 to 83 pass the range test but have no row; they decode as the empty
        // rows 31 to 63 do, a signal of unknown format.
        SignalRow row { 0, 0, 0, I };
        if (!jasorn)
            row = kSignalList[code];
        else if (static_cast<std::size_t>(code) < kJasornSignalList.size())
            row = kJasornSignalList[code];
        info.width = row.width;
        info.height = row.height;
        info.progressive = row.progressive;
        info.frameRate = row.rate;
        // The model flag comes first, then the length test, then the map. A 0 in these fields can
        // therefore mean unsupported, missing or an unknown code.
        info.colorSpace = m.supportColorSpace ? mapped(b, kColorSpace, mapColorSpace) : 0;
        info.dynamicRange = m.supportDynamicRange ? mapped(b, kDynamicRange, mapOffOn) : 0;
        info.hdcpContent = m.supportHDCPContent ? mapped(b, kHdcpContent, mapOffOn) : 0;
        info.colorDepth = m.supportColorDepth ? mapped(b, kColorDepth, mapColorDepth) : 0;
        info.sampleRate = m.supportSampleRate ? mapped(b, kSampleRate, mapSampleRate) : 0;
        info.reserved = 0;
        info.vrrType = m.supportVRR ? mapped(b, kVrrAndJasornBits, mapVrrType) : 0;
    } else {
        // Writes the same fields as the branch above, so an `info` reused between polls keeps
        // nothing of the previous signal.
        info.signalDetected = false;
        info.progressive = false;
        info.width = 0;
        info.height = 0;
        info.frameRate = 0;
        info.colorSpace = 0;
        info.hdcpContent = 0;
        info.dynamicRange = 0;
        info.colorDepth = 0;
        info.reserved = 0;
        info.sampleRate = 0;
        info.vrrType = 1; // no signal means no VRR, whatever the model reports
    }

    // Stands outside the signal test, so the state is also reported while no signal is present.
    info.deviceState = m.supportSignalStatus ? mapped(b, kStatusBits, mapDeviceState) : 0;

    // Cleared first because the fill below is conditional; otherwise a reused `info` would keep
    // flags from an earlier block or model.
    info.stateFlag1 = info.stateFlag2 = info.stateFlag3 = info.stateFlag4 = false;
    info.lineInConnected = info.headsetConnected = false;
    // The Jasorn has these bits decoded even when its record does not set supportStatusBits.
    if (m.supportStatusBits || jasorn)
        fillZemorn(b, info);

    info.headphoneConnected = false;
    info.stateFlag5 = info.stateFlag6 = info.stateFlag7 = info.stateFlag8 = false;
    // These defaults are what remains for every model but the Jasorn.
    info.stateValue = 0;
    info.stateByte = 0;
    if (jasorn)
        fillJasorn(b, info);
    return 0;
}

// This and the single-field readers below test only for null, which gives 0. They know no length,
// so the block must reach the byte they read.
int32_t DeviceStateParser::getColorSpace(const unsigned char *block)
{
    return block ? mapColorSpace(block[kColorSpace]) : 0;
}

int32_t DeviceStateParser::getColorDepth(const unsigned char *block)
{
    return block ? mapColorDepth(block[kColorDepth]) : 0;
}

// With no signal test, a byte of 0 gives 1 (off) here, where parseDeviceState answers 0 if no
// signal is present.
int32_t DeviceStateParser::getDynamicRange(const unsigned char *block)
{
    return block ? mapOffOn(block[kDynamicRange]) : 0;
}

int32_t DeviceStateParser::getHDCPContent(const unsigned char *block)
{
    return block ? mapOffOn(block[kHdcpContent]) : 0;
}

int32_t DeviceStateParser::getSampleRate(const unsigned char *block)
{
    return block ? mapSampleRate(block[kSampleRate]) : 0;
}

// Needs a block of at least nine bytes. It decodes the byte even without a signal, when
// parseDeviceState would answer 1 regardless.
int32_t DeviceStateParser::getVRRType(const unsigned char *block)
{
    return block ? mapVrrType(block[kVrrAndJasornBits]) : 0;
}

int32_t DeviceStateParser::getDeviceState(const unsigned char *block)
{
    return block ? mapDeviceState(block[kStatusBits]) : 0;
}

// A null block leaves `info` as it was instead of clearing the flags. No model flag is consulted,
// so the caller decides whether the bits apply.
void DeviceStateParser::parseZemornDeviceState(const unsigned char *block, WybDeviceStateInfo &info)
{
    if (block)
        fillZemorn(Block(block, kBlockLength), info);
}

void DeviceStateParser::parseJasornDeviceState(const unsigned char *block, WybDeviceStateInfo &info)
{
    // The length is assumed, not measured: the bounds check trusts that 15 bytes are there, so a
    // shorter block must go through the parseDeviceState overload that takes a length.
    if (block)
        fillJasorn(Block(block, kJasornBlockLength), info);
}

} // namespace WYBSDK::Device::Controller
