// State and answers of the simulated scaler chip for the SDK's chip layer.
#include "SimScalerFeatures.h"

#include "SimHidEdidBridge.h"

#include <wybplatform/ScalerChipCommands.h>

#include <algorithm>
#include <cstring>

namespace wyb::platform::sim {

namespace sc = wyb::platform::scaler;

namespace {

// Value sizes of the "get" commands.
std::size_t sizeOf(std::uint32_t command)
{
    // This size sets how many zero bytes an unset value answers, how wide setNumber() stores and
    // where answer() pads or cuts a set. Codes not listed count as one byte, so a wider get
    // command needs its own case.
    switch (command) {
    case sc::kGetVideoStable:
    case sc::kGetCableConnect:
    case sc::kGetUsbDescriptionIndex:
    case sc::kGetCdc:
    case sc::kGetHdr2Sdr:
    case sc::kGetForceSpeed:
        return 4;
    case sc::kGetHdmiGain:
    case sc::kGetAuxInGain:
    case sc::kGetAdcGain:
    case sc::kGetHpOutGain:
    case sc::kGetMixerSource:
        return 2;
    case sc::kGetRawTimingInfo:
        return 40;
    case sc::kGetCustomerVersion:
        return 128;
    case sc::kGetCustomerProprietary:
        return 32;
    case sc::kGetHdrMetadata:
        return 29;
    default:
        return 1;
    }
}

// Leading parameter bytes of a command's payload (after which the value follows).
std::size_t parameterBytes(std::uint32_t getCommand)
{
    // Must agree with parameterOf(): the bytes skipped here are the ones read there as the
    // parameter.
    switch (getCommand) {
    case sc::kGetGpio:
        return 2;
    case sc::kGetMixerSource:
        return 1;
    default:
        return 0;
    }
}

// Picks the slot within a command. GPIO bytes 01 02 give 0x0102, high byte first, unlike the
// little-endian values. Data too short for a parameter falls back to slot 0.
std::uint32_t parameterOf(std::uint32_t getCommand, const std::vector<std::uint8_t> &data)
{
    if (getCommand == sc::kGetGpio && data.size() >= 2)
        return (std::uint32_t(data[0]) << 8) | data[1];
    if (getCommand == sc::kGetMixerSource && !data.empty())
        return data[0];
    return 0;
}

// Also decides which set commands exist, since answer() takes a set code as its get code plus one.
// A get code left out here loses both directions.
bool isGet(std::uint32_t command)
{
    switch (command) {
    case sc::kGetGpio: case sc::kGetVideoStable: case sc::kGetRawTimingInfo:
    case sc::kGetAudioSamplingRate: case sc::kGetAudioFormat: case sc::kGetCableConnect:
    case sc::kGetDefaultEdidTable: case sc::kGetEdidMode: case sc::kGetHdmiGain:
    case sc::kGetAuxInGain: case sc::kGetAdcGain: case sc::kGetHpOutGain:
    case sc::kGetMixerSource: case sc::kGetDacHpMute: case sc::kGetSystemInfo:
    case sc::kGetCustomerVersion: case sc::kGetHdcp: case sc::kGetCustomerProprietary:
    case sc::kGetUsbDescriptionIndex: case sc::kGetNonPcm: case sc::kGetCdc:
    case sc::kGetHdr2Sdr: case sc::kGetHdrMetadata: case sc::kGetVrrFollow:
    case sc::kGetForceSpeed:
        return true;
    default:
        return false;
    }
}

} // namespace

SimScalerFeatures::SimScalerFeatures()
{
    using Descriptor = std::array<std::uint8_t, 18>;
    const Descriptor k1080p60 = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E};
    const Descriptor k1440p60 = {0x56, 0x5E, 0x00, 0xA0, 0xA0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21, 0x00, 0x00, 0x1A};
    const Descriptor k1080w60 = {0x58, 0x4D, 0x00, 0xB8, 0xA1, 0x38, 0x14, 0x40, 0xF8, 0x2C, 0x45, 0x00, 0x1D, 0x50, 0x31, 0x00, 0x00, 0x1E};
    const Descriptor k1080p144 = {0xFC, 0x7E, 0x80, 0x88, 0x70, 0x38, 0x12, 0x40, 0x18, 0x20, 0x35, 0x00, 0x20, 0x2F, 0x21, 0x00, 0x00, 0x1E};
    const auto image = SimHidEdidBridge::sampleEdid({k1080p60, k1440p60, k1080w60, k1080p144});
    // All seven tables start out equal: the sample image in front, zeros up to 384 bytes. The copy
    // has no bound of its own, so the image must fit.
    for (auto &table : edidTables) {
        table.assign(384, 0);
        std::copy(image.begin(), image.end(), table.begin());
    }
    setNumber(sc::kGetDefaultEdidTable, 2);
    setNumber(sc::kGetEdidMode, 4);
    setNumber(sc::kGetAuxInGain, 0);
    // Mixer sources are kept per mixer. A mixer not set here reads as two zero bytes.
    setNumber(sc::kGetMixerSource, 7, sc::kMixerUacOut2);
    setNumber(sc::kGetMixerSource, 7, sc::kMixerI2sOut);
    setNumber(sc::kGetMixerSource, 7, sc::kMixerDacHeadphone);
    const std::string info = "Sim Scaler 1.2.3";
    setValue(sc::kGetSystemInfo, std::vector<std::uint8_t>(info.begin(), info.end() + 1));
    // Same 128 bytes as sizeOf() gives for this command, because setValue() does not adjust
    // lengths; the zeros after the text end it.
    std::vector<std::uint8_t> customer(128, 0);
    const std::string ap = "AP 2.0.7";
    std::copy(ap.begin(), ap.end(), customer.begin());
    setValue(sc::kGetCustomerVersion, customer);
    mcuRegisters[4] = 1;
    mcuRegisters[5] = 2;
    mcuRegisters[6] = 0;
    mcuRegisters[7] = 15;
}

