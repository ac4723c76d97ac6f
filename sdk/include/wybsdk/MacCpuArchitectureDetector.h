// Processor architecture of the machine, detected once and cached.
#pragma once

#include <cstdint>
#include <string>

namespace WYBSDK {
namespace Utility {

enum class CpuArchitecture : int32_t {
    Unknown = 0,
    X86_64 = 1,
    ARM64 = 2,
};

// Thread-safe: the cache is one atomic value; racing callers store the same result.
class MacCpuArchitectureDetector
{
public:
    // Cached after the first successful detection; Unknown is not cached.
    static CpuArchitecture getCpuArchitecture();
    // Maps a machine identification text ("x86_64", "aarch64", ...) to an architecture.
    static CpuArchitecture fromMachineText(const std::string &machine);
};

} // namespace Utility
} // namespace WYBSDK
