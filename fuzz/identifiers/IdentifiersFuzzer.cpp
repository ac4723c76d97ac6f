// Feeds arbitrary bytes to the Base64 codec and every identifier and path parser: none may
// crash, read out of bounds or throw, and encoding must round-trip.
#include "wybsdk/WybDeviceIdentifier.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace WYBSDK::Utility;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);

    if (decodeBase64(encodeBase64(input)) != input)
        std::abort();
    try {
        (void)decodeBase64(input);
    } catch (const std::invalid_argument &) {
        // The only error the decoder may report: a length that is not a multiple of 4.
        if (input.size() % 4 == 0)
            std::abort();
    }

    int a = 0, b = 0, c = 0;
    uint32_t location = 0;
    std::string text;
    // As an identifier, and as the plain text an identifier would carry.
    for (const std::string &id : { input, encodeBase64(input) }) {
        (void)parseVIDAndPID(id, a, b);
        (void)parseVenAndDevAndSubsys(id, a, b, c);
        (void)parseDeviceSerialNumber(id, text);
        (void)parseVideoDeviceUniqueID(id, text);
    }
    (void)isPrintable(input);
    (void)parseVideoUID(input, text);
    (void)parseVideoLocationID(input, location);
    (void)parseAudioUID(input, text);
    (void)parseAudioDeviceIndex(input, a);
    (void)isWYBUVCSRC(a, b);
    return 0;
}