// The parameter fills the upper 32 bits, so slots of one command never collide: parameter 2 of
// command 0x2010 gives 0x0000000200002010.
std::uint64_t SimScalerFeatures::key(std::uint32_t getCommand, std::uint32_t parameter)
{
    return (std::uint64_t(parameter) << 32) | getCommand;
}

std::vector<std::uint8_t> SimScalerFeatures::value(std::uint32_t getCommand, std::uint32_t parameter) const
{
    const auto it = m_values.find(key(getCommand, parameter));
    if (it != m_values.end())
        return it->second;
    // A value never stored still answers with its full length, so the caller sees zeros and not an
    // empty reply.
    return std::vector<std::uint8_t>(sizeOf(getCommand), 0);
}

// Replaces what the slot held and keeps the bytes at the length given, which is then the length
// answered.
void SimScalerFeatures::setValue(std::uint32_t getCommand, std::vector<std::uint8_t> bytes,
                                 std::uint32_t parameter)
{
    m_values[key(getCommand, parameter)] = std::move(bytes);
}

void SimScalerFeatures::setNumber(std::uint32_t getCommand, std::int64_t number, std::uint32_t parameter)
{
    std::vector<std::uint8_t> bytes(sizeOf(getCommand), 0);
    // Low byte first: 300 in a two-byte value becomes 2C 01. Higher bytes that do not fit are
    // dropped, and bytes past the eighth stay zero.
    for (std::size_t i = 0; i < bytes.size() && i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>((static_cast<std::uint64_t>(number) >> (8 * i)) & 0xFF);
    setValue(getCommand, bytes, parameter);
}

std::int64_t SimScalerFeatures::number(std::uint32_t getCommand, std::uint32_t parameter) const
{
    const auto bytes = value(getCommand, parameter);
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 8; ++i)
        n |= std::uint64_t(bytes[i]) << (8 * i);
    // Sign-extend the value's own width.
    const std::size_t bits = std::min<std::size_t>(bytes.size(), 8) * 8;
    // FF FF gives 0xFFFF with bit 15 set, so the upper 48 bits are filled and the result is -1; a
    // single byte 200 reads as -56. The checks on bits keep out shifts by 64 or by a negative
    // count, both undefined.
    if (bits < 64 && bits > 0 && (n >> (bits - 1)) & 1)
        n |= ~std::uint64_t(0) << bits;
    return static_cast<std::int64_t>(n);
}

