// Decodes the state block (extension-unit selector 10) of a capture card into WybDeviceStateInfo.
#pragma once

#include <wybsdk/WybDeviceStateInfo.h>

#include <cstddef>
#include <cstdint>

namespace WYBSDK::Device {
struct WYBDeviceInfo;
}

namespace WYBSDK::Device::Controller {

// Static operations without state; any thread may call them.
//
// The state block is a hardware format whose length the device reports. Bytes 0 to 8 are read for
// every model, bytes 9 to 14 for the Jasorn as well. The overloads that take a length never read
// past it: a field whose byte lies beyond the block is left "not reported" (0 or false), so a short
// block from a faulty or simulated device cannot make the parser read foreign memory.
class DeviceStateParser
{
public:
    // Fills every field of `info` except `compressedAudio` as the model record allows.
    // Without a length the block must hold all the bytes the model's layout has (9, or 15 for the
    // Jasorn). A null model record decodes as a model without any state flag. Always answers 0.
    static int parseDeviceState(
        const unsigned char *block, const WYBDeviceInfo *model, WybDeviceStateInfo &info);
    static int parseDeviceState(const unsigned char *block, std::size_t length,
        const WYBDeviceInfo *model, WybDeviceStateInfo &info);

    // Value maps of single fields, without a model flag or signal test. Each reads one fixed byte.
    static int32_t getColorSpace(const unsigned char *block);
    static int32_t getColorDepth(const unsigned char *block);
    static int32_t getDynamicRange(const unsigned char *block);
    static int32_t getHDCPContent(const unsigned char *block);
    static int32_t getSampleRate(const unsigned char *block);
    static int32_t getVRRType(const unsigned char *block);
    static int32_t getDeviceState(const unsigned char *block);

    // Status flags 1 to 4 and the line-in and headset bits of bytes 0 and 1.
    static void parseZemornDeviceState(const unsigned char *block, WybDeviceStateInfo &info);
    // The Jasorn's headphone bit, status flags 5 to 8, state value and state byte (bytes 8 to 14).
    static void parseJasornDeviceState(const unsigned char *block, WybDeviceStateInfo &info);

    // Bytes a model's layout reads: 9, or 15 for the Jasorn.
    static constexpr std::size_t kBlockLength = 9;
    static constexpr std::size_t kJasornBlockLength = 15;
};

} // namespace WYBSDK::Device::Controller
