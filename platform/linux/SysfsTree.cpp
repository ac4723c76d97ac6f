// Bounded sysfs reads; reentrant.
#include "SysfsTree.h"

#include <charconv>
#include <fstream>
#include <system_error>

namespace wyb::platform {

// Resolves class links and reads attribute files, reporting failure as an empty optional instead
// of throwing on file system errors. Links are made canonical before insideDevices() compares them
// as text, so that check should be given resolved paths. Numbers are read through readText(),
// which enforces the size bound.
std::optional<std::filesystem::path> SysfsTree::resolveDevice(const std::filesystem::path &link) const
{
    std::error_code error;
    const auto resolved = std::filesystem::canonical(link, error);
    if (error || !std::filesystem::is_directory(resolved, error) || !insideDevices(resolved))
        return std::nullopt;
    return resolved;
}

bool SysfsTree::insideDevices(const std::filesystem::path &dir) const
{
    std::error_code error;
    const auto devices = std::filesystem::weakly_canonical(m_root / "devices", error);
    if (error)
        return false;
    // The final slash keeps a sibling such as "devices2" from matching, and the size test excludes
    // the devices directory itself.
    const std::string base = devices.string() + "/";
    const std::string text = dir.string();
    return text.size() > base.size() && text.compare(0, base.size(), base) == 0;
}

std::optional<std::string> SysfsTree::readText(const std::filesystem::path &file, std::size_t maxBytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // One byte more than allowed is requested, so a file that is too long shows up as got >
    // maxBytes instead of being cut.
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > maxBytes || in.bad())
        return std::nullopt;
    text.resize(got);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

std::optional<std::uint32_t> SysfsTree::readNumber(const std::filesystem::path &file, int base)
{
    const auto text = readText(file, 64);
    if (!text)
        return std::nullopt;
    std::string_view digits(*text);
    // from_chars() does not accept a "0x" prefix, so it is removed here.
    if (base == 16 && digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The whole text must be used up: "12ab" fails in base 10, as does a value over 32 bits.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// With no slash allowed and no leading dot, a name can neither add a path level nor be "..".
bool SysfsTree::isPlainName(const std::string &name)
{
    if (name.empty() || name.size() > 255 || name[0] == '.')
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                        || c == '_' || c == '.' || c == ':' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace wyb::platform
