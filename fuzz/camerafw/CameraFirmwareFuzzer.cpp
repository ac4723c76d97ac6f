// Feeds arbitrary images to the camera firmware identification, header and boot-block readers. The
// input is copied into a buffer of exactly its size so the sanitizer sees any read past its end.
#include "camerachip/CameraFirmwareImage.h"
#include "camerachip/MultiChipBootBlock.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0x12000)
        return 0;
    std::vector<uint8_t> image(data, data + size);
    const uint8_t *p = image.data();
    const int length = static_cast<int>(size);

    CheckBinaryCodeForIC(p, length);
    char letter = 0;
    int type = 0;
    std::uint32_t offset = 0;
    GetFWType_056(p, letter, length);
    GetFWCodeOffset_056(p, length, offset);
    GetFWCustomSector_056(p, length, offset);
    GetFWType_062(p, type, length);
    GetFWCodeOffset_062(p, length, offset);
    GetFWCustomSector_062(p, length, offset);
    info_camera_bin info;
    Get_information_BIN(info, p, length);
    // The multi-chip download reads a device's memory and an image's boot block and QIX tag
    // (and may replace the boot block in place).
    const sunplus::MultiChipMemory device = sunplus::readMultiChipMemory(p, size);
    std::uint16_t version1 = 0;
    std::uint16_t version2 = 0;
    sunplus::multiChipImageMode(
        image.data(), static_cast<std::uint32_t>(size), device, version1, version2);
    if (size >= sizeof(PREFIX_CODE_SELECT)) {
        PREFIX_CODE_SELECT header;
        std::memcpy(&header, p, sizeof header);
        PrefixCodeSwap(header);
    }
    return 0;
}
