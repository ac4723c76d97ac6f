// The serial flashes the camera chip knows: their ids, sizes, command families and the command
// sets the chip is loaded with, and the identification of the flash on an open camera.
#include "camerachip/SunplusCamera.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

// read, fast, RDSR, WREN, WRDI, sector, block, chip, program, AAI, EWSR, WRSR, mode
const SfCommandSet SF_MX_CMD
    = { 0x03, 0x0B, 0x05, 0x06, 0x04, 0x20, 0xD8, 0xC7, 0x02, 0xFF, 0xFF, 0x01, 0 };
const SfCommandSet SF_SST_CMD
    = { 0x03, 0xFF, 0x05, 0x06, 0x04, 0x20, 0x52, 0x60, 0x02, 0xAF, 0x50, 0x01, 1 };
const SfCommandSet SF_PMC_CMD
    = { 0x03, 0x0B, 0x05, 0x06, 0x04, 0xD7, 0xD8, 0xC7, 0x02, 0xFF, 0xFF, 0x01, 0 };
const SfCommandSet SF_EON_CMD
    = { 0x03, 0x0B, 0x05, 0x06, 0x04, 0x20, 0xD8, 0xC7, 0x02, 0xFF, 0xFF, 0x01, 0 };
const SfCommandSet SF_AMIC_CMD
    = { 0x03, 0x0B, 0x05, 0x06, 0x04, 0x20, 0xD8, 0xC7, 0x02, 0xFF, 0xFF, 0x01, 0 };
const SfCommandSet SF_ATM_CMD
    = { 0x03, 0x0B, 0x05, 0x06, 0x04, 0x20, 0xD8, 0xC7, 0x02, 0xFF, 0xFF, 0x01, 0 };
const SfCommandSet SF_MX32_CMD
    = { 0x03, 0x0B, 0x05, 0x06, 0x04, 0x20, 0xD8, 0xC7, 0x02, 0xFF, 0xFF, 0x01, 2 };
const SfCommandSet SF_ST_CMD
    = { 0x03, 0x0B, 0x05, 0x06, 0x04, 0xD8, 0xFF, 0xC7, 0x02, 0xFF, 0xFF, 0x01, 0 };

