// Base64 codec and device identifier parsers.
#include "wybsdk/WybDeviceIdentifier.h"

#include "core/SdkStatus.h"

#include "wybsdk/MacOperatingSystemVersion.h"
#include "wybsdk/WybUtility.h"

#include <climits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace WYBSDK {

using namespace ::WYBSDK::Status;
namespace Utility {

namespace {

// splitString drops empty pieces, so a doubled dash adds no empty field and later fields move
// forward: "10--30" yields "10" and "30". Because the dash is consumed here, no numeric field of
// an identifier can carry a minus sign.
constexpr char kFieldSeparator[] = "-";
// Value of a character that is not a hexadecimal digit.
constexpr int kNotHexDigit = -1;
// Only the doubled ampersand splits a path; a single "&" stays inside its part.
constexpr char kPathSeparator[] = "&&";

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each ASCII character in the alphabet, -1 for the others.
struct DecodeTable
{
    // The initialiser is there because a constexpr constructor before C++20 must initialise every
    // member.
    int8_t value[128] {};
    constexpr DecodeTable()
    {
        // Zero cannot mark a foreign character because it is the value of "A", so the whole table
        // is set to -1 before the alphabet is entered.
        for (int8_t &v : value)
            v = -1;
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    }
};
// Built at compile time, so it is ready even for code that runs during static initialisation.
constexpr DecodeTable kDecode;

// Value of a character for the lenient decoder; anything outside the alphabet is 0.
unsigned sextet(char c)
{
    // Where char is signed, a byte above 127 would be a negative index; as unsigned it is caught
    // by the 128 limit, the size of the table.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 128 || kDecode.value[u] < 0)
        return 0;
    return static_cast<unsigned>(kDecode.value[u]);
}

// Whether the text is well-formed Base64: whole groups, alphabet characters only, and "=" only
// as one or two trailing padding characters.
bool isStrictBase64(const std::string &text)
{
    const size_t n = text.size();
    // Empty text passes this test and the loop below; it then decodes to no fields, which the
    // parsers reject by their field count.
    if (n % 4 != 0)
        return false;
    size_t padding = 0;
    if (n >= 1 && text[n - 1] == '=')
        padding = (n >= 2 && text[n - 2] == '=') ? 2 : 1;
    // "=" is not in the alphabet, so one outside the counted padding fails here: in "A===" two are
    // counted as padding and the one at index 1 is refused.
    for (size_t i = 0; i < n - padding; ++i) {
        const unsigned char u = static_cast<unsigned char>(text[i]);
        if (u >= 128 || kDecode.value[u] < 0)
            return false;
    }
    return true;
}

// The decoded fields of an identifier, or nothing when it is not well-formed Base64.
std::optional<std::vector<std::string>> identifierFields(
    const std::string &id, std::string *decodedOut = nullptr)
{
    // This check has to come before decoding: decodeBase64 throws on a length that is not a
    // multiple of 4 and reads foreign characters as 0 instead of reporting them.
    if (!isStrictBase64(id))
        return std::nullopt;
    std::string decoded = decodeBase64(id);
    std::vector<std::string> fields = splitString(decoded, kFieldSeparator);
    // Moving the text out must wait until splitString has read it.
    if (decodedOut != nullptr)
        *decodedOut = std::move(decoded);
    return fields;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Leading-number rules: blanks skipped, an optional sign, digits up to the first non-digit.
// Nothing when no digit follows or the value does not fit an int.
std::optional<int> leadingInt(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Wider than int so that 2147483648, the magnitude of INT_MIN, can be held until the sign is
    // applied.
    long long value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so a long run of digits stops here before it can overflow the
        // long long.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    if (negative)
        value = -value;
    // Catches the one value the loop lets through without a minus: "2147483648" is refused,
    // "-2147483648" is accepted.
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return kNotHexDigit;
}

// A hexadecimal location: blanks skipped, "0x" optional, digits up to the first non-digit.
// Nothing when no digit follows or the value does not fit 32 bits.
std::optional<uint32_t> leadingHex32(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    // The prefix is skipped only when a hexadecimal digit follows. Otherwise the "0" counts as the
    // number itself, so "0xg" gives 0 rather than nothing.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
        && hexDigit(text[i + 2]) >= 0)
        i += 2;
    uint64_t value = 0;
    bool digits = false;
    for (; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
        digits = true;
        value = value * 16 + static_cast<uint64_t>(hexDigit(text[i]));
        // The value is at most 32 bits before each step, so multiplying by 16 cannot overflow 64
        // bits. Leading zeros are harmless, since the value is limited and not the digit count.
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

} // namespace

std::string encodeBase64(const std::string &text)
{
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 = 2 groups, hence 8 characters.
    const size_t groups = (text.size() + 2) / 3;
    // Prefilled with "=", so the places the tail leaves unwritten are already the padding.
    std::string out(groups * 4, '=');
    size_t o = 0;
    size_t i = 0;
    for (; i + 3 <= text.size(); i += 3) {
        // The unsigned casts keep a byte such as 0xFF from being sign-extended over its
        // neighbours. "Man" packs to 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        const unsigned v = (static_cast<unsigned char>(text[i]) << 16)
            | (static_cast<unsigned char>(text[i + 1]) << 8)
            | static_cast<unsigned char>(text[i + 2]);
        out[o++] = kAlphabet[(v >> 18) & 0x3F];
        out[o++] = kAlphabet[(v >> 12) & 0x3F];
        out[o++] = kAlphabet[(v >> 6) & 0x3F];
        out[o++] = kAlphabet[v & 0x3F];
    }
    const size_t rest = text.size() - i;
    if (rest > 0) {
        // One leftover byte gives two characters and two "=", two give three and one: "M" becomes
        // 0x4D0000, then 19 and 16, "TQ==".
        unsigned v = static_cast<unsigned char>(text[i]) << 16;
        if (rest == 2)
            v |= static_cast<unsigned char>(text[i + 1]) << 8;
        out[o++] = kAlphabet[(v >> 18) & 0x3F];
        out[o++] = kAlphabet[(v >> 12) & 0x3F];
        if (rest == 2)
            out[o++] = kAlphabet[(v >> 6) & 0x3F];
    }
    return out;
}

std::string decodeBase64(const std::string &text)
{
    if (text.empty())
        return {};
    if (text.size() % 4 != 0)
        throw std::invalid_argument("The base64 text is not devisible by 4");

    const size_t n = text.size();
    // The text is non-empty and a multiple of 4 here, so index n - 2 exists.
    const size_t padding = (text[n - 1] == '=' ? 1 : 0) + (text[n - 2] == '=' ? 1 : 0);
    std::string out;
    out.reserve(n / 4 * 3 - padding);
    // A padded last group is held back because it yields fewer than three bytes.
    const size_t fullGroups = padding > 0 ? n / 4 - 1 : n / 4;
    size_t i = 0;
    for (size_t g = 0; g < fullGroups; ++g, i += 4) {
        const unsigned v = (sextet(text[i]) << 18) | (sextet(text[i + 1]) << 12)
            | (sextet(text[i + 2]) << 6) | sextet(text[i + 3]);
        out.push_back(static_cast<char>((v >> 16) & 0xFF));
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
        out.push_back(static_cast<char>(v & 0xFF));
    }
    if (padding > 0) {
        // The index i has stopped at the held-back group. A "=" in third place counts as 0 in
        // sextet, so "TQ==" gives 0x4D0000 and only its top byte, "M", is kept.
        const unsigned v
            = (sextet(text[i]) << 18) | (sextet(text[i + 1]) << 12) | (sextet(text[i + 2]) << 6);
        out.push_back(static_cast<char>((v >> 16) & 0xFF));
        if (padding == 1)
            out.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    return out;
}

int parseVIDAndPID(const std::string &id, int &vendorId, int &productId)
{
    const auto fields = identifierFields(id);
    // Further fields are ignored. Numbers are decimal: decoded text "1994-4881" gives 0x07CA and
    // 0x1311.
    if (!fields || fields->size() < 2)
        return kBadIdentifier;
    const auto vendor = leadingInt((*fields)[0]);
    const auto product = leadingInt((*fields)[1]);
    if (!vendor || !product)
        return kBadIdentifier;
    // Outputs are written only once both numbers have parsed, so a failure leaves the caller's
    // values untouched.
    vendorId = *vendor;
    productId = *product;
    return 0;
}

int parseVenAndDevAndSubsys(const std::string &id, int &vendorId, int &deviceId, int &subsystemId)
{
    const auto fields = identifierFields(id);
    if (!fields || fields->size() < 3)
        return kBadIdentifier;
    const auto vendor = leadingInt((*fields)[0]);
    const auto device = leadingInt((*fields)[1]);
    const auto subsystem = leadingInt((*fields)[2]);
    if (!vendor || !device || !subsystem)
        return kBadIdentifier;
    vendorId = *vendor;
    deviceId = *device;
    subsystemId = *subsystem;
    return 0;
}

int parseDeviceSerialNumber(const std::string &id, std::string &serialNumber)
{
    std::string decoded;
    const auto fields = identifierFields(id, &decoded);
    // The whole decoded text must be printable, not just the serial number; a control byte in an
    // earlier field also rejects the identifier.
    if (!fields || !isPrintable(decoded) || fields->size() < 3)
        return kBadIdentifier;
    serialNumber = (*fields)[2];
    return 0;
}

bool isPrintable(const std::string &text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        // Bytes above 127 fail whichever way char is signed: negative ones are below the space,
        // unsigned ones above "~".
        if (c < ' ' || c > '~')
            return false;
    }
    return true;
}

int parseVideoDeviceUniqueID(const std::string &id, std::string &uniqueId)
{
    // Unlike parseDeviceSerialNumber, this makes no printable check, so the result may hold
    // arbitrary bytes.
    const auto fields = identifierFields(id);
    if (!fields || fields->size() < 3)
        return kBadIdentifier;
    uniqueId = (*fields)[2];
    return 0;
}

int parseVideoUID(const std::string &path, std::string &uniqueId)
{
    const std::vector<std::string> parts = splitString(path, kPathSeparator);
    // Paths are plain text, not Base64. Empty pieces are dropped, so "&&abc" counts as one part
    // and is refused, as is a path of three.
    if (parts.size() != 2)
        return kBadPath;
    uniqueId = parts[0];
    return 0;
}

int parseVideoLocationID(const std::string &path, uint32_t &locationId)
{
    const std::vector<std::string> parts = splitString(path, kPathSeparator);
    if (parts.size() != 2)
        return kBadPath;
    const auto location = leadingHex32(parts[1]);
    if (!location)
        return kBadPath;
    locationId = *location;
    return 0;
}

int parseAudioUID(const std::string &path, std::string &uniqueId)
{
    const std::vector<std::string> parts = splitString(path, kPathSeparator);
    if (parts.size() != 2)
        return kBadPath;
    // Audio paths hold the identifier second, after the index; video paths hold it first.
    uniqueId = parts[1];
    return 0;
}

int parseAudioDeviceIndex(const std::string &path, int &index)
{
    const std::vector<std::string> parts = splitString(path, kPathSeparator);
    // Extra parts are tolerated here, unlike in parseAudioUID: "3&&mic&&x" still gives index 3.
    if (parts.size() < 2)
        return kBadPath;
    const auto value = leadingInt(parts[0]);
    if (!value)
        return kBadPath;
    index = *value;
    return 0;
}

bool isWYBUVCSRC(int vendorId, int productId)
{
    // With mMajor above 11 the answer is false whatever the product, so the list below matters
    // only up to 11.
    if (vendorId != 0x07CA || MacOperatingSystemVersion::mMajor > 11)
        return false;
    switch (productId) {
    case 0x1311:
    case 0x1510:
    case 0x1513:
    case 0x3311:
    case 0x3513:
        return true;
    default:
        return false;
    }
}

} // namespace Utility
} // namespace WYBSDK
