// Feeds arbitrary images to the EDID, DisplayID and HDR decoders. The input is copied into a
// buffer of exactly its size so the sanitizer sees any read or write past the given length.
#include "wybsdk/WybEDIDUtility.h"
#include "wybsdk/WybHDRUtility.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace WYBSDK::Utility;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    std::vector<uint8_t> image(data, data + size);
    uint8_t *p = image.data();
    const int length = static_cast<int>(size);

    int width = 0, height = 0, rate = 0, offset = 0;
    bool preferred = false;
    for (int slot = -1; slot <= 5; ++slot) {
        if (getDetailedTimingOffset(p, length, slot, offset) != 0)
            continue;
        if (offset < 0 || offset + 18 > length)
            std::abort(); // callers read 18 bytes at a slot offset without checking it again
        (void)parseEDIDDetailedTimingDescriptor(p + offset, width, height, rate);
    }
    for (int n = 0; n < 16; ++n) {
        if (parseEDIDExtensionDetailedTimingOffset(p, length, n, offset) != 0)
            break;
        if (offset < 0 || offset + 18 > length)
            std::abort(); // an offset the scan hands out must lie inside the image
    }
    for (int n = 0; n < 13; ++n) {
        if (getType1TimingDetailedOffset(p, length, n, offset) != 0)
            break;
        if (offset + 20 > length)
            std::abort();
        (void)parseDIDType1TimingDetailed(p + offset, width, height, rate, preferred);
        (void)setDIDType1TimingDetailedPreferred(p + offset);
        (void)clearDIDType1TimingDetailedPreferred(p + offset);
    }
    (void)isExistVRR(p, length);
    (void)checksumEDID(p, length);
    (void)validEDID(p, length);
    if (DIDSectionChecksum(p, length) == 0) {
        // A sealed section sums to 0 up to and including its checksum byte.
        unsigned sum = 0;
        for (int i = 257; i <= 261 + p[258]; ++i)
            sum += p[i];
        if ((sum & 0xFF) != 0)
            std::abort();
    }
    if (EDIDBlockChecksum(p, length) == 0 && validEDID(p, length) != 0)
        std::abort();

    if (size >= 18)
        (void)parseEDIDDetailedTimingDescriptor(p, width, height, rate);
    if (size >= 20)
        (void)parseDIDType1TimingDetailed(p, width, height, rate, preferred);
    if (size >= static_cast<size_t>(kHDRMetadataBlockSize)) {
        WYBSDK::Graph::HDR::WybHDRMetadata metadata;
        WYBSDK::Graph::HDR::WybMasteringDisplayColorVolume primaries;
        parseHDRMetadata(p, metadata);
        updateDisplayPrimaries(p, primaries);
    }
    return 0;
}
