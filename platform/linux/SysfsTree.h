// Bounded reads of a sysfs-like tree under an injectable root, shared by the discovery probes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace wyb::platform {

// Reentrant: holds only the root path.
class SysfsTree
{
public:
    // Attribute files are small; anything longer than this is not a sysfs attribute.
    static constexpr std::size_t kMaxAttributeBytes = 4096;

    explicit SysfsTree(std::filesystem::path root) : m_root(std::move(root)) {}

    const std::filesystem::path &root() const { return m_root; }

    // `relative` below the root ("class/video4linux/video0").
    std::filesystem::path at(const std::string &relative) const { return m_root / relative; }

    // The resolved directory of a class link, or nothing when it does not resolve to a
    // directory inside root/devices (a link that escapes the tree is refused).
    std::optional<std::filesystem::path> resolveDevice(const std::filesystem::path &link) const;

    // True when `dir` lies below root/devices (the walk upwards stops there).
    bool insideDevices(const std::filesystem::path &dir) const;

    // The attribute text with trailing blanks and newlines cut; nothing when unreadable or
    // larger than kMaxAttributeBytes.
    static std::optional<std::string> readText(const std::filesystem::path &file,
                                               std::size_t maxBytes = kMaxAttributeBytes);
    // A decimal or (with base 16, "0x" allowed) hexadecimal attribute that must fit 32 bits.
    static std::optional<std::uint32_t> readNumber(const std::filesystem::path &file, int base);

    // A kernel name safe to join below a directory: letters, digits, '_', '.', ':' and '-',
    // not starting with '.'.
    static bool isPlainName(const std::string &name);

private:
    std::filesystem::path m_root;
};

} // namespace wyb::platform
