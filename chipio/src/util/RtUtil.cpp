// Text, path, number and bit-field helpers; results are cut to the shared buffer.
#include "util/RtUtil.h"

#include <QFileInfo>
#include <QString>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace rt {

namespace {

// Holds the text that the string helpers hand back. They build results here, mostly through store,
// which clears the buffer first and cuts the text so that a terminating zero remains. A caller
// must copy a result before asking for another one, and no two threads may use these helpers at
// once. The existence checks, number parsing and bit-field functions do not touch the buffer.
char path_buf[256];

// Copies at most 255 bytes so that no result can overrun the shared buffer.
const char *store(const char *begin, size_t length)
{
    std::memset(path_buf, 0, sizeof path_buf);
    if (length > sizeof path_buf - 1)
        length = sizeof path_buf - 1;
    if (begin && length)
        std::memcpy(path_buf, begin, length);
    return path_buf;
}

const char *lastSeparator(const char *path)
{
    // Both separator styles count, so in a mixed path such as a/b\c the later one, the backslash,
    // is the split point.
    const char *a = std::strrchr(path, '/');
    const char *b = std::strrchr(path, '\\');
    return a > b ? a : b;
}

// Bit positions outside 0 to 31 are pulled to the nearest end, which keeps the shifts in the
// bit-field functions within range.
int clampBit(int b) { return b < 0 ? 0 : (b > 31 ? 31 : b); }

} // namespace

bool path_exist(const char *path)
{
    return path && QFileInfo::exists(QString::fromUtf8(path));
}

bool file_exist(const char *path)
{
    if (!path)
        return false;
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

bool dir_exist(const char *path)
{
    return path_exist(path) && QFileInfo(QString::fromUtf8(path)).isDir();
}

const char *file_suffix(const char *name)
{
    if (!name)
        return store(nullptr, 0);
    const char *dot = std::strrchr(name, '.');
    // Without a full stop there is no suffix.
    if (!dot)
        return store(nullptr, 0);
    // Only the text after the last full stop counts, so a.tar.gz gives gz, without the stop.
    return store(dot + 1, std::strlen(dot + 1));
}

const char *dirname(const char *path)
{
    if (!path)
        return store(nullptr, 0);
    const char *sep = lastSeparator(path);
    // A bare name has no directory part, and a separator at the very start leaves nothing before
    // it, so both file and /file give an empty string.
    if (!sep || sep == path)
        return store(nullptr, 0);
    return store(path, size_t(sep - path));
}

const char *basename(const char *path)
{
    if (!path)
        return store(nullptr, 0);
    const char *sep = lastSeparator(path);
    // A path that ends in a separator gives an empty string, because the name starts right after
    // it.
    const char *start = sep ? sep + 1 : path;
    return store(start, std::strlen(start));
}

unsigned int str2int(const char *text)
{
    if (!text)
        return 0;
    unsigned int base = 10;
    const char *p = text;
    // Only a 0x or 0X prefix selects base 16; a plain leading zero stays decimal, so 010 is ten.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    unsigned int value = 0;
    for (; *p; ++p) {
        unsigned int digit;
        const char c = *p;
        if (c >= '0' && c <= '9')
            digit = unsigned(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = unsigned(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = unsigned(c - 'A' + 10);
        else
            break;
        // Parsing ends at the first character that is no digit of the base and keeps what was
        // read: 12ab gives 12 and 0x1F gives 31. Larger numbers wrap modulo 2 to the 32nd.
        value = value * base + digit;
    }
    return value;
}

const char *int2str(unsigned int value, int hex)
{
    char tmp[16];
    std::snprintf(tmp, sizeof tmp, hex ? "0x%x" : "%u", value);
    return store(tmp, std::strlen(tmp));
}

const char *upper_case(const char *text)
{
    std::memset(path_buf, 0, sizeof path_buf);
    for (size_t i = 0; text && text[i] && i < sizeof path_buf - 1; ++i) {
        const char c = text[i];
        path_buf[i] = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    return path_buf;
}

const char *lower_case(const char *text)
{
    std::memset(path_buf, 0, sizeof path_buf);
    for (size_t i = 0; text && text[i] && i < sizeof path_buf - 1; ++i) {
        const char c = text[i];
        path_buf[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return path_buf;
}

bool is_number(const char *text)
{
    if (!text)
        return false;
    // Unlike str2int, which accepts a numeric start, this needs the whole text to fit: 12ab is
    // refused here. A sign is refused too.
    const char *p = text;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        for (p += 2; *p; ++p)
            if (!std::isxdigit((unsigned char)*p))
                return false;
        return true;
    }
    for (; *p; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

unsigned int get_bit_field(unsigned int value, int low, int high)
{
    low = clampBit(low);
    high = clampBit(high);
    if (low > high)
        return 0;
    // The mask is built in 64 bits because a field from 0 to 31 shifts by 32, which a 32-bit type
    // cannot do. For value 0xABCD, low 4 and high 11, the mask is 0xFF and the result 0xBC.
    const unsigned long long mask = (1ull << (high - low + 1)) - 1;
    return unsigned((value >> low) & mask);
}

void set_bit_field(unsigned int &reg, unsigned int value, int low, int high)
{
    low = clampBit(low);
    high = clampBit(high);
    if (low > high)
        return;
    // The same 64-bit mask as in get_bit_field, moved up to the field's place: low 4 and high 7
    // give 0xF0, the bits cleared in reg.
    const unsigned long long mask = ((1ull << (high - low + 1)) - 1) << low;
    reg = unsigned((reg & ~mask) | (static_cast<unsigned long long>(value) << low));
}

} // namespace rt