namespace {

struct SizeClass
{
    std::uint32_t size;
    std::initializer_list<int> types;
};

const SizeClass kSizes[] = {
    { 0x8000, { 64 } },
    { 0x10000, { 1, 2, 3, 5, 8, 9, 10, 15, 23, 58, 60, 62, 63, 65, 66, 67, 72 } },
    { 0x40000, { 12, 13, 32, 37, 38, 39, 40, 43, 44, 46, 70 } },
    { 0x80000, { 11, 19, 21, 25, 34, 35, 36, 41, 42, 45, 68, 71 } },
    { 0x100000, { 18, 20, 22, 26, 27, 29, 30, 52, 54, 55, 56, 57 } },
    { 0x200000, { 31 } },
    { 0x400000, { 47 } },
    { 0x800000, { 53 } },
    { 0x1000000, { 28 } },
};

// Selectors of the command-set load (wValue = selector << 8).
constexpr std::uint16_t kCommandIndex = 0x0700;
constexpr std::uint16_t kCommandValue = 0x0800;
constexpr std::uint16_t kFlashData = 0x0F00;
constexpr std::uint16_t kProgramMode = 0x1000;

constexpr std::uint32_t kSectorSize = 4096;

struct IdRow
{
    std::uint8_t reply[3];
    std::uint8_t flashType;
};

// Replies to the manufacturer/device id read (0x90).
constexpr IdRow kManufacturerRows[] = { { { 0xC2, 0x05, 0xC2 }, 1 }, { { 0xBF, 0x48, 0xBF }, 62 },
    { { 0x1C, 0x05, 0x1C }, 67 }, { { 0x42, 0x05, 0xC2 }, 72 }, { { 0x9D, 0x05, 0x7F }, 63 },
    { { 0x9D, 0x02, 0x7F }, 64 }, { { 0xC8, 0x05, 0xC8 }, 2 }, { { 0xA1, 0x05, 0xA1 }, 3 },
    { { 0x51, 0x05, 0x51 }, 5 }, { { 0x51, 0x10, 0x51 }, 6 }, { { 0xC2, 0x10, 0xC2 }, 7 },
    { { 0x9D, 0x05, 0xC4 }, 8 }, { { 0xEF, 0x05, 0xEF }, 10 }, { { 0xC2, 0x12, 0xC2 }, 11 },
    { { 0xC2, 0x14, 0xC2 }, 13 }, { { 0xBA, 0x14, 0xBA }, 13 }, { { 0x5E, 0x14, 0x5E }, 12 },
    { { 0xC8, 0x10, 0xC8 }, 14 }, { { 0xE0, 0x05, 0xE0 }, 15 }, { { 0xEF, 0x10, 0xEF }, 17 },
    { { 0xEF, 0x12, 0xEF }, 45 }, { { 0xEF, 0x11, 0xEF }, 46 } };

// Replies to the electronic signature read (0xAB).
constexpr IdRow kSignatureRows[] = { { { 0x9D, 0x7B, 0x7F }, 65 } };

// Replies to the JEDEC id read (0x9F).
constexpr IdRow kJedecRows[] = { { { 0x1F, 0x65, 0x00 }, 66 }, { { 0xC2, 0x22, 0x10 }, 60 },
    { { 0xC2, 0x20, 0x10 }, 58 }, { { 0xC2, 0x22, 0x11 }, 59 }, { { 0xC8, 0x40, 0x13 }, 19 },
    { { 0xC2, 0x20, 0x14 }, 20 }, { { 0x85, 0x60, 0x13 }, 21 }, { { 0xEF, 0x40, 0x14 }, 22 },
    { { 0x1C, 0x31, 0x13 }, 68 }, { { 0x1C, 0x30, 0x13 }, 71 }, { { 0x85, 0x60, 0x10 }, 23 },
    { { 0xA1, 0x31, 0x11 }, 4 }, { { 0x1C, 0x31, 0x10 }, 67 }, { { 0xC8, 0x40, 0x11 }, 14 },
    { { 0x7F, 0x9D, 0x2F }, 64 }, { { 0x7F, 0x9D, 0x20 }, 63 }, { { 0xEF, 0x30, 0x11 }, 17 },
    { { 0xC8, 0x40, 0x10 }, 2 }, { { 0xC2, 0x20, 0x13 }, 25 }, { { 0x7F, 0x9D, 0x54 }, 26 },
    { { 0x7F, 0x9D, 0x44 }, 27 }, { { 0x1C, 0x31, 0x12 }, 70 }, { { 0xC8, 0x60, 0x18 }, 28 },
    { { 0xC8, 0x60, 0x14 }, 29 }, { { 0xEF, 0x50, 0x14 }, 30 }, { { 0xC8, 0x40, 0x15 }, 31 },
    { { 0xC8, 0x40, 0x12 }, 32 }, { { 0x1C, 0x31, 0x11 }, 69 }, { { 0xC2, 0x20, 0x11 }, 7 },
    { { 0x00, 0x62, 0x06 }, 33 }, { { 0xC2, 0x20, 0x15 }, 13 }, { { 0x51, 0x40, 0x11 }, 6 },
    { { 0xC2, 0x23, 0x12 }, 11 }, { { 0xEF, 0x30, 0x10 }, 10 }, { { 0xC4, 0xD9, 0x20 }, 8 },
    { { 0xBA, 0x20, 0x13 }, 18 }, { { 0xE0, 0x40, 0x13 }, 34 }, { { 0x68, 0x40, 0x13 }, 36 },
    { { 0xC2, 0x20, 0x12 }, 38 }, { { 0x85, 0x60, 0x11 }, 24 }, { { 0x85, 0x40, 0x12 }, 40 },
    { { 0xA1, 0x40, 0x13 }, 42 }, { { 0xA1, 0x28, 0x13 }, 41 }, { { 0xA1, 0x28, 0x12 }, 43 },
    { { 0xEF, 0x30, 0x13 }, 45 }, { { 0xEF, 0x30, 0x12 }, 46 }, { { 0x0B, 0x40, 0x11 }, 48 },
    { { 0x68, 0x40, 0x10 }, 50 }, { { 0x68, 0x40, 0x11 }, 51 }, { { 0xC2, 0x23, 0x14 }, 52 },
    { { 0xC2, 0x20, 0x17 }, 53 }, { { 0x5E, 0x60, 0x14 }, 54 }, { { 0x85, 0x60, 0x14 }, 55 },
    { { 0xC8, 0x40, 0x14 }, 56 }, { { 0x1C, 0x30, 0x14 }, 57 } };

template <std::size_t N> std::uint8_t matchRow(const IdRow (&rows)[N], const std::uint8_t reply[3])
{
    for (const auto &row : rows) {
        if (std::memcmp(row.reply, reply, 3) == 0)
            return row.flashType;
    }
    return 0;
}
const SfCommandSet &commandSetOf(std::uint8_t family)
{
    switch (family) {
    case 1:
        return SF_SST_CMD;
    case 2:
        return SF_PMC_CMD;
    case 3:
        return SF_EON_CMD;
    case 4:
        return SF_AMIC_CMD;
    case 5:
        return SF_ATM_CMD;
    case 6:
        return SF_MX32_CMD;
    default:
        return SF_MX_CMD;
    }
}

core *readyCore(const SunplusCamera &camera)
{
    core *chip = camera.chipCore();
    return chip && chip->interface && chip->registerUnit ? chip : nullptr;
}

} // namespace

