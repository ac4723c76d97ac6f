// Capture formats of USB sound cards from /proc/asound/cardN/stream*; injectable root.
#pragma once

#include "wybplatform/AudioFormats.h"

#include <filesystem>
#include <string>

namespace wyb::platform {

// Reentrant: reads the files on every call.
class ProcAsoundFormats : public AudioFormats
{
public:
    explicit ProcAsoundFormats(std::filesystem::path procRoot = "/proc");

    int captureFormats(int card, std::vector<AudioStreamFormat> &out) const override;

    // The capture formats listed in the text of one stream file.
    static std::vector<AudioStreamFormat> parseStream(const std::string &text);

private:
    std::filesystem::path m_root;
};

} // namespace wyb::platform
