// Operating-system major version from os-release.
#include "wybsdk/MacOperatingSystemVersion.h"

#include "wybsdk/WybUtility.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace WYBSDK {
namespace Utility {

// Stays -1 until a major version has been parsed; every early return in initFrom leaves the
// previous value in place.
int32_t MacOperatingSystemVersion::mMajor = -1;

void MacOperatingSystemVersion::init()
{
    initFrom("/etc/os-release");
}

void MacOperatingSystemVersion::initFrom(const std::string &osReleasePath)
{
    std::ifstream file(osReleasePath);
    if (!file.is_open())
        return;
    std::string line;
    const std::string key = "VERSION_ID=";
    while (std::getline(file, line)) {
        // compare clips to the line's length, so a line shorter than the key, even an empty one,
        // just fails to match.
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        // The size check keeps a lone quote from counting as a pair; "12" in quotes becomes 12.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
            && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // Linux versions are often a single number ("12"), so one piece is enough here.
        const std::vector<std::string> pieces = splitString(value, ".");
        if (pieces.empty())
            return;
        const std::string &first = pieces.front();
        char *end = nullptr;
        const long major = std::strtol(first.c_str(), &end, 10);
        // With no leading digits end stays at the start, so text like "rolling" is rejected, while
        // 22.04 arrives here as "22" and gives 22.
        if (end == first.c_str() || major < 0 || major > INT32_MAX)
            return;
        mMajor = static_cast<int32_t>(major);
        return;
    }
}

} // namespace Utility
} // namespace WYBSDK
