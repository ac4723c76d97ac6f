// Runs an outside firmware tool and collects what it writes to standard error.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace wyb::platform {

// Thread-safe: every run is its own process.
class FirmwareTool
{
public:
    virtual ~FirmwareTool() = default;

    // Runs the program with the argument list (no shell is involved, so no argument is ever
    // interpreted), standard output and input left to the calling process. Reads standard
    // error to its end while the tool runs, so a talkative tool never blocks on a full pipe.
    // 0 with the tool's exit code; -ENOENT when it cannot be started; -ETIMEDOUT when it did
    // not end within the timeout (it is then killed). errorOutput holds what was read.
    virtual int run(const std::string &program, const std::vector<std::string> &arguments,
                    std::chrono::milliseconds timeout, std::string &errorOutput,
                    int &exitCode) = 0;

    // Where the SDK finds the tool `name` shipped in `folder`: TAVRIN_TOOL_DIR, when set,
    // replaces the folder (tests and development trees bring their own tools).
    static std::string toolPath(const std::string &folder, const std::string &name);
};

} // namespace wyb::platform
