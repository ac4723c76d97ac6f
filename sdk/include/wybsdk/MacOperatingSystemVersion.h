// Major version of the running operating system, read once at SDK start-up.
#pragma once

#include <cstdint>
#include <string>

namespace WYBSDK {
namespace Utility {

// mMajor is written by init during SDK start-up, before the code that reads it runs.
class MacOperatingSystemVersion
{
public:
    // Reads VERSION_ID from /etc/os-release; mMajor stays as it was when none is found.
    static void init();
    // The same from another os-release file (tests, other roots).
    static void initFrom(const std::string &osReleasePath);

    // -1 until a version has been read.
    static int32_t mMajor;
};

} // namespace Utility
} // namespace WYBSDK
