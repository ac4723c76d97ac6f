// Backend of the serial-class card listed as a serial device: its firmware version comes
// from the outside firmware tool.
#pragma once

#include "device/controller/WYBDeviceControllerBase.h"

#include <string>

namespace WYBSDK::Device::Controller {

using namespace WYBSDK::Device::Controller;

// Thread-safety: reentrant; the tool run blocks the calling thread (bounded by a timeout).
class DavornDeviceController : public Controller::WYBDeviceControllerBase
{
public:
    // The tool's file name in the SDK's resource folder, and how long one run may take.
    static constexpr const char *kToolName = "flashcmd";
    static constexpr int kToolTimeoutMs = 30000;

    explicit DavornDeviceController(const WYBDeviceInfo &info);
    ~DavornDeviceController() override;

    int openDevice(const WybDevice &device) override;
    // Appends the tool's version, or "0.0.0.0" when it gives none; always 0.
    int getAPVersion(std::string &version) override;

    // Runs the tool with "-c" and takes the first "FW_VER: x.y.z" of its standard error.
    // 0, or -15 when no version was found.
    static int getGSVersion(std::string &version);
};

} // namespace WYBSDK::Device::Controller
