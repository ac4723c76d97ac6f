// Backend of the serial-class card: firmware version from the outside firmware tool.
#include "DavornDeviceController.h"

#include "core/SdkStatus.h"

#include <wybplatform/Delays.h>
#include <wybplatform/FirmwareTool.h>
#include <wybplatform/Platform.h>
#include <wybsdk/WybLogger.h>
#include <wybsdk/WybUtility.h>

#include <chrono>
#include <regex>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {
const char *const MODULE_NAME = "DavornDeviceController";
} // namespace

DavornDeviceController::DavornDeviceController(const WYBDeviceInfo &info)
    : WYBDeviceControllerBase(info)
{
}

DavornDeviceController::~DavornDeviceController() = default;

int DavornDeviceController::openDevice(const WybDevice &)
{
    return 0;
}

int DavornDeviceController::getGSVersion(std::string &version)
{
    auto &tool = wyb::platform::Platform::firmwareTool();
    const std::string path =
        wyb::platform::FirmwareTool::toolPath(Utility::getResourcePath(), kToolName);
    std::string errorOutput;
    int exitCode = 0;
    // Whatever the tool's exit status, a version line it printed is still its answer; a tool
    // that cannot start or hangs prints none that counts.
    const int rc = tool.run(path, {"-c"}, wyb::platform::Delays::scaled(std::chrono::milliseconds(kToolTimeoutMs)), errorOutput,
                            exitCode);
    std::smatch match;
    static const std::regex pattern(R"(FW_VER:\s*(\d+\.\d+\.\d+))");
    if (rc == 0 && std::regex_search(errorOutput, match, pattern)) {
        version = match[1].str();
        return 0;
    }
    WYB_LOG_WARNING("Version not found");
    return kVersionFailed;
}

int DavornDeviceController::getAPVersion(std::string &version)
{
    std::string tool;
    if (getGSVersion(tool) == 0)
        version += tool;
    else
        version += "0.0.0.0";
    return 0;
}

} // namespace WYBSDK::Device::Controller
