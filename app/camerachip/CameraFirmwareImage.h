// Firmware images of the Sunplus camera chip: which chip an image is for, where its code and
// custom sector start, and the USB identity and custom version it carries. Pure functions on an
// image in memory: every read is bounded by the given size (the images come from outside).
#pragma once

#include <cstddef>
#include <cstdint>

// kIOReturnError, the failure the look-ups report.
inline constexpr int kFirmwareImageError = static_cast<int>(0xE00002BC);
inline constexpr int kImageCodeUnknown = 114;

// Big-endian header of a type-3 image of the 062 layout (the first 100 bytes).
#pragma pack(push, 1)
struct PREFIX_CODE_SELECT
{
    std::uint16_t signature;
    std::uint32_t size;
    std::uint8_t count;
    std::uint8_t selected; // 0xFF: entry 0
    std::uint8_t reserved[4];
    struct Entry
    {
        std::uint32_t values[3]; // the second is the code offset
        std::uint8_t rest[32];
    } entries[2];
};
#pragma pack(pop)
static_assert(sizeof(PREFIX_CODE_SELECT) == 100);

struct info_camera_bin
{
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t release = 0;
    std::uint16_t customVersion = 0;
};

// The image code (99 to 114; 114: no known layout).
int CheckBinaryCodeForIC(const std::uint8_t *image, int size);
// True when an image of that code may be written to a chip of that ASIC type.
bool imageFitsChip(int imageCode, int asicType);

// 056 layout: letter S, V, W, X or Y; Y answers kFirmwareImageError.
int GetFWType_056(const std::uint8_t *image, char &letter, int size);
int GetFWCodeOffset_056(const std::uint8_t *image, int size, std::uint32_t &offset);
int GetFWCustomSector_056(const std::uint8_t *image, int size, std::uint32_t &offset);
// 062 layout: type 0 to 3.
int GetFWType_062(const std::uint8_t *image, int &type, int size);
int GetFWCodeOffset_062(const std::uint8_t *image, int size, std::uint32_t &offset);
int GetFWCustomSector_062(const std::uint8_t *image, int size, std::uint32_t &offset);
void PrefixCodeSwap(PREFIX_CODE_SELECT &header);
// The identity an image carries: 0, or 1 for an image of no known layout (nothing written).
int Get_information_BIN(info_camera_bin &info, const std::uint8_t *image, int length);

std::uint16_t swap_uint16(std::uint16_t value);
std::int16_t swap_int16(std::int16_t value);
std::uint32_t swap_uint32(std::uint32_t value);
std::int32_t swap_int32(std::int32_t value);
