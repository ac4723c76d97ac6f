// Machine architecture from uname, cached once known.
#include "wybsdk/MacCpuArchitectureDetector.h"

#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <cctype>

namespace WYBSDK {
namespace Utility {

namespace {

// Holds a CpuArchitecture value as an integer, with 0 standing for nothing cached yet. Threads
// racing on the first call may each run uname, but they store the same result.
std::atomic<int32_t> mCpuArchitecture{0};

} // namespace

CpuArchitecture MacCpuArchitectureDetector::fromMachineText(const std::string &machine)
{
    std::string upper(machine);
    // toupper is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper.find("X86_64") != std::string::npos)
        return CpuArchitecture::X86_64;
    // Both spellings are needed: "aarch64" becomes "AARCH64", which does not contain "ARM64".
    if (upper.find("ARM64") != std::string::npos || upper.find("AARCH64") != std::string::npos)
        return CpuArchitecture::ARM64;
    return CpuArchitecture::Unknown;
}

CpuArchitecture MacCpuArchitectureDetector::getCpuArchitecture()
{
    const int32_t cached = mCpuArchitecture.load();
    if (cached != 0)
        return static_cast<CpuArchitecture>(cached);
    struct utsname names {};
    if (::uname(&names) != 0)
        return CpuArchitecture::Unknown;
    const CpuArchitecture detected = fromMachineText(names.machine);
    // An Unknown result is not cached, so the next call asks uname again.
    if (detected != CpuArchitecture::Unknown)
        mCpuArchitecture.store(static_cast<int32_t>(detected));
    return detected;
}

} // namespace Utility
} // namespace WYBSDK