bool CHKInputFlashType(std::uint8_t flashType)
{
    if (flashType <= 72)
        return true;
    std::fputs("CHKInputFlashType error.\n", stdout);
    std::fflush(stdout);
    return false;
}

// ---- command sets and sizes -------------------------------------------------------------

std::uint8_t core::GetSfType(std::uint8_t flashType) const
{
    if (flashType >= 58 && flashType <= 61)
        return 6;
    if (flashType == 62)
        return 1;
    if (flashType >= 63 && flashType <= 65)
        return 2;
    if (flashType == 66)
        return 5;
    if (flashType >= 67 && flashType <= 71)
        return 3;
    if (flashType == 72)
        return 4;
    if (flashType == 73)
        return 10;
    return 0;
}

namespace {

int loadCommandSet(extunit &unit, const SfCommandSet &set)
{
    // The chip takes the set one entry at a time: index on selector 7, value on selector 8.
    // Only the closing GET_LEN decides the result, as the chip answers the entries blindly.
    for (std::uint8_t index = 1; index <= 12; ++index) {
        std::uint8_t byte = index;
        unit.XU_SET_CUR(kCommandIndex, 1, &byte);
        byte = set[index - 1];
        unit.XU_SET_CUR(kCommandValue, 1, &byte);
    }
    std::uint8_t mode = set[12];
    unit.XU_SET_CUR(kProgramMode, 1, &mode);
    std::uint32_t length = 0;
    return unit.XU_GET_LEN(kFlashData, length);
}

} // namespace

int core::SetFlashType(std::uint8_t flashType)
{
    if (!registerUnit)
        return kFlashNoUnit;
    sfType = GetSfType(flashType);
    return loadCommandSet(*registerUnit, commandSetOf(sfType));
}

int core::SetFlashType()
{
    if (!registerUnit)
        return kFlashNoUnit;
    return loadCommandSet(*registerUnit, sfType == 6 ? SF_MX_CMD : commandSetOf(sfType));
}

int core::GetFlashSize(std::uint8_t flashType, std::uint32_t &size) const
{
    // Every type not listed, 0 and 73 up among them, counts as 128 KB.
    size = 0x20000;
    for (const auto &row : kSizes) {
        if (std::find(row.types.begin(), row.types.end(), flashType) != row.types.end())
            size = row.size;
    }
    return 0;
}

int core::DownloadSectorCount(std::uint32_t length, std::uint8_t flashType, bool wholeFlash) const
{
    if (!wholeFlash)
        return static_cast<int>(
            (static_cast<std::uint64_t>(length) + kSectorSize - 1) / kSectorSize);
    std::uint32_t size = 0;
    GetFlashSize(flashType, size);
    // Exactly the sectors of the flash: one more would address past its end, which the chip
    // wraps round to the boot sector.
    return static_cast<int>(size / kSectorSize);
}

// ---- identification on an open camera --------------------------------------------------

int SunplusCamera::Get_FlashSize(std::uint8_t flashType, std::uint32_t &size)
{
    core *chip = readyCore(*this);
    return chip ? chip->GetFlashSize(flashType, size) : -1;
}

int SunplusCamera::Get_FlashType(std::uint8_t &flashType)
{
    core *chip = readyCore(*this);
    if (!chip)
        return -1;
    flashType = 0;
    // The reads' results are not consulted: a failed read leaves the reply as it was and
    // only a listed reply names a flash.
    std::uint8_t reply[3] = {};
    chip->ReadSF_Method(reply, 0x90);
    flashType = matchRow(kManufacturerRows, reply);
    if (flashType == 0) {
        chip->ReadSF_Method(reply, 0xAB);
        flashType = matchRow(kSignatureRows, reply);
    }
    if (flashType == 0) {
        chip->ReadSF_Method(reply, 0x9F);
        flashType = matchRow(kJedecRows, reply);
    }
    if (reply[0] == 0x30 && reply[1] == 0x64 && reply[2] == 0x78)
        flashType = 73;
    std::uint32_t size = 0;
    if (flashType != 0)
        chip->GetFlashSize(flashType, size);
    chip->identifiedFlashSize = size;
    return 0;
}
