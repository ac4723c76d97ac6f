// Capture formats from /proc/asound; reentrant.
#include "ProcAsoundFormats.h"

#include "SysfsTree.h"

#include <cerrno>
#include <charconv>
#include <sstream>

namespace wyb::platform {

namespace {

// Stream files list a few alternate settings; a bound keeps garbage from growing the list.
constexpr std::size_t kMaxFormats = 256;
constexpr std::size_t kMaxStreamBytes = 64 * 1024;

// Strips blanks at both ends, plus a carriage return at the end. The result is a view into the
// caller's text, so that text must outlive it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Succeeds only when the whole trimmed text is one decimal int; empty text and overflow fail. On
// "48x" it returns false but has already stored 48, so callers must not use the value after a
// failure.
bool readInt(std::string_view text, int &value)
{
    text = trimmed(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "48000", "44100, 48000" or "8000 - 48000 (continuous)".
std::vector<int> parseRates(std::string_view text)
{
    std::vector<int> rates;
    // Cut the remark first: readInt rejects trailing text, so "48000 (continuous)" would fail as
    // the upper bound.
    const auto paren = text.find('(');
    if (paren != std::string_view::npos)
        text = text.substr(0, paren);
    const auto dash = text.find('-');
    if (dash != std::string_view::npos) {
        int low = 0, high = 0;
        if (readInt(text.substr(0, dash), low) && readInt(text.substr(dash + 1), high) && low > 0
            && high >= low) {
            // A range yields only its two ends: "8000 - 48000" gives 8000 and 48000, and equal
            // ends give one entry.
            rates.push_back(low);
            if (high != low)
                rates.push_back(high);
        }
        return rates;
    }
    while (!text.empty()) {
        const auto comma = text.find(',');
        int rate = 0;
        if (readInt(text.substr(0, comma), rate) && rate > 0)
            rates.push_back(rate);
        if (comma == std::string_view::npos)
            break;
        // For "44100, 48000" this drops six characters and leaves " 48000", whose leading blank
        // readInt trims.
        text.remove_prefix(comma + 1);
    }
    return rates;
}

} // namespace

ProcAsoundFormats::ProcAsoundFormats(std::filesystem::path procRoot) : m_root(std::move(procRoot)) {}

// Walks the text line by line with two pieces of state: whether the section is "Capture:" and the
// channel count last seen. A "Rates:" line emits one format per rate with that count, so
// "Channels: 2" followed by "Rates: 44100, 48000" gives two stereo formats.
std::vector<AudioStreamFormat> ProcAsoundFormats::parseStream(const std::string &text)
{
    std::vector<AudioStreamFormat> formats;
    std::istringstream in(text);
    std::string line;
    bool inCapture = false;
    int channels = 0;
    while (std::getline(in, line) && formats.size() < kMaxFormats) {
        const std::string_view view(line);
        if (!view.empty() && view.front() != ' ' && view.front() != '\t') {
            // A section title ("Capture:", "Playback:") or the card's own first line.
            inCapture = trimmed(view) == "Capture:";
            channels = 0;
            continue;
        }
        if (!inCapture)
            continue;
        const std::string_view item = trimmed(view);
        if (item.rfind("Interface", 0) == 0) {
            // Each interface block must state its own channel count; without the reset, rates
            // could be paired with the count of the block before.
            channels = 0;
        } else if (item.rfind("Channels:", 0) == 0) {
            // A count outside 1 to 64 becomes 0, which makes the following rates lines be skipped.
            if (!readInt(item.substr(9), channels) || channels <= 0 || channels > 64)
                channels = 0;
        } else if (item.rfind("Rates:", 0) == 0 && channels > 0) {
            for (const int rate : parseRates(item.substr(6))) {
                if (formats.size() >= kMaxFormats)
                    break;
                formats.push_back({static_cast<double>(rate), channels});
            }
        }
    }
    return formats;
}

// Merges the formats of streams 0 to 15 of one card. Returns -EINVAL for a card outside 0 to 999
// and -ENOENT when no stream file was readable; out is replaced only on success, and may then be
// empty if nothing captures.
int ProcAsoundFormats::captureFormats(int card, std::vector<AudioStreamFormat> &out) const
{
    if (card < 0 || card >= 1000)
        return -EINVAL;
    const auto cardDir = m_root / "asound" / ("card" + std::to_string(card));
    std::vector<AudioStreamFormat> formats;
    bool anyStream = false;
    for (int stream = 0; stream < 16; ++stream) {
        const auto text = SysfsTree::readText(cardDir / ("stream" + std::to_string(stream)),
                                              kMaxStreamBytes);
        // Gaps in the numbering are fine, and a file above the size bound is skipped like an
        // absent one.
        if (!text)
            continue;
        anyStream = true;
        for (const auto &format : parseStream(*text + "\n"))
            formats.push_back(format);
    }
    if (!anyStream)
        return -ENOENT;
    out = std::move(formats);
    return 0;
}

} // namespace wyb::platform
