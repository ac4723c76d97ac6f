// AT command codes of the scaler chip as the SDK's chip layer speaks to it, shared by that
// layer and the simulated chip.
//
// Codes 4, 5, 8 and 9 are the chip firmware's own. The others belong to our layer over the
// chip I/O library; real chips do not know them, so the layer sends them only to the
// simulated chip and fails them cleanly on hardware. Multi-byte values travel little-endian.
// Every "get" code is followed by its "set" code (get + 1) where the chip can be written.
#pragma once

#include <cstdint>

namespace wyb::platform::scaler {

// The firmware's own.
constexpr std::uint32_t kSetLedByte = 4;     // payload: the LED byte
constexpr std::uint32_t kGetLedByte = 5;     // answer: the LED byte
constexpr std::uint32_t kSetDolbyDevice = 8; // payload: 0 on, 1 off
constexpr std::uint32_t kGetDolbyDevice = 9; // answer: 0 when on

// Whether `command` is one of the firmware's own codes above.
constexpr bool isFirmwareCommand(std::uint32_t command)
{
    return command == kSetLedByte || command == kGetLedByte || command == kSetDolbyDevice
        || command == kGetDolbyDevice;
}

// Our layer's. The payload's leading parameter bytes, where there are any, are given first.
constexpr std::uint32_t kGetGpio = 0x2001;            // group, pin -> 1 byte
constexpr std::uint32_t kGetVideoStable = 0x2002;     // -> u32
constexpr std::uint32_t kGetRawTimingInfo = 0x2003;   // -> 40-byte timing record
constexpr std::uint32_t kGetAudioSamplingRate = 0x2004; // -> 1 byte frequency type
constexpr std::uint32_t kGetAudioFormat = 0x2005;     // -> 1 byte format code
constexpr std::uint32_t kGetCableConnect = 0x2006;    // -> u32

constexpr std::uint32_t kGetDefaultEdidTable = 0x2010; // -> 1 byte index
constexpr std::uint32_t kSetDefaultEdidTable = 0x2011;
constexpr std::uint32_t kGetEdidTable = 0x2012;  // index, u16 length -> the bytes
constexpr std::uint32_t kSetEdidTable = 0x2013;  // index, u16 length, the bytes
constexpr std::uint32_t kGetEdidMode = 0x2014;   // -> 1 byte policy code
constexpr std::uint32_t kSetEdidMode = 0x2015;
constexpr std::uint32_t kReboot = 0x2016;

constexpr std::uint32_t kGetHdmiGain = 0x2020;   // -> i16
constexpr std::uint32_t kSetHdmiGain = 0x2021;
constexpr std::uint32_t kGetAuxInGain = 0x2022;  // -> i16
constexpr std::uint32_t kSetAuxInGain = 0x2023;
constexpr std::uint32_t kGetAdcGain = 0x2024;    // -> i16
constexpr std::uint32_t kSetAdcGain = 0x2025;
constexpr std::uint32_t kGetHpOutGain = 0x2026;  // -> i16
constexpr std::uint32_t kSetHpOutGain = 0x2027;
constexpr std::uint32_t kGetMixerSource = 0x2028; // mixer -> u16 source mask
constexpr std::uint32_t kSetMixerSource = 0x2029;
constexpr std::uint32_t kGetDacHpMute = 0x202A;  // -> 1 byte
constexpr std::uint32_t kSetDacHpMute = 0x202B;

constexpr std::uint32_t kGetExternalMcu = 0x2030;  // 3, 53, register -> 1 byte
constexpr std::uint32_t kSendExternalMcu = 0x2031; // 3, 53, register, value

constexpr std::uint32_t kGetSystemInfo = 0x2040;      // -> NUL-terminated text
constexpr std::uint32_t kGetCustomerVersion = 0x2041; // -> 128-byte record
constexpr std::uint32_t kGetHdcp = 0x2042;            // -> 1 byte
constexpr std::uint32_t kSetHdcp = 0x2043;

constexpr std::uint32_t kGetCustomerProprietary = 0x2050; // -> 32-byte record
constexpr std::uint32_t kSetCustomerProprietary = 0x2051;
constexpr std::uint32_t kBurnUsbDescription = 0x2052;     // i32 speed, i32 index, file bytes
constexpr std::uint32_t kGetUsbDescriptionIndex = 0x2053; // -> u32
constexpr std::uint32_t kSetUsbDescriptionIndex = 0x2054;
constexpr std::uint32_t kGetNonPcm = 0x2055;              // -> 1 byte
constexpr std::uint32_t kSetNonPcm = 0x2056;
constexpr std::uint32_t kGetCdc = 0x2057;                 // -> u32
constexpr std::uint32_t kSetCdc = 0x2058;
constexpr std::uint32_t kGetHdr2Sdr = 0x2059;             // -> u32
constexpr std::uint32_t kSetHdr2Sdr = 0x205A;
constexpr std::uint32_t kGetHdrMetadata = 0x205B;         // -> 29-byte DRM record
constexpr std::uint32_t kGetVrrFollow = 0x205C;           // -> 1 byte
constexpr std::uint32_t kSetVrrFollow = 0x205D;
constexpr std::uint32_t kGetForceSpeed = 0x205E;          // -> u32
constexpr std::uint32_t kSetForceSpeed = 0x205F;

// Mixers of the source-mask commands.
constexpr std::uint8_t kMixerUacOut2 = 0;
constexpr std::uint8_t kMixerI2sOut = 1;
constexpr std::uint8_t kMixerDacHeadphone = 2;

} // namespace wyb::platform::scaler
