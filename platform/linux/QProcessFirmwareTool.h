// FirmwareTool over QProcess.
#pragma once

#include "wybplatform/FirmwareTool.h"

namespace wyb::platform {

// Thread-safe: each run creates its own QProcess on the calling thread and waits on it there
// (no event loop needed).
class QProcessFirmwareTool : public FirmwareTool
{
public:
    int run(const std::string &program, const std::vector<std::string> &arguments,
            std::chrono::milliseconds timeout, std::string &errorOutput, int &exitCode) override;
};

} // namespace wyb::platform