bool SimScalerFeatures::answer(std::uint32_t command, const std::vector<std::uint8_t> &data,
                               std::vector<std::uint8_t> &reply, bool &refuse)
{
    // Codes outside this range are neither recorded nor allowed to touch reply or refuse.
    if (command < 0x2000 || command > 0x20FF)
        return false;
    // Recorded before the checks below, so refused and unknown commands in the range show up in
    // the list too.
    commands.push_back(command);
    refuse = refused.count(command) != 0;
    if (refuse)
        return true;

    switch (command) {
    case sc::kReboot:
        ++reboots;
        return true;
    case sc::kGetEdidTable: {
        // The header is the table index, then the length with its low byte first: 80 01 means 384.
        if (data.size() < 3 || data[0] >= edidTables.size()) {
            refuse = true;
            return true;
        }
        const std::size_t length = data[1] | (std::size_t(data[2]) << 8);
        const auto &table = edidTables[data[0]];
        // A length beyond the table is cut, so asking for 512 bytes returns the 384 held.
        reply.assign(table.begin(), table.begin() + long(std::min(length, table.size())));
        return true;
    }
    case sc::kSetEdidTable: {
        if (data.size() < 3 || data[0] >= edidTables.size()) {
            refuse = true;
            return true;
        }
        // The announced length is limited to the bytes that really came, and the copy below also
        // to the table size. Bytes of the table past the copied part keep their old content.
        const std::size_t length = std::min<std::size_t>(data[1] | (std::size_t(data[2]) << 8), data.size() - 3);
        auto &table = edidTables[data[0]];
        std::copy(data.begin() + 3, data.begin() + 3 + long(std::min(length, table.size())), table.begin());
        return true;
    }
    case sc::kGetExternalMcu:
        if (data.size() < 3) {
            refuse = true;
            return true;
        }
        // The index is a single byte and the array has 256 entries, so no range check is needed.
        reply.push_back(mcuRegisters[data[2]]);
        return true;
    case sc::kSendExternalMcu:
        if (data.size() < 4) {
            refuse = true;
            return true;
        }
        mcuRegisters[data[2]] = data[3];
        return true;
    case sc::kBurnUsbDescription:
        // Two little-endian 32-bit numbers come first, speed and then index; the rest is the
        // description, empty when exactly 8 bytes arrive.
        if (data.size() < 8) {
            refuse = true;
            return true;
        }
        burnedSpeed = int(data[0] | (data[1] << 8) | (data[2] << 16) | (data[3] << 24));
        burnedIndex = int(data[4] | (data[5] << 8) | (data[6] << 16) | (data[7] << 24));
        burnedDescription.assign(data.begin() + 8, data.end());
        return true;
    default:
        break;
    }

    if (isGet(command)) {
        reply = value(command, parameterOf(command, data));
        return true;
    }
    // What is left can only be a set command, whose value is stored under the get code just below
    // it so that the next get returns it.
    const std::uint32_t getCommand = command - 1;
    if (!isGet(getCommand))
        return false;
    const std::size_t skip = parameterBytes(getCommand);
    if (data.size() < skip) {
        refuse = true;
        return true;
    }
    std::vector<std::uint8_t> bytes(data.begin() + long(skip), data.end());
    // Short values are padded with zeros and long ones cut. A mixer source set with 01 07 is
    // stored for parameter 1 as 07 00.
    bytes.resize(sizeOf(getCommand), 0);
    setValue(getCommand, bytes, parameterOf(getCommand, data));
    return true;
}

} // namespace wyb::platform::sim
